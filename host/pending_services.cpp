// Neutral stand-ins for the services the other host folders bring (menus, level loading,
// animation scripts), until they land.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "enginebind/vxunit.h"
#include "host/anim/animservices.h"
#include "host/config/config.h"
#include "host/crashexit.h"
#include "host/debuglog.h"
#include "host/files/fileio.h"
#include "host/files/fileservices.h"
#include "host/hoststate.h"
#include "host/input/input.h"
#include "host/level/level.h"
#include "host/menus/menus.h"
#include "host/resources/resources.h"
#include "platform/plat/files.h"
#include "platform/plat/input.h"

namespace host {

// --- menus, level loading, animation scripts
void Menu_Screen() {}
void vRunMenu() {}
void vLoad_LEV_File(const char*, ...) {}
int vAS_Load(const char*) { return 0; }
int vAS_GetAnim(int, const char*) { return 0; }
void vAS_SetAnim(int, int) {}
int vAS_Animate(int, int) { return 0; }

}  // namespace host
