// The status display over a ride: trick messages that grow in, drift up, shrink and fade,
// the game message, the clocks, scores and meters, and the catch-wave overlay with the heat
// ranking.
#include "menuhost/status_display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "enginebind/vxunit.h"
#include "menuhost/api/menuhost.h"
#include "menuhost/module_state.h"
#include "menuhost/text_helpers.h"

namespace menuhost {

namespace {

// Trick messages, the game message, clocks and meters are all kept in the shared status state,
// which the exported calls fill, animate and draw. SQ_STATUS_Init must run first, once the title
// font exists, because it looks up the materials and measures text. SQ_STATUS_Main then takes the
// current values and moves the messages one step per call, and SQ_STATUS_Draw paints the result
// without advancing it. In the catch-wave phase SQ_STATUS_CatchWaveShowRanking has to come before
// SQ_STATUS_CatchWaveDraw, which reads and then clears the RankingShown flag. Durations are
// therefore counted in calls, not seconds.
constexpr float kPassTurnY = 410.0f;  // below this a message passes the turn on

// Null becomes an empty text, and anything past 255 characters is cut so that the terminator
// always fits.
void setText(char (&field)[256], const char* text) {
  std::snprintf(field, sizeof field, "%s", text ? text : "");
}

int width(const char* text, int font) { return vxCall(VX_TextLenFont, text, font); }

// x of a text of this scale centred on c.
int centred(const char* text, float scale, int c) {
  return c - int(float(width(text, state().FontTitle)) * scale) / 2;
}

// The colour belongs to the font's material and stays until the next change, so drawing code sets
// it again before each differently coloured text.
void colour(int font, float r, float g, float b, float a) {
  vxCall(VX_SetMatColorA, vxCall(VX_GetFontMat, font), r, g, b, a);
}

// Equal Scale and TargetScale mean a cleared slot has no shrinking to do, and Order 0 keeps it
// apart from queued messages, which count from 1.
void clearSlot(TrickMessage& m) {
  m = TrickMessage{};
  m.Scale = m.TargetScale = 0.8f;
  m.Pop = 0.1f;
}

bool twoPlayers() { return state().Shack.PlayerCount == 2; }

// The centre of a player's messages: the screen's middle, or each player's half.
int messageCentre(int player) {
  // Positions assume a screen 640 units wide: the middle is 320, and the two halves have their
  // middles at 160 and 480.
  if (!twoPlayers()) return 320;
  return player == 0 ? 160 : 480;
}

// The next newer message of the queue (its `Order` one less) gets its turn.
void passTurn(TrickMessage (&queue)[kMessageSlots], int order) {
  // Calling this again for the same order is harmless, since it only sets Shown to 1 once more.
  // With order 1 it looks for 0, which no active message has, so nothing happens.
  for (TrickMessage& m : queue)
    if (m.Active && m.Order == order - 1) {
      m.Shown = 1;
      return;
    }
}

void animateTrickMessages(int player) {
  TrickMessage(&queue)[kMessageSlots] = state().Status.Queues[player];
  for (TrickMessage& m : queue) {
    // A waiting message is skipped whole, so it neither rises nor ages. It starts from y 440 and
    // full length when its turn comes, even if its TargetY has been lowered meanwhile.
    if (!m.Active || !m.Shown) continue;
    // Hold 0 means that no hold is running, so the test keeps the counter from going below zero
    // and from starting the fade during growth.
    if (m.Hold != 0 && --m.Hold == 0) m.Fading = 1;
    if (m.Growing) {
      // From 0.1, growing by a fifth per step passes 5.0 on the 22nd step. The hold then lasts 64
      // steps, the last of which already begins the fade, and the fade takes 44 steps from 5.0 to
      // below 0.05: 129 steps in all.
      m.Pop *= 1.2f;
      if (m.Pop > 5.0f) {
        m.Growing = 0;
        m.Hold = 64;
        m.Pop = 5.0f;
      }
    }
    if (m.Fading) {
      m.Pop *= 0.9f;
      if (m.Pop < 0.05f) {
        // The turn must be passed before the next line zeroes Order, because the newer message is
        // found from it. This covers a message that fades out without having risen past
        // kPassTurnY.
        passTurn(queue, m.Order);
        m.Shown = m.Active = m.Fading = m.Order = 0;
        continue;
      }
    }
    // A lone message stops just under its target of 415, at about 414.8, and so stays below the
    // turn line at 410. Only a newer message, which lowers the target to 390, makes it climb past
    // 410, shrink and let the next one in.
    if (m.Y > m.TargetY) {
      m.Y -= 0.7f;
      if (m.Y < kPassTurnY) {
        m.TargetScale = twoPlayers() ? 0.51f : 0.6f;
        passTurn(queue, m.Order);
      }
    }
    if (m.Scale > m.TargetScale) {
      // Going from 0.8 to 0.6 takes about 25 steps. The text gets narrower with each one, so X is
      // worked out again to keep it centred.
      m.Scale -= 0.008f;
      m.X = centred(m.Text, m.Scale, messageCentre(player));
    }
  }
}

void animateGameMessage() {
  TrickMessage& m = state().Status.GameMessageSlot;
  if (!m.Active) return;
  // The same phases as for a trick message but quicker: 14 steps to grow, a hold of 32 and 17 to
  // fade, 62 steps altogether with the shared one. It neither moves nor waits in a queue.
  if (m.Hold != 0 && --m.Hold == 0) m.Fading = 1;
  if (m.Growing) {
    m.Pop *= 1.35f;
    if (m.Pop > 5.0f) {
      m.Growing = 0;
      m.Hold = 32;
      m.Pop = 5.0f;
    }
  }
  if (m.Fading) {
    m.Pop *= 0.75f;
    if (m.Pop < 0.05f) m.Active = m.Fading = 0;
  }
}

// A score as the "%d" of its integer part; a value no integer holds shows as 0.
int wholePart(float value) {
  // Converting a float outside the range of int is undefined in C++, so NaN, infinities and huge
  // values are caught first. The rest are cut toward zero: -3.7 gives -3.
  if (!std::isfinite(value) || std::fabs(value) > 2.0e9f) return 0;
  return int(value);
}

// Player p's damage meter (a higher damage leaves less of the fill) and energy bar, on the
// left for player 0 and mirrored on the right for player 1.
void drawDamageMeter(int p) {
  const StatusState& st = state().Status;
  float side = p == 0 ? -1.0f : 1.0f;
  vxCall(VX_AddSprite, st.MeterFrame, 0, 2.1f * side, 1.3f, 5.0f, 0.0f, 0.5f, 0.75f, 0.0f, 5.0f);
  // The fill loses height and texture from the same side. With damage 40, f is 0.4, the height
  // 0.75 * 0.6 = 0.45 and the centre 1.3 + 0.15 = 1.45, so the edge at 1.675 stays in place while
  // the other moves from 0.925 to 1.225. Damage 100 leaves a height of zero.
  float f = float(st.ShownDamage[p]) * 0.01f;
  float corners[4][2] = {{0, f}, {1, f}, {1, 1}, {0, 1}};
  vxCall(VX_AddSpriteSection, st.MeterFill, 0, 2.1f * side, 1.3f + 0.375f * f, 5.0f, 0.0f, 0.5f,
         0.75f * (1.0f - f), 0.0f, 5.0f, &corners);
}

void drawEnergyBar(int p) {
  const StatusState& st = state().Status;
  float side = p == 0 ? -1.0f : 1.0f;
  // The width follows the energy directly: 100 gives 1.75 and 0 gives nothing.
  vxCall(VX_AddSprite, st.EnergyBar, 0, 1.6f * side, 1.8f, 5.0f, 0.0f,
         0.0175f * float(st.ShownEnergy[p]), 0.0875f, 0.0f, 5.0f);
}

void drawShadowed(int x, int y, float scale, const char* text) {
  const ModuleState& s = state();
  DrawShadowText(x, y, scale, text, s.FontText, s.FontShadow);
}

// Clocks use the title font with shadow font 0, which leaves out the shadow. The caller chooses
// the colour beforehand.
void drawClock(const ClockText& clock) {
  const ModuleState& s = state();
  DrawShadowText2(clock.X, clock.Y, clock.Scale, clock.Scale2, clock.Text, s.FontTitle, 0);
}

void drawGameMessage() {
  const ModuleState& s = state();
  const TrickMessage& m = s.Status.GameMessageSlot;
  if (!m.Active) return;
  colour(s.FontTitle, 0.2f, 1.0f, 0.4f, m.Pop);
  DrawShadowText2(m.X, int(m.Y), m.Scale, m.Scale2, m.Text, s.FontTitle, 0);
}

void setClock(ClockText& clock, int seconds) {
  // 125 seconds read as "2:05". Minutes are not carried into hours, so 3600 reads as "60:00".
  std::snprintf(clock.Text, sizeof clock.Text, "%01d:%02d", seconds / 60, seconds % 60);
}

// Keeps an index from the game inside a name table; count must be at least 1.
int clampIndex(int value, int count) { return std::clamp(value, 0, count - 1); }

}  // namespace

void QueueTrickMessage(int player, const char* text) {
  if (player < 0 || player > 1) return;
  TrickMessage(&queue)[kMessageSlots] = state().Status.Queues[player];
  int free = -1;
  // The last free slot found is taken. Which one it is does not matter, because Order and not the
  // slot's position gives the sequence.
  for (int i = 0; i < kMessageSlots; ++i)
    if (!queue[i].Active) free = i;
  // Ten messages already wait or show: this one is dropped and the queue stays as it is.
  if (free < 0) return;
  bool anyActive = false;
  for (TrickMessage& m : queue) {
    if (!m.Active) continue;
    // Older messages each move up one line of 25 and one place in the order, making room for the
    // new message at order 1.
    m.TargetY -= 25.0f;
    ++m.Order;
    anyActive = true;
  }
  TrickMessage& m = queue[free];
  setText(m.Text, text);
  m.Active = 1;
  m.Y = 440.0f;
  m.TargetY = 415.0f;
  m.Growing = 1;
  m.Fading = 0;
  m.Hold = 0;
  m.Pop = 0.1f;
  m.Order = 1;
  // In an empty queue the message shows at once; otherwise it waits until the one before it calls
  // passTurn.
  m.Shown = anyActive ? 0 : 1;
  m.Scale = m.TargetScale = twoPlayers() ? 0.68f : 0.8f;
  // The text and scale must be set by now, as the centring measures both.
  m.X = centred(m.Text, m.Scale, messageCentre(player));
}

}  // namespace menuhost

using namespace menuhost;

VORLIX_EXPORT void SQ_STATUS_Init() {
  ModuleState& s = state();
  StatusState& st = s.Status;
  auto material = [](const char* name, std::initializer_list<const char*> properties) {
    int mat = vxCall(VX_GetMatNum, name);
    for (const char* p : properties) vxCall(VX_SetMatProperty, mat, p);
    return mat;
  };
  st.MeterFill = material("meter_3", {"masked 1"});
  st.MeterFrame = material("meter_2", {"masked 1", "blend 1"});
  st.EnergyBar = material("meter_4", {"masked 1"});
  st.WaveMeter = material("wave_meter", {"masked 1", "blend 5"});
  for (auto& queue : st.Queues)
    for (TrickMessage& m : queue) clearSlot(m);
  TrickMessage& g = st.GameMessageSlot;
  g = TrickMessage{};
  g.Y = 200.0f;
  g.Scale = 1.2f;
  g.Scale2 = 1.0f;
  g.Pop = 0.1f;
  // The clocks are placed once, by the width of "0:00", so they do not jitter as digits change. If
  // that width were 60, the wave clock would start at 320 - 70 / 2 = 285. The heat clock ends at
  // 630 instead of being centred.
  int zeroes = width("0:00", s.FontTitle);
  st.WaveClock = ClockText{};
  st.WaveClock.Scale = 1.17f;
  st.WaveClock.Scale2 = 0.81f;
  st.WaveClock.X = 320 - int(float(zeroes) * 1.17f) / 2;
  st.WaveClock.Y = 5;
  st.HeatClock = ClockText{};
  st.HeatClock.Scale = 0.845f;
  st.HeatClock.Scale2 = 0.585f;
  st.HeatClock.X = 630 - int(float(zeroes) * 0.845f);
  st.HeatClock.Y = 5;
  st.P2LabelX = 480;
}

VORLIX_EXPORT void SQ_STATUS_Main(int damage1, int energy1, int damage2, int energy2) {
  ModuleState& s = state();
  StatusState& st = s.Status;
  // StatusValue is the copy that SQ_PushScores and SQ_PopScores save and restore; the Shown values
  // are what the drawing reads.
  s.Players[0].StatusValue = damage1;
  s.Players[1].StatusValue = damage2;
  st.ShownDamage[0] = damage1;
  st.ShownDamage[1] = damage2;
  st.ShownEnergy[0] = energy1;
  st.ShownEnergy[1] = energy2;
  st.ShownScore[0] = s.Players[0].Score;
  st.ShownScore[1] = s.Players[1].Score;
  animateGameMessage();
  // The queue of an absent player is not advanced, and the limit of 2 guards the array against a
  // larger player count.
  for (int p = 0; p < s.Shack.PlayerCount && p < 2; ++p) animateTrickMessages(p);
}

VORLIX_EXPORT void SQ_STATUS_Draw(int arcadeTotal) {
  ModuleState& s = state();
  StatusState& st = s.Status;
  int players = std::clamp(s.Shack.PlayerCount, 0, 2);
  vxCall(VX_ClipOff);
  vxCall(VX_SetCameraZoom, 1.0f, 1.0f);
  vxCall(VX_SetFOV, 0.95f);
  vxCall(VX_Enable, 2);
  for (int p = 0; p < players; ++p)
    for (const TrickMessage& m : st.Queues[p]) {
      if (!m.Active || !m.Shown) continue;
      // Pop serves as the alpha, so growing and fading show as a change of brightness.
      colour(s.FontTitle, 1.0f, 1.0f, 1.2f, m.Pop);
      DrawShadowText(m.X, int(m.Y), m.Scale, m.Text, s.FontTitle, 0);
    }
  if (s.GameMode != MODE_PRACTICE) drawDamageMeter(0);
  drawEnergyBar(0);
  char text[64];
  if (s.GameMode == MODE_ARCADE || s.GameMode == MODE_2PVS) {
    colour(s.FontText, 1.0f, 1.0f, 1.2f, 1.0f);
    drawShadowed(10, 10, 1.0f, "P1");
    int score = wholePart(st.ShownScore[0]);
    std::snprintf(text, sizeof text, "%d", score);
    // Only arcade shows a negative score in red. It starts 8 units further left, leaving room for
    // the minus sign.
    bool negative = s.GameMode == MODE_ARCADE && st.ShownScore[0] < 0.0f;
    if (negative) colour(s.FontText, 1.0f, 0.0f, 0.0f, 1.0f);
    else colour(s.FontText, 0.0f, 1.2f, 0.0f, 1.0f);
    drawShadowed(negative ? 42 : 50, 10, 1.0f, text);
  }
  if (players == 2) {
    colour(s.FontText, 1.0f, 1.0f, 1.2f, 1.0f);
    drawShadowed(st.P2LabelX, 10, 1.0f, "P2");
    std::snprintf(text, sizeof text, "%d", wholePart(st.ShownScore[1]));
    colour(s.FontText, 0.0f, 1.2f, 0.0f, 1.0f);
    drawShadowed(st.P2LabelX + 55, 10, 1.0f, text);
    drawDamageMeter(1);
    drawEnergyBar(1);
  }
  vxCall(VX_Disable, 2);
  drawGameMessage();
  if (s.GameMode != MODE_PRACTICE) {
    colour(s.FontTitle, 1.0f, 0.1f, 0.0f, 5.0f);
    drawClock(st.WaveClock);
  }
  if (s.GameMode == MODE_CONTEST) {
    colour(s.FontTitle, 0.0f, 1.0f, 1.0f, 5.0f);
    drawClock(st.HeatClock);
  }
  if (s.GameMode == MODE_ARCADE) {
    std::snprintf(text, sizeof text, "%d", arcadeTotal);
    colour(s.FontText, 1.0f, 1.0f, 0.0f, 1.0f);
    // Right-aligned by its measured width, so the total ends at 620 however many digits it has.
    drawShadowed(640 - (width(text, s.FontText) + 20), 10, 1.0f, text);
    drawShadowed(s.Tour.TourLabelX, 455, 0.7f, s.Tour.TourLabel);
  }
  // Leaves the title font white at full brightness for whatever draws with it next.
  colour(s.FontTitle, 1.0f, 1.0f, 1.0f, 5.0f);
}

VORLIX_EXPORT void SQ_STATUS_CatchWaveDraw() {
  ModuleState& s = state();
  StatusState& st = s.Status;
  const ScoringState& sc = s.Score;
  colour(s.FontText, 1, 1, 1, 1);
  colour(s.FontSymbols, 1, 1, 1, 1);
  colour(s.FontTitle, 0, 1, 1, 1);
  drawClock(st.HeatClock);
  colour(s.FontText, 1, 1, 0, 1);
  drawShadowed(1, 10, 0.7f, s.Text.Messages[22]);
  // The waves that count toward the heat total; a drop-in takes the best ones away.
  colour(s.FontText, 1, 1, 1, 1);
  int counted = std::clamp(sc.CountedWaves, 0, 3);
  int y = 28;
  char text[128];
  // With two waves counted, entries 1 and 2 are drawn at y 28 and 46, and the line for the one
  // still lacking follows at 64. With none counted the loop does not run and that line stands at
  // 28.
  for (int k = 3 - counted; k <= 2; ++k, y += 18) {
    std::snprintf(text, sizeof text, "%3.2f", double(sc.BestWaves[k]));
    drawShadowed(50, y, 0.7f, text);
  }
  if (counted < 3) {
    std::snprintf(text, sizeof text, "%d %s", 3 - counted, s.Text.Messages[19]);
    drawShadowed(50, y, 0.7f, text);
  }
  // The hint and wave meter give way to the ranking when that was drawn earlier in the same pass.
  if (st.RankingShown == 0) {
    const char* hint = s.Text.Messages[17];
    int x = 624 - int(float(width(hint, s.FontText)) * 0.9f);
    vxCall(VX_SetMatColor, vxCall(VX_GetFontMat, s.FontText), 0.0f, 1.0f, 0.0f);
    DrawShadowText(x, 445, 0.7f, "H", s.FontSymbols, 0);
    drawShadowed(x + 40, 445, 0.7f, hint);
    vxCall(VX_Enable, 2);
    // A faint full-size meter goes down first and the opaque fill is laid over it, so the empty
    // part remains visible.
    vxCall(VX_SetMatColorA, st.WaveMeter, 1.0f, 1.0f, 1.0f, 0.3f);
    vxCall(VX_AddSprite, st.WaveMeter, 0, -1.9f, 1.1f, 5.0f, 0.0f, 0.11f, 0.75f, 1.0f, 1.0f);
    vxCall(VX_SetMatColorA, st.WaveMeter, 1.0f, 1.0f, 1.0f, 1.0f);
    // A stronger wave shows more of the fill.
    float strength = s.CatchWave ? s.CatchWave->OutStrength : 0.0f;
    // Strength 0.75 gives f = 0.25 and a fill height of 0.5625, with the edge at 1.475 fixed.
    // Without a CatchWave the strength is 0 and the fill has no height.
    float f = 1.0f - strength;
    float corners[4][2] = {{0, f}, {1, f}, {1, 1}, {0, 1}};
    vxCall(VX_AddSpriteSection, st.WaveMeter, 0, -1.9f, 1.1f + 0.375f * f, 5.0f, 0.0f, 0.11f,
           0.75f * (1.0f - f), 0.0f, 5.0f, &corners);
    vxCall(VX_Disable, 2);
  }
  drawGameMessage();
  colour(s.FontTitle, 1, 1, 1, 5.0f);
  // Cleared last, so the ranking must be drawn again before the next pass to keep the hint hidden.
  st.RankingShown = 0;
}

VORLIX_EXPORT void SQ_STATUS_CatchWaveShowRanking() {
  ModuleState& s = state();
  StatusState& st = s.Status;
  const TourState& t = s.Tour;
  // The pulse swings between 5.0 and just under 0.05, 17 calls down and 17 up. It advances when
  // drawn, so it stands still while the ranking is hidden.
  if (st.RankingPulseDown == 1) {
    st.RankingPulse *= 0.75f;
    if (st.RankingPulse < 0.05f) st.RankingPulseDown = 0;
  } else {
    st.RankingPulse *= 1.35f;
    if (st.RankingPulse > 5.0f) {
      st.RankingPulse = 5.0f;
      st.RankingPulseDown = 1;
    }
  }
  vxCall(VX_Enable, 2);
  vxCall(VX_AddSprite, vxCall(VX_GetMatNum, "stats_01"), 0, 0.0f, 0.65f, 5.0f, 0.0f, 4.5f, 1.7f,
         0.0f, 5.0f);
  vxCall(VX_Disable, 2);
  const auto& text = s.Text;
  char line[512];
  std::snprintf(line, sizeof line, "%s - %s - %s %d",
                text.DifficultyNames[clampIndex(s.Shack.Difficulty, 3)],
                text.BeachNames[clampIndex(s.Shack.Beach, 8)], text.Messages[14], t.HeatStop + 1);
  colour(s.FontText, 0, 1, 0, 1);
  drawShadowed(320 - int(float(width(line, s.FontText)) * 1.2f) / 2, 230, 1.2f, line);
  colour(s.FontText, 1, 1, 0, 1);
  drawShadowed(40, 270, 0.9f, text.Messages[9]);
  drawShadowed(130, 270, 0.9f, text.Messages[10]);
  drawShadowed(400, 270, 0.9f, text.Messages[18]);
  drawShadowed(510, 270, 0.9f, text.Messages[12]);
  colour(s.FontText, 1, 1, 1, 1);
  float playerTotal = 0.0f;
  bool playerFound = false;
  for (int i = 0; i < kHeatRows; ++i) {
    const HeatRow& row = t.Heat[i];
    if (row.IsPlayer) {
      // Taken before the row may be skipped, since the gaps below need the total even while the
      // row is blinked out. The row is missing for 11 of the 34 calls in a cycle.
      playerTotal = row.Total;
      playerFound = true;
      if (st.RankingPulse < 0.2f) continue;
    }
    int y = 270 + 22 * (i + 1);
    std::snprintf(line, sizeof line, "%d", i + 1);
    drawShadowed(40, y, 0.9f, line);
    drawShadowed(130, y, 0.9f, row.Name);
    std::snprintf(line, sizeof line, "%d", row.Waves);
    drawShadowed(400, y, 0.9f, line);
    std::snprintf(line, sizeof line, "%3.2f", double(row.Total));
    drawShadowed(510, y, 0.9f, line);
  }
  // The gaps to the leader and to second place; without the player's row there is none.
  auto gap = [&](int row) {
    // A row level with or behind the player gives 0. A leader at 14.25 against a player at 12.50
    // gives 1.75. Rows 0 and 1 are taken as first and second place, so the table must already be
    // in ranking order.
    float g = t.Heat[row].Total - playerTotal;
    return playerFound && g > 0.0f ? g : 0.0f;
  };
  colour(s.FontText, 1, 1, 0, 1);
  char second[512];
  std::snprintf(line, sizeof line, "%s: %3.2f", text.Messages[20], double(gap(0)));
  std::snprintf(second, sizeof second, "%s: %3.2f", text.Messages[21], double(gap(1)));
  // Both gap lines start at the x computed for the first, which keeps their left edges aligned.
  int x = (624 - int(float(width(line, s.FontText)) * 0.9f)) / 2;
  drawShadowed(x, 388, 0.9f, line);
  drawShadowed(x, 410, 0.9f, second);
  st.RankingShown = 1;
}

VORLIX_EXPORT void SQ_STATUS_ClearTrickMessages() {
  // Both queues are emptied whatever the player count, so nothing is left over if a second player
  // joins later.
  for (auto& queue : state().Status.Queues)
    for (TrickMessage& m : queue) clearSlot(m);
}

VORLIX_EXPORT void SQ_STATUS_GameMessage(const char* text) {
  ModuleState& s = state();
  TrickMessage& m = s.Status.GameMessageSlot;
  // Null takes the message away at once, without a fade. Any other text replaces the current one
  // and starts again from the growing phase.
  if (text == nullptr) {
    m.Active = m.Growing = m.Fading = m.Hold = 0;
    return;
  }
  setText(m.Text, text);
  m.Active = 1;
  m.Y = 200.0f;
  m.Growing = 1;
  m.Fading = 0;
  m.Hold = 0;
  m.Pop = 0.1f;
  m.Scale = 1.2f;
  m.Scale2 = 1.0f;
  m.X = 320 - int(float(width(m.Text, s.FontTitle)) * 1.2f) / 2;
}

VORLIX_EXPORT void SQ_STATUS_TimerMessage(int waveSeconds, int heatSeconds) {
  StatusState& st = state().Status;
  // Only the text changes here; position and scale stay as set at start-up. Until the first call
  // both clocks are empty strings.
  setClock(st.WaveClock, waveSeconds);
  setClock(st.HeatClock, heatSeconds);
}

// The mode decides which meters and scores are drawn, and also whether a trick is paid at once or
// kept for the judges.
VORLIX_EXPORT void SQ_STATUS_SetGameMode(int mode) { state().GameMode = mode; }
