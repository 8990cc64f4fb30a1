// The replay recorder and player: both players' controls into and out of the replay
// buffer, one record per ride frame. The riders read their controls from PlayerControls
// only, so live play and playback are the same to them.
#include <algorithm>
#include <bit>
#include <cstring>

#include "game/control_bits.h"
#include "game/game.h"
#include "game/game_types.h"

namespace {

// One tick's record: each player's control byte, then each player's heading as 4 bytes,
// least significant first.
int recordSize(int players) { return players * 5; }

void putFloat(uint8_t* at, float f) {
  const uint32_t v = std::bit_cast<uint32_t>(f);
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}
float getFloat(const uint8_t* at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(at[i]) << (8 * i);
  return std::bit_cast<float>(v);
}

void tell(void* rider, int msg, int a) {
  if (rider) asObject(rider)->SendInfo(msg, a, 0, 0);
}

}  // namespace

void GAME::VCRRecord() {
  VTRACE("GAME::VCRRecord");
  _calls& h = *HostCalls;
  _globals& g = *HostGlobals;
  const int players = State == ST_P2VS ? 2 : 1;
  if (ReplayResetPending) {
    for (int p = 0; p < players; ++p) tell(Riders[p], RMSG_RESET, 1);
    ReplayResetPending = 0;
  }
  // The controls reach the riders whether or not there is room to record them.
  uint8_t bits[2] = {0, 0};
  for (int p = 0; p < players; ++p) {
    int8_t* c = PlayerControls[p];
    const int set = p + 1;
    c[0] = static_cast<int8_t>(h.vJoyLeft(set));
    c[1] = static_cast<int8_t>(h.vJoyRight(set));
    c[2] = static_cast<int8_t>(h.vJoyUp(set));
    c[3] = static_cast<int8_t>(h.vJoyDown(set));
    c[4] = static_cast<int8_t>(h.vJoyFire(set, 0));
    c[5] = static_cast<int8_t>(h.vJoyFire(set, 1));
    g.InfoResult = 0;
    tell(Riders[p], RMSG_QUERY, RQ_LAUNCHED);
    bits[p] = encodeControls(PlayerControls[p], g.InfoResult != 0);
  }
  float yaw[2] = {0, 0};
  for (int p = 0; p < players; ++p) {
    g.InfoValue = 0;
    tell(Riders[p], RMSG_QUERY, RQ_YAW);
    yaw[p] = g.InfoValue;
  }
  // A contest tour records across all its waves: once the buffer is full the rest of the
  // run is ridden but not recorded. Each recording starts at byte 0 and says so once.
  if (ReplayPos == 0) RecordFullNoted = false;
  if (!ReplayBuffer || ReplayPos < 0 || ReplayPos + recordSize(players) > kReplayBufferSize) {
    if (!RecordFullNoted) h.vDOUT("GAME replay buffer full at byte %d: recording stops", ReplayPos);
    RecordFullNoted = true;
    return;
  }
  uint8_t* at = ReplayBuffer + ReplayPos;
  for (int p = 0; p < players; ++p) *at++ = bits[p];
  for (int p = 0; p < players; ++p) putFloat(at, yaw[p]), at += 4;
  ReplayPos += recordSize(players);
}

int GAME::VCRPlay() {
  VTRACE("GAME::VCRPlay");
  _calls& h = *HostCalls;
  _globals& g = *HostGlobals;
  const int players = State == ST_P2VS ? 2 : 1;
  if (ReplayResetPending) {
    for (int p = 0; p < players; ++p) tell(Riders[p], RMSG_RESET, 1);
    ReplayResetPending = 0;
  }
  if (h.vJoyFire(1, 0)) g.GameState = GS_SLOWMO;
  else if (g.GameState == GS_SLOWMO) g.GameState = GS_RUN;
  if (h.vJoyFire(1, 1)) {
    g.GameState = GS_FROZEN;
    State = OwnReplay ? ST_B4ARCADEENDMENU : ST_B4MAINMENU;
    return 1;
  }
  auto finish = [&] {
    if (!OwnReplay) {
      h.vLoadingScreen(nullptr);
      State = ST_B4MAINMENU;
      DestroyOldData(0);
    } else {
      State = ST_B4ARCADEENDMENU;
    }
    return 1;
  };
  // Only a whole record is played: a length cut inside one ends the replay before it.
  const int length = std::min<int>(ReplayLength, kReplayBufferSize);
  if (!ReplayBuffer || ReplayPos < 0 || ReplayPos + recordSize(players) > length) return finish();
  const uint8_t* at = ReplayBuffer + ReplayPos;
  for (int p = 0; p < players; ++p) {
    const uint8_t bits = *at++;
    decodeControls(bits, PlayerControls[p]);
    if (bits & CB_LAUNCHED) tell(Riders[p], RMSG_REPLAYLAUNCH, 0);
  }
  for (int p = 0; p < players; ++p) {
    g.InfoValue = getFloat(at);
    at += 4;
    tell(Riders[p], RMSG_SETYAW, 0);
  }
  ReplayPos += recordSize(players);
  if (ReplayPos >= length) return finish();
  return 0;
}
