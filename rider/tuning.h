// The rider's tuning block: defaults, and the 38 keys that message 10 reads from the value
// file open in the host's store. Keyless values cannot be changed by the file.
#pragma once

#include <cstddef>
#include <cstdint>

struct RiderTuning {
  float StartLeft;            // "WAVE_STARTPOINT_LEFT =": WavePos on a 0x27 wave
  float StartRight;           // "WAVE_STARTPOINT_RIGHT =": WavePos on a 0x25 wave
  float CurtainTime;          // wave time of the curtain
  float MaxDudeZ;             // "MAX_DUDEZ =": deepest FaceZ
  float InsideCurlTop;        // stored
  float WaveDumpTime;         // stored
  float NewZD1;               // "__newzd1 =": face divisor with button 0
  float NewZD2;               // "__newzd2 =": face divisor without button 0
  float ZDDelta;              // "__zddelta =": steering step limit
  float MaxDudeZDamp;         // "MAX_DUDEZ_damp =": pull-back divisor
  float StartPos;             // stored
  float Gravity;              // "__GRAVITY =": added to VertSpeed per air frame
  float ZSlideFactorMul;      // stored
  float TriggerSplashTime;    // "__TRIGGERSPLASHTIME =": landing splash frames
  int BoardCrashHeight;       // "__BOARD_CRASH_HEIGHT =": board bounce range
  float ZipMax;               // stored
  float QwertMax;             // stored
  float ZSlideFactorYBounce;  // stored
  float ZSlideFactorMinCap;   // stored
  float ZSlideFactorMaxCap;   // stored
  int DrawZInAirSpeed;        // stored (read as a float, truncated)
  float PlayerEndWaveTime;    // "__PLAYER_END_WAVETIME =": end of along-wave travel
  float PlayerDecSpeed;       // stored (doubled)
  float PlayerStartWaveTime;  // "__PLAYER_START_WAVETIME =": start of along-wave travel
  float PlayerIncSpeed;       // stored
  int MaxBackwardsTime;       // stored
  int LandDragTime;           // stored
  float XAddDiv;              // "__XADD_DIV =": along-wave divisor
  float LRSDiv;               // stored
  float LRSMin;               // stored
  float LRSMax;               // stored
  int MaxCrashTime;           // "__MAX_CRASH_TIME =": length of a wipe-out
  float WipeoutXDir;          // tumble step along x
  float WipeoutZDir;          // tumble step along z
  float WipeoutYDir;          // rider sinking step
  float BoardWODir;           // board gravity in a wipe-out
  float YBounceMul;           // launch speed factor
  float YBounceMinCap;        // least launch speed
  float YBounceMaxCap;        // greatest launch speed
  float MaxEnergy;            // greatest Energy
  float DropTime;             // wave time after which any downward move accelerates
  float RollTime;             // wave time dividing el rollo from barrel roll
};

// How a key's value is read and stored.
enum class TuningRead : uint8_t {
  Float,          // vGetFloatValue
  Int,            // vGetIntValue
  IntAsFloat,     // vGetIntValue, stored as a float
  FloatTruncated, // vGetFloatValue, stored truncated to an int
  FloatDoubled,   // vGetFloatValue, stored doubled
};

struct TuningKey {
  const char* key;
  size_t offset;
  TuningRead read;
  bool divisor;  // divided by or handed to vRandom: a 0 in the file is taken as 1
};

inline constexpr int kTuningKeys = 38;
extern const TuningKey kTuningTable[kTuningKeys];

// Every value at its default.
RiderTuning defaultTuning();

// What message 10 reads. `readInt` and `readFloat` are the host's value-file services; a
// divisor that reads 0 is stored as 1 and reported through `onZero(key)`.
void readTuning(RiderTuning& t, int (*readInt)(const char*), double (*readFloat)(const char*),
                void (*onZero)(const char* key));
