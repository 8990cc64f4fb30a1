// The judges' display: a heat score as the three digit materials show it.
#pragma once

struct JudgesDigits {
  int Tens, Units;      // frames "num_%02d"
  const char* Decimal;  // "num_d00", "num_d25", "num_d50" or "num_d75"
};

// The score printed "%2.2f": below 10 the tens show 0. Scores are whole quarter points; any
// other fraction shows the quarter below it. A digit that is not one (a sign) shows 0.
JudgesDigits judgesDigits(float score);
