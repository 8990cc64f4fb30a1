// Builds a file bank in memory: the directory of 44-byte records, an all-zero end record,
// then every member's byte-pair packed data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bankwriter {

struct Member {
  std::string name;  // stored as given; the game compares names ignoring case
  std::vector<uint8_t> bytes;
};

// A name fits a record when it is 1 to 31 bytes long and holds no NUL.
bool isStorableName(const std::string& name);

// The bank's bytes; empty with a reason in `error` when a name does not fit, two names
// differ only in case, or the bank would pass the 2 GB its 32-bit offsets reach.
std::vector<uint8_t> buildBank(const std::vector<Member>& members, std::string& error);

}  // namespace bankwriter
