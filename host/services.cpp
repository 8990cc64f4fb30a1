// The general-purpose services: arithmetic, conversions, text into bounded buffers,
// memory and the two random sources.
#include "host/services.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "host/api/globals.h"
#include "host/floor_int.h"
#include "host/hoststate.h"
#include "platform/plat/clock.h"

namespace host {

uint32_t RandomTable[256] = {};
int32_t RandomRow[kRandomRows] = {};

namespace {
uint32_t randState = 1;
char strcBuffer[100];     // vStrc
char sprintfBuffer[256];  // vSprintf
char numberBuffer[256];   // shared by vI2A, vI2F and vF2A
}  // namespace

// The host's own generator, so sequences do not depend on the C library.
void seedRandom(uint32_t seed) { randState = seed; }
// The state steps modulo 2^32 and bits 16 to 30 are the answer, 0 to 32767. From state 1 the next
// state is 2745024, which answers 41.
int hostRand() {
  randState = randState * 214013u + 2531011u;
  return static_cast<int>((randState >> 16) & 0x7FFF);
}

// Unsigned, so the sum of generator, clock and tick never overflows; no answer below 1.
int vRandom(int n) {
  if (n < 1) return 0;
  const uint32_t sum = static_cast<uint32_t>(hostRand()) + plat::millis() +
                       static_cast<uint32_t>(QH.FrameCount);
  return static_cast<int>(sum % static_cast<uint32_t>(n));
}

// Each row walks the one shared table at its own position, so rows do not disturb each other. An
// entry of 37 with n = 10 answers 7; after entry 255 the row starts again at 0.
int vRandom2(int row, int n) {
  if (n < 1 || row < 0 || row >= kRandomRows) return 0;
  int32_t& position = RandomRow[row];
  // RandomRow is writable from outside, so the position is checked before it indexes the table.
  if (position < 0 || position > 255) position = 0;
  const uint32_t v = RandomTable[position];
  position = position >= 255 ? 0 : position + 1;
  return static_cast<int>(v % static_cast<uint32_t>(n));
}

// Setting a row back to the same position makes vRandom2 repeat its sequence while the table is
// unchanged. Out-of-range arguments leave the row as it was.
void vRandomize(int row, int position) {
  if (row < 0 || row >= kRandomRows || position < 0 || position > 255) return;
  RandomRow[row] = position;
}

double vFloor(float f) { return std::floor(f); }
int vF2I(float f) { return floorToInt(f); }
int vMAX(int a, int b) { return a > b ? a : b; }
int vMIN(int a, int b) { return a < b ? a : b; }
int vabs(int i) { return i < 0 ? -i : i; }
float vabsf(float f) { return f < 0.0f ? -f : f; }
double vSin(double x) { return std::sin(x); }
double vCos(double x) { return std::cos(x); }
// An x of zero is taken as 1, so y = 1 with x = 0 answers atan2(1, 1), about 0.785.
double vATan2(double y, double x) { return std::atan2(y, x == 0.0 ? 1.0 : x); }
double vSqrt(double x) { return std::sqrt(x == 0.0 ? 1.0 : x); }
double vACos(double x) { return std::acos(x == 0.0 ? 1.0 : x); }
// A zero divisor is taken as 1, which leaves the fraction: 2.5 answers 0.5.
double vFMod(double a, double b) { return std::fmod(a, b == 0.0 ? 1.0 : b); }
// This equals cos(a - b), with both angles in radians: 1 for equal directions, 0 a quarter turn
// apart, -1 for opposite ones.
double vAngleDif(float a, float b) {
  return std::sin(a) * std::sin(b) + std::cos(a) * std::cos(b);
}

void vMove(void* to, const void* from, int bytes) {
  auto* d = static_cast<unsigned char*>(to);
  const auto* s = static_cast<const unsigned char*>(from);
  for (int i = 0; i < bytes; ++i) d[i] = s[i];  // ascending, as overlapping callers expect
}

char* vStrc(int i) {
  std::snprintf(strcBuffer, sizeof strcBuffer, "%d", i);
  return strcBuffer;
}

int vStrl(const char* s) { return static_cast<int>(std::strlen(s)); }

// Text is cut to 255 characters and lasts until the next call, so an earlier result must not be
// passed as an argument.
char* vSprintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vsnprintf(sprintfBuffer, sizeof sprintfBuffer, format, args);
  va_end(args);
  return sprintfBuffer;
}

double vatof(const char* s) { return std::atof(s); }
int vatoi(const char* s) { return std::atoi(s); }
double vA2F(const char* s) { return std::atof(s); }
int vA2I(const char* s) { return std::atoi(s); }

char* vI2A(int i) {
  std::snprintf(numberBuffer, sizeof numberBuffer, "%d", i);
  return numberBuffer;
}

// The number goes through decimal text, which overwrites the last result of vI2A or vF2A.
double vI2F(int i) { return std::atof(vI2A(i)); }

char* vF2A(double d) {
  std::snprintf(numberBuffer, sizeof numberBuffer, "%f", d);
  return numberBuffer;
}

uint8_t vCompareStr(const char* a, const char* b) { return strcasecmp(a, b) == 0 ? 1 : 0; }

// A negative size is refused first, because the cast would turn it into a huge one.
void* vGetMem(int size) { return size < 0 ? nullptr : std::malloc(static_cast<size_t>(size)); }
void vFreeMem(void* p) { std::free(p); }

}  // namespace host
