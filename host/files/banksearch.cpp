// The bank search of every file lookup that misses the disk (see banksearch.h).
#include "host/files/banksearch.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "host/debuglog.h"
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

// A bank's directory as it was read, kept while the file stays the same (size and time).
struct OpenBank {
  uintmax_t size = 0;
  std::filesystem::file_time_type written;
  std::optional<BankDirectory> directory;  // nothing: the bank was refused
};

// The directory of the bank at `path`, read and checked the first time it is asked for (and
// again only when the file changes); nullptr for a bank that cannot be read or is not sound.
const BankDirectory* openBank(const std::string& path) {
  static std::map<std::string, OpenBank> banks;
  std::error_code ec;
  const std::string key = std::filesystem::absolute(path, ec).lexically_normal().string();
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return nullptr;
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(path, ec);
  if (ec) return nullptr;
  auto known = banks.find(key);
  if (known != banks.end() && known->second.size == size && known->second.written == written)
    return known->second.directory ? &*known->second.directory : nullptr;
  OpenBank& bank = banks[key];
  bank.size = size;
  bank.written = written;
  BankFile file(path);
  std::string why = "it cannot be read";
  bank.directory = file.isOpen() ? BankDirectory::read(file, &why) : std::nullopt;
  if (!bank.directory) vDOUT("*Bank %s refused: %s", path.c_str(), why.c_str());
  return bank.directory ? &*bank.directory : nullptr;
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
    const BankDirectory* directory = openBank(path);
    if (!directory || !directory->find(name)) continue;
    BankFile bank(path);
    if (!bank.isOpen()) continue;
    std::optional<BankMember> member = directory->extract(bank, name);
    if (member) return std::move(member->bytes);
    vDOUT("*Bank %s: member %s refused: it does not decode to its size", path.c_str(),
          name.c_str());
  }
  return std::nullopt;
}

}  // namespace host
