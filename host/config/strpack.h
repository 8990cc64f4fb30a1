// `STRPACK`: the line store of one value file, and the key lookup over it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace host {

constexpr int kValueLines = 500;   // lines a value file may hold; later ones are ignored
constexpr int kValueChars = 99;    // a value's text is cut to this many characters

class STRPACK {
 public:
  // Loads `name` through fileio (disk, then banks; a missing file ends the run) and
  // replaces every line held.
  void LoadInto(const char* name);
  // Replaces every line held with the lines of `bytes`: up to a line feed, carriage
  // returns dropped, an empty line is a line too.
  void LoadFromBytes(const uint8_t* bytes, size_t size);
  // The line at `index`; empty text outside 0..Count()-1.
  const std::string& Get(int index) const;
  int Count() const { return static_cast<int>(lines_.size()); }

 private:
  std::vector<std::string> lines_;
};

// The value of `key`: from the first line not starting with '/' whose first characters
// equal the key ignoring case, the text after the key and one more character, up to the
// first ';' or the end of the line, cut to 99 characters. Empty when no line matches.
std::string lookupValue(const STRPACK& pack, const std::string& key);

// The host's one value file: whatever was loaded last, by anyone.
extern STRPACK GAMEVALUES;

}  // namespace host
