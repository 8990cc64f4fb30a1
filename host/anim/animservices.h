// The animation-script services of the service table.
#pragma once

namespace host {

// Service slots 79 to 82.
int vAS_Load(const char* name);
int vAS_GetAnim(int script, const char* name);
void vAS_SetAnim(int script, int animation);
int vAS_Animate(int script, int frames);

}  // namespace host
