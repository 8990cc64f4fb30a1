// Start-up of the front end, its volume, saved progress and score reset.
#include "menuhost/api/menuhost.h"
#include "enginebind/vxunit.h"
#include "menuhost/game_files.h"
#include "menuhost/language_text.h"
#include "menuhost/module_state.h"
#include "menuhost/save_data.h"
#include "menuhost/sound_players.h"
#include "menuhost/text_helpers.h"
#include "platform/plat/files.h"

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

namespace {
constexpr const char* kSaveFile = "save.val";
// save.val was in the folder but could not be read whole when it was loaded: it is kept as
// save.val.bad before counters made without it replace it.
bool SaveFileDamaged = false;
}  // namespace

VORLIX_EXPORT void Menuhost_LoadGameData() {
  using namespace menuhost;
  auto bytes = ReadGameFile(kSaveFile);
  state().Unlocked = bytes ? parseSaveData(*bytes) : Unlocks{};
  SaveFileDamaged = (!bytes || !isWholeSaveData(*bytes)) && plat::resolveCI(kSaveFile);
}

VORLIX_EXPORT void Menuhost_SaveGameData() {
  using namespace menuhost;
  if (SaveFileDamaged) {
    const auto path = plat::resolveCI(kSaveFile);
    if (!path || !plat::keepDamagedCopy(*path)) {
      DebugLog("*%s could not be read and cannot be kept; the progress is not saved\n", kSaveFile);
      return;
    }
    DebugLog("*%s could not be read whole; the old file is kept as %s.bad\n", kSaveFile, kSaveFile);
    SaveFileDamaged = false;
  }
  // The progress stays in memory when the file cannot be written.
  if (!WriteGameFile(kSaveFile, formatSaveData(state().Unlocked)))
    DebugLog("*Couldn't write %s; the progress is kept until the game ends\n", kSaveFile);
}

VORLIX_EXPORT void Menuhost_ResetScores(float value) {
  for (auto& player : menuhost::state().Players) player.Score = value;
}
