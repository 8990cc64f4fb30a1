// Rider events into scored tricks and commentary clips; the loading of the clip groups.
#include <algorithm>
#include <cstdio>

#include "game/commentary.h"
#include "game/game.h"

namespace {

// One clip group: its numbered files and how many of them a run loads.
struct VoiceGroupFiles {
  // A printf format taking one integer, the file number, which DumpSelectVO writes with two
  // digits.
  const char* pattern;
  int files;  // N: pattern(1) to pattern(N)
  // May exceed files: three files with a count of 4 load one file into two slots. It must be at
  // least the n that HandleVoiceOver gives RndTeet for the group, or a pick could land on an empty
  // slot.
  int count;  // K: clips loaded
};

// In VoiceGroup order.
constexpr VoiceGroupFiles kVoiceFiles[kVoiceGroups] = {
    {"offtop_%02d.wav", 5, 4},      {"excited_%02d.wav", 34, 10},  {"badland_%02d.wav", 10, 4},
    {"cutback_%02d.wav", 8, 4},     {"forwardspin_%02d.wav", 4, 4}, {"reversespin_%02d.wav", 3, 4},
    {"elrollo_%02d.wav", 6, 4},     {"invair_%02d.wav", 4, 4},     {"FAS_%02d.wav", 3, 4},
    {"RAS_%02d.wav", 3, 4},         {"ARS_%02d.wav", 5, 4},        {"backflip_%02d.wav", 5, 4},
    {"frontflip_%02d.wav", 7, 4},   {"barrel_%02d.wav", 6, 4},     {"ouch_%02d.wav", 10, 4},
    {"compete_%02d.wav", 11, 4},    {"boring_%02d.wav", 12, 4},    {"dropknee_%02d.wav", 3, 4},
    {"airroll_%02d.wav", 2, 3},     {"nowave_%02d.wav", 4, 2},     {"jostle_%02d.wav", 6, 4},
};

// The banter sets: first file number and clip count.
constexpr int kBanterFirst[3] = {1, 6, 14};
// The sets cover files 1 to 5, 6 to 13 and 14 to 23. A set shorter than ten leaves its last Banter
// slots at -1, and picking one of those is silent.
constexpr int kBanterCount[3] = {5, 8, 10};

constexpr uint32_t kVoiceCoolDown = 25;  // frames between two clips

}  // namespace

// Variant 2 marks the double form of the airs and the air roll, while the el rollo uses 1, 3 and 4
// for its other forms. An unlisted variant falls back to the plain trick, an unlisted event to
// kNoTrick.
int trickForEvent(int event, int variant) {
  switch (event) {
    case EV_FSPIN: return TRICK_FORWARD_SPIN;
    case EV_RSPIN: return TRICK_BACKWARD_SPIN;
    case EV_ELROLLO:
      return variant == 1   ? TRICK_BARREL_ROLL
             : variant == 3 ? TRICK_DOUBLE_BARREL_ROLL
             : variant == 4 ? TRICK_DOUBLE_EL_ROLLO
                            : TRICK_EL_ROLLO;
    case EV_INVAIR: return TRICK_INVERTED_AIR;
    case EV_FAIR: return variant == 2 ? TRICK_DOUBLE_FORWARD_AIR : TRICK_AIR_FORWARD_SPIN;
    case EV_RAIR: return variant == 2 ? TRICK_DOUBLE_REVERSE_AIR : TRICK_AIR_REVERSE_SPIN;
    case EV_ARS: return TRICK_AIR_ROLL_SPIN;
    case EV_BFLIP: return TRICK_BACK_FLIP;
    case EV_FFLIP: return TRICK_FRONT_FLIP;
    case EV_CUTBACK: return TRICK_CUTBACK;
    case EV_AIRROLL: return variant == 2 ? TRICK_DOUBLE_AIR_ROLL : TRICK_AIR_ROLL;
    default: return kNoTrick;
  }
}

// Picks a slot from base to base + n - 1 out of the frame count, without a random draw. n must be
// at least 2, or the loop could not get away from LastPick. With n 4 and base 0, frame 42 gives 2;
// if 2 was the last pick, 43 gives 3.
void GAME::RndTeet(int n, int base) {
  VTRACE("GAME::RndTeet");
  // The same clip never plays twice in a row: a repeat moves on to the next frame count.
  uint32_t frame = static_cast<uint32_t>(HostGlobals->FrameCount);
  int v = static_cast<int>(frame % static_cast<uint32_t>(n)) + base;
  while (v == LastPick) v = static_cast<int>(++frame % static_cast<uint32_t>(n)) + base;
  // LastPick is shared by all groups, so a pick also avoids the slot number last used in another
  // group.
  Pick = LastPick = v;
}

// Scores the event first, then decides whether a clip is heard, so speech being off or a clip
// still sounding never costs the player a trick. The caller must leave the trick's value in
// InfoValue before the call.
void GAME::HandleVoiceOver(int msg, int event, int variant, int c) {
  VTRACE("GAME::HandleVoiceOver");
  (void)msg, (void)c;
  _calls& h = *HostCalls;
  _globals& g = *HostGlobals;
  // An InfoValue of 0 gives 0.3, 20 gives 0.5, and 70 or more gives the full 1.0.
  const float quality = std::min(g.InfoValue * 0.01f + 0.3f, 1.0f);
  const int trick = trickForEvent(event, variant);
  if (trick != kNoTrick) Menu.SQ_SCORE_ScoreTrick(SourcePlayer, trick, quality);
  // The drop knee has no trick id, so it is reported by a call of its own.
  if (event == EV_DROPKNEE) Menu.SQ_SetDropKnee(SourcePlayer);
  // CatchWave counts this down and asks for banter at 0, so each event puts banter off: 100
  // becomes 250, 200 stops at 300, and a higher value comes down to 300.
  CommentaryHeat = std::min(CommentaryHeat + 150, 300);

  if (!SpeechOn || Vx.VQ_IsSoundPlaying(CurrentVoice)) return;
  const uint32_t frame = static_cast<uint32_t>(g.FrameCount);
  // With the last clip at frame 100, frame 125 is still too early and 126 passes.
  const bool coolDownPassed = frame > LastVoiceFrame + kVoiceCoolDown;
  auto playClip = [&](int id) {
    h.vPlaySFX(id, 22050, 0, 0, 0, 0);
    CurrentVoice = id;
    LastVoiceFrame = frame;
  };
  // Reads the slot from LastPick, so RndTeet must run first.
  auto playGroup = [&](int group) { playClip(VoiceClips[group][LastPick]); };

  if (event == EV_OFFTOP) {
    if (h.vRandom2(1, 55) >= 40 && coolDownPassed) {
      RndTeet(4, 0);
      playGroup(VO_OFFTOP);
    }
    // Leaves even when nothing played, so an off-top never reaches the excited clips below.
    return;
  }
  // Above 20 points for player 1, a draw can replace the event's own clip with an excited one. The
  // event's clip is then dropped even if the cool-down blocks the excited one.
  if (Menu.SQ_SCORE_GetScore(0) > 20.0f && h.vRandom2(1, 10) > 5) {
    if (coolDownPassed) {
      RndTeet(10, 0);
      playGroup(VO_EXCITED);
    }
    return;
  }
  // Events 2 to 12 pick their clip only when one can play; 13 to 21 pick it in any case.
  if (event >= 2 && event <= 12) {
    if (!coolDownPassed) return;
    switch (event) {
      case EV_FSPIN: RndTeet(4, 0), playGroup(VO_FORWARDSPIN); break;
      case EV_RSPIN: RndTeet(4, 0), playGroup(VO_REVERSESPIN); break;
      case EV_INVAIR: RndTeet(4, 0), playGroup(VO_INVAIR); break;
      case EV_ARS: RndTeet(4, 0), playGroup(VO_ARS); break;
      case EV_BFLIP: RndTeet(4, 0), playGroup(VO_BACKFLIP); break;
      case EV_FFLIP: RndTeet(4, 0), playGroup(VO_FRONTFLIP); break;
      case EV_BADLAND: RndTeet(4, 0), playGroup(VO_BADLAND); break;
      case EV_ELROLLO:
        RndTeet(4, 0);
        // Both double forms share one clip. The pick above has still moved LastPick on.
        if (variant == 3 || variant == 4) playClip(Sounds.Double);
        else playGroup(variant == 1 ? VO_BARREL : VO_ELROLLO);
        break;
      case EV_FAIR:
      case EV_RAIR:
        RndTeet(4, 0);
        if (variant == 2) playClip(Sounds.Double);
        else playGroup(event == EV_FAIR ? VO_FAS : VO_RAS);
        break;
      case EV_EXCITED:
        if (h.vRandom2(1, 10) > 5) break;
        RndTeet(10, 0);
        playGroup(VO_EXCITED);
        break;
      default: break;
    }
    return;
  }
  switch (event) {
    case EV_BACKWARDS:
      RndTeet(4, 0);
      // Takes its index from a random draw of its own; the pick only advances LastPick.
      if (coolDownPassed) playClip(Sounds.Backwards[h.vRandom(4)]);
      break;
    case EV_HIT: RndTeet(4, 0); if (coolDownPassed) playGroup(VO_OUCH); break;
    case EV_VERSUSHIT: RndTeet(4, 0); if (coolDownPassed) playGroup(VO_COMPETE); break;
    case EV_CUTBACK: RndTeet(4, 0); if (coolDownPassed) playGroup(VO_CUTBACK); break;
    case EV_BORING: RndTeet(4, 0); if (coolDownPassed) playGroup(VO_BORING); break;
    case EV_DROPKNEE: RndTeet(4, 0); if (coolDownPassed) playGroup(VO_DROPKNEE); break;
    case EV_JOSTLE: RndTeet(4, 0); if (coolDownPassed) playGroup(VO_JOSTLE); break;
    case EV_BANTER:
      RndTeet(10, 0);
      if (!coolDownPassed) break;
      LastVoiceFrame = frame;  // an empty banter entry still starts the cool-down
      if (Banter[LastPick] != -1) playClip(Banter[LastPick]);
      break;
    case EV_AIRROLL:
      // Three, not four, because the air roll group loads only three clips.
      RndTeet(3, 0);
      if (!coolDownPassed) break;
      if (variant == 2) playClip(Sounds.Double);
      else playGroup(VO_AIRROLL);
      break;
    default: break;
  }
}

// Frees the loaded clips and draws a fresh selection for every group, but replaces the banter only
// when the beach has changed since it was loaded.
void GAME::DumpSelectVO() {
  VTRACE("GAME::DumpSelectVO");
  _calls& h = *HostCalls;
  const bool newBeach = BanterBeach != static_cast<uint8_t>(Beach);
  if (!VoiceClipsLoaded) {
    // On the first call the slots hold no clip ids yet, so they are set to -1, the mark of an
    // empty slot, instead of being freed.
    for (auto& group : VoiceClips) std::fill(std::begin(group), std::end(group), -1);
    std::fill(std::begin(Banter), std::end(Banter), -1);
    VoiceClipsLoaded = true;
  } else {
    for (auto& group : VoiceClips)
      for (int& id : group)
        if (id >= 0) h.vKillSFX(id), id = -1;
    if (newBeach)
      for (int& id : Banter)
        if (id >= 0) h.vKillSFX(id), id = -1;
  }
  char name[32];
  for (int gi = 0; gi < kVoiceGroups; ++gi) {
    const VoiceGroupFiles& f = kVoiceFiles[gi];
    // K clips from a random start, wrapping round the N files.
    int number = h.vRandom2(1, f.files + 1);
    for (int k = 0; k < f.count; ++k) {
      // Steps before loading: with 5 files and a start of 3, four clips take files 4, 5, 1 and 2.
      if (++number > f.files) number = 1;
      std::snprintf(name, sizeof name, f.pattern, number);
      VoiceClips[gi][k] = h.vLoadSFX(name);
    }
  }
  if (newBeach) {
    // The clamp keeps the draw a valid index into the three sets; BanterSet stores it counted from
    // 1.
    const int set = std::clamp(h.vRandom2(1, 3), 0, 2);
    BanterSet = static_cast<uint8_t>(set + 1);
    for (int k = 0; k < kBanterCount[set]; ++k) {
      std::snprintf(name, sizeof name, "banter_%02d.wav", kBanterFirst[set] + k);
      Banter[k] = h.vLoadSFX(name);
    }
    BanterBeach = static_cast<uint8_t>(Beach);
  }
}
