// The select shack: its stages, the choices they make, and the statistics getters.
#include <algorithm>
#include <cmath>
#include <memory>

#include "enginebind/vxunit.h"
#include "menuhost/api/menuhost.h"
#include "menuhost/contest_tour.h"
#include "menuhost/inputs.h"
#include "menuhost/module_state.h"
#include "menuhost/shack_angles.h"
#include "menuhost/shack_state.h"
#include "menuhost/sound_players.h"

namespace menuhost {

namespace {

// Walks one or two players through choosing difficulty, rider, board and beach.
// SQ_SELECT_InitShack drops pending choices and places each player in a first stage;
// SQ_SELECT_Main hands each player's presses to the handler of its stage and eases zoom and
// camera. A fire marks a choice as pending while its voice plays, and a second fire or
// ConfirmByClipEnd moves on, except that a rider waits for the clip. The outcome goes into
// ScreenResult, which SQ_SELECT_Finished reports. The values must keep their order, as StartStage
// 0 or 1 is written to SelectPlayer::Stage directly.
enum Stage : uint8_t { kStageDifficulty, kStageRider, kStageBoard, kStageBeach };

// The camera stands still; aimAt turns it by the vector from here to the target.
constexpr Vec3 kCamera = {0.0f, -15.0f, 0.0f};

// Each player animates its own copy of every rider, so the scripts are per player. They are
// large, so they live outside the module state and are made on first use.
std::unique_ptr<ANIMSCRIPT[]>& scripts() {
  static std::unique_ptr<ANIMSCRIPT[]> all;
  return all;
}

ShackState& shack() { return state().ShackVisit; }

bool contestLike() {
  int mode = state().GameMode;
  return mode == MODE_CONTEST || mode == MODE_ARCADE;
}
bool versus() { return state().GameMode == MODE_2PVS; }

// C++ keeps the sign in a remainder, so the count is added before the second one: slot -1 of 8
// becomes 7, and slot 8 becomes 0. The count must not be 0, which OfferedRiders ensures.
int wrap(int slot, int count) { return ((slot % count) + count) % count; }

// A slot is a place in the line-up; RiderOrder turns it into the character index used for scripts,
// meshes and statistics.
int characterAt(const SelectPlayer& p) { return RiderOrder[wrap(p.RiderSlot, OfferedRiders())]; }

float riderZoom(const SelectPlayer& p) { return RiderPreset[p.RiderSlot].Zoom; }
float boardZoom(int player) { return shack().Boards[player][state().Players[player].BoardSlot].Zoom; }

// The point player p's camera turns toward in its stage.
Vec3 targetPoint(int player) {
  const ModuleState& s = state();
  const SelectPlayer& p = s.Players[player];
  switch (p.Stage) {
    case kStageDifficulty: {
      Vec3 t = DifficultyTargets[std::clamp(s.Shack.Difficulty, 0, kDifficulties - 1)];
      t.y += 5.0f;
      return t;
    }
    case kStageRider: return RiderPreset[p.RiderSlot].Target;
    case kStageBoard: return shack().Boards[player][p.BoardSlot].Target;
    default: return BeachTargets[std::clamp(s.Shack.Beach, 0, kBeaches - 1)];
  }
}

void aimAt(SelectPlayer& p, int player) {
  Vec3 t = targetPoint(player);
  AnglesFromVector(&p.TargetPitch, &p.TargetYaw, t.x - kCamera.x, t.y - kCamera.y,
                   t.z - kCamera.z);
}

void playBeachPrompt() {
  const ModuleState& s = state();
  // In versus only the first player to arrive triggers the voice, so callers must run this before
  // they set Ready for the arriving player.
  if (versus() && (s.Shack.Ready[0] || s.Shack.Ready[1])) return;
  PlayVoice("selectbeach_1.wav");
}

void enterStage(int player) {
  ModuleState& s = state();
  SelectPlayer& p = s.Players[player];
  switch (p.Stage) {
    case kStageDifficulty:
      // Starts zoomed at 4 and eases to the stage's zoom; the other stages start at their target.
      p.Zoom = 4.0f;
      p.TargetZoom = kDifficultyZoom;
      PlayVoice("selectdifficulty.wav");
      break;
    case kStageRider:
      p.Zoom = p.TargetZoom = riderZoom(p);
      PlayVoice("selectplayer_1.wav");
      break;
    case kStageBoard:
      p.Zoom = p.TargetZoom = boardZoom(player);
      PlayVoice("selectboard_1.wav");
      break;
    default:
      p.Zoom = p.TargetZoom = kBeachZoom;
      playBeachPrompt();
      break;
  }
  aimAt(p, player);
  // The camera jumps straight to the target instead of easing, and counts as arrived; aimAt must
  // have set the target angles first.
  p.Pitch = p.TargetPitch;
  p.Yaw = p.TargetYaw;
  p.Arrived = 1;
  p.InfoFade = 0.0f;
}

void cameraEase(int player) {
  ShackState& sh = shack();
  SelectPlayer& p = state().Players[player];
  aimAt(p, player);
  p.Yaw = EaseAngle(p.Yaw, p.TargetYaw, sh.TurnEase);
  p.Pitch = EaseAngle(p.Pitch, p.TargetPitch, sh.TurnEase);
  if (AngleWithin(p.Yaw, p.TargetYaw, 0.1f) && AngleWithin(p.Pitch, p.TargetPitch, 0.1f)) {
    // Only the change from turning to arrived restarts the fade; a camera at rest keeps its
    // panel's progress.
    if (!p.Arrived) p.InfoFade = 0.0f;
    p.Arrived = 1;
  } else {
    p.Arrived = 0;
  }
}

// A fire that acts turns and zooms the camera quickly.
void quickEase() { shack().TurnEase = shack().ZoomEase = 2.0f; }
// Slower easing for moves along a row. The zoom rate is left alone in the difficulty stage, where
// each choice has the same zoom.
void moveEase(bool zoomToo) {
  shack().TurnEase = 25.0f;
  if (zoomToo) shack().ZoomEase = 10.0f;
}

// Releases the player's rider slot, but never the other player's.
void releaseRider(int player) {
  // RiderTaken is indexed by slot and holds the player's number, or -1 when free.
  int32_t& holder = shack().RiderTaken[state().Players[player].RiderSlot];
  if (holder == player) holder = -1;
}

// Bars still short of their value start again from 0, so they grow anew.
void restartShortBars() {
  ShackState& sh = shack();
  for (int c = 0; c < kCharacters; ++c)
    for (int i = 0; i < kRiderStatCount; ++i)
      if (sh.RiderBars[c][i] < float(RiderStats[c][i])) sh.RiderBars[c][i] = 0.0f;
  for (int k = 0; k < kBoardSlots; ++k)
    for (int i = 0; i < kBoardStatCount; ++i)
      if (sh.BoardBars[k][i] < float(BoardStats[k][i])) sh.BoardBars[k][i] = 0.0f;
}

void difficultyStage(int player, bool left, bool right, bool fire0, bool fire1) {
  ModuleState& s = state();
  ShackState& sh = shack();
  SelectPlayer& p = s.Players[player];
  int& d = s.Shack.Difficulty;
  if (left && d > 0) --d;
  if (right && d + 1 < s.Unlocked.Difficulties) ++d;
  if (left || right) moveEase(false);
  if (fire0) {
    // The second fire confirms at once; the first only starts the voice and leaves the rest to
    // ConfirmByClipEnd.
    if (sh.DifficultyPending) {
      p.Stage = kStageRider;
      sh.Focused[player] = 0;
      sh.DifficultyPending = 0;
      p.TargetZoom = riderZoom(p);
      PlayVoice("selectplayer_1.wav");
    } else {
      PlayVoice(DifficultyVoices[std::clamp(d, 0, kDifficulties - 1)]);
      sh.DifficultyPending = 1;
    }
    RebuildTourLabel();
    quickEase();
  }
  if (fire1) {
    s.ScreenResult = MR_BACK;
    sh.DifficultyPending = 0;
  }
}

void riderStage(int player, bool left, bool right, bool fire0, bool fire1) {
  ModuleState& s = state();
  ShackState& sh = shack();
  SelectPlayer& p = s.Players[player];
  int offered = OfferedRiders();
  if (!sh.RiderPending[player] && (left || right)) {
    // Must run before RiderSlot changes, since characterAt reads the slot to find the rider being
    // left.
    if (sh.Focused[player]) SetRiderAnim(player, characterAt(p), "unfocus");
    int step = left ? -1 : 1;
    int slot = wrap(p.RiderSlot + step, offered);
    int holder = sh.RiderTaken[slot];
    // Steps over the other player's rider: moving right from slot 2 with slot 3 held lands on slot
    // 4. One extra step is enough, as there is only one other player.
    if (holder != -1 && holder != player) slot = wrap(slot + step, offered);
    p.RiderSlot = slot;
    sh.Focused[player] = 0;
    p.TargetZoom = riderZoom(p);
    sh.TurnEase = 5.0f;
    sh.ZoomEase = 10.0f;
  }
  // A slot held by either player, this one included, ignores the fire, so a second press while the
  // voice plays changes nothing.
  if (fire0 && sh.RiderTaken[p.RiderSlot] == -1) {
    int c = characterAt(p);
    // SQ_SELECT_Finished picks the roster file by this flag.
    sh.RosterFlag = RiderPreset[p.RiderSlot].Roster;
    PlayVoice(Characters[c].Voice);
    sh.RiderPending[player] = 1;
    SetRiderAnim(player, c, "picked");
    sh.IdleSet[player] = 0;
    sh.ShowPortrait[player] = 1;
    sh.RiderTaken[p.RiderSlot] = player;
    quickEase();
  }
  if (fire1) {
    releaseRider(player);
    quickEase();
    if (contestLike()) {
      p.Stage = kStageDifficulty;
      p.TargetZoom = kDifficultyZoom;
    } else if (versus()) {
      // One player alone cannot leave a versus shack: both must stand at the rider stage.
      if (s.Players[0].Stage != kStageRider || s.Players[1].Stage != kStageRider) return;
      s.ScreenResult = MR_BACK;
    } else {
      s.ScreenResult = MR_BACK;
    }
    sh.RiderPending[player] = 0;
    SetRiderAnim(player, characterAt(p), "unfocus");
  }
}

void boardStage(int player, bool left, bool right, bool fire0, bool fire1) {
  ModuleState& s = state();
  ShackState& sh = shack();
  SelectPlayer& p = s.Players[player];
  if (!sh.BoardPending[player] && (left || right)) {
    if (left && p.BoardSlot > 0) --p.BoardSlot;
    if (right && p.BoardSlot + 1 < OfferedBoards()) ++p.BoardSlot;
    moveEase(true);
  }
  if (fire0) {
    if (sh.BoardPending[player]) {
      // Contest and arcade end the shack here, without a beach stage.
      if (contestLike()) {
        s.ScreenResult = MR_ACCEPT;
      } else {
        p.Stage = kStageBeach;
        sh.BoardPending[player] = 0;
        p.TargetZoom = kBeachZoom;
        playBeachPrompt();
        s.Shack.Ready[player] = 1;
      }
    } else {
      PlayVoice(BoardVoices[p.BoardSlot]);
      sh.BoardPending[player] = 1;
    }
    sh.ShowPortrait[player] = 2;
    quickEase();
  }
  if (fire1) {
    p.Stage = kStageRider;
    sh.Focused[player] = 0;
    // Frees the slot, or riderStage would refuse the same rider, which this player still holds.
    releaseRider(player);
    p.TargetZoom = riderZoom(p);
    restartShortBars();
    sh.ShowPortrait[player] = 0;
    sh.BoardPending[player] = 0;
    quickEase();
  }
}

void beachStage(int player, bool left, bool right, bool fire0, bool fire1) {
  ModuleState& s = state();
  ShackState& sh = shack();
  SelectPlayer& p = s.Players[player];
  int& b = s.Shack.Beach;
  if (!sh.BeachPending && (left || right)) {
    if (left && b > 0) --b;
    if (right && b + 1 < s.Unlocked.Beaches) ++b;
    moveEase(true);
  }
  // In versus neither player can choose until both have reached this stage; a single player need
  // not wait.
  if (fire0 && (!versus() || (s.Shack.Ready[0] && s.Shack.Ready[1]))) {
    if (sh.BeachPending) {
      s.ScreenResult = MR_ACCEPT;
      s.Shack.Ready[0] = s.Shack.Ready[1] = 0;
    } else {
      PlayVoice(BeachVoices[std::clamp(b, 0, kBeaches - 1)]);
      sh.BeachPending = 1;
    }
  }
  if (fire1 && versus()) {
    // Stepping back exists only in versus; clearing Ready keeps the other player from confirming a
    // beach in the meantime.
    s.Shack.Ready[player] = 0;
    p.Stage = kStageBoard;
    sh.ShowPortrait[player] = 1;
    sh.BeachPending = 0;
    p.TargetZoom = boardZoom(player);
    quickEase();
  }
}

void easeZoom(SelectPlayer& p) {
  // Covers a fixed share of the remaining gap: with ZoomEase 2, a gap of 8 shrinks to 4, then 2.
  // The ease must not be 0.
  float d = std::fabs(p.Zoom - p.TargetZoom) / shack().ZoomEase;
  if (p.Zoom > p.TargetZoom) p.Zoom -= d;
  else if (p.Zoom < p.TargetZoom) p.Zoom += d;
}

}  // namespace

// At least 1 and at most the table's room, whatever the saved progress holds, so slots can be
// wrapped and indexed by it.
int OfferedRiders() { return std::clamp(state().Unlocked.Riders, 1, kCharacters); }
int OfferedBoards() { return std::clamp(state().Unlocked.Boards, 1, kBoardSlots); }

ANIMSCRIPT& RiderScript(int player, int character) {
  // One block serves both players: player 0 has the first kCharacters scripts and player 1 the
  // second half.
  if (!scripts()) scripts() = std::make_unique<ANIMSCRIPT[]>(2 * kCharacters);
  return scripts()[(player & 1) * kCharacters + character];
}

void SetRiderAnim(int player, int character, const char* name) {
  ANIMSCRIPT& script = RiderScript(player, character);
  script.SetAnim(script.GetAnimNumber(name));
}

// Moves pending choices on once the voice clip has ended, so a player need not fire twice. The
// difficulty and beach flags are shared, while rider and board flags belong to the given player.
// Each flag is cleared as it is acted on, so a choice is confirmed once.
void ConfirmByClipEnd(int player) {
  ModuleState& s = state();
  ShackState& sh = shack();
  SelectPlayer& p = s.Players[player];
  if (vxCall(VQ_IsSoundPlaying, s.VoiceSlot) != 0) return;
  if (sh.RiderPending[player]) {
    p.Stage = kStageBoard;
    sh.IdleSet[player] = 0;
    sh.RiderPending[player] = 0;
    p.TargetZoom = boardZoom(player);
    PlayVoice("selectboard_1.wav");
  }
  if (sh.BoardPending[player]) {
    if (contestLike()) {
      s.ScreenResult = MR_ACCEPT;
    } else {
      p.Stage = kStageBeach;
      p.TargetZoom = kBeachZoom;
      playBeachPrompt();
      if (versus()) s.Shack.Ready[player] = 1;
    }
    sh.BoardPending[player] = 0;
  }
  if (sh.DifficultyPending) {
    p.Stage = kStageRider;
    sh.Focused[player] = 0;
    sh.DifficultyPending = 0;
    p.TargetZoom = riderZoom(p);
    PlayVoice("selectplayer_1.wav");
  }
  if (sh.BeachPending) {
    s.ScreenResult = MR_ACCEPT;
    s.Shack.Ready[0] = s.Shack.Ready[1] = 0;
    sh.BeachPending = 0;
  }
}

}  // namespace menuhost

using namespace menuhost;

VORLIX_EXPORT void SQ_SELECT_InitShack() {
  ModuleState& s = state();
  ShackState& sh = shack();
  s.ScreenResult = MR_RUNNING;
  ScoringState& sc = s.Score;
  std::fill(std::begin(sc.DropIns), std::end(sc.DropIns), 0);
  sc.WaveIndex = 0;
  sc.CountedWaves = 3;
  std::fill(std::begin(sc.BestWaves), std::end(sc.BestWaves), 0.0f);
  s.Menu.OptionsOpen = 0;
  s.Shack.PlayerCount = versus() ? 2 : 1;
  // Versus and practice have no difficulty stage at the start. ResumeAtRider counts for this one
  // visit and is cleared right after.
  sh.StartStage = (versus() || s.GameMode == MODE_PRACTICE || s.Shack.ResumeAtRider) ? 1 : 0;
  s.Shack.ResumeAtRider = 0;

  for (int i = 0; i < kDifficulties; ++i)
    sh.DifficultyMats[i] = vxCall(VX_GetMatNum, DifficultyMaterials[i]);
  for (int i = 0; i < kBeaches; ++i) sh.BeachMats[i] = vxCall(VX_GetMatNum, BeachMaterials[i]);

  int offeredRiders = OfferedRiders();
  for (int player = 0; player < 2; ++player) {
    SelectPlayer& p = s.Players[player];
    // Cleared by the first visit, so later visits come back to the earlier choices. It acts during
    // player 0's pass, before the slots of either player are clamped.
    if (sh.FirstVisit) {
      s.Players[0].RiderSlot = s.Players[0].BoardSlot = 0;
      s.Players[1].RiderSlot = 1;
      s.Players[1].BoardSlot = 0;
      s.Shack.Difficulty = 0;
      s.Shack.Beach = 0;
      s.Shack.Ready[0] = s.Shack.Ready[1] = 0;
      sh.FirstVisit = false;
    }
    // The slots stay inside what is offered, however few riders and boards are unlocked.
    p.RiderSlot = std::clamp(p.RiderSlot, 0, offeredRiders - 1);
    p.BoardSlot = std::clamp(p.BoardSlot, 0, OfferedBoards() - 1);
    sh.RiderPending[player] = sh.BoardPending[player] = 0;
    sh.BeachPending = sh.DifficultyPending = 0;
    sh.ShowPortrait[player] = 0;
    p.Stage = uint8_t(sh.StartStage);
    p.Pitch = p.Yaw = 0.0f;
    p.Zoom = riderZoom(p);
    p.TargetZoom = 1.0f;
    BuildBoardPresets(sh.Boards[player], OfferedBoards());
    // Needs the clamped slots and the stage set above, and replaces the zoom values given just
    // before.
    enterStage(player);
    sh.IdleSet[player] = sh.Focused[player] = 0;
    p.DropKnee = 0;
  }
  // Board positions are shared, and both players' presets are built from the same count, so player
  // 0's are used.
  for (int k = 0; k < kBoardSlots; ++k) {
    sh.BoardSpin[k] = sh.Boards[0][k].RestSpin;
    sh.BoardPosition[k] = sh.Boards[0][k].Position;
  }

  sh.StatsMat = vxCall(VX_GetMatNum, "stats_01");
  vxCall(VX_SetMatProperty, sh.StatsMat, "blend 2");
  for (int i = 0; i < kBoardSlots; ++i)
    sh.BoardTextureMats[i] = vxCall(VX_GetMatNum, BoardTextures[i]);
  sh.BoardMat = sh.BoardTextureMats[0];
  std::fill(std::begin(sh.RiderTaken), std::end(sh.RiderTaken), -1);
  vxCall(VX_LoadMatProperties, "shack.mad");
}

VORLIX_EXPORT void SQ_SELECT_LoadGraphics() {
  ShackState& sh = shack();
  SetAnimFileLookup(VX_GetFile);
  // The game loads the graphics once at start-up and again before each visit, with no
  // destroy between the two: what is still loaded is kept, so nothing is loaded twice.
  auto loadOnce = [](int32_t& object, const char* file) {
    // -1 marks an object that is not loaded; SQ_SELECT_Destroy puts it back.
    if (object != -1) return;
    object = vxCall(VX_AllocObject);
    vxCall(VX_LoadObject, object, file);
  };
  loadOnce(sh.Scene, "shack_env.3dx");
  loadOnce(sh.Shadow, "shadow.3df");
  // Only the offered slots' characters are loaded: with fewer riders unlocked than the
  // line-up's first eight, those are not simply the lowest character indices.
  int offered = OfferedRiders();
  for (int player = 0; player < 2; ++player) {
    for (int slot = 0; slot < offered; ++slot) {
      int c = RiderOrder[slot];
      ANIMSCRIPT& script = RiderScript(player, c);
      // Scripts are rebuilt on each call for both players, while the mesh below is loaded once per
      // character and shared by them.
      script = ANIMSCRIPT{};
      script.Load(Characters[c].Script);
      SetRiderAnim(player, c, "idle");
      if (sh.Meshes[c] != -1) continue;
      sh.Meshes[c] = vxCall(VX_AllocObject);
      vxCall(VX_LoadObject, sh.Meshes[c], script.Mesh);
      // The script must be loaded by now, as it names the mesh and skeleton. Without a skeleton
      // name no animation is loaded, and an empty Vat is passed as null.
      if (script.Skeleton[0] != '\0')
        vxCall(VX_LoadAnimation, sh.Meshes[c], static_cast<const char*>(script.Skeleton),
               script.Vat[0] ? static_cast<const char*>(script.Vat) : nullptr, 0, 0);
    }
  }
  loadOnce(sh.BoardModel, "board_01.3dx");
  for (int c = 0; c < kCharacters; ++c) {
    sh.PortraitMats[c] = vxCall(VX_GetMatNum, Characters[c].Portrait);
    vxCall(VX_SetMatProperty, sh.PortraitMats[c], "masked 2 0 0");
  }
}

VORLIX_EXPORT void SQ_SELECT_Main() {
  ModuleState& s = state();
  s.ScreenId = 2;
  // Any count other than 2 plays as one, which keeps the loops inside the two-player arrays.
  int players = s.Shack.PlayerCount == 2 ? 2 : 1;
  for (int player = 0; player < players; ++player) {
    SelectPlayer& p = s.Players[player];
    // Up works as left and down as right in each stage.
    bool left = p.Pressed[kLeft] || p.Pressed[kUp];
    bool right = p.Pressed[kRight] || p.Pressed[kDown];
    bool fire0 = p.Pressed[kFire0], fire1 = p.Pressed[kFire1];
    switch (p.Stage) {
      case kStageDifficulty: difficultyStage(player, left, right, fire0, fire1); break;
      case kStageRider: riderStage(player, left, right, fire0, fire1); break;
      case kStageBoard: boardStage(player, left, right, fire0, fire1); break;
      default: beachStage(player, left, right, fire0, fire1); break;
    }
    easeZoom(p);
    for (int q = 0; q < players; ++q) cameraEase(q);
  }
  IdleTick();
}

VORLIX_EXPORT int SQ_SELECT_Finished() {
  ModuleState& s = state();
  switch (s.ScreenResult) {
    case MR_ACCEPT:
      // Row 0 of the main menu is the contest, and the roster is read for that choice.
      // ScreenResult is not cleared here, so a repeated call would read it again.
      if (s.Menu.MenuCursor == 0)
        ReadRoster(SQ_SELECT_GetCharacter(0),
                   shack().RosterFlag == 1 ? "tournamentm.val" : "tournamentf.val");
      return MR_ACCEPT;
    case MR_BACK:
      if (versus()) vxCall(VX_ClipOff);
      return MR_BACK;
    case MR_IDLE: return MR_IDLE;
    default: return MR_RUNNING;
  }
}

VORLIX_EXPORT void SQ_SELECT_Destroy() {
  ShackState& sh = shack();
  // Each object is freed by the number it was loaded into, once.
  for (int32_t* object : {&sh.Scene, &sh.Shadow, &sh.BoardModel}) {
    if (*object != -1) vxCall(VX_FreeObject, *object);
    *object = -1;
  }
  for (int32_t& mesh : sh.Meshes) {
    if (mesh != -1) vxCall(VX_FreeObject, mesh);
    // Lets the next SQ_SELECT_LoadGraphics load the mesh again, and a second destroy skip it.
    mesh = -1;
  }
  FreeUiSounds();
}

namespace {

// Only the lowest bit counts, so any number picks one of the two players.
const SelectPlayer& playerOf(int player) { return state().Players[player & 1]; }
// Clamped to the whole line-up, not to the offered riders, which is enough to stay inside
// RiderOrder.
int characterOf(int player) { return RiderOrder[std::clamp(playerOf(player).RiderSlot, 0, kCharacters - 1)]; }
int boardSlotOf(int player) { return std::clamp(playerOf(player).BoardSlot, 0, kBoardSlots - 1); }
int riderStat(int player, RiderStat stat) { return RiderStats[characterOf(player)][stat]; }
int boardStat(int player, BoardStat stat) { return BoardStats[boardSlotOf(player)][stat]; }

}  // namespace

VORLIX_EXPORT int SQ_SELECT_GetDifficulty() { return state().Shack.Difficulty; }
VORLIX_EXPORT int SQ_SELECT_GetCharacter(int player) { return characterOf(player); }
// Gives the board's number from BoardOrder, while the board statistics below are looked up by
// slot.
VORLIX_EXPORT int SQ_SELECT_GetBoard(int player) { return BoardOrder[boardSlotOf(player)]; }
VORLIX_EXPORT int SQ_SELECT_GetBeach() { return state().Shack.Beach; }
VORLIX_EXPORT int SQ_PLAYER_GetStrength(int player) { return riderStat(player, kStrength); }
VORLIX_EXPORT int SQ_PLAYER_GetFear(int player) { return riderStat(player, kFear); }
VORLIX_EXPORT int SQ_PLAYER_GetEndurance(int player) { return riderStat(player, kEndurance); }
VORLIX_EXPORT int SQ_PLAYER_GetBalance(int player) { return riderStat(player, kBalance); }
VORLIX_EXPORT int SQ_PLAYER_GetSpeed(int player) { return riderStat(player, kSpeed); }
VORLIX_EXPORT int SQ_PLAYER_GetFlexibility(int player) { return riderStat(player, kFlexibility); }
VORLIX_EXPORT int SQ_BOARD_GetSpeed(int player) { return boardStat(player, kBoardSpeed); }
VORLIX_EXPORT int SQ_BOARD_GetHandling(int player) { return boardStat(player, kHandling); }
VORLIX_EXPORT int SQ_BOARD_GetDurability(int player) { return boardStat(player, kDurability); }
