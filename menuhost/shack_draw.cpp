// Drawing the select shack: each player's view of the room, the information panel, the
// stage title and the portraits; then the confirmations whose voice clip has ended.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "enginebind/vxunit.h"
#include "menuhost/api/menuhost.h"
#include "menuhost/module_state.h"
#include "menuhost/shack_angles.h"
#include "menuhost/shack_state.h"
#include "menuhost/text_helpers.h"

namespace menuhost {

namespace {

// Builds each frame of the select shack, then lets finished voice clips confirm choices. The
// exported entry draws one view, or two in turn for two players; each view sets its camera,
// refills the engine's object list and adds scene, riders, boards, panel, title and portraits.
// Drawing also advances the animation: board spin and position, bar lengths and fades live in
// shared state and move a step per call, so their speed follows the number of views drawn.
constexpr float kPi = std::numbers::pi_v<float>;
// The glyphs of the statistic bars in the symbol font, row 0 to 5.
constexpr char kBarGlyphs[kRiderStatCount] = {'!', '&', '#', ')', '"', '$'};
// Characters shown outside the rider stage, where offered.
constexpr int kShownOutside[] = {0, 8, 9, 10};

ShackState& shack() { return state().ShackVisit; }

// Adding count before the second remainder brings negative slots back into range: -1 of 8 gives
// -1, then 7. The count must not be zero.
int wrapSlot(int slot, int count) { return ((slot % count) + count) % count; }

// Once both players are ready the split ends and each view uses the whole screen.
bool splitView() {
  const ModuleState& s = state();
  return s.Shack.PlayerCount == 2 && !(s.Shack.Ready[0] && s.Shack.Ready[1]);
}

void setCamera(const SelectPlayer& p, bool split) {
  float z = p.Zoom;
  // A split view keeps the full width but half the height, so only the horizontal zoom is halved
  // to keep proportions.
  vxCall(VX_SetCameraZoom, split ? z * 0.5f : z, z);
  vxCall(VX_SetCamera, 0.0f, -15.0f, 0.0f, p.Pitch, p.Yaw);
}

bool riderShown(const SelectPlayer& p, int slot, int offered) {
  if (p.Stage == 1) {
    // The window runs from one slot before the player's choice to two after it, wrapping at the
    // ends: with 8 offered and slot 0 chosen, slots 7, 0, 1 and 2 show.
    for (int d = -1; d <= 2; ++d)
      if (wrapSlot(p.RiderSlot + d, offered) == slot) return true;
    return false;
  }
  return std::find(std::begin(kShownOutside), std::end(kShownOutside), RiderOrder[slot]) !=
         std::end(kShownOutside);
}

void drawRiders(int player) {
  ShackState& sh = shack();
  const SelectPlayer& p = state().Players[player];
  int offered = OfferedRiders();
  for (int slot = 0; slot < offered; ++slot) {
    if (!riderShown(p, slot, offered)) continue;
    // Meshes and scripts go by character, while places and RiderTaken go by slot; RiderOrder links
    // the two.
    int c = RiderOrder[slot];
    int mesh = sh.Meshes[c];
    const RiderPlace& place = RiderPreset[slot];
    vxCall(VX_SetObjectLight, mesh, slot == p.RiderSlot ? 1.0f : 0.3f);
    int holder = sh.RiderTaken[slot];
    // A rider held by the other player goes dark; this must follow the normal light, which it
    // overrides.
    if (holder != -1 && holder != player) vxCall(VX_SetObjectLight, mesh, 0.0f);
    vxCall(VX_Animate, mesh, RiderScript(player, c).Animate());
    vxCall(VX_AddObject, mesh, place.Position.x, place.Position.y, place.Position.z, 0.0f,
           place.Yaw, 0.0f, place.Scale);
    vxCall(VX_AddObject, sh.Shadow, place.Position.x, place.Position.y - 0.01f,
           place.Position.z, 0.0f, 0.0f, 0.0f, 0.02f);
  }
}

// Covers a tenth of the remaining distance per call, so it slows as it nears the goal: 10 units
// away becomes 9, then 8.1.
void moveToward(Vec3& position, const Vec3& goal) {
  position.x += (goal.x - position.x) * 0.1f;
  position.y += (goal.y - position.y) * 0.1f;
  position.z += (goal.z - position.z) * 0.1f;
}

void drawBoards(int player) {
  ShackState& sh = shack();
  const SelectPlayer& p = state().Players[player];
  vxCall(VX_Enable, 3);
  for (int k = 0; k < OfferedBoards(); ++k) {
    const BoardPlace& place = sh.Boards[player][k];
    float& spin = sh.BoardSpin[k];
    bool chosen = k == p.BoardSlot && p.Stage == 2;
    if (chosen) {
      spin += kPi / 64.0f;
      if (spin > 2.0f * kPi) spin = 0.0f;
      moveToward(sh.BoardPosition[k], place.Presentation);
    } else {
      // A board put back spins on until it faces the way it rests on the rack.
      if (spin != place.RestSpin) {
        spin += kPi / 32.0f;
        if (spin > 2.0f * kPi) spin = 0.0f;
        // The step of pi / 32, about 0.098, is smaller than the tolerance of 0.1 on either side,
        // so the spin cannot jump past the rest angle. Assigning the exact value makes the test
        // above stop the turning.
        if (AngleWithin(spin, place.RestSpin, 0.1f)) spin = place.RestSpin;
      }
      moveToward(sh.BoardPosition[k], place.Position);
    }
    const Vec3& at = sh.BoardPosition[k];
    vxCall(VX_MatriceClear);
    vxCall(VX_MatriceRotate, spin, 0.0f, -1.0f, 0.0f);
    vxCall(VX_MatriceRotate, place.Tilt, 1.0f, 0.0f, 0.0f);
    vxCall(VX_SetObjectLight, sh.BoardModel, chosen ? 1.0f : 0.3f);
    // One model serves all slots, so light and texture are set again before each add. BoardOrder
    // counts boards from 1, the texture materials from 0: slot 4 holds board 10 and takes entry 9.
    vxCall(VX_SetMatFrame, sh.BoardMat, unsigned(sh.BoardTextureMats[BoardOrder[k] - 1]));
    vxCall(VX_AddObject, sh.BoardModel, at.x, at.y, at.z, 0.0f, 0.0f, 0.0f, place.Scale);
  }
  vxCall(VX_Disable, 3);
}

// A choice's name centred low on the screen in blue.
void drawChoiceName(const char* text) {
  const ModuleState& s = state();
  vxCall(VX_SetMatColor, vxCall(VX_GetFontMat, s.FontText), 0.0f, 0.0f, 1.0f);
  int w = vxCall(VX_TextLenFont, text, s.FontText);
  DrawShadowText(320 - w / 2, 410, 1.4f, text, s.FontText, s.FontShadow);
}

void growBars(float* bars, const int32_t* values, int rows) {
  for (int i = 0; i < rows; ++i)
    if (bars[i] < float(values[i])) bars[i] += 0.4f;
}

void growFade(SelectPlayer& p) {
  if (p.InfoFade < 1.0f) p.InfoFade += 0.25f;
}

// Lays out name, labels and glyph bars at full size, or at half size for two players, with player
// 1's panel 240 lower. Rows must not exceed kRiderStatCount, the length of kBarGlyphs.
void DrawStatsPanel(const char* name, const TextSlot* labels, const float* values, int rows,
                    float alpha, int playerCount, int player) {
  const ModuleState& s = state();
  bool two = playerCount == 2;
  float scale = two ? 0.5f : 1.0f, labelScale = two ? 0.6f : 1.2f, barScale = two ? 0.45f : 0.9f;
  int yOffset = two && player == 1 ? 240 : 0;
  int titleX = two ? 407 : 265, labelX = two ? 415 : 270, barX = two ? 500 : 435,
      restX = two ? 502 : 437;
  vxCall(VX_SetMatColor, vxCall(VX_GetFontMat, s.FontTitle), 1.0f, 1.0f, 1.0f);
  vxCall(VX_AddText, s.FontTitle, titleX, int(float(yOffset) + 125.0f * scale), scale,
         UpperCopy(name).c_str());
  int textMat = vxCall(VX_GetFontMat, s.FontText);
  int symbolMat = vxCall(VX_GetFontMat, s.FontSymbols);
  for (int i = 0; i < rows; ++i) {
    vxCall(VX_SetMatColorA, textMat, 1.0f, 1.0f, 1.0f, alpha);
    int y = yOffset + int(scale * float(170 + 40 * i));
    DrawShadowText(labelX, y, labelScale, labels[i], s.FontText, s.FontShadow);
    int n = int(values[i]);
    std::string bar(size_t(std::max(n, 0)), kBarGlyphs[i]);
    vxCall(VX_SetMatColorA, symbolMat, 1.0f, 1.0f, 1.0f, alpha);
    vxCall(VX_AddText, s.FontSymbols, barX, y, barScale, bar.c_str());
    if (s.DriverId != 0 && n < 10) {
      // Fills the bar up to ten with faint glyphs, starting after the measured width of the bright
      // ones: a value of 7 leaves three at a seventh of the alpha.
      std::string rest(size_t(10 - std::max(n, 0)), kBarGlyphs[i]);
      vxCall(VX_SetMatColorA, symbolMat, 1.0f, 1.0f, 1.0f, alpha / 7.0f);
      int x = restX + int(float(vxCall(VX_TextLenFont, bar.c_str(), s.FontSymbols)) * barScale);
      vxCall(VX_AddText, s.FontSymbols, x, y, barScale, rest.c_str());
    }
  }
}

void drawInfoPanel(int player) {
  ModuleState& s = state();
  ShackState& sh = shack();
  SelectPlayer& p = s.Players[player];
  const LanguageText& text = s.Text;
  switch (p.Stage) {
    case 0: drawChoiceName(text.DifficultyNames[std::clamp(s.Shack.Difficulty, 0, 2)]); break;
    case 1: {
      int c = RiderOrder[p.RiderSlot];
      // The flag limits this to one call until it is cleared, rather than one per frame.
      if (!sh.Focused[player]) {
        SetRiderAnim(player, c, "focus");
        sh.Focused[player] = 1;
      }
      DrawStatsPanel(text.RiderNames[c], text.StatLabels, sh.RiderBars[c], kRiderStatCount,
                     p.InfoFade, s.Shack.PlayerCount, player);
      growFade(p);
      growBars(sh.RiderBars[c], RiderStats[c], kRiderStatCount);
      break;
    }
    case 2: {
      int k = p.BoardSlot;
      DrawStatsPanel(text.BoardNames[k], text.BoardStatLabels, sh.BoardBars[k], kBoardStatCount,
                     p.InfoFade, s.Shack.PlayerCount, player);
      if (!sh.IdleSet[player]) {
        SetRiderAnim(player, RiderOrder[p.RiderSlot], "idle");
        sh.IdleSet[player] = 1;
      }
      growFade(p);
      growBars(sh.BoardBars[k], BoardStats[k], kBoardStatCount);
      break;
    }
    default: drawChoiceName(text.BeachNames[std::clamp(s.Shack.Beach, 0, kBeaches - 1)]); break;
  }
}

void drawTitle(int player, bool split) {
  const ModuleState& s = state();
  const char* title = s.Text.ShackTitles[std::min<int>(s.Players[player].Stage, 3)];
  vxCall(VX_SetMatColorA, vxCall(VX_GetFontMat, s.FontText), 0.8f, 0.8f, 0.8f, 1.0f);
  float w = float(vxCall(VX_TextLenFont, title, s.FontText));
  if (split)
    DrawShadowText(320 - int(w * 0.75f * 0.5f), player == 0 ? 5 : 245, 0.75f, title, s.FontText,
                   s.FontShadow);
  else
    DrawShadowText(320 + int(w * -1.5f) / 2, 10, 1.5f, title, s.FontText, s.FontShadow);
}

void DrawPortrait(int player, bool split) {
  const ModuleState& s = state();
  const ShackState& sh = shack();
  vxCall(VX_Enable, 2);
  if (sh.ShowPortrait[player] == 1 || sh.ShowPortrait[player] == 2) {
    // Sizes and offsets are divided by the zoom so that the portrait holds its place on screen
    // while the camera zooms; the zoom must not be zero.
    float z = s.Players[player].Zoom;
    float zx = split ? z * 0.5f : z;
    float x = player == 0 ? -4.5f : 4.5f;
    vxCall(VX_AddSprite, sh.PortraitMats[RiderOrder[s.Players[player].RiderSlot]], 0, x / zx,
           -3.2f / z, 5.0f, 0.0f, 1.0f / z, 1.0f / z, 0.0f, 5.0f);
  }
  vxCall(VX_Disable, 2);
}

void drawView(int player) {
  ModuleState& s = state();
  ShackState& sh = shack();
  SelectPlayer& p = s.Players[player];
  bool split = splitView();
  float z = p.Zoom;
  vxCall(VX_SetFOV, kPi / 2.0f);
  if (split) {
    int w = s.ScreenWidth, h = s.ScreenHeight;
    // With a screen height of 480, player 0 gets rows 0 to 239 and player 1 rows 240 to 479.
    if (player == 0) vxCall(VX_ClipOn, 0, 0, w - 1, h / 2 - 1);
    else vxCall(VX_ClipOn, 0, h / 2, w - 1, h - 1);
  }
  setCamera(p, split);
  vxCall(VX_ClearObjects);
  vxCall(VX_Enable, 2);
  vxCall(VX_AddSprite, sh.StatsMat, 0, 0.08f / z, -5.3f / z, 5.0f, 0.0f, 6.1f / z, 5.5f / z,
         0.0f, 5.0f);
  vxCall(VX_Disable, 2);
  vxCall(VX_AddObject, sh.Scene, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
  if (s.Shack.PlayerCount != 2)
    for (int d = 0; d < kDifficulties; ++d) {
      float level = d == s.Shack.Difficulty ? 1.0f : 0.4f;
      vxCall(VX_SetMatColor, sh.DifficultyMats[d], level, level, level);
    }
  drawRiders(player);
  drawBoards(player);
  for (int b = 0; b < kBeaches; ++b) {
    float level = b == s.Shack.Beach ? 1.0f : 0.3f;
    vxCall(VX_SetMatColor, sh.BeachMats[b], level, level, level);
  }
  if (p.Arrived) drawInfoPanel(player);
  drawTitle(player, split);
  if (s.Shack.PlayerCount == 2 && s.Shack.Ready[0] && s.Shack.Ready[1]) {
    DrawPortrait(0, split);
    DrawPortrait(1, split);
  } else {
    DrawPortrait(player, split);
  }
  setCamera(p, split);
  // Player 0's objects have to be drawn now, because the second view clears the list.
  if (s.Shack.PlayerCount == 2 && player == 0) vxCall(VX_DrawObjects);
  // Runs last, so a confirmation cannot change the player's state halfway through the view.
  ConfirmByClipEnd(player);
}

}  // namespace

}  // namespace menuhost

VORLIX_EXPORT void SQ_SELECT_Draw() {
  using namespace menuhost;
  // Drops the clipping a split view may have left from the frame before; unsplit views set none
  // themselves.
  vxCall(VX_ClipOff);
  int players = state().Shack.PlayerCount == 2 ? 2 : 1;
  for (int player = 0; player < players; ++player) drawView(player);
}
