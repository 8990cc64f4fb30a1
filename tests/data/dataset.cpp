// The installed data set, looked up as the game looks files up.
#include "tests/data/dataset.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/plat/files.h"

namespace datatest {
namespace fs = std::filesystem;

namespace {

// Serves file contents by name from a search order that the constructor fixes once: the game
// folder, then the banks. Bank members are matched against lower-case name lists and unpacked by
// running the external bank tool into a scratch folder, which the DataSet owns and deletes at its
// end. Reads are const but write to that folder, so they are meant to run one at a time. A file
// that cannot be found or unpacked comes back as nullopt, leaving the caller to decide whether
// that is a failure. The free functions read the plain tables and expand the name patterns the
// tests walk.
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::optional<std::string> slurp(const std::string& path) {
  // Binary mode keeps CR LF as stored; the line-end checks depend on it.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  // An empty file inserts nothing and sets the stream's fail bit, but str() still gives an empty
  // string, so empty and absent files stay distinct.
  bytes << in.rdbuf();
  return bytes.str();
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Files of `dir` whose lower-case name ends in `extension`, sorted.
std::vector<std::string> filesEndingIn(const std::string& dir, const std::string& extension) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.is_regular_file() && endsWith(lower(entry.path().filename().string()), extension))
      found.push_back(entry.path().string());
  }
  // Directory iteration has no fixed order, and the sort makes the bank order repeatable. Whole
  // paths are compared with case, so upper-case names come before lower-case ones.
  std::sort(found.begin(), found.end());
  return found;
}

std::string shellQuote(const std::string& s) {
  std::string quoted = "'";
  // Inside single quotes the shell has no escape, so a quote closes the string, adds an escaped
  // quote and opens it again: it's becomes 'it'\''s'.
  for (char c : s) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Member names of a bank, from the first column of "bankwriter list".
std::vector<std::string> listMembers(const std::string& bankwriter, const std::string& bank,
                                     const std::string& scratch) {
  std::vector<std::string> members;
  const std::string listing = scratch + "/listing.txt";
  std::string command = shellQuote(bankwriter) + " list " + shellQuote(bank) + " > " +
                        shellQuote(listing);
  // A bank that cannot be listed gets no members, so read() passes over it.
  if (std::system(command.c_str()) != 0) return members;
  std::istringstream lines(slurp(listing).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string name;
    if (words >> name) members.push_back(lower(name));
  }
  fs::remove(listing);
  return members;
}

}  // namespace

DataSet::DataSet(std::string gameDir, std::string bankwriter)
    : gameDir_(std::move(gameDir)), bankwriter_(std::move(bankwriter)) {
  // Without the tool or the folder there are no banks, and scratch_ stays empty. readDisk() does
  // not depend on either check.
  if (bankwriter_.empty() || !fs::is_directory(gameDir_)) return;
  std::vector<std::string> order;
  // Counts down so that a higher patch number is searched first and hides the same member in lower
  // ones.
  for (int n = 10; n >= 1; --n) {
    char extension[8];
    std::snprintf(extension, sizeof extension, ".p%02d", n);
    auto patches = filesEndingIn(gameDir_, extension);
    // One patch bank per number is used, the first in sorted order; of the .bnk files below, all
    // are.
    if (!patches.empty()) order.push_back(patches.front());
  }
  for (const auto& bank : filesEndingIn(gameDir_, ".bnk")) order.push_back(bank);
  if (order.empty()) return;
  // The random suffix keeps test processes that run side by side out of each other's folder.
  scratch_ = (fs::temp_directory_path() /
              ("vorlix_data_test_" + std::to_string(std::random_device{}())))
                 .string();
  // The folder must exist before the next line, since listMembers sends the tool's output to a
  // file in it.
  fs::create_directories(scratch_);
  for (const auto& path : order) banks_.push_back({path, listMembers(bankwriter_, path, scratch_)});
}

DataSet::~DataSet() {
  std::error_code ignored;
  // The error_code form does not throw on a file system error, which must not leave a destructor.
  // The test for an empty path covers a set without banks.
  if (!scratch_.empty()) fs::remove_all(scratch_, ignored);
}

std::optional<std::string> DataSet::readDisk(const std::string& name) const {
  auto path = plat::resolveCI(name, gameDir_);
  if (!path || !fs::is_regular_file(*path)) return std::nullopt;
  return slurp(*path);
}

std::optional<std::string> DataSet::read(const std::string& name) const {
  if (auto bytes = readDisk(name)) return bytes;
  for (const Bank& bank : banks_) {
    // The first bank that lists the name decides: if its extraction fails, the answer is nullopt
    // and later banks are not tried.
    if (std::find(bank.members.begin(), bank.members.end(), lower(name)) != bank.members.end())
      return extract(bank, name);
  }
  return std::nullopt;
}

std::optional<std::string> DataSet::extract(const Bank& bank, const std::string& member) const {
  std::string command = shellQuote(bankwriter_) + " extract " + shellQuote(bank.path) + " " +
                        shellQuote(scratch_) + " " + shellQuote(member) + " >/dev/null";
  if (std::system(command.c_str()) != 0) return std::nullopt;
  // The unpacked file is looked up without regard to case, because member is spelled as the caller
  // asked for it.
  auto path = plat::resolveCI(member, scratch_);
  if (!path) return std::nullopt;
  auto bytes = slurp(*path);
  // Removed at once, so a later extraction cannot pick up these bytes.
  fs::remove(*path);
  return bytes;
}

std::vector<std::string> expandPattern(const std::string& pattern, const std::string& range) {
  if (range == "-") return {pattern};
  // These defaults make a range that does not parse give an empty list.
  int first = 0, last = -1;
  std::sscanf(range.c_str(), "%d-%d", &first, &last);
  std::vector<std::string> names;
  for (int n = first; n <= last; ++n) {
    char name[128];
    // The pattern is itself the format, so it must hold exactly one integer conversion. "j%d.val"
    // over "1-3" gives j1.val, j2.val and j3.val; names are cut at 127 characters.
    std::snprintf(name, sizeof name, pattern.c_str(), n);
    names.push_back(name);
  }
  return names;
}

std::vector<std::vector<std::string>> readTable(const std::string& path) {
  std::vector<std::vector<std::string>> rows;
  auto bytes = slurp(path);
  if (!bytes) return rows;
  for (const auto& line : splitLines(*bytes)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::size_t start = 0;
    // Empty cells are kept, so columns stay in place: "a", two tabs and "b" give three cells. The
    // text after the last tab is added below the loop.
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
      cells.push_back(line.substr(start, tab - start));
    cells.push_back(line.substr(start));
    rows.push_back(cells);
  }
  return rows;
}

std::vector<std::string> splitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // "a\nb" and "a\nb\n" both give two lines, while "a\n\n" gives "a" and an empty one. Carriage
  // returns stay on their lines.
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

const DataSet& installedData() {
  // Built on the first call and kept until the program exits, so the banks are listed once per
  // run. An unset variable becomes an empty folder name, which leaves the set without banks.
  static const DataSet data(std::getenv("VORLIX_GAME_DIR") ? std::getenv("VORLIX_GAME_DIR") : "",
                            VORLIX_BANKWRITER);
  return data;
}

std::string dataSourceDir() { return VORLIX_DATA_SOURCE_DIR; }

}  // namespace datatest
