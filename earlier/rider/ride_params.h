// The constants of one riding frame. The earliest build has a set for each facing; the
// build with tunables makes one set from its tunables block (both facings ride alike).
#pragma once

#include <cstdint>

namespace earlier {

constexpr float kPi = 3.14159265f;

// The tunables block of the build with tunables, in declaration order, with its defaults.
// Init writes it once; nothing else does. The Spare values and a few others are stored only.
struct Tunables {
  int32_t WAVE_STARTPOINT_LEFT;   // WavePos when riding right (0x27)
  int32_t WAVE_STARTPOINT_RIGHT;  // WavePos when riding left (0x25)
  float SpareA;
  float SpareB;
  float MAX_DUDEZ;                // deepest FaceZ before the pull-back
  float INSIDE_CURL_TOP;          // Pitch above which the rider leaves off the lip
  float WAVE_DUMP_TIME;           // WaveTime above which the broken wave wipes out
  float SpareC;
  uint8_t OverLipDrag;            // DragFrames when leaving over the lip
  float __newzd1;                 // divisor of the step across the face with button 0
  float __newzd2;                 // the same without button 0
  float __zddelta;                // step limit across the face
  float MAX_DUDEZ_damp;           // pull-back divisor
  float __STARTPOS;
  float __GRAVITY;                // added to VertSpeed per air frame
  float __ZSLIDEFACTORMUL;        // factor of LandPush at touch-down
  float __TRIGGERSPLASHTIME;      // SplashFrames at touch-down
  int32_t __BOARD_CRASH_HEIGHT;   // vRandom range of BoardBounce at a wipe-out
  float __ZIP_MAX;                // divisor of DrawY for FaceZ on the first air frame
  float __QWERT_MAX;              // factor of the same
  float __ZSLIDEFACTOR_YBOUNCE;   // added to VertSpeed for LandPush
  float __ZSLIDEFACTORMINCAP;     // least LandPush
  float __ZSLIDEFACTORMAXCAP;     // greatest LandPush
  int32_t __DudeDrawZInAirSpeed;
  float SpareD;
  float SpareE;
  float SpareF;
  float SpareG;
  float __PLAYER_END_WAVETIME;    // upper end of the along-wave band; slowing below it
  float __PLAYER_DEC_SPEED;       // SpeedAdj step when slowing
  float __PLAYER_START_WAVETIME;  // lower end of the band; speeding up above it
  float __PLAYER_INC_SPEED;       // SpeedAdj step when speeding up
  int32_t __MAX_BACKWARDS_TIME;   // frames facing the wrong way before the wipe-out
  int32_t __LAND_DRAG_TIME;       // DragFrames when leaving off the lip
  float __XADD_DIV;               // along-wave step s := WaveTime / this
  float __LRS_DIV;                // TexSpeed step s / this
  float __LRS_MIN;
  float __LRS_MAX;
  int32_t __MAX_CRASH_TIME;       // length of a wipe-out
  float __WIPEOUT_XDIR;           // tumble step along x
  float __WIPEOUT_ZDIR;           // tumble step along z
  float __WIPEOUT_YDIR;           // rider sinking step
  float __BOARD_WO_DIR;           // added to BoardBounce per wipe-out frame
  float LaunchDiv;                // divisor of the launch constant on the first air frame
  float LaunchMin;                // least launch speed
};

constexpr Tunables kTunableDefaults = {
    100, 4868, 4.5f, 0.43f, 6.5f, 2.8f, 0.75f, -2.0f, 40, 4.0f, 1.5f, 10.0f, 5.0f, 0.5f,
    0.25f, 2.0f, 5.0f, 4, -45.0f, 6.5f, 2.5f, 0.1f, 0.6f, 1, 0.002f, 5.0f, 0.002f, 100.0f,
    1.0f, 0.002f, 0.25f, 0.002f, 15, 40, 2.0f, 25.0f, -0.8f, 0.8f, 60, 4.0f, 1.0f, 1.0f,
    0.3f, 130.0f, 0.5f};

struct RideParams {
  // structure
  int trailMod;             // splash trail at detail 1: every trailMod-th frame
  bool brokenWaveLate;      // the broken-wave test comes after the wrong-way test, face only
  bool tooDeep;             // FaceZ > 5.5 with WaveTime >= 0.43 wipes out
  bool setsLandPush;        // the first air frame sets LandPush
  bool energy;              // EnergyPct follows the speed changes
  bool yawSlowsLate;        // steering turns by pi/50 once WaveTime reaches 0.6
  // in the air and on the face, by the controls
  float airDrawZ;           // DrawZ step per air frame
  float faceTurn;           // face, left or right with button 0: turn and move
  float airLeftMove;        // air, left with button 0: move (the turn is pi/16)
  float airRightTurn, airRightMove;
  float airRoll;            // air, left or right with button 1: roll and move
  float pitchHeld;          // air, pitch with left or right held
  float downAlone, downAloneMove, upAlone, buttonExtra;
  // speed along the wave
  float slowBelow, speedAbove, speedDec, speedInc;
  float bandLow, bandHigh, xaddMul, alongSign;
  float texMul, texMin, texMax;
  // facing the wrong way
  int wrongWayDir;
  float wrongWayYaw;
  bool wrongWayNeedsTime;
  int maxBackwards;
  // limits
  float waveDump, curlTop;
  int overLipDrag, landDrag;
  float newzd1, newzd2, zdDelta, maxDudeZ, dudeZDamp;
  float yawEase, pitchEase;
  // leaving and landing
  bool launchFromSpeed;     // launch from AvgSpeed (earliest) or from launchK / launchDiv
  float launchK, launchDiv, launchMin;
  float zipMul, qwert;      // FaceZ := DrawY * zipMul * qwert on the first air frame
  float ybounce, minCapTest, minCap, maxCap;  // LandPush not above minCapTest becomes minCap
  float gravity, slideMul;
  int splashTime;
  int crashHeight;
  // wipe-out
  int maxCrash;
  float wipeX, wipeZ, wipeY, boardWo;
  bool wipeAlongBySpeedAdj; // along the wave: s * SpeedAdj, else 2 * s
  float wipeTexMul, wipeTexMin, wipeTexMax;
};

// The earliest build riding left (state 1, facing 0x25).
constexpr RideParams kEarliestLeft = {
    3, false, true, false, true, true,
    0.5f, kPi / 32, kPi / 32, kPi / 16, kPi / 16, kPi / 16, kPi / 128,
    kPi / 70, kPi / 128, kPi / 128, kPi / 32,
    1.0f, 0.25f, 0.001f, 0.001f, 0.3f, 0.8f, 0.5f, -1.0f,
    0.02f, -0.4f, 0.4f,
    0x25, kPi / 2, true, 15,
    0.75f, 2.8f, 40, 40, 4.0f, 1.5f, 10.0f, 6.5f, 5.0f, 0.05f, 0.2f,
    true, 0.0f, 65.0f, 0.5f, -0.02173913f, 6.5f, 2.5f, 0.0f, 0.1f, 0.6f, 0.25f, 2.0f, 5, 4,
    60, 4.0f, 1.0f, 1.0f, 0.3f, false, 0.04f, -0.8f, 0.8f};

// The earliest build riding right (state 2, facing 0x27).
constexpr RideParams kEarliestRight = {
    6, true, false, true, true, true,
    1.0f, kPi / 16, kPi / 16, kPi / 8, kPi / 8, kPi / 8, kPi / 64,
    kPi / 35, kPi / 64, kPi / 64, kPi / 16,
    1.0f, 0.25f, 0.002f, 0.002f, 0.3f, 0.8f, 0.5f, 1.0f,
    -0.04f, -0.8f, 0.8f,
    0x27, -kPi / 2, true, 15,
    0.75f, 2.8f, 40, 40, 4.0f, 1.5f, 10.0f, 6.5f, 5.0f, 0.1f, 0.4f,
    true, 0.0f, 65.0f, 0.5f, -0.02173913f, 6.5f, 2.5f, 0.0f, 0.1f, 0.6f, 0.25f, 2.0f, 5, 4,
    60, 4.0f, 1.0f, 1.0f, 0.3f, false, 0.04f, -0.8f, 0.8f};

// The build with tunables: the right-facing procedure in both states, with its constants
// from the block; k is the launch constant of the state (-8 riding left, -2 riding right).
constexpr RideParams rideFromTunables(const Tunables& t, float k) {
  RideParams p = kEarliestRight;
  p.energy = false;
  p.yawSlowsLate = false;
  p.slowBelow = t.__PLAYER_END_WAVETIME;
  p.speedAbove = t.__PLAYER_START_WAVETIME;
  p.speedDec = t.__PLAYER_DEC_SPEED;
  p.speedInc = t.__PLAYER_INC_SPEED;
  p.bandLow = t.__PLAYER_START_WAVETIME;
  p.bandHigh = t.__PLAYER_END_WAVETIME;
  p.xaddMul = 1.0f / t.__XADD_DIV;
  p.texMul = -1.0f / t.__LRS_DIV;
  p.texMin = t.__LRS_MIN;
  p.texMax = t.__LRS_MAX;
  p.wrongWayNeedsTime = false;
  p.maxBackwards = t.__MAX_BACKWARDS_TIME;
  p.waveDump = t.WAVE_DUMP_TIME;
  p.curlTop = t.INSIDE_CURL_TOP;
  p.overLipDrag = t.OverLipDrag;
  p.landDrag = t.__LAND_DRAG_TIME;
  p.newzd1 = t.__newzd1;
  p.newzd2 = t.__newzd2;
  p.zdDelta = t.__zddelta;
  p.maxDudeZ = t.MAX_DUDEZ;
  p.dudeZDamp = t.MAX_DUDEZ_damp;
  p.launchFromSpeed = false;
  p.launchK = k;
  p.launchDiv = t.LaunchDiv;
  p.launchMin = t.LaunchMin;
  p.zipMul = 1.0f / t.__ZIP_MAX;
  p.qwert = t.__QWERT_MAX;
  p.ybounce = t.__ZSLIDEFACTOR_YBOUNCE;
  p.minCapTest = t.__ZSLIDEFACTORMINCAP;
  p.minCap = t.__ZSLIDEFACTORMINCAP;
  p.maxCap = t.__ZSLIDEFACTORMAXCAP;
  p.gravity = t.__GRAVITY;
  p.slideMul = t.__ZSLIDEFACTORMUL;
  p.splashTime = static_cast<int>(t.__TRIGGERSPLASHTIME);
  p.crashHeight = t.__BOARD_CRASH_HEIGHT;
  p.maxCrash = t.__MAX_CRASH_TIME;
  p.wipeX = t.__WIPEOUT_XDIR;
  p.wipeZ = t.__WIPEOUT_ZDIR;
  p.wipeY = t.__WIPEOUT_YDIR;
  p.boardWo = t.__BOARD_WO_DIR;
  p.wipeAlongBySpeedAdj = true;
  p.wipeTexMul = 1.0f / t.__LRS_DIV;
  p.wipeTexMin = t.__LRS_MIN;
  p.wipeTexMax = t.__LRS_MAX;
  return p;
}

}  // namespace earlier
