// What the data-set tests share: the census of media names, the generated files by name
// (found without regard to case, as the game's lookup finds them) and the engine, headless.
#pragma once

#include <unistd.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/engine_api.h"

namespace dataset {

inline std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

inline std::vector<uint8_t> readBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The census: names by section ("file", "font", "material"); a line "<pattern> a b" stands
// for the pattern formatted with every number from a to b.
inline std::map<std::string, std::vector<std::string>> census() {
  std::map<std::string, std::vector<std::string>> out;
  const std::vector<uint8_t> bytes = readBytes(ASSETS_CENSUS);
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  std::string line, section;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string name;
    if (!(words >> name) || name[0] == '#') continue;
    if (name.front() == '[') {
      section = name.substr(1, name.size() - 2);
      continue;
    }
    int a = 0, b = 0;
    if (words >> a >> b) {
      for (int n = a; n <= b; ++n) {
        char buf[64];
        std::snprintf(buf, sizeof buf, name.c_str(), n);
        out[section].push_back(buf);
      }
    } else {
      out[section].push_back(name);
    }
  }
  return out;
}

// The files the generator wrote, by lower-case name.
inline const std::map<std::string, std::filesystem::path>& stage() {
  static const std::map<std::string, std::filesystem::path> files = [] {
    std::map<std::string, std::filesystem::path> m;
    for (const auto& e : std::filesystem::directory_iterator(ASSETS_STAGE))
      if (e.is_regular_file()) m[lower(e.path().filename().string())] = e.path();
    return m;
  }();
  return files;
}

inline std::filesystem::path staged(const std::string& name) {
  const auto it = stage().find(lower(name));
  return it == stage().end() ? std::filesystem::path() : it->second;
}

inline VxApi& engine() {
  static VxApi api;
  static const bool loaded = api.load();
  if (!loaded) {
    std::fprintf(stderr, "cannot load %s: %s\n", VxApi::libraryPath().c_str(), dlerror());
    std::abort();
  }
  return api;
}

// The host's file callback: the generated file of that name, whatever its case.
inline void fileCallback(char* name, char* result) {
  const std::filesystem::path p = staged(name);
  std::snprintf(result, 260, "%s", p.empty() ? "/nonexistent" : p.c_str());
}

inline std::string errorFile() {
  return (std::filesystem::path(testing::TempDir()) / ("assets_vx_" + std::to_string(getpid()) + ".err")).string();
}

// What the engine has complained of since the error file was last removed.
inline std::string errors() {
  const std::vector<uint8_t> b = readBytes(errorFile());
  return {b.begin(), b.end()};
}

// The engine, headless, reading the generated files.
class EngineOnData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("VORLIX_PLATFORM", "headless", 1);
    setenv("VORLIX_ENGINE_ERRORS", errorFile().c_str(), 1);
    std::remove(errorFile().c_str());
    engine().VX_SetFileCallback(fileCallback);
    static int window;
    ASSERT_EQ(engine().VX_InitGL(&window, 640, 480), 1);
  }
  static VxApi& vx() { return engine(); }
  // A writable copy of `text` for the engine's char* parameters; a deque keeps every copy
  // where it is, so two of them in one call stay valid.
  static char* s(const std::string& text) {
    static std::deque<std::string> keep;
    keep.push_back(text);
    return keep.back().data();
  }
};

}  // namespace dataset
