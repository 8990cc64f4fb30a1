// The bank search of every file lookup that misses the disk: the patch banks "*.p10" down
// to "*.p01" (the first file of each), then every "*.bnk", in sorted order.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

// The banks in the order they are searched, as paths below `base`.
std::vector<std::string> bankSearchOrder(const std::string& base = ".");

// The member `name` from the first bank that holds it; nothing when none does (or when
// every bank that names it holds a broken copy). Each bank's directory is read and checked
// the first time the bank is searched and kept in memory; a bank whose directory is not
// sound is refused with a debug line ("*Bank <path> refused: <why>") and never searched.
// The folder's search order is kept while the folder stays unchanged and each bank's
// directory while the bank does, so a bank added, removed or rewritten during a run
// counts from the next lookup on.
std::optional<std::vector<uint8_t>> extract_file(const std::string& name,
                                                 const std::string& base = ".");

}  // namespace host
