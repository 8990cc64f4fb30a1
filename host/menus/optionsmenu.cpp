// The options menu: detail level, sound-effect and music volume, controls, resume, quit.
#include <algorithm>

#include "host/menus/screens.h"

namespace host {
namespace {

// The order must match the row list built in Menu_Screen, because the cursor indexes that list and
// is compared with these values; kRows is the count used for wrapping.
enum OptionsRow { kRowDetail, kRowSfx, kRowMusic, kRowControls, kRowResume, kRowQuit, kRows };
constexpr int kVolumeMax = 10;

struct OptionsTexts {
  std::string title, detail, sfx, music, controls, resume, quit, levels[3];
};

// The texts are copied out while language.val is the current file. GAME.VAL is made current again
// before returning, so later lookups by key read from it.
OptionsTexts readTexts(MenuPorts& p) {
  p.loadValueFile("language.val");
  OptionsTexts t{menuText(p, "SETTINGS ="), menuText(p, "DETAIL ="),   menuText(p, "SOUND FX ="),
                 menuText(p, "MUSIC ="),    menuText(p, "CONTROLS ="), menuText(p, "RESUME GAME ="),
                 menuText(p, "QUIT GAME ="),
                 {menuText(p, "LOW ="), menuText(p, "MEDIUM ="), menuText(p, "HIGH =")}};
  p.loadValueFile("GAME.VAL");
  return t;
}

}  // namespace

// Edits the session's settings in place, so there is no cancel: resume, quit, the leave input and
// the end of the run all come to the save at the bottom.
void Menu_Screen(MenuSession& session) {
  MenuPorts& p = session.ports;
  MenuSettings& s = session.settings;
  MenuTrace trace(p, "VORLIX::Menu_Screen");

  const OptionsTexts t = readTexts(p);
  // A leave input still held from before would count as a press on the first read and close the
  // menu at once.
  waitMenuInputsReleased(session, false);
  p.loadBackground("bkg1.bmp");
  for (int font : {6, 7, 4, 5}) p.setFontWhite(font);
  clearMenuScreen(p);
  const int w = widestLabel(p, {t.detail, t.sfx, t.music, t.controls, t.resume, t.quit,
                                t.levels[0], t.levels[1], t.levels[2]});

  MenuInput input;
  int cursor = 0;
  bool leaving = false;
  while (!leaving && nextMenuFrame(session)) {
    // Rebuilt each frame, so a change made below shows on the next one. The clamp keeps an
    // out-of-range detail level from indexing past the three names.
    const std::vector<MenuRow> rows = {
        {t.detail, t.levels[std::clamp(s.detail, 0, 2)]},
        {t.sfx, "", std::clamp(s.sfxVolume, 0, kVolumeMax)},
        {t.music, "", std::clamp(s.musicVolume, 0, kVolumeMax)},
        {t.controls, ""},
        {t.resume, ""},
        {t.quit, ""},
    };
    drawMenu(p, t.title, rows, cursor, w, {1.0f, "."});

    input.read(p);
    cursor = moveMenuCursor(input, cursor, kRows);
    // Right gives 1, left gives -1, and both together cancel to 0. The cursor has already moved,
    // so the step applies to the newly chosen row.
    const int step = input.pressed(kMenuRight) - input.pressed(kMenuLeft);
    if (step != 0) {
      if (cursor == kRowDetail) {
        s.detail = std::clamp(s.detail + step, 0, 2);
      } else if (cursor == kRowSfx) {
        s.sfxVolume = std::clamp(s.sfxVolume + step, 0, kVolumeMax);
        // Sounds on each step, even when the volume is already at its limit. Settings run 0-10 and
        // the engine gets ten times that, so 7 becomes 70.
        p.playSound(0, 0);
        p.setSoundVolume(0, s.sfxVolume * 10);
      } else if (cursor == kRowMusic) {
        s.musicVolume = std::clamp(s.musicVolume + step, 0, kVolumeMax);
        p.setSoundVolume(p.currentSong(), s.musicVolume * 10);
      }
    }
    if (input.pressed(kMenuSelect)) {
      switch (cursor) {
        // Select wraps where left and right stop at the ends: from 2 it goes to (2 + 1) % 3 = 0.
        case kRowDetail: s.detail = (std::clamp(s.detail, 0, 2) + 1) % 3; break;
        case kRowControls: Menu_Screen_Controls(session); break;
        case kRowResume: leaving = true; break;
        case kRowQuit: p.requestQuit(); leaving = true; break;
        default: break;  // the volume rows
      }
    }
    if (input.pressed(kMenuLeave)) leaving = true;
  }
  // Select is included here because Enter or fire 0 may have closed the menu; its release is
  // awaited before the caller continues.
  waitMenuInputsReleased(session, true);
  p.saveConfig();
}

}  // namespace host
