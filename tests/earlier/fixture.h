// What every earlier-build test shares: the builds, a fresh harness state and scratch
// folder per test, and a look at a rider's fields.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "earlier/rider/basic_player.h"
#include "tests/earlier/harness.h"

namespace harness {

struct Build {
  const char* name;
  const char* path;
  earlier::Layout layout;
};

inline const Build kLumoravask{"lumoravask", LUMORAVASK_SO, earlier::Layout::Early};
inline const Build kTavrinholm{"tavrinholm", TAVRINHOLM_SO, earlier::Layout::Early};
inline const Build kRidernova{"ridernova", RIDERNOVA_SO, earlier::Layout::Mid};
inline const Build kDude{"dude", DUDE_SO, earlier::Layout::Mid};
inline const Build kCivilian{"civilian", CIVILIAN_SO, earlier::Layout::Mid};

class EarlierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    H = &state;
    state.dir = dir.path();
  }
  void TearDown() override {
    plugins.clear();
    H = nullptr;
  }
  Plugin& load(const Build& b) {
    plugins.push_back(std::make_unique<Plugin>(b.path, b.layout, dir));
    return *plugins.back();
  }
  static earlier::BASIC_PLAYER& rider(void* o) { return *static_cast<earlier::BASIC_PLAYER*>(o); }
  // The rider events (GMSG_EVENT) sent so far, as code and variant.
  std::vector<std::pair<int, int>> events() const {
    std::vector<std::pair<int, int>> out;
    for (const Message& m : state.messages)
      if (m.target == -255 && m.a == 3) out.emplace_back(m.b, m.c);
    return out;
  }
  bool sawEvent(int code) const {
    for (auto [c, v] : events())
      if (c == code) return true;
    return false;
  }

  State state;
  test::ScratchDir dir;
  std::vector<std::unique_ptr<Plugin>> plugins;
};

}  // namespace harness
