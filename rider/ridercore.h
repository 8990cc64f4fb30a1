// The rider object RIDERCORE: its table of virtual operations, fields and tuning block, and
// the plug-in globals every rider of one library shares. One source serves every build.
#pragma once

#include <cstdint>

#include "enginebind/vxunit.h"
#include "plugin/framework.h"
#include "rider/rider_codes.h"
#include "rider/tuning.h"

// What tells the builds apart (rider/characters.h holds the table of them).
struct RiderBuild;

// The build this library was made as; set by its slot-0 Init before the rider's own Init.
inline const RiderBuild* ThisBuild = nullptr;
// The character mesh, loaded once per binding and drawn by every rider of the library.
inline int SkinMesh = 0;
// The collision-zone pool, found by the first rider's Main and kept from then on.
inline OBJBASE* DeathPool = nullptr;

class RIDERCORE : public OBJBASE {
 public:
  // Slots 0 to 4 (OBJBASE), then the rider's own, in the order every build shares.
  void Init(float x, float y, float z, void* param) override;                 // 0
  void ReloadVals() override;                                                 // 1
  void Main() override;                                                       // 2
  void Draw() override;                                                       // 3
  void* SendInfo(int message, int a, int b, int c) override;                  // 4
  virtual void UpdateControls();                                              // 5
  virtual uint8_t UpdateYBounce();                                            // 6
  virtual void Surfing();                                                     // 7
  virtual void WipeOut();                                                     // 8
  virtual void HandleLeftRightMovement();                                     // 9
  virtual void DoSprayOffBoard(int unused);                                   // 10
  virtual void Droplets();                                                    // 11
  virtual void SetAnimFrame();                                                // 12
  virtual void SmoothOutZDir();                                               // 13
  virtual void SetWaveTexSpeed();                                             // 14
  virtual void AccDecPlayer();                                                // 15
  virtual void SpinPlayerAround();                                            // 16
  virtual void Check4FacingBackwards();                                       // 17
  virtual void Check4WaveCollapse();                                          // 18
  virtual void Check4HitCurtain();                                            // 19
  virtual void Check4RollTooFar();                                            // 20
  virtual void MoveWaveAlong();                                               // 21
  virtual void TallyMoves();                                                  // 22
  virtual void Check4LaunchOffWave();                                         // 23
  virtual void CheckDoLandingSplash();                                        // 24
  virtual void EvalLandingPos();                                              // 25
  virtual void DampenMoreValues();                                            // 26
  virtual void Check4Obsticles(int forced);                                   // 27
  virtual void Check4FSorRS();                                                // 28
  virtual void Check4FAS();                                                   // 29
  virtual void Check4RAS();                                                   // 30
  virtual void Check4BFlip();                                                 // 31
  virtual void Check4FFlip();                                                 // 32
  virtual void Check4ElRollo();                                               // 33
  virtual void Check4ARS();                                                   // 34
  virtual void Check4InvAir();                                                // 35
  virtual void Check4Cutback();                                               // 36
  virtual void Check4DropKnee();                                              // 37
  virtual void Check4Dizzyness();                                             // 38

  // The roll angle lives in the first working word of the base.
  float& Roll() { return Work[0].f; }

  // Helpers shared by the sequences; not slots of the table.
  void resetOnWave();                                  // message 2, sub-code 1
  void startWipeOut(float boardBounce, int event);     // any cause: state, tumble, event
  void sendEvent(int code, int variant);               // GMSG_EVENT to the game controller
  void evaluateLanding();                              // the landing frame of a flight
  void closeMoveHistory();                             // the controls held at landing
  void answerQuery(int query);                         // message 1
  void loadTuning();                                   // message 10
  void takeStats();                                    // message 29
  void setStandingPoses();
  void forgetBinding();                                // MSG_KILL
  bool facingAgainstWave() const;                      // within 36.9 degrees of backwards
  int boardCrashBounceRange() const;                   // "__BOARD_CRASH_HEIGHT =", at least 1

  // Fields, in declaration order.
  int BoardMesh;            // engine object of the board (message 11)
  float FrothTimer;         // froth credit of the spray trail
  int CrashFrames;          // frames spent in the current wipe-out
  uint8_t ControlSet;       // 1 reads player 1's controls, anything else player 2's
  uint8_t DropKneeAllowed;  // 1 after Init; nothing clears it
  float WaveX;              // position along the wave, the x of every wave query
  float SurfaceY;           // height of froth spawns; the rider never sets it
  float FaceZ;              // across the face: 0 at the lip, down to MaxDudeZ; below 0 airborne
  float SurfacePos[3];      // world point of the surface under the rider (x is the drawing x)
  int CtlLeft, CtlRight, CtlUp, CtlDown;  // direction flags of this frame
  int CtlFire0, CtlFire1;   // button flags of this frame
  float Yaw, Pitch, PitchTarget, YawTarget;  // board orientation and what it eases toward
  float TexSpeed;           // wave texture speed asked for (query 5)
  float WavePos;            // distance travelled along the wave (query 1)
  float Scale;              // 1.0 (query 6)
  int AnimFrame;            // animation frame of rider and board
  int FlashCycle;           // 0..4, draw passes of the immunity flash
  uint8_t DropKnee;         // 1 in drop-knee stance
  uint8_t InAir;            // 1 between launch and landing
  uint8_t LandCountdown;    // 7 at launch; a landing needs it at 0
  uint8_t Frozen;           // 1 between messages 26 and 27
  float VertSpeed;          // vertical speed in the air (y points down)
  float WaveTime;           // break phase at the rider, 0 upward
  int Nodes[8];             // node ids on the character mesh
  int AirPhase;             // 0 launched, 1 airborne, 2000 landed this frame
  int SurfFrames;           // surfing frames since Init, the last wipe-out or message 31
  unsigned int GraceUntil;  // frame count until which the strict roll check is off
  int PlayMode;             // the game's PlayMode, refreshed every frame
  float DrawY, DrawZ;       // drawing height and depth
  int DropletOdds;          // droplets get rarer as it grows
  int BoardMat, BoardSkinMat;  // materials "board_01" and "board_%02d"
  float RiderTumble[3], BoardTumble[3];  // offsets from the surface point in a wipe-out
  float BoardBounce;        // vertical speed of the board in a wipe-out
  float PrevFaceZ;          // FaceZ of the previous frame
  uint8_t Direction;        // direction of the wave, 0x25 or 0x27
  float Energy;             // speed, 0 to MaxEnergy
  uint8_t TweenDiv;         // animation blend divisor, 0 = no blend
  int AnimScript, SwimAnim; // "player.bad" and its "swim" animation
  int BackwardsFrames;      // frames facing backwards
  int BoardDamage;          // 0 upward (query 13)
  int RollStart;            // air frame at which a roll input began, 0 = none
  int Difficulty;           // the game's difficulty, refreshed every frame
  float SpinRight, SpinLeft, CutRight, CutLeft;  // hold counters of spins and cutbacks
  uint8_t SplashFrames;     // landing splash frames still to run
  uint8_t LastTrick;        // trick found by the last check, 0 = none
  uint8_t Launched;         // 1 after a launch until query 15 reads it
  uint8_t Detail;           // host detail level 0..2, refreshed every frame
  uint8_t StatusA, StatusB; // answered by message 14; nothing sets them
  float FacePoint[3];       // surface point of this frame's wave collision
  float NodePos[3];         // last node position read from the engine
  float Progress;           // sum of Energy / MaxEnergy over surfed frames (query 12)
  float LaunchY;            // DrawY at launch
  float AirValue;           // trick value of the last landing, 0..100
  int SpinIndex;            // 0..255, turns of the board by button spins
  int ImmuneFrames;         // immunity left after a wipe-out in arcade and two-player
  int StuckFrames;          // frames pushed back by the roll check
  int Poses[8];             // animation frames of the eight poses
  int DropKneeHold;         // frames both buttons were held for drop-knee
  int AirFrames;            // frames since the launch
  int SplashA[10], SplashB[10];  // sound ids, entries 0..2 used
  int LandWindow;           // dizziness window for landings, frames (message 29)
  int Durability;           // board durability (message 29), at least 1
  int TrickWindow;          // dizziness window for tricks, frames (message 29)
  int Strength;             // stored by message 29
  int Fear;                 // fear threshold of high landings (message 29)
  int CrashCount;           // wipe-outs counted toward Endurance
  float SpeedFactor;        // steering and acceleration factor (messages 29, 30)
  float Endurance;          // wipe-outs allowed before the windows grow (message 29)
  float SlowFrames;         // frames spent nearly stopped
  int TrickCount, LandCount;                  // tricks and landings in the windows
  unsigned int TrickWindowStart, LandWindowStart;  // frame counts at which they opened
  uint8_t HistCtl[10], HistHeld[10];          // move history of one jump
  uint8_t HistCount, LastCtl, HeldFrames;     // move history state
  uint8_t OnFace;           // 1 when the last frame surfed on the face (message 19)
  int ControlWord;          // the six control flags packed as ControlBits
  RiderTuning Tuning;       // the tuning block

  // Fields that only messages write and nothing reads (kept so the messages have a home).
  void* WaveTablePtr;       // query GQ_WAVETABLE's answer, kept and not used
  float StoredValue;        // message 15
  float UnsetValue;         // behind query 7; nothing writes it
  uint8_t PlaybackFlag, AutopilotFlag, ReplayLaunchFlag;  // messages 6, 8, 22
};

// Host and engine access for the rider's sources.
inline _calls& host() { return *HostCalls; }
inline _globals& record() { return *HostGlobals; }

// A splash sprite (launch, wipe-out, landing); its spawner leaves both of its mailbox
// values at 0.
void spawnSplash(RIDERCORE* rider, float x, float y, float z);

// An index 0..n-1 drawn with vRandom(n) for an array of n entries: whatever the service
// answers, the index stays inside the array.
inline int randomIndex(int n) {
  int i = host().vRandom(n);
  return i < 0 ? 0 : i >= n ? n - 1 : i;
}
