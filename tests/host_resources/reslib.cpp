// A library the resource tests load by game names.
#include "platform/plat/export.h"

VORLIX_EXPORT int ResFunction() { return 42; }
