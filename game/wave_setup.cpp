// The game's own tuning from GAME.VAL, and the beach's wave: its set-up from the beach
// files, its start, and the three wave steps of every ride frame.
#include <cstdio>

#include "game/game.h"

void GAME::ReloadVals() {
  VTRACE("GAME::ReloadVals");
  _calls& h = *HostCalls;
  auto f = [&](const char* key) { return static_cast<float>(h.vGetFloatValue(key)); };
  char key[32];
  for (int i = 0; i < 8; ++i) {
    const char axes[] = "XYZ";
    for (int a = 0; a < 3; ++a) {
      std::snprintf(key, sizeof key, "CAM%d%c =", i + 1, axes[a]);
      CamTable[i][a] = f(key);
    }
  }
  BoxWorldY = f("BOXWORLD_Y =");
  Ambience = f("GAME_AMBIENCE =");
  FogNear = f("FOG_NEAR =");
  FogFar = f("FOG_FAR =");
  f("FOG_COLR ="), f("FOG_COLG ="), f("FOG_COLB =");  // read, no effect
  ScrollSpeed = f("WAVE_SCROLL_SPEED =");
  ZoomGain[0] = f("ZOOMY_X =");
  ZoomGain[1] = f("ZOOMY_Y =");
  ZoomGain[2] = f("ZOOMY_Z =");
  BackFill[0] = f("BKG_FILL_RED =");
  BackFill[1] = f("BKG_FILL_GRN =");
  BackFill[2] = f("BKG_FILL_BLU =");
  h.vGetIntValue("WAVE_LENGTH_TIME =");  // read, no effect
}

// --- set-up stubs: the beach and wave set-up and the ride's wave steps come next. Beach
// texts reach 100 characters and their buffers hold 20: they go in through copyBounded, and
// the names they give reach vLoad3D and vOpenFile as "%s" arguments, never as the format. ---

void GAME::SetupWave(const char* beachFile) {
  VTRACE("GAME::SetupWave");
  (void)beachFile;
}
void GAME::ResetWaveVars() { VTRACE("GAME::ResetWaveVars"); }
void GAME::CheckandAnimateWaveData() { VTRACE("GAME::CheckandAnimateWaveData"); }
void GAME::ScrollWaveTexture() { VTRACE("GAME::ScrollWaveTexture"); }
void GAME::AddWaveSpray() { VTRACE("GAME::AddWaveSpray"); }
