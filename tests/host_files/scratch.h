// A fresh scratch folder per test, removed afterwards, with small file helpers.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/bankwriter/bankformat.h"

// Gives each test its own folder under the test temp directory and removes it afterwards, with
// helpers that write and read whole files there by name. SetUp makes the folder and remembers the
// working directory; a test may then switch into the folder with enter, and TearDown switches back
// before deleting. The helpers build their names from dir_, so they need SetUp to have run.
class ScratchDir : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X in place, so the pattern must be a writable string; afterwards it
    // holds the real name.
    std::string pattern = testing::TempDir() + "vorlix_files_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    previous_ = std::filesystem::current_path();
  }
  void TearDown() override {
    // Going back first keeps the next test from starting in a deleted folder. With an error_code,
    // a failed removal does not throw out of TearDown.
    std::filesystem::current_path(previous_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // Makes the scratch folder the working directory, as the game's folder is.
  void enter() { std::filesystem::current_path(dir_); }

  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  void writeBytes(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(path(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  void writeText(const std::string& name, const std::string& text) const {
    writeBytes(name, std::vector<uint8_t>(text.begin(), text.end()));
  }
  void writeBank(const std::string& name, const std::vector<bankwriter::Member>& members) const {
    std::string error;
    const std::vector<uint8_t> bank = bankwriter::buildBank(members, error);
    ASSERT_EQ(error, "");
    writeBytes(name, bank);
  }
  std::string readText(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::string dir_;
  std::filesystem::path previous_;
};

inline std::vector<uint8_t> bytesOf(const std::string& s) {
  return std::vector<uint8_t>(s.begin(), s.end());
}
