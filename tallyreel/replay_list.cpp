// The replay slot list: one row is highlighted and chosen, except a row that carries the
// excluded name (the empty slots of the load screen).
#include <cstring>
#include <string>

#include "enginebind/vxunit.h"
#include "tallyreel/api/tallyreel.h"
#include "tallyreel/list_state.h"
#include "tallyreel/press_edges.h"

namespace tallyreel {

namespace {

// Row i's text, which need not be terminated within its 256 characters.
std::string rowText(const ListState& s, int i) {
  const char* row = s.Names + size_t(i) * kNameSize;
  return std::string(row, strnlen(row, kNameSize));
}

bool sameNameIgnoringCase(const std::string& a, const char* b) {
  size_t n = strnlen(b, kNameSize);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// A slot kept from an earlier list stays within this one.
void clampSelection(ListState& s) {
  if (s.SelectedSlot >= s.NameCount) s.SelectedSlot = s.NameCount - 1;
  if (s.SelectedSlot < 0) s.SelectedSlot = 0;
}

}  // namespace

}  // namespace tallyreel

using namespace tallyreel;

VORLIX_EXPORT void RHS_InitReplay(int count, char* names, int /*spare*/, int mainFont,
                                  int shadowFont, int titleFont, const char* excluded) {
  ListState& s = state();
  s.Names = names;
  s.NameCount = names != nullptr && count > 0 ? count : 0;
  s.ReplayFonts = {mainFont, shadowFont, titleFont};
  size_t n = excluded != nullptr ? strnlen(excluded, kNameSize - 1) : 0;
  if (n > 0) std::memcpy(s.ExcludedName, excluded, n);
  s.ExcludedName[n] = '\0';
  PrepareFonts(mainFont, shadowFont, titleFont);
}

VORLIX_EXPORT int RHS_ReplayLogic(ListControls* controls, int* chosen) {
  ListState& s = state();
  ListControls& c = *controls;
  TakePressEdges(c);
  // Without a list there is nothing to choose: the screen is left, as its drawing shows.
  if (s.Names == nullptr) return LR_ESCAPE;
  if (c.Escape) return LR_ESCAPE;
  if (s.NameCount == 0) return LR_RUNNING;
  clampSelection(s);
  if ((c.Fire0 || c.Fire1) && !sameNameIgnoringCase(rowText(s, s.SelectedSlot), s.ExcludedName)) {
    *chosen = s.SelectedSlot;
    return LR_DONE;
  }
  if (c.Up) s.SelectedSlot = s.SelectedSlot == 0 ? s.NameCount - 1 : s.SelectedSlot - 1;
  if (c.Down) s.SelectedSlot = s.SelectedSlot == s.NameCount - 1 ? 0 : s.SelectedSlot + 1;
  return LR_RUNNING;
}

VORLIX_EXPORT int RHS_ReplayDraw(const char* title) {
  ListState& s = state();
  if (s.Names == nullptr) return 0;
  const Fonts& f = s.ReplayFonts;
  DrawTitle(f.Title, title);
  clampSelection(s);
  for (int i = 0; i < s.NameCount; ++i) {
    std::string text = rowText(s, i);
    int y = 80 + 36 * i;
    int half = vxCall(VX_TextLenFont, text.c_str(), f.Main) / 2;
    if (i == s.SelectedSlot) {
      ColourFont(f.Main, 1.0f, 1.0f, 0.0f);
      DrawShadowed(f.Main, f.Shadow, 288 - half, y, ">");
    } else {
      ColourFont(f.Main, 1.0f, 1.0f, 1.0f);
    }
    DrawShadowed(f.Main, f.Shadow, 320 - half, y, text.c_str());
  }
  return s.NameCount;
}
