// Start-up of the front end, its volume, saved progress and score reset.
#include "menuhost/api/menuhost.h"
#include "enginebind/vxunit.h"
#include "menuhost/game_files.h"
#include "menuhost/language_text.h"
#include "menuhost/module_state.h"
#include "menuhost/save_data.h"
#include "menuhost/sound_players.h"

VORLIX_EXPORT void Menuhost_Init(int screenWidth, int screenHeight, int fontText,
                                 int fontShadow, int fontTitle, int fontSymbols) {
  using namespace menuhost;
  ModuleState& s = state();
  s.ScreenWidth = screenWidth;
  s.ScreenHeight = screenHeight;
  s.FontText = fontText;
  s.FontShadow = fontShadow;
  s.FontTitle = fontTitle;
  s.FontSymbols = fontSymbols;
  vxCall(VX_SetMatProperty, vxCall(VX_GetFontMat, fontText), "blend 1");
  vxCall(VX_SetMatProperty, vxCall(VX_GetFontMat, fontShadow), "blend 2");
  for (int font : {fontTitle, fontSymbols}) {
    vxCall(VX_SetMatProperty, vxCall(VX_GetFontMat, font), "blend 5");
    vxCall(VX_SetMatProperty, vxCall(VX_GetFontMat, font), "masked 1");
  }
  // Without the file every slot stays empty and the statistic labels keep their names.
  if (auto bytes = ReadGameFile("text.val")) s.Text = parseLanguageText(*bytes);
  vxCall(VX_SetLightVector, 0.21f, -0.16f, 0.13f);
  vxCall(VX_SetAmbientLight, 0.5f);
  s.DriverId = vxCall(VX_GetDriverID);
  EmptyUiSoundRing();
}

VORLIX_EXPORT void Menuhost_SetVolume(int volume) { menuhost::state().Volume = volume; }

VORLIX_EXPORT void Menuhost_LoadGameData() {
  using namespace menuhost;
  auto bytes = ReadGameFile("save.val");
  state().Unlocked = bytes ? parseSaveData(*bytes) : Unlocks{};
}

VORLIX_EXPORT void Menuhost_SaveGameData() {
  using namespace menuhost;
  // A file that cannot be written is not reported: the progress stays in memory.
  WriteGameFile("save.val", formatSaveData(state().Unlocked));
}

VORLIX_EXPORT void Menuhost_ResetScores(float value) {
  for (auto& player : menuhost::state().Players) player.Score = value;
}
