// Start-up of the front end, its volume, saved progress and score reset.
#include "menuhost/api/menuhost.h"
#include "menuhost/engine_calls.h"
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
  setMatProperty(vx(VX_GetFontMat, fontText), "blend 1");
  setMatProperty(vx(VX_GetFontMat, fontShadow), "blend 2");
  for (int font : {fontTitle, fontSymbols}) {
    setMatProperty(vx(VX_GetFontMat, font), "blend 5");
    setMatProperty(vx(VX_GetFontMat, font), "masked 1");
  }
  // Without the file every slot stays empty and the statistic labels keep their names.
  if (auto bytes = ReadGameFile("text.val")) s.Text = parseLanguageText(*bytes);
  vx(VX_SetLightVector, 0.21f, -0.16f, 0.13f);
  vx(VX_SetAmbientLight, 0.5f);
  s.DriverId = vx(VX_GetDriverID);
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
