// The people of the game: one skeleton shared by every rider skin, paddler, swimmer and
// board (so a frame number or a node number means the same on all of them), the poses the
// riders, the catch wave and the select shack show, and the bodies built on the skeleton.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/formats/vat.h"
#include "tools/assetgen/mesh.h"

namespace assetgen {

// The nodes, in the order every figure model lists them (node number = position here).
enum Joint {
  Hips, Torso, Head,
  ArmUpperR, ArmLowerR, HandR, ArmUpperL, ArmLowerL, HandL,
  LegUpperR, LegLowerR, FootR, LegUpperL, LegLowerL, FootL,
  Board,
  WakeLeftFront, WakeMiddleFront, WakeRightFront, WakeLeftBack, WakeMiddleBack, WakeRightBack,
  // Moved by vertex animation only: the hair on the head and the leash coiled on the board.
  Hair, Leash,
  kJointCount
};

const char* jointName(Joint j);

// A pose: a rotation per joint (degrees about x, then y, then z, applied z first) and an
// offset of the hips and of the board from where they rest.
struct Pose {
  std::array<Vec3, kJointCount> turn{};
  Vec3 hipsShift, boardShift;
};

// A key of an animation: the frame it is reached at and the pose there.
struct Key {
  int frame;
  Pose pose;
};

// Every pose frame of the riders, the catch wave and the shack, in frame order:
//   1, 40, 60, 80, 200, 220, 240, 260 the standing set; 280 holding up on the face (the
//   "swim" frame of player.bad); 301-329 the change to drop-knee; 330, 350, 360, 370, 380,
//   400, 410, 420 the drop-knee set; 430-445 floating, 450-468 riding in and 470-489
//   paddling in the catch wave (hands splash at 472 and 482, feet at 476 and 486);
//   500-540 idle, 550-570 focus (unfocus is it backwards) and 580-620 picked in the shack.
const std::vector<Key>& riderKeys();
// The swimmer's crawl, frames 0 to 39.
const std::vector<Key>& swimmerKeys();

// The node animation of `keys` for a model of the figure skeleton (nodes added first, in
// Joint order, by addSkeleton).
std::vector<vx::formats::Channel> animate(const std::vector<Key>& keys);

// Adds the skeleton's nodes in Joint order to an empty model and returns nothing else.
void addSkeleton(ModelBuilder& model);

enum class HairStyle { Short, Long, Ponytail, Crest, Curls, Spikes, Bun, Shaved };
enum class SuitPattern { Plain, SideStripes, ChestPanel, Shoulders, Bands, Spine };

// How one person looks.
struct Look {
  Rgba suit, trim, skin, hair;
  float build = 1.0f;  // 0.85 slight .. 1.25 broad
  HairStyle hairStyle = HairStyle::Short;
  SuitPattern pattern = SuitPattern::Plain;
};

// The look of a person by the name in their files ("zabo", "KRELL", "gen_guy", "swimmer"),
// without regard to case; throws for a name without one.
Look riderLook(const std::string& who);

// The person's body on the skeleton's nodes: the wetsuit in `material`, face, hair and bare
// arms in `skinMaterial` (vertex colours give the parts their colours; the two may be one).
void addBody(ModelBuilder& model, int material, int skinMaterial, const Look& look);
// The bodyboard on the board node, in `material` (its texture is the deck's picture); the
// shape number picks its outline (nose width, tail cut). Riders' boards also carry the leash
// (`leash` true), which their vertex animation swings.
void addBoardMesh(ModelBuilder& model, int node, int material, int shape = 0);
// The outline (x, z) of the board model of that shape, nose toward +z; every board model's
// outline spans x -27..27 and z -55..55, which its deck picture covers once.
std::vector<Point2> boardOutline(int shape);
// The outline of deck 1..10 (the boards of the shack), inside the first model's outline:
// its picture is transparent outside it.
std::vector<Point2> deckOutline(int board);
void addLeash(ModelBuilder& model, int material);

// The vertex animation of a figure model: `frames` frames of the hair and the leash (those of
// the two the model has) swinging, each frame its own shape.
vx::formats::VertexAnimation figureVat(const vx::formats::Model& model, int frames);

}  // namespace assetgen
