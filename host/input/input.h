// Keyboard and joysticks: the DXI_ device layer and the player input services.
#pragma once

namespace host {

// Probes every device; the number examined.
int DXI_Init();
// Polls every valid device.
void DXI_Update();
// The name of device i when it is valid, else null.
char* DXI_GetName(int i);

// Service slots 14 and 34 to 38.
int vKey(int vk);
int vJoyUp(int player);
int vJoyDown(int player);
int vJoyLeft(int player);
int vJoyRight(int player);
int vJoyFire(int player, int button);

}  // namespace host
