// The draw pass of a rider: animation blending, rotations, the immunity flash and the
// placement of the character and board meshes, then the wake node the spray starts from.
#include "rider/ridercore.h"

namespace {

// Engine state 25 mirrors the rider for a wave breaking the other way.
constexpr int kMirrorState = 25;
// Every rider mesh is queued at a tenth of its modelled size.
constexpr float kMeshScale = 0.1f;
// Nodes[4] is the middle back wake node.
constexpr int kMiddleBackNode = 4;

// Mesh 0 is the world model, never a rider's: calls on it are skipped.
void animate(int mesh, int frame, float fraction) {
  if (mesh != 0) vxCall(VX_AnimateCustom, mesh, frame, fraction);
}
void place(int mesh, float x, float y, float z) {
  if (mesh != 0) vxCall(VX_AddObject, mesh, x, y, z, 0.0f, 0.0f, 0.0f, kMeshScale);
}
void rotate(float angle, float ax, float ay, float az) {
  vxCall(VX_MatriceRotate, angle, ax, ay, az);
}

// The board's attitude: on the face its slope first, in the air its heading first.
void applyRotations(RIDERCORE& r, bool inAir) {
  if (inAir) {
    rotate(-r.Yaw, 0, 1, 0);
    rotate(-r.Pitch, 1, 0, 0);
  } else {
    rotate(r.Pitch, 1, 0, 0);
    rotate(-r.Yaw, 0, 1, 0);
  }
  rotate(-r.Roll(), 0, 0, 1);
}

void readWakeNode(RIDERCORE& r) {
  if (SkinMesh == 0) return;
  float x = 0, y = 0, z = 0;
  if (vxCall(VX_GetNodePos, SkinMesh, r.Nodes[kMiddleBackNode], &x, &y, &z))
    r.NodePos[0] = x, r.NodePos[1] = y, r.NodePos[2] = z;
}

void drawSurfing(RIDERCORE& r, bool flashing) {
  if (r.TweenDiv == 0) {
    if (SkinMesh != 0) vxCall(VX_Animate, SkinMesh, r.AnimFrame);
  } else {
    animate(SkinMesh, r.AnimFrame, 1.0f / float(r.TweenDiv));
  }
  animate(r.BoardMesh, r.AnimFrame, 1.0f / 15.0f);
  bool inAir = r.InAir != 0;
  float x = r.SurfacePos[0], y = r.DrawY - 1.0f, z = r.DrawZ;
  host().vVX_MatriceClear();
  applyRotations(r, inAir);
  if (r.Direction == kDirRight) vxCall(VX_Enable, kMirrorState);
  // An immune rider flashes bright, and its board blinks out.
  float light = flashing ? 5.0f : 1.0f;
  vxCall(VX_SetLightColor, light, light, light);
  place(SkinMesh, x, y, z);
  if (inAir) vxCall(VX_SetLightColor, 2.0f, 2.0f, 2.0f);
  host().vVX_MatriceClear();
  host().vVX_MatriceClear();
  applyRotations(r, inAir);
  vxCall(VX_SetMatFrame, r.BoardMat, unsigned(r.BoardSkinMat));
  if (!flashing) place(r.BoardMesh, x, y, z);
  vxCall(VX_Disable, kMirrorState);
  host().vVX_MatriceClear();
  vxCall(VX_SetLightColor, 1.0f, 1.0f, 1.0f);
}

void drawWipedOut(RIDERCORE& r) {
  animate(SkinMesh, r.AnimFrame, 1.0f / 15.0f);
  animate(r.BoardMesh, r.AnimFrame, 1.0f / 15.0f);
  float x = r.SurfacePos[0], y = r.DrawY - 1.0f, z = r.DrawZ;
  host().vVX_MatriceClear();
  applyRotations(r, false);
  place(SkinMesh, x + r.RiderTumble[0], y + r.RiderTumble[1], z + r.RiderTumble[2]);
  host().vVX_MatriceClear();
  applyRotations(r, false);
  place(r.BoardMesh, x + r.BoardTumble[0], y + r.BoardTumble[1], z + r.BoardTumble[2]);
  host().vVX_MatriceClear();
}

}  // namespace

void RIDERCORE::Draw() {
  VTRACE("RIDERCORE::Draw");
  if (record().GameState == GS_FROZEN) return;
  // The flash runs 1, 2, 3, 4, 0: bright in two of every five passes.
  FlashCycle = FlashCycle + 1 > 4 ? 0 : FlashCycle + 1;
  bool flashing = ImmuneFrames > 0 && FlashCycle >= 3;
  if (State == RS_SURFING) {
    VBLOCK("tween SandB");
    drawSurfing(*this, flashing);
  } else if (State == RS_WIPEDOUT) {
    VBLOCK("wipeout");
    drawWipedOut(*this);
  } else {
    return;
  }
  VBLOCK("get nodepos");
  readWakeNode(*this);
}
