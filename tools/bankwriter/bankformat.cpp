// Builds a file bank in memory (see bankformat.h).
#include "tools/bankwriter/bankformat.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "tools/bankwriter/bytepair_encode.h"

namespace bankwriter {

namespace {

// Turns named byte blocks into one contiguous bank image. buildBank checks every name before it
// packs anything, reserves a zeroed directory, then for each member fills one record and appends
// the packed bytes, so records and data keep the input order. Failure returns no bytes and sets
// the error text.
constexpr size_t kRecordSize = 44;
constexpr size_t kNameSize = 32;
constexpr uint64_t kMaxOffset = 0x7FFFFFFF;

void putLittleEndian32(uint8_t* at, uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}

std::string upper(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

}  // namespace

bool isStorableName(const std::string& name) {
  return !name.empty() && name.size() < kNameSize && name.find('\0') == std::string::npos;
}

std::vector<uint8_t> buildBank(const std::vector<Member>& members, std::string& error) {
  std::set<std::string> seen;
  for (const Member& m : members) {
    if (!isStorableName(m.name)) {
      error = "member name must be 1 to 31 bytes: \"" + m.name + "\"";
      return {};
    }
    if (!seen.insert(upper(m.name)).second) {
      error = "two members named \"" + m.name + "\" (names ignore case)";
      return {};
    }
  }
  // The extra record stays zero as the end mark. With two members the directory is 3 * 44 = 132
  // bytes, so the first member's data starts at offset 132.
  const size_t directorySize = (members.size() + 1) * kRecordSize;
  std::vector<uint8_t> bank(directorySize, 0);
  for (size_t i = 0; i < members.size(); ++i) {
    const Member& m = members[i];
    const std::vector<uint8_t> packed = encodeBytePairs(m.bytes.data(), m.bytes.size());
    if (bank.size() + packed.size() > kMaxOffset || m.bytes.size() > UINT32_MAX) {
      error = "bank too large at member \"" + m.name + "\"";
      return {};
    }
    // Taken afresh for each member, because the insert below may move the vector's storage. Until
    // that insert, bank.size() is this member's data offset.
    uint8_t* record = bank.data() + i * kRecordSize;
    std::memcpy(record, m.name.data(), m.name.size());
    putLittleEndian32(record + 32, static_cast<uint32_t>(bank.size()));
    putLittleEndian32(record + 36, static_cast<uint32_t>(packed.size()));
    putLittleEndian32(record + 40, static_cast<uint32_t>(m.bytes.size()));
    bank.insert(bank.end(), packed.begin(), packed.end());
  }
  return bank;
}

}  // namespace bankwriter
