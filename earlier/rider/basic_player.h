// BASIC_PLAYER: the earlier rider, a bodyboarder and board riding under player 1's
// controls, with its own control recorder. Every method is virtual and calls the others
// through the table; the fields are the same in every build (those a build does not use
// stay 0), so only the table and the behaviour differ between builds.
#pragma once

#include <cstdint>

#include "earlier/rider/ride_params.h"
#include "plugin/objbase.h"

namespace earlier {

// Riding states kept in OBJBASE::State.
enum RidingState : uint8_t {
  RIDE_NONE = 0,      // before the first direction is set
  RIDE_LEFT = 1,      // facing 0x25, SurfLeft runs
  RIDE_RIGHT = 2,     // facing 0x27, SurfRight runs
  RIDE_WIPEDOUT = 3,  // WipeOut runs
  RIDE_SUSPENDED = 4, // only the control reader runs
};

constexpr uint8_t kFaceLeft = 0x25;
constexpr uint8_t kFaceRight = 0x27;
constexpr int kWaveTableEntries = 32;
constexpr int kSkinEntries = 10;

class BASIC_PLAYER : public OBJBASE {
 public:
  void Init(float x, float y, float z, void* param) override;  // 0
  void ReloadVals() override {}                                 // 1
  void Main() override;                                         // 2
  void Draw() override;                                         // 3
  void* SendInfo(int msg, int a, int b, int c) override;        // 4
  virtual void UpdateControls();                                // 5
  virtual uint8_t UpdateYBounce();                              // 6
  virtual void SurfLeft();                                      // 7
  virtual void SurfRight();                                     // 8
  virtual void WipeOut();                                       // 9
  virtual void HandleLeftRightMovement();                       // 10
  virtual void DoSprayOffBoard(int unused);                     // 11
  virtual void DoNothing() {}                                   // 12
  virtual void Droplets();                                      // 13
  virtual void SetAnimFrame();                                  // 14
  virtual void AverageSpeed();                                  // 15
#ifndef EARLIER_NO_OBSTACLE_SLOT
  virtual void Check4Obsticles();                               // 16 (not in the two-skin build)
#endif
  virtual void TallyMoves(float turnR, float turnL, float up, float down, float rollR,
                          float rollL);
  virtual void TallyMovesRight(float turnR, float turnL, float up, float down, float rollR,
                               float rollL);

  // The roll angle lives in the first working word of the base.
  float& Roll() { return Work[0].f; }

  int32_t Skins[kSkinEntries];  // engine objects of the skins; entry 0 is the only one of a one-skin build
  int32_t BoardMesh;
  float PrevProbeZ;        // surface z of the previous frame's steering probe
  float PrevSpread;        // DrawY^2 + DrawZ^2 of the previous frame
  float FrothTimer;        // froth credit
  int32_t CrashFrames;     // frames of the current wipe-out
  uint8_t SpeedReset;      // 1 after Init: AverageSpeed clears its history once
  float WaveX;             // x of every wave query; stays 0
  float SurfaceY;          // froth height; nothing sets it
  float FaceZ;             // across the face: 0 at the lip, growing down the face
  float SurfacePos[3];     // the surface under the rider (x is the drawing x)
  uint8_t Recording;
  uint8_t Playback;
  int32_t CtlLeft, CtlRight, CtlUp, CtlDown, CtlFire0, CtlFire1;
  float Yaw, Pitch, PitchTarget, YawTarget;
  float TexSpeed;          // wave texture speed asked for (query 5)
  float WavePos;           // distance along the wave (query 1)
  float* WaveTable;        // the game controller's wave table, taken at Init
  float Scale;
  int32_t AnimFrame;
  int32_t EnergyPct;
  uint8_t PlaybackRequest;
  uint8_t InAir;
  uint8_t TrickHold;       // frames the last trick level stays in force
  float VertSpeed;
  float WaveTime;          // break phase of the wave at the rider
  int32_t SavedState;      // riding state saved by the suspend message
  int32_t SkinIndex;       // the skin drawn (two-skin build; 0 in the others)
  int32_t Nodes[8];        // wake and foot nodes on the skin
  int32_t AirPhase;        // 0 just left, 1 airborne, 1001 touched down this frame
  float DrawY, DrawZ;
  float LandZ, LandY;
  int32_t DropletOdds;
  float RiderTumble[3], BoardTumble[3];
  float BoardBounce;
  uint8_t Direction;       // 0x25 or 0x27
  float SpeedAdj;
  int32_t BoardFrames[10]; // board materials for message 5; nothing fills them
  uint8_t BoardFrame;
  uint8_t TweenDiv;        // animation blend divisor; 0 = no blend
  int32_t AnimScript, SwimAnim;
  int32_t BackwardsFrames;
  float MoveUp, MoveDown, MoveRollR, MoveRollL, MoveTurnR, MoveTurnL;
  uint8_t SplashFrames;
  uint8_t TrickLevel;
  uint8_t Landed;
  uint8_t DragFrames;
  uint8_t Detail;
  uint8_t Autopilot;       // the build with tunables: 1 after message 8
  uint8_t SteerLeft, SteerRight;
  Tunables Tune;           // the build with tunables: written once by Init
  float SpeedHistory[10];
  float AvgSpeed;
  float LandPush;

 private:
  // One riding frame of either facing, and what its steps share.
  RideParams params(uint8_t state) const;
  void ride(const RideParams& p);
  void acrossFace(const RideParams& p);
  void wipe(const RideParams& p);
  void leaveWave(float v, int drag, bool splash);
  void splashAt(float x, float y, float z);
  void spawnEffect(int type, float x, float y, float z, float size);
  int32_t drawnSkin() const;
  void event(int code, int variant);
  float startPoint(uint8_t direction) const;
  void readControls();
  void record();
  bool play();
};

// The wave table from the three entries a recording keeps: entries 1..14 and 16..30
// are filled in sixteenths between entries 0, 15 and 31.
void rebuildWaveTable(float* table);

}  // namespace earlier
