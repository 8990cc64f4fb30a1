// The bank search of every file lookup that misses the disk (see banksearch.h).
#include "host/files/banksearch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>

#include "host/debuglog.h"
#include "host/files/bank.h"
#include "host/files/names.h"
#include "platform/plat/files.h"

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
  plat::FileStamp stamp;
  std::optional<BankDirectory> directory;  // nothing: the bank was refused
};

// The directory of the bank at `path`, read and checked the first time it is asked for (and
// again only when the file changes); nullptr for a bank that cannot be read or is not sound.
// Banks are known by their file (device and inode), whatever path reaches them.
const BankDirectory* openBank(const std::string& path) {
  static std::map<std::pair<uint64_t, uint64_t>, OpenBank> banks;
  const std::optional<plat::FileStamp> stamp = plat::fileStamp(path);
  if (!stamp || !stamp->regular) return nullptr;
  const std::pair<uint64_t, uint64_t> key{stamp->device, stamp->inode};
  auto known = banks.find(key);
  if (known != banks.end() && known->second.stamp == *stamp)
    return known->second.directory ? &*known->second.directory : nullptr;
  OpenBank& bank = banks[key];
  bank.stamp = *stamp;
  BankFile file(path);
  std::string why = "it cannot be read";
  bank.directory = file.isOpen() ? BankDirectory::read(file, &why) : std::nullopt;
  if (!bank.directory) vDOUT("*Bank %s refused: %s", path.c_str(), why.c_str());
  return bank.directory ? &*bank.directory : nullptr;
}

int64_t wallClockNs() {
  using namespace std::chrono;
  return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

// A folder's bank order as it was listed, kept while the folder stays the same. Adding,
// removing or renaming a bank changes the folder's time, but a file system stamps times
// only to its own tick: a change in the same tick as the listing would leave the time as
// it was. So a listing is trusted only when the folder was last changed a safe margin
// before it was made: two seconds where the times carry whole seconds only, else 20 ms.
struct Listing {
  plat::FileStamp folder;
  int64_t listedNs = 0;
  std::vector<std::string> order;
};

bool listingHolds(const Listing& listing, const plat::FileStamp& folder) {
  if (!(listing.folder == folder)) return false;
  const int64_t margin = folder.writtenNs % 1000000000 == 0 ? 2000000000 : 20000000;
  return listing.listedNs - folder.writtenNs > margin;
}

const std::vector<std::string>& currentSearchOrder(const std::string& base) {
  static std::map<std::string, Listing> listings;
  const std::optional<plat::FileStamp> folder = plat::fileStamp(base);
  Listing& listing = listings[base];
  if (folder && listingHolds(listing, *folder)) return listing.order;
  listing.folder = folder.value_or(plat::FileStamp{});
  listing.listedNs = wallClockNs();
  listing.order = bankSearchOrder(base);
  return listing.order;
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
  for (const std::string& path : currentSearchOrder(base)) {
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
