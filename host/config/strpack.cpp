// `STRPACK` and the key lookup (see strpack.h).
#include "host/config/strpack.h"

#include "host/files/names.h"

namespace host {

void STRPACK::LoadFromBytes(const uint8_t* bytes, size_t size) {
  lines_.clear();
  std::string line;
  size_t i = 0;
  while (i < size && lines_.size() < static_cast<size_t>(kValueLines)) {
    const char c = static_cast<char>(bytes[i++]);
    if (c == '\n') {
      lines_.push_back(std::move(line));
      line.clear();
    } else if (c != '\r') {
      line.push_back(c);
    }
  }
  // The last line counts even without a line feed.
  if (i >= size && !line.empty() && lines_.size() < static_cast<size_t>(kValueLines)) {
    lines_.push_back(std::move(line));
  }
}

const std::string& STRPACK::Get(int index) const {
  static const std::string empty;
  if (index < 0 || index >= Count()) return empty;
  return lines_[static_cast<size_t>(index)];
}

std::string lookupValue(const STRPACK& pack, const std::string& key) {
  for (int i = 0; i < pack.Count(); ++i) {
    const std::string& line = pack.Get(i);
    if (!line.empty() && line[0] == '/') continue;
    if (line.size() < key.size() || !equalIgnoringCase(line.substr(0, key.size()), key)) {
      continue;
    }
    // The character right after the key is always dropped (normally the blank after '=').
    const size_t start = key.size() + 1;
    if (start >= line.size()) return "";
    const size_t end = line.find(';', start);
    std::string value = line.substr(start, end == std::string::npos ? end : end - start);
    if (value.size() > static_cast<size_t>(kValueChars)) value.resize(kValueChars);
    return value;
  }
  return "";
}

}  // namespace host
