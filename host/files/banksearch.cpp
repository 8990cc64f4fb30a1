// The bank search of every file lookup that misses the disk (see banksearch.h).
#include "host/files/banksearch.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "host/files/bank.h"
#include "host/files/names.h"

namespace host {

namespace {

// Regular files of the folder, sorted, so the result never depends on directory order.
std::vector<std::string> sortedFileNames(const std::string& base) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(base, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool hasExtension(const std::string& name, const std::string& extension) {
  return name.size() > extension.size() &&
         equalIgnoringCase(name.substr(name.size() - extension.size()), extension);
}

}  // namespace

std::vector<std::string> bankSearchOrder(const std::string& base) {
  const std::vector<std::string> names = sortedFileNames(base);
  std::vector<std::string> order;
  for (int k = 10; k >= 1; --k) {
    char extension[8];
    std::snprintf(extension, sizeof extension, ".p%02d", k);
    auto first = std::find_if(names.begin(), names.end(),
                              [&](const std::string& n) { return hasExtension(n, extension); });
    if (first != names.end()) order.push_back(base + "/" + *first);
  }
  for (const std::string& n : names) {
    if (hasExtension(n, ".bnk")) order.push_back(base + "/" + n);
  }
  return order;
}

std::optional<std::vector<uint8_t>> extract_file(const std::string& name,
                                                 const std::string& base) {
  for (const std::string& path : bankSearchOrder(base)) {
    BankFile bank(path);
    if (!bank.isOpen()) continue;
    std::optional<BankMember> member = extractMember(bank, name);
    if (member) return std::move(member->bytes);
  }
  return std::nullopt;
}

}  // namespace host
