// A front end started afresh for each test, in a scratch working directory, against the
// tests' engine: fonts 6 (text), 4 (shadow), 5 (title) and 7 (symbols), as the game passes.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "menuhost/api/menuhost.h"
#include "menuhost/module_state.h"
#include "tests/menuhost/fake_engine.h"
#include "tests/platform/scratch.h"

namespace fetest {

constexpr int kText = 6, kShadow = 4, kTitle = 5, kSymbols = 7;

// The line counts of the fifteen sections of "text.val".
constexpr int kSectionLines[15] = {6, 4, 11, 10, 8, 3, 4, 6, 6, 4, 5, 5, 16, 17, 25};

// A "text.val" with CR LF lines whose line i of section s (both from 1 and 0) reads "s.i",
// unless `texts` gives it another text.
inline std::string languageFile(const std::map<std::pair<int, int>, std::string>& texts = {}) {
  std::string file;
  for (int s = 1; s <= 15; ++s) {
    file += "[section " + std::to_string(s) + "]\r\n";
    for (int i = 0; i < kSectionLines[s - 1]; ++i) {
      auto it = texts.find({s, i});
      file += (it != texts.end() ? it->second : std::to_string(s) + "." + std::to_string(i)) +
              "\r\n";
    }
  }
  return file;
}

class FrontEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::install();
    menuhost::state() = menuhost::ModuleState{};
    oldDir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    Menuhost_Init(640, 480, kText, kShadow, kTitle, kSymbols);
  }
  void TearDown() override { std::filesystem::current_path(oldDir_); }

  // Puts a data file where the engine's file callback finds it.
  void provide(const std::string& name, const std::string& bytes) {
    dir.write("data/" + name, bytes);
    std::string lower = name;
    for (char& c : lower) c = char(std::tolower(c));
    fake::engine().files[lower] = dir.file("data/" + name);
  }
  // Starts the front end again with a language file.
  void startWithText(const std::string& file = languageFile()) {
    provide("text.val", file);
    Menuhost_Init(640, 480, kText, kShadow, kTitle, kSymbols);
  }

  // One frame's controls: the given controls of `player` held, everything else up.
  static void hold(std::initializer_list<int> controls, int player = 0) {
    int v[12] = {};
    for (int c : controls) v[player * 6 + c] = 1;
    SQ_SetInputs(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
  }
  // A push of one control: one frame held, one frame released, each followed by `main`.
  static void tap(int control, void (*main)(), int player = 0) {
    hold({control}, player);
    main();
    hold({});
    main();
  }
  // The texts drawn this far in the text font, the shadows left out.
  static std::vector<fake::TextItem> rows() { return fake::engine().inFont(kText); }

  test::ScratchDir dir;

 private:
  std::filesystem::path oldDir_;
};

}  // namespace fetest
