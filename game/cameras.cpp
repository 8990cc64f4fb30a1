// The ride cameras: the camera key and the follow camera on the lead rider. The controller
// only writes the host record's camera; the host's draw pass hands it to the engine.
#include <cmath>

#include "game/game.h"
#include "game/game_types.h"

namespace {

constexpr int kKeyCamera = 0x74;  // F5
constexpr int kTunnelCamera = 3;
constexpr float kNoHeight = 9999.0f;  // a rider not yet placed answers a height beyond this

}  // namespace

void GAME::HandleCameraSwitching() {
  VTRACE("GAME::HandleCameraSwitching");
  const bool down = HostCalls->vKey(kKeyCamera) != 0;
  if (!down) CamKeyLatch = 0;
  if (!CamKeyLatch && down) {
    CamKeyLatch = 1;
    // A live two-player run keeps its camera: both players share the keyboard.
    if (!(PlayMode == PLAY_2PVS && VcrMode == 2)) ++CameraMode;
  }
  if (CameraMode > kTunnelCamera) CameraMode = 0;
}

void GAME::startCamera() {
  _globals& g = *HostGlobals;
  g.CamPos[0] = 70.0f, g.CamPos[1] = -10.0f, g.CamPos[2] = -10.0f;
  g.CamTarget[0] = g.CamTarget[1] = g.CamTarget[2] = 0.0f;
  g.CamAngle[0] = g.CamAngle[1] = 0.0f;
  CameraAtStart = true;
}

void GAME::CameraFollowRider() {
  VTRACE("GAME::CameraFollowRider");
  _calls& h = *HostCalls;
  _globals& g = *HostGlobals;
  void* lead = Riders[0];
  if (Riders[1] && !(RiderEnergy[0] > RiderEnergy[1])) lead = Riders[1];  // a tie: player 2
  if (!lead) return;
  asObject(lead)->SendInfo(RMSG_QUERY, RQ_POSITION, 0, 0);
  const float rider[3] = {g.InfoValue, std::fabs(g.InfoValue2) > kNoHeight ? LastLeadY : g.InfoValue2,
                          g.InfoValue3};
  LastLeadY = rider[1];
  float* pos = g.CamPos;
  float* target = g.CamTarget;
  auto easeTarget = [&] {
    for (int a = 0; a < 3; ++a) target[a] += (rider[a] - target[a]) * 0.1f;
  };

  // The start place stands on the +x side, where the follow camera heads when the wave runs
  // toward the right. When it runs toward the left the camera heads for the -x side, and
  // easing across would take it through the wave's body and the rider: on the first frame
  // of such a wave it starts from the mirrored place.
  if (CameraAtStart && WaveDirection == kWaveLeft) pos[0] = -pos[0];
  CameraAtStart = false;

  if (CameraMode == kTunnelCamera) {
    float surface[3] = {0, 0, 0};
    Vx.VX_WaveCollide(WAVE_ID, rider[0], rider[2], &surface[0], &surface[1], &surface[2]);
    target[0] = rider[0];
    target[2] = rider[2];
    target[1] = surface[1] - 14.1f;
    pos[0] = target[0] - 30.0f - 17.2f;
    if (WaveDirection == kWaveLeft) pos[0] = -pos[0];
    pos[1] = target[1] - 10.0f + 3.399f;
    pos[2] = std::fmin(target[2] + 5.0f, CamMaxZ);
    easeTarget();
    const float drop = EndFade * HeightScale * WaveDrive[6];  // the current wave height
    pos[2] -= drop * 1.5f;
    pos[1] -= drop * 2.5f;
    return;
  }

  const float* o = CamTable[CameraMode];
  easeTarget();
  CamDesired[0] = WaveDirection == kWaveLeft ? target[0] - o[0] * 0.8f : target[0] + o[0] * 0.8f;
  CamDesired[1] = std::fmin(target[1] - o[1] * 0.8f, -5.0f);
  CamDesired[2] = target[2] - o[2] * 0.8f;
  float v[3];
  for (int a = 0; a < 3; ++a) v[a] = CamDesired[a] - target[a];
  const float length = static_cast<float>(h.vSqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]));
  if (length != 0.0f)
    for (float& c : v) c /= length;
  // The higher the rider, the further the camera pulls back along its line of sight.
  const float k = std::fabs(rider[1]) - 2.0f;
  for (int a = 0; a < 3; ++a) CamDesired[a] += k * ZoomGain[a] * v[a];
  for (int a = 0; a < 3; ++a) pos[a] += (CamDesired[a] - pos[a]) * (1.0f / 30.0f);
}
