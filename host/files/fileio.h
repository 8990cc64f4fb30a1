// `fileio`: one whole file in memory, found on disk (working directory, names matched
// without regard to case) or else in the file banks, read with clamped little-endian reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

// A line holds at most this many characters; the rest of a longer line is skipped.
constexpr int kLineChars = 254;

// True for a regular file (a folder of that name is no file).
bool isDiskFile(const std::string& path);

// The most bytes a file of a text kind (animation scripts, value files, lists, settings,
// arcade lists, levels' text files) may hold: the game's are a few kilobytes, so a larger one
// is no data of the game and is refused before it is read.
constexpr uintmax_t kMaxTextFileSize = 4u << 20;
// True when `size` bytes are within the bound of `name`'s kind (other kinds have none here);
// otherwise a debug line "*<name> refused: <size> bytes, more than a text file of the game
// holds" and false.
bool withinSizeBound(const std::string& name, uintmax_t size);

// The bytes of `name`: from disk when a file of that name is there, else from the first
// bank that holds it. Nothing when neither has it, or when it passes its kind's size bound.
std::optional<std::vector<uint8_t>> loadGameFile(const std::string& name);

class fileio {
 public:
  // Opens `name` at once; an empty name gives 16 spare bytes (nothing real is open).
  explicit fileio(const char* name);
  ~fileio();
  fileio(const fileio&) = delete;
  fileio& operator=(const fileio&) = delete;

  // Closes what is open, then loads `name`; a name found nowhere ends the run (cause 2).
  void open(const char* name);
  // Like open, but answers false instead of ending the run.
  bool tryOpen(const char* name);
  // Takes `bytes` as the open file.
  void openBytes(std::vector<uint8_t> bytes);
  void close();

  void reset(int n);
  long size() const { return size_; }
  long pos() const { return pos_; }
  long togo() const { return size_ - pos_; }
  unsigned char eof() const { return pos_ >= size_ ? 1 : 0; }

  unsigned char getbyte();
  unsigned short getword();
  long getlong();
  void get(void* dst, int n);
  void write(const void* src, int n);
  // Writes every byte to `path`, through a fresh file renamed into place; false when that
  // fails.
  bool writetofile(const char* path) const;
  // The next text line without its line end; CR and NUL bytes are dropped. The result
  // stays valid until the next call.
  char* readline();

  const uint8_t* data() const { return data_.data(); }

 private:
  std::vector<uint8_t> data_;
  int32_t pos_ = 0;
  int32_t size_ = 0;
  char line_[kLineChars + 1] = {};
};

// Records the name and leaves through the crash exit with cause 2, after the debug line
// "File [%s] can not be loaded.".
[[noreturn]] void fileNotFound(const char* name);

}  // namespace host
