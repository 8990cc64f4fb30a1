// A named node of a model and its last world position; (0, 0, 0) means it has none.
#pragma once

#include <cstdint>

struct NodeRecord {
  int32_t Node;
  float X, Y, Z;

  bool placed() const { return X != 0.0f || Y != 0.0f || Z != 0.0f; }
};
