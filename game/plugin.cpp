// The plug-in "game.dll": the five entry points for the one class GAME.
#include "game/game.h"

VORLIX_PLUGIN(GAME)
