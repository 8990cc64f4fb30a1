// The general-purpose services of the table: arithmetic, text, memory, random numbers.
#pragma once

#include <cstdint>

#include "host/api/calls.h"

namespace host {

constexpr int kRandomRows = 10;
extern uint32_t RandomTable[256];  // from RNDNUM.DAT
extern int32_t RandomRow[kRandomRows];  // each row's position, 0..255

// Seeds the host's own pseudo-random generator (the 15-bit linear congruential form).
void seedRandom(uint32_t seed);
int hostRand();

int vRandom(int n);
int vRandom2(int row, int n);
void vRandomize(int row, int position);
double vFloor(float f);
int vF2I(float f);
int vMAX(int a, int b);
int vMIN(int a, int b);
int vabs(int i);
float vabsf(float f);
double vSin(double x);
double vCos(double x);
double vATan2(double y, double x);
double vSqrt(double x);
double vACos(double x);
double vFMod(double a, double b);
double vAngleDif(float a, float b);
void vMove(void* to, const void* from, int bytes);
char* vStrc(int i);
int vStrl(const char* s);
char* vSprintf(const char* format, ...) VORLIX_PRINTF(1, 2);
double vatof(const char* s);
int vatoi(const char* s);
double vA2F(const char* s);
int vA2I(const char* s);
char* vI2A(int i);
double vI2F(int i);
char* vF2A(double d);
uint8_t vCompareStr(const char* a, const char* b);
void* vGetMem(int size);
void vFreeMem(void* p);

}  // namespace host
