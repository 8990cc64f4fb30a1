// The front-end bench: both libraries loaded by name as the game controller loads them,
// the real engine headless behind them, and a file callback that finds the game's data in
// the bench's own fixture folder. Fonts 4 to 7 are made by the bench: every character of
// 32 to 126 is 10 layout units wide at scale 1. One bench serves a whole test program,
// since a library's static state lives as long as the process.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/frame_record.h"
#include "menuhost/api/menuhost.h"
#include "tallyreel/api/tallyreel.h"

namespace bench {

constexpr int kText = 6, kShadow = 4, kTitle = 5, kSymbols = 7;

// The front-end library's exports the game binds, in the order it binds them, and the
// two options exports and the catch-wave query it does not bind.
extern const std::vector<std::string> kMenuhostNames;
extern const std::vector<std::string> kTallyreelNames;

struct Bench {
  std::string folder;  // the working directory: the libraries' names and data/
  void* menuhost = nullptr;
  void* tallyreel = nullptr;

  // A data file the file callback finds ("text.val", "save.val", ...).
  void provide(const std::string& name, const std::string& bytes) const;
  void remove(const std::string& name) const;
  // An export of a library by name; null when it does not export it.
  void* symbol(void* library, const std::string& name) const;
  template <class F>
  F* fn(void* library, const char* name) const {
    return reinterpret_cast<F*>(symbol(library, name));
  }
  // Starts a draw pass and ends it; answers what the null renderer drew.
  void beginFrame() const;
  const VxFrameRecord& endFrame() const;
};

// Loads everything once for the test program; later calls answer the same bench.
Bench& start();

// The texts of a frame record in one font, in draw order.
std::vector<const VxRecordItem*> textsInFont(const VxFrameRecord& record, int font);

}  // namespace bench
