// The skeleton's layout, the pose table and the bodies.
#include "tools/assetgen/figure.h"

#include <cmath>
#include <stdexcept>
#include <tuple>
#include <numbers>

namespace assetgen {

namespace {

struct JointSpec {
  const char* name;
  int parent;
  Vec3 at;  // rest position relative to the parent; the rider lies prone, head toward +z
};

// Model units: 10 to a world unit at the riders' scale 0.1. The rider lies on the board,
// back up (-y), head forward (+z), right hand at +x; the board's deck is at y = -3.
const JointSpec kJoints[kJointCount] = {
    {"Z_hips", -1, {0, -10, 0}},
    {"Z_torso", Hips, {0, 0, 4}},
    {"Z_head", Torso, {0, -5, 62}},
    {"Z_arm1_R", Torso, {17, -2, 48}},
    {"Z_arm2_R", ArmUpperR, {0, 0, 28}},
    {"Z_arm3_R", ArmLowerR, {0, 0, 25}},
    {"Z_arm1_L", Torso, {-17, -2, 48}},
    {"Z_arm2_L", ArmUpperL, {0, 0, 28}},
    {"Z_arm3_L", ArmLowerL, {0, 0, 25}},
    {"Z_leg1_R", Hips, {8, 0, -6}},
    {"Z_leg2_R", LegUpperR, {0, 0, -42}},
    {"N_FOOT_TIP_RIGHT", LegLowerR, {0, 0, -58}},
    {"Z_leg1_L", Hips, {-8, 0, -6}},
    {"Z_leg2_L", LegUpperL, {0, 0, -42}},
    {"N_FOOT_TIP_LEFT", LegLowerL, {0, 0, -58}},
    {"Z_board", -1, {0, 0, 22}},
    // Where the board throws its wake: the sides of its front half and its tail.
    {"N_WAKE_LEFT_FRONT", Board, {-24, 3, 30}},
    {"N_WAKE_MIDDLE_FRONT", Board, {0, 3, 52}},
    {"N_WAKE_RIGHT_FRONT", Board, {24, 3, 30}},
    {"N_WAKE_LEFT_BACK", Board, {-22, 3, -48}},
    {"N_WAKE_MIDDLE_BACK", Board, {0, 3, -56}},
    {"N_WAKE_RIGHT_BACK", Board, {22, 3, -48}},
    // The hair's loose part, where the head is; the leash's plug on the tail of the deck.
    {"Z_hair", Head, {0, 0, 0}},
    {"Z_leash", Board, {0, -3, -46}},
};

constexpr float kDegree = std::numbers::pi_v<float> / 180.0f;

using Q = std::array<float, 4>;  // x, y, z, w
Q axisAngle(float x, float y, float z, float degrees) {
  const float h = degrees * kDegree / 2;
  return {x * std::sin(h), y * std::sin(h), z * std::sin(h), std::cos(h)};
}
Q multiply(const Q& a, const Q& b) {
  return {a[3] * b[0] + a[0] * b[3] + a[1] * b[2] - a[2] * b[1],
          a[3] * b[1] - a[0] * b[2] + a[1] * b[3] + a[2] * b[0],
          a[3] * b[2] + a[0] * b[1] - a[1] * b[0] + a[2] * b[3],
          a[3] * b[3] - a[0] * b[0] - a[1] * b[1] - a[2] * b[2]};
}
Q fromTurn(Vec3 t) {
  return multiply(multiply(axisAngle(0, 1, 0, t.y), axisAngle(1, 0, 0, t.x)), axisAngle(0, 0, 1, t.z));
}

// --- poses -----------------------------------------------------------------------------
// Signs: +x turns lift a forward limb (arms, head) and push a backward limb (legs) down
// toward the belly; +y swings a forward limb toward +x; +z rolls to the right.

Pose lying() {
  Pose p;
  p.turn[Head] = {12, 0, 0};
  p.turn[ArmUpperR] = {-8, -12, 0};
  p.turn[ArmLowerR] = {-10, -18, 0};
  p.turn[ArmUpperL] = {-8, 12, 0};
  p.turn[ArmLowerL] = {-10, 18, 0};
  p.turn[LegUpperR] = {-4, 6, 0};
  p.turn[LegLowerR] = {-30, 0, 0};
  p.turn[LegUpperL] = {-6, -6, 0};
  p.turn[LegLowerL] = {-18, 0, 0};
  return p;
}

// The mirror image of a pose across the body's middle (x to -x).
Pose mirrored(const Pose& p) {
  Pose m;
  const std::pair<Joint, Joint> swaps[] = {{ArmUpperR, ArmUpperL}, {ArmLowerR, ArmLowerL}, {HandR, HandL},
                                           {LegUpperR, LegUpperL}, {LegLowerR, LegLowerL}, {FootR, FootL}};
  for (int j = 0; j < kJointCount; ++j) m.turn[j] = {p.turn[j].x, -p.turn[j].y, -p.turn[j].z};
  for (const auto& [a, b] : swaps) {
    m.turn[a] = {p.turn[b].x, -p.turn[b].y, -p.turn[b].z};
    m.turn[b] = {p.turn[a].x, -p.turn[a].y, -p.turn[a].z};
  }
  m.hipsShift = {-p.hipsShift.x, p.hipsShift.y, p.hipsShift.z};
  m.boardShift = {-p.boardShift.x, p.boardShift.y, p.boardShift.z};
  return m;
}

// Down held: chest pressed to the deck, elbows in, legs together.
Pose tucked() {
  Pose p = lying();
  p.turn[Head] = {-6, 0, 0};
  p.turn[ArmUpperR] = {-20, -30, 0};
  p.turn[ArmLowerR] = {-30, -40, 0};
  p.turn[ArmUpperL] = {-20, 30, 0};
  p.turn[ArmLowerL] = {-30, 40, 0};
  p.turn[LegUpperR] = {0, -4, 0};
  p.turn[LegUpperL] = {0, 4, 0};
  p.turn[LegLowerR] = {-8, 0, 0};
  p.turn[LegLowerL] = {-8, 0, 0};
  return p;
}

// Turning toward the left (-x): lean in, the inside hand trails in the water, legs swing out.
Pose turning() {
  Pose p = lying();
  p.turn[Torso] = {0, -6, -16};
  p.turn[Head] = {14, -22, 0};
  p.turn[ArmUpperL] = {-40, -55, 0};
  p.turn[ArmLowerL] = {-20, -10, 0};
  p.turn[LegUpperR] = {-4, 18, 0};
  p.turn[LegUpperL] = {-4, 12, 0};
  return p;
}

// In the air, nothing held: arms and legs spread, knees bent.
Pose flying() {
  Pose p;
  p.turn[Head] = {20, 0, 0};
  p.turn[ArmUpperR] = {10, 70, 0};
  p.turn[ArmLowerR] = {0, 15, 0};
  p.turn[ArmUpperL] = {10, -70, 0};
  p.turn[ArmLowerL] = {0, -15, 0};
  p.turn[LegUpperR] = {-10, -22, 0};
  p.turn[LegLowerR] = {-50, 0, 0};
  p.turn[LegUpperL] = {-10, 22, 0};
  p.turn[LegLowerL] = {-50, 0, 0};
  return p;
}

// In the air with a direction: tucked into a spin, elbows in, knees bent and fins up over
// the tail, clear of the board.
Pose spinning() {
  Pose p;
  p.turn[Torso] = {0, 0, -12};
  p.turn[Head] = {4, -15, 0};
  p.turn[ArmUpperR] = {-30, -20, 0};
  p.turn[ArmLowerR] = {-40, -30, 0};
  p.turn[ArmUpperL] = {-30, 20, 0};
  p.turn[ArmLowerL] = {-40, 30, 0};
  p.turn[LegUpperR] = {-12, -14, 0};
  p.turn[LegLowerR] = {-95, 0, 0};
  p.turn[LegUpperL] = {-16, 10, 0};
  p.turn[LegLowerL] = {-85, 0, 0};
  return p;
}

// In the air, up held: the back arched for a flip, head back, legs thrown up.
Pose flipping() {
  Pose p;
  p.turn[Torso] = {18, 0, 0};
  p.turn[Head] = {35, 0, 0};
  p.turn[ArmUpperR] = {30, 25, 0};
  p.turn[ArmUpperL] = {30, -25, 0};
  p.turn[LegUpperR] = {-35, 0, 0};
  p.turn[LegLowerR] = {-45, 0, 0};
  p.turn[LegUpperL] = {-35, 0, 0};
  p.turn[LegLowerL] = {-45, 0, 0};
  return p;
}

// Drop-knee: the hips up over the tail, the left knee down on the deck with its shin and fin
// trailing over the tail, the right knee up and its foot planted on the middle of the deck,
// the chest leaning forward and the hands on the nose.
Pose dropKnee() {
  Pose p;
  p.hipsShift = {0, -37, -9};
  p.turn[Torso] = {-21, 0, 0};
  p.turn[Head] = {28, 0, 0};
  p.turn[ArmUpperR] = {-25, -8, 0};
  p.turn[ArmLowerR] = {-12, 0, 0};
  p.turn[ArmUpperL] = {-25, 8, 0};
  p.turn[ArmLowerL] = {-12, 0, 0};
  p.turn[LegUpperL] = {90, 0, 0};     // thigh straight down to the deck
  p.turn[LegLowerL] = {-86, 0, 0};    // shin back along the tail
  p.turn[LegUpperR] = {-165, 0, 0};   // thigh up and over forward, knee up
  p.turn[LegLowerR] = {-105, 0, 0};   // shin straight down to the deck
  return p;
}

Pose withTurn(Pose p, Joint j, Vec3 add) {
  p.turn[j] = p.turn[j] + add;
  return p;
}

// The catch-wave stroke: one arm reaches forward while the other pulls through the water.
Pose paddling(float phase) {
  Pose p = lying();
  const float s = std::sin(phase * 2 * std::numbers::pi_v<float>);
  // The reaching arm goes out past the rail before it dips into the water.
  p.turn[ArmUpperR] = {-10 - 40 * std::max(0.0f, s), 24 + 46 * std::max(0.0f, s), 0};
  p.turn[ArmUpperL] = {-10 - 40 * std::max(0.0f, -s), -24 - 46 * std::max(0.0f, -s), 0};
  p.turn[ArmLowerR] = {-15 * std::max(0.0f, s), 0, 0};
  p.turn[ArmLowerL] = {-15 * std::max(0.0f, -s), 0, 0};
  p.turn[LegLowerR] = {-25 - 20 * s, 0, 0};
  p.turn[LegLowerL] = {-25 + 20 * s, 0, 0};
  p.turn[Head] = {18, 0, 0};
  return p;
}

// Standing in the shack: the whole body stood up on its feet, arms down at its sides.
Pose standing(float armLift = 0, float sway = 0) {
  Pose p;
  p.turn[Hips] = {90, 0, sway};
  p.hipsShift = {0, 0, 0};
  p.turn[ArmUpperR] = {-170 + armLift, 0, 8};
  p.turn[ArmUpperL] = {-170, 0, -8};
  p.turn[Head] = {-4, 0, 0};
  p.boardShift = {0, -200, 0};  // the shack shows its own board model; this one is out of sight
  return p;
}

std::vector<Key> buildRiderKeys() {
  std::vector<Key> k;
  const Pose lie = lying(), turn = turning(), spin = spinning(), dk = dropKnee();
  k.push_back({0, lie});
  k.push_back({1, lie});
  k.push_back({40, tucked()});
  k.push_back({60, turn});
  k.push_back({80, mirrored(turn)});
  k.push_back({200, flying()});
  k.push_back({220, spin});
  k.push_back({240, mirrored(spin)});
  k.push_back({260, flipping()});
  // Holding up on the face: the reach of a paddle stroke, both hands forward in the water.
  k.push_back({280, paddling(0.25f)});
  // The change: the hips rise while the left knee comes down and the right leg swings up and
  // over to the front, never through the board.
  k.push_back({301, lie});
  Pose rising = lie;
  rising.hipsShift = {0, -20, -4};
  rising.turn[Torso] = {-8, 0, 0};
  rising.turn[LegUpperL] = {30, 0, 0};
  rising.turn[LegLowerL] = {-30, 0, 0};
  rising.turn[LegUpperR] = {-60, 0, 0};
  rising.turn[LegLowerR] = {-40, 0, 0};
  k.push_back({310, rising});
  Pose kneeling = rising;
  kneeling.hipsShift = {0, -33, -8};
  kneeling.turn[Torso] = {-16, 0, 0};
  kneeling.turn[LegUpperL] = {65, 0, 0};
  kneeling.turn[LegLowerL] = {-65, 0, 0};
  kneeling.turn[LegUpperR] = {-120, 0, 0};
  kneeling.turn[LegLowerR] = {-60, 0, 0};
  k.push_back({320, kneeling});
  k.push_back({329, dk});
  k.push_back({330, dk});
  k.push_back({350, withTurn(withTurn(withTurn(dk, Torso, {-8, 0, 0}), ArmUpperR, {12, 0, 0}), ArmUpperL, {12, 0, 0})});
  k.push_back({360, withTurn(dk, Torso, {0, 15, 18})});
  k.push_back({370, withTurn(dk, Torso, {0, -15, -18})});
  k.push_back({380, withTurn(withTurn(dk, ArmUpperR, {60, 40, 0}), ArmUpperL, {60, -40, 0})});
  k.push_back({400, withTurn(dk, Torso, {15, 0, 0})});
  // In the air with a direction: the lean of the turn with the outside arm thrown wide.
  k.push_back({410, withTurn(withTurn(dk, Torso, {0, 20, 25}), ArmUpperR, {50, 45, 0})});
  k.push_back({420, withTurn(withTurn(dk, Torso, {0, -20, -25}), ArmUpperL, {50, -45, 0})});
  // The catch wave: floating (430-445, played back and forth), riding in (450-468, a loop)
  // and paddling out (470-489, a loop: right hand in at 472, right foot at 476, left hand
  // at 482, left foot at 486).
  // Floating: legs hanging down in the water, hands resting on the rails, looking out.
  Pose floating = lie;
  floating.turn[LegUpperR] = {30, 8, 0};
  floating.turn[LegUpperL] = {34, -8, 0};
  floating.turn[LegLowerR] = {20, 0, 0};
  floating.turn[LegLowerL] = {14, 0, 0};
  floating.turn[ArmUpperR] = {-15, -35, 0};
  floating.turn[ArmUpperL] = {-15, 35, 0};
  floating.turn[Head] = {22, 0, 0};
  k.push_back({430, floating});
  k.push_back({437, withTurn(withTurn(floating, Head, {0, 14, 0}), LegLowerR, {15, 0, 0})});
  k.push_back({445, withTurn(floating, Head, {0, -12, 0})});
  for (int f = 450; f <= 468; f += 3) k.push_back({f, paddling((f - 450) / 18.0f)});
  for (int f = 470; f <= 488; f += 2) k.push_back({f, paddling((f - 467) / 20.0f)});
  k.push_back({489, paddling(22 / 20.0f)});
  // The select shack: idle sway 500-540 (back and forth), focus 550-570 (turn to the
  // camera and wave; unfocus plays it backwards), picked 580-620 (a cheer).
  const Pose stand = standing();
  k.push_back({500, stand});
  k.push_back({520, standing(10, 3)});
  k.push_back({540, stand});
  k.push_back({550, stand});
  Pose facing = standing(150);
  facing.turn[Torso] = {0, 0, 40};  // turned (about the standing body's up axis) to the camera
  k.push_back({560, facing});
  Pose waving = facing;
  waving.turn[ArmLowerR] = {0, 35, 0};
  k.push_back({565, waving});
  k.push_back({570, facing});
  Pose cheer = standing(165);
  cheer.turn[ArmUpperL] = {-5, 0, 0};
  Pose hop = cheer;
  hop.hipsShift = {0, -12, 0};  // a hop of joy
  k.push_back({580, stand});
  k.push_back({590, cheer});
  k.push_back({598, hop});
  k.push_back({606, cheer});
  k.push_back({612, hop});
  k.push_back({620, cheer});
  return k;
}

std::vector<Key> buildSwimmerKeys() {
  std::vector<Key> k;
  for (int f = 0; f < 39; f += 3) {
    Pose p = paddling(f / 40.0f);
    p.turn[Head] = {8, 25 * std::sin(f / 40.0f * 2 * std::numbers::pi_v<float>), 0};
    p.hipsShift = {0, 12, 0};  // low in the water
    p.boardShift = {0, -400, 0};
    k.push_back({f, p});
  }
  Pose last = k.front().pose;
  k.push_back({39, last});
  return k;
}

Rgba shade(Rgba c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

}  // namespace

const char* jointName(Joint j) { return kJoints[j].name; }

const std::vector<Key>& riderKeys() {
  static const std::vector<Key> keys = buildRiderKeys();
  return keys;
}

const std::vector<Key>& swimmerKeys() {
  static const std::vector<Key> keys = buildSwimmerKeys();
  return keys;
}

void addSkeleton(ModelBuilder& model) {
  for (const JointSpec& j : kJoints) model.node(j.name, j.parent, j.at);
}

std::vector<vx::formats::Channel> animate(const std::vector<Key>& keys) {
  std::vector<vx::formats::Channel> channels;
  for (int j = 0; j < kJointCount; ++j) {
    if (j >= WakeLeftFront) break;  // wake nodes ride on the board without moves of their own
    vx::formats::Channel rot;
    rot.node = j;
    rot.path = vx::formats::Channel::Rotation;
    for (const Key& k : keys) {
      rot.times.push_back(k.frame / 30.0f);
      const Q q = fromTurn(k.pose.turn[j]);
      rot.values.insert(rot.values.end(), q.begin(), q.end());
    }
    channels.push_back(std::move(rot));
    if (j == Hips || j == Board) {
      vx::formats::Channel move;
      move.node = j;
      move.path = vx::formats::Channel::Translation;
      for (const Key& k : keys) {
        move.times.push_back(k.frame / 30.0f);
        const Vec3 at = kJoints[j].at + (j == Hips ? k.pose.hipsShift : k.pose.boardShift);
        move.values.insert(move.values.end(), {at.x, at.y, at.z});
      }
      channels.push_back(std::move(move));
    }
  }
  return channels;
}

void addBody(ModelBuilder& m, int material, int skinMaterial, const Look& look) {
  const float b = look.build;
  const Rgba suit = look.suit, trim = look.trim, skin = look.skin, hair = look.hair;
  const SuitPattern pattern = look.pattern;
  // Torso: a flattened body from the hips to the shoulders; the suit's pattern on its back.
  Part& torso = m.part(Torso, material);
  // The belly rests on the deck whatever the build: a broad body is thicker upward.
  const float lift = 10 * (b - 1);
  addEllipsoid(torso, {0, -lift, 26}, {15 * b, 10 * b, 32}, suit, 14);
  if (pattern == SuitPattern::Spine || pattern == SuitPattern::Plain)
    addBox(torso, {0, -9.5f * b - lift, 26}, {3, 1, 24}, pattern == SuitPattern::Plain ? shade(suit, 0.7f) : trim);
  if (pattern == SuitPattern::ChestPanel) addEllipsoid(torso, {0, -7.5f * b - lift, 30}, {11 * b, 3.5f * b, 18}, trim, 10);
  if (pattern == SuitPattern::Bands)
    for (float z : {12.0f, 26.0f, 40.0f}) addEllipsoid(torso, {0, -lift, z}, {15.4f * b * (1 - std::pow((z - 26) / 34, 2.0f) * 0.5f), 10.4f * b, 3}, trim, 12);
  if (pattern == SuitPattern::SideStripes)
    for (int side = -1; side <= 1; side += 2) addBox(torso, {side * 12.5f * b, -4.5f * b - lift, 26}, {1.2f, 1, 22}, trim);
  addEllipsoid(m.part(Hips, material), {0, -9 * (b - 1), -2}, {13 * b, 9 * b, 10}, suit, 12);
  // Head: the face and the hair's cap on the head; the loose hair on its own node.
  Part& head = m.part(Head, skinMaterial);
  addEllipsoid(head, {0, 0, 4}, {9, 10, 10.5f}, skin, 14);
  addEllipsoid(head, {3.5f, 3, 13}, {1.5f, 1.5f, 1}, {0.1f, 0.1f, 0.1f, 1}, 6);
  addEllipsoid(head, {-3.5f, 3, 13}, {1.5f, 1.5f, 1}, {0.1f, 0.1f, 0.1f, 1}, 6);
  Part& loose = m.part(Hair, skinMaterial);
  switch (look.hairStyle) {
    case HairStyle::Short:
      addEllipsoid(head, {0, -3, 1}, {9.8f, 9, 10}, hair, 12);
      addEllipsoid(loose, {0, -7, 10}, {6, 3, 4}, hair, 8);  // a fringe over the brow
      break;
    case HairStyle::Long:
      addEllipsoid(head, {0, -3, 1}, {9.8f, 9, 10}, hair, 12);
      addEllipsoid(loose, {0, -3, -12}, {8.5f, 5, 13}, hair, 10);
      break;
    case HairStyle::Ponytail:
      addEllipsoid(head, {0, -3, 1}, {9.8f, 9, 10}, hair, 12);
      addEllipsoid(loose, {0, -7, -16}, {3, 3, 10}, hair, 8);
      break;
    case HairStyle::Crest:
      addEllipsoid(head, {0, -1.5f, 1}, {9.3f, 9, 9.8f}, shade(skin, 0.85f), 12);
      addEllipsoid(loose, {0, -10, 1}, {2.2f, 6, 12}, hair, 10);
      break;
    case HairStyle::Curls:
      addEllipsoid(head, {0, -3, 1}, {9.8f, 9, 10}, hair, 12);
      for (int k = 0; k < 6; ++k) {
        const float a = static_cast<float>(k) / 6 * 2 * std::numbers::pi_v<float>;
        addEllipsoid(loose, {7 * std::cos(a), -8, 1 + 7 * std::sin(a)}, {4, 4, 4}, hair, 6);
      }
      break;
    case HairStyle::Spikes:
      addEllipsoid(head, {0, -3, 1}, {9.8f, 9, 10}, hair, 12);
      for (int k = 0; k < 5; ++k) addEllipsoid(loose, {-8 + 4.0f * k, -11, 2 - 3.0f * std::abs(k - 2)}, {1.6f, 5, 1.6f}, hair, 6);
      break;
    case HairStyle::Bun:
      addEllipsoid(head, {0, -3, 1}, {9.8f, 9, 10}, hair, 12);
      addEllipsoid(loose, {0, -11, -7}, {5, 5, 5}, hair, 8);
      break;
    case HairStyle::Shaved:
      addEllipsoid(head, {0, -2, 1}, {9.3f, 8.8f, 9.8f}, shade(hair, 0.8f), 12);
      addEllipsoid(loose, {0, 1, -9}, {5, 2, 2}, shade(hair, 0.8f), 6);  // the nape
      break;
  }
  // Arms: suit to the elbow (the shoulders in the trim for that pattern), bare forearms.
  const Rgba sleeve = pattern == SuitPattern::Shoulders ? trim : suit;
  for (const auto& [upper, lower, hand] : {std::tuple{ArmUpperR, ArmLowerR, HandR}, std::tuple{ArmUpperL, ArmLowerL, HandL}}) {
    addCapsule(m.part(upper, material), {0, 0, 0}, {0, 0, 26}, 5.2f * b, sleeve, 8);
    addCapsule(m.part(lower, skinMaterial), {0, 0, 0}, {0, 0, 23}, 4.3f, skin, 8);
    addEllipsoid(m.part(hand, skinMaterial), {0, 0, 4}, {4, 2.2f, 5}, skin, 8);
  }
  // Legs: suit to the knee, shins, and fins whose tips are the foot nodes.
  const Rgba shin = pattern == SuitPattern::SideStripes || pattern == SuitPattern::Bands ? trim : shade(suit, 0.8f);
  for (const auto& [upper, lower, foot] : {std::tuple{LegUpperR, LegLowerR, FootR}, std::tuple{LegUpperL, LegLowerL, FootL}}) {
    addCapsule(m.part(upper, material), {0, 0, 0}, {0, 0, -40}, 7.0f * b, suit, 8);
    addCapsule(m.part(lower, material), {0, 0, 0}, {0, 0, -38}, 5.2f, shin, 8);
    Part& fin = m.part(foot, material);
    addEllipsoid(fin, {0, 0, 16}, {4.5f, 4, 6}, shade(suit, 0.6f), 8);
    addExtrusion(fin, {{-4, 14}, {4, 14}, {8, 2}, {0, 0}, {-8, 2}}, -1, 1, trim);
  }
}

namespace {

// The outlines of the boards: nose and tail half-widths, how square the corners are (the
// smaller, the squarer), how deep the tail's crescent is cut, and the half-length.
struct BoardShape {
  float nose, tail, square, crescent, half = 55;
};
// The riders' two board models.
constexpr BoardShape kBoardShapes[] = {{27, 24, 0.45f, 6}, {23, 27, 0.3f, 11}};
// The ten decks, by board number - 1: the first a little wider than the model's own outline
// (so the model's edge is its outline), the others narrower, rounder or shorter within it,
// each with a tail of its own.
constexpr BoardShape kDeckShapes[] = {
    {28.5f, 25.5f, 0.45f, 6, 58}, {22, 23, 0.6f, 8, 53},  {25, 18, 0.5f, 12, 54}, {19, 22, 0.8f, 6, 50},
    {26, 22, 0.35f, 16, 55}, {21, 17, 0.7f, 10, 47}, {24, 23, 0.4f, 20, 52}, {17, 20, 1.0f, 7, 54},
    {26, 15, 0.55f, 9, 51},  {23, 21, 0.9f, 14, 48},
};

std::vector<Point2> outlineOf(const BoardShape& k) {
  std::vector<Point2> outline;
  const int n = 28;
  for (int i = 0; i < n; ++i) {
    const float t = 2 * std::numbers::pi_v<float> * i / n;
    const float c = std::cos(t), s = std::sin(t);
    const float halfWidth = s > 0 ? k.nose : k.tail;
    const float sq = std::copysign(std::pow(std::fabs(c), k.square), c);
    const float sz = std::copysign(std::pow(std::fabs(s), 0.35f), s);
    const float cut = s < 0 ? k.crescent * (1 - sq * sq) : 0;  // the tail's middle reaches in
    outline.push_back({halfWidth * sq, k.half * sz + cut});
  }
  return outline;
}

}  // namespace

std::vector<Point2> boardOutline(int shape) { return outlineOf(kBoardShapes[shape % 2]); }

std::vector<Point2> deckOutline(int board) { return outlineOf(kDeckShapes[(board - 1) % 10]); }

void addBoardMesh(ModelBuilder& m, int node, int material, int shape) {
  // Outline of a bodyboard seen from above, nose toward +z, with a crescent cut in its tail.
  // The rails take the deck picture's colour at the edge, so that a deck whose picture is
  // cut narrower (a masked material) loses its rail there too.
  addExtrusion(m.part(node, material), boardOutline(shape), 3, -3, {1, 1, 1, 1}, true);
}

void addLeash(ModelBuilder& m, int material) {
  // From the plug on the tail a coiled cord loops back over the deck.
  Part& p = m.part(Leash, material);
  const Rgba cord{0.15f, 0.15f, 0.18f, 1};
  Vec3 at{0, -1, 0};
  for (int k = 1; k <= 3; ++k) {
    const Vec3 next{(k % 2 ? 5.0f : -5.0f), -1.5f, 8.0f * k};
    addCapsule(p, at, next, 0.9f, cord, 4);
    at = next;
  }
}

vx::formats::VertexAnimation figureVat(const vx::formats::Model& model, int frames) {
  vx::formats::VertexAnimation vat;
  vat.frameCount = static_cast<uint32_t>(frames);
  for (const Joint j : {Hair, Leash}) {
    const vx::formats::ModelNode& node = model.nodes.at(j);
    if (node.mesh < 0) continue;
    vx::formats::VatTrack t;
    t.node = node.name;
    std::vector<float> rest;
    for (const vx::formats::MeshPart& p : model.meshes[static_cast<size_t>(node.mesh)].parts)
      rest.insert(rest.end(), p.positions.begin(), p.positions.end());
    t.vertexCount = static_cast<uint32_t>(rest.size() / 3);
    // Each frame turns the loose part about its node, by an angle that swings at two rates
    // that never meet again: no two frames are alike, and no point moves nearer or farther
    // from where it hangs.
    const float reach = j == Hair ? 0.18f : 0.35f;
    for (int f = 0; f < frames; ++f) {
      const float yaw = reach * std::sin(0.41f * f), pitch = 0.3f * reach * (1 + std::sin(0.23f * f + 1.0f));
      const float cy = std::cos(yaw), sy = std::sin(yaw), cp = std::cos(pitch), sp = std::sin(pitch);
      for (size_t i = 0; i < rest.size(); i += 3) {
        const float x = rest[i], y = rest[i + 1], z = rest[i + 2];
        const float x1 = cy * x + sy * z, z1 = -sy * x + cy * z;  // about y
        const float y2 = cp * y - sp * z1, z2 = sp * y + cp * z1;  // about x
        t.positions.insert(t.positions.end(), {x1, y2, z2});
      }
    }
    vat.tracks.push_back(std::move(t));
  }
  if (vat.tracks.empty()) throw std::runtime_error("no hair or leash to animate");
  return vat;
}

}  // namespace assetgen
