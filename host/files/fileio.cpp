// `fileio`: one whole file in memory (see fileio.h).
#include "host/files/fileio.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "host/crashexit.h"
#include "host/debuglog.h"
#include "host/files/banksearch.h"
#include "host/files/names.h"
#include "platform/plat/files.h"

namespace host {

namespace {
// A file's size must fit the signed 32-bit fields; anything larger is not loaded.
constexpr size_t kMaxFileSize = 0x7FFFFFFF;
}  // namespace

// Matches the lower-cased end of the name, so "A.CFG" counts as text; loadGameFile calls this
// before reading from disk, but after unpacking a bank member.
bool withinSizeBound(const std::string& name, uintmax_t size) {
  static const char* const kTextKinds[] = {".bad", ".val", ".lst", ".cfg", ".ini",
                                           ".arcade", ".lev", ".sol", ".txt"};
  const std::string lower = lowerCopy(name);
  bool text = false;
  for (const char* kind : kTextKinds) {
    const size_t n = std::strlen(kind);
    // The name must be longer than the ending: a bare ".cfg" is not a text kind.
    text = text || (lower.size() > n && lower.compare(lower.size() - n, n, kind) == 0);
  }
  if (!text || size <= kMaxTextFileSize) return true;
  vDOUT("*%s refused: %ju bytes, more than a text file of the game holds", name.c_str(), size);
  return false;
}

bool isDiskFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::vector<uint8_t>> loadGameFile(const std::string& name) {
  if (std::optional<std::string> path = plat::resolveCI(name)) {
    if (isDiskFile(*path)) {
      std::error_code ec;
      const uintmax_t size = std::filesystem::file_size(*path, ec);
      // An oversized disk file ends the lookup here and no bank is asked; when the size query
      // itself fails, the read below decides.
      if (!ec && !withinSizeBound(name, size)) return std::nullopt;
      if (std::optional<std::vector<uint8_t>> bytes = plat::readFile(*path)) return bytes;
    }
    // There by name but not readable (no permission, a folder): as when it cannot be opened
    // at all, a bank's copy stands in, and the log says which file was passed over.
    vDOUT("*Couldn't read DOS file: %s", name.c_str());
  }
  std::optional<std::vector<uint8_t>> member = extract_file(name);
  if (member && !withinSizeBound(name, member->size())) return std::nullopt;
  return member;
}

fileio::fileio(const char* name) { open(name); }

fileio::~fileio() { close(); }

void fileio::open(const char* name) {
  // A null name counts as opened in tryOpen, so the failure path below has a real string to
  // report.
  if (tryOpen(name)) return;
  // Found on disk but unreadable, and in no bank either.
  if (plat::resolveCI(name)) {
    vDOUT("*Couldn't open DOS file: %s", name);
    crashExit(CAUSE_NOT_FOUND, name);
  }
  fileNotFound(name);
}

bool fileio::tryOpen(const char* name) {
  // Closing first means a failed lookup leaves nothing open rather than the previous file.
  close();
  if (name == nullptr || *name == '\0') {
    openBytes(std::vector<uint8_t>(16, 0));
    return true;
  }
  std::optional<std::vector<uint8_t>> bytes = loadGameFile(name);
  // Refused here because openBytes would hold the size to the limit and hide the tail.
  if (!bytes || bytes->size() > kMaxFileSize) return false;
  openBytes(std::move(*bytes));
  return true;
}

void fileio::openBytes(std::vector<uint8_t> bytes) {
  close();
  data_ = std::move(bytes);
  // The minimum is taken before the cast, since a larger count could turn negative as an int32_t.
  size_ = static_cast<int32_t>(std::min(data_.size(), kMaxFileSize));
  pos_ = 0;
}

void fileio::close() {
  if (size_ > 0) {
    size_ = 0;
    pos_ = 0;
    data_.clear();
    // clear() alone keeps the capacity; this asks for the memory back.
    data_.shrink_to_fit();
  }
}

// With 10 bytes open, -3 goes to 0 and 99 to 10, the end.
void fileio::reset(int n) { pos_ = std::clamp<int32_t>(n, 0, size_); }

unsigned char fileio::getbyte() {
  // A read at the end gives 0 without moving, just like a stored zero byte; eof() tells them
  // apart.
  if (pos_ >= size_) return 0;
  return data_[pos_++];
}

unsigned short fileio::getword() {
  if (togo() <= 0) return 0;
  // A lone last byte is returned as the low half. With two, 0x34 0x12 gives 0x1234.
  if (togo() == 1) return data_[pos_++];
  const unsigned short w = static_cast<unsigned short>(data_[pos_] | data_[pos_ + 1] << 8);
  pos_ += 2;
  return w;
}

long fileio::getlong() {
  // Unlike getword, a partial value is dropped: the position jumps to the end and 0 comes back.
  if (togo() < 4) {
    pos_ = std::max(pos_, size_);
    return 0;
  }
  const uint32_t v = uint32_t{data_[pos_]} | uint32_t{data_[pos_ + 1]} << 8 |
                     uint32_t{data_[pos_ + 2]} << 16 | uint32_t{data_[pos_ + 3]} << 24;
  pos_ += 4;
  // Going through int32_t keeps the sign where long has 64 bits: four 0xFF bytes give -1.
  return static_cast<int32_t>(v);
}

void fileio::get(void* dst, int n) {
  // Asking for 8 with 3 left copies 3 and leaves the rest of dst untouched; a negative n copies
  // nothing.
  const long count = std::clamp<long>(n, 0, std::max(togo(), 0L));
  if (count > 0) std::memcpy(dst, data_.data() + pos_, static_cast<size_t>(count));
  pos_ += static_cast<int32_t>(count);
}

void fileio::write(const void* src, int n) {
  if (n <= 0 || pos_ < 0) return;
  // Summed in 64 bits so it cannot wrap; a write passing the limit is dropped whole. At position 8
  // of 10 bytes, writing 5 grows the file to 13.
  const int64_t end = int64_t{pos_} + n;
  if (end > static_cast<int64_t>(kMaxFileSize)) return;
  if (end > size_) {
    data_.resize(static_cast<size_t>(end));
    size_ = static_cast<int32_t>(end);
  }
  std::memcpy(data_.data() + pos_, src, static_cast<size_t>(n));
  pos_ = static_cast<int32_t>(end);
}

bool fileio::writetofile(const char* path) const {
  // Saves from the first byte, wherever the read position stands.
  return plat::writeFileAtomic(path, data_.data(), static_cast<size_t>(std::max(size_, 0)));
}

char* fileio::readline() {
  size_t length = 0;
  while (!eof()) {
    const unsigned char c = getbyte();
    if (c == '\n') break;
    if (c == '\r' || c == 0) continue;
    // Characters past the limit are still consumed, so the next call starts on a new line, and
    // line_ keeps room for the terminator.
    if (length < kLineChars) line_[length++] = static_cast<char>(c);
  }
  line_[length] = '\0';
  return line_;
}

}  // namespace host
