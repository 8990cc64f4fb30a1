// The stub plug-in: it offers no class, only the host hand-over.
#include "plugin/framework.h"

VORLIX_PLUGIN_INITDLL()
