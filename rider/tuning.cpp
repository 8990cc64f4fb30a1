// The rider's tuning defaults and the value-file keys that replace them.
#include "rider/tuning.h"

// The field name becomes a byte offset, so one loop can fill members of different types. The
// compiler does not compare the read kind with the member's type: Int and FloatTruncated write an
// int, the other kinds a float, and a row must match its member or the wrong bit pattern is
// stored.
#define TK(key, field, read, divisor) \
  TuningKey{key, offsetof(RiderTuning, field), TuningRead::read, divisor}

// A row too many fails to compile, but a row too few leaves a zeroed entry at the end: a null key,
// read as Float into offset 0, which is StartLeft. Change kTuningKeys together with the rows.
const TuningKey kTuningTable[kTuningKeys] = {
    TK("WAVE_STARTPOINT_LEFT =", StartLeft, Float, false),
    TK("WAVE_STARTPOINT_RIGHT =", StartRight, Float, false),
    TK("MAX_DUDEZ =", MaxDudeZ, Float, false),
    TK("INSIDE_CURL_TOP =", InsideCurlTop, Float, false),
    TK("WAVE_DUMP_TIME =", WaveDumpTime, Float, false),
    TK("__newzd1 =", NewZD1, Float, true),
    TK("__newzd2 =", NewZD2, Float, true),
    TK("__zddelta =", ZDDelta, Float, false),
    TK("MAX_DUDEZ_damp =", MaxDudeZDamp, Float, true),
    TK("__STARTPOS =", StartPos, Float, false),
    TK("__GRAVITY =", Gravity, Float, false),
    TK("__ZSLIDEFACTORMUL =", ZSlideFactorMul, Float, false),
    TK("__TRIGGERSPLASHTIME =", TriggerSplashTime, IntAsFloat, false),
    TK("__BOARD_CRASH_HEIGHT =", BoardCrashHeight, Int, true),
    TK("__ZIP_MAX =", ZipMax, Float, false),
    TK("__QWERT_MAX =", QwertMax, Float, false),
    TK("__ZSLIDEFACTOR_YBOUNCE =", ZSlideFactorYBounce, Float, false),
    TK("__ZSLIDEFACTORMINCAP =", ZSlideFactorMinCap, Float, false),
    TK("__ZSLIDEFACTORMAXCAP =", ZSlideFactorMaxCap, Float, false),
    TK("__DudeDrawZInAirSpeed =", DrawZInAirSpeed, FloatTruncated, false),
    TK("__PLAYER_END_WAVETIME =", PlayerEndWaveTime, Float, false),
    TK("__PLAYER_DEC_SPEED =", PlayerDecSpeed, FloatDoubled, false),
    TK("__PLAYER_START_WAVETIME =", PlayerStartWaveTime, Float, false),
    TK("__PLAYER_INC_SPEED =", PlayerIncSpeed, Float, false),
    TK("__MAX_BACKWARDS_TIME =", MaxBackwardsTime, Int, false),
    TK("__LAND_DRAG_TIME =", LandDragTime, Int, false),
    TK("__XADD_DIV =", XAddDiv, Float, true),
    TK("__LRS_DIV =", LRSDiv, Float, false),
    TK("__LRS_MIN =", LRSMin, Float, false),
    TK("__LRS_MAX =", LRSMax, Float, false),
    TK("__MAX_CRASH_TIME =", MaxCrashTime, Int, false),
    TK("__WIPEOUT_XDIR =", WipeoutXDir, Float, false),
    TK("__WIPEOUT_ZDIR =", WipeoutZDir, Float, false),
    TK("__WIPEOUT_YDIR =", WipeoutYDir, Float, false),
    TK("__BOARD_WO_DIR =", BoardWODir, Float, false),
    TK("__YBOUNCE_MUL =", YBounceMul, Float, false),
    TK("__YBOUNCE_MINCAP =", YBounceMinCap, Float, false),
    TK("__YBOUNCE_MAXCAP =", YBounceMaxCap, Float, false),
};
#undef TK

RiderTuning defaultTuning() {
  // The braces zero the whole block first, so a member added without a line below starts at 0.
  RiderTuning t{};
  t.StartLeft = 100.0f;
  t.StartRight = 4868.0f;
  t.CurtainTime = 0.63f;
  t.MaxDudeZ = 6.5f;
  t.InsideCurlTop = 2.8f;
  t.WaveDumpTime = 0.75f;
  t.NewZD1 = 4.0f;
  t.NewZD2 = 1.5f;
  t.ZDDelta = 10.0f;
  t.MaxDudeZDamp = 5.0f;
  t.StartPos = 0.5f;
  t.Gravity = 0.25f;
  t.ZSlideFactorMul = 2.0f;
  t.TriggerSplashTime = 5.0f;
  t.BoardCrashHeight = 4;
  t.ZipMax = -45.0f;
  t.QwertMax = 6.5f;
  t.ZSlideFactorYBounce = 2.5f;
  t.ZSlideFactorMinCap = 0.1f;
  t.ZSlideFactorMaxCap = 0.6f;
  t.DrawZInAirSpeed = 1;
  t.PlayerEndWaveTime = 1.0f;
  // Defaults are the stored values and skip the read conversions: this one equals 0.001 in the
  // file, which FloatDoubled turns into 0.002.
  t.PlayerDecSpeed = 0.002f;
  t.PlayerStartWaveTime = 0.25f;
  t.PlayerIncSpeed = 0.002f;
  t.MaxBackwardsTime = 15;
  t.LandDragTime = 40;
  t.XAddDiv = 2.0f;
  t.LRSDiv = 25.0f;
  t.LRSMin = -0.8f;
  t.LRSMax = 0.8f;
  t.MaxCrashTime = 60;
  t.WipeoutXDir = 4.0f;
  t.WipeoutZDir = 1.0f;
  t.WipeoutYDir = 1.0f;
  t.BoardWODir = 0.3f;
  t.YBounceMul = 8.0f;
  t.YBounceMinCap = 0.5f;
  t.YBounceMaxCap = 5.0f;
  // Like CurtainTime, these last three have no row in the table, so readTuning leaves them as they
  // were.
  t.MaxEnergy = 0.28f;
  t.DropTime = 0.45f;
  t.RollTime = 0.45f;
  return t;
}

// Each keyed member is overwritten with whatever its reader returns; the earlier value is not kept
// as a fallback, and a 0 stays 0 unless the row is marked as a divisor.
void readTuning(RiderTuning& t, int (*readInt)(const char*), double (*readFloat)(const char*),
                void (*onZero)(const char* key)) {
  char* base = reinterpret_cast<char*>(&t);
  for (const TuningKey& k : kTuningTable) {
    void* slot = base + k.offset;
    switch (k.read) {
      case TuningRead::Float: *static_cast<float*>(slot) = float(readFloat(k.key)); break;
      case TuningRead::Int: *static_cast<int*>(slot) = readInt(k.key); break;
      case TuningRead::IntAsFloat: *static_cast<float*>(slot) = float(readInt(k.key)); break;
      // The cast drops the fraction toward zero, so 1.9 is stored as 1 and -1.9 as -1.
      case TuningRead::FloatTruncated:
        *static_cast<int*>(slot) = int(float(readFloat(k.key)));
        break;
      case TuningRead::FloatDoubled:
        *static_cast<float*>(slot) = float(readFloat(k.key)) * 2.0f;
        break;
    }
    // The test looks at the stored value, after narrowing to float, so a tiny double such as 1e-50
    // also counts as zero. Negative divisors pass unchanged.
    if (!k.divisor) continue;
    // A divisor of 0 would stop the rider with a division by zero or an empty random
    // range; 1 keeps the ride going and the debug line names the key.
    bool zero = k.read == TuningRead::Int ? *static_cast<int*>(slot) == 0
                                          : *static_cast<float*>(slot) == 0.0f;
    if (!zero) continue;
    // Only Int is handled as an int here, so a FloatTruncated row must not be marked as a divisor:
    // its int would be tested and replaced as a float.
    if (k.read == TuningRead::Int) *static_cast<int*>(slot) = 1;
    else *static_cast<float*>(slot) = 1.0f;
    // The callback is optional, and runs after the 1 is in place.
    if (onZero) onZero(k.key);
  }
}
