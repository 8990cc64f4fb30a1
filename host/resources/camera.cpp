// One saved copy of the camera fields of the host record.
#include <cstring>

#include "enginebind/vxunit.h"
#include "host/hoststate.h"
#include "host/resources/resources.h"

namespace host {

namespace {
struct SavedCamera {
  float pos[3] = {};
  float angle[2] = {};
  float target[3] = {};
};
SavedCamera saved;  // one level: a second save overwrites the first
}  // namespace

void vPushCameraState() {
  std::memcpy(saved.pos, QH.CamPos, sizeof saved.pos);
  std::memcpy(saved.angle, QH.CamAngle, sizeof saved.angle);
  std::memcpy(saved.target, QH.CamTarget, sizeof saved.target);
}

void vPopCameraState() {
  std::memcpy(QH.CamPos, saved.pos, sizeof saved.pos);
  std::memcpy(QH.CamAngle, saved.angle, sizeof saved.angle);
  std::memcpy(QH.CamTarget, saved.target, sizeof saved.target);
  // Applied at once, by the draw pass's rule: angles whose sum is not 0 pick the angle form.
  const float* d = QH.CamDelta;
  if (QH.CamAngle[0] + QH.CamAngle[1] != 0.0f) {
    vxCall(VX_SetCamera, QH.CamPos[0] + d[0], QH.CamPos[1] + d[1], QH.CamPos[2] + d[2],
           QH.CamAngle[0] + d[3], QH.CamAngle[1] + d[4]);
  } else {
    vxCall(VX_SetCameraVector, QH.CamPos[0], QH.CamPos[1], QH.CamPos[2], QH.CamTarget[0],
           QH.CamTarget[1], QH.CamTarget[2]);
  }
}

}  // namespace host
