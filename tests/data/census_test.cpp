// Walks the installed data set: every file the game reads is found as the game looks it up,
// keeps the line ends its reader needs, and every key the readers use is there and parses.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "tests/data/dataset.h"
#include "tests/data/readers.h"

namespace datatest {
namespace {

// Two tab-separated tables drive most of the checks here: files.txt gives name patterns with a
// lookup kind and a line-end rule, keys.txt gives the keys to look up with a type and a value
// rule. Rows are expanded into concrete names, the bytes come from the shared installedData(), and
// the fault helpers return either an empty string or a readable reason, so comparing with ""
// prints the reason itself. The tests pass nothing to each other and can run in any order. Some
// use no table: they walk the game folder, pin the random table by hash, or follow names found in
// the data to the media files.
struct CensusFile {
  std::string name, lookup, lineEnds;
};

std::vector<CensusFile> censusFiles() {
  std::vector<CensusFile> files;
  for (const auto& row : readTable(dataSourceDir() + "/files.txt")) {
    // Columns are name pattern, range, lookup kind and line-end rule. A row of another width is
    // left out here without a report.
    if (row.size() != 4) continue;
    // One row can stand for many files: pattern "j%d.val" with range "1-8" adds eight entries that
    // share the same lookup and line-end rule.
    for (const auto& name : expandPattern(row[0], row[1])) files.push_back({name, row[2], row[3]});
  }
  return files;
}

// Why a file's line ends do not suit its reader, or empty.
std::string lineEndFault(const std::string& bytes, const std::string& rule) {
  if (rule == "bin1024")
    return bytes.size() == 1024 ? "" : "holds " + std::to_string(bytes.size()) + " bytes";
  // Only the very last byte is looked at, so CR LF passes as well. An empty file fails, and the
  // emptiness test must come before back().
  if (rule == "final-lf")
    return !bytes.empty() && bytes.back() == '\n' ? "" : "the last line has no line feed";
  if (rule == "crlf") {
    // The size test comes first because size() - 2 would wrap round for a file of 0 or 1 bytes.
    if (bytes.size() < 2 || bytes.compare(bytes.size() - 2, 2, "\r\n") != 0)
      return "the last line does not end in CR LF";
    // Looks for a line feed with no carriage return before it. "a\nb\r\n" passes the end check
    // above but fails here at index 1. A carriage return on its own is not reported.
    for (std::size_t i = 0; i < bytes.size(); ++i)
      if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
        return "a line ends in a bare line feed";
  }
  // Reached when the rule is met, and also for a rule word not handled above, which accepts any
  // bytes.
  return "";
}

TEST(DataCensus, TablesAreReadable) {
  // readTable gives no rows when it cannot open its file, and the loops of the other tests would
  // then pass without checking anything. These floors turn that into a failure.
  EXPECT_GT(censusFiles().size(), 60u);
  EXPECT_GT(readTable(dataSourceDir() + "/keys.txt").size(), 300u);
}

TEST(DataCensus, EveryFileIsFoundAsTheGameLooksItUp) {
  const DataSet& data = installedData();
  for (const auto& file : censusFiles()) {
    // A "disk" file must lie in the game folder itself; a copy inside a bank does not count for
    // it.
    auto bytes = file.lookup == "disk" ? data.readDisk(file.name) : data.read(file.name);
    EXPECT_TRUE(bytes.has_value()) << file.name << " is not found";
  }
}

TEST(DataCensus, LineEndsSuitEachReader) {
  const DataSet& data = installedData();
  for (const auto& file : censusFiles()) {
    auto bytes = data.read(file.name);
    if (!bytes) continue;  // reported by the lookup test
    EXPECT_EQ(lineEndFault(*bytes, file.lineEnds), "") << file.name;
  }
}

// A request finds the exact name first: two files whose names differ only in case would
// give "GAME.VAL" and "game.val" different contents.
TEST(DataCensus, NoTwoGameFilesDifferOnlyInCase) {
  const char* dir = std::getenv("VORLIX_GAME_DIR");
  ASSERT_NE(dir, nullptr);
  std::map<std::string, std::string> seen;
  // Walks the top level of the folder only. The null check before it has to stop the test, since a
  // path cannot be built from a null pointer.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::string name = entry.path().filename().string(), folded = name;
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // emplace keeps the first spelling when the folded name is already there, so on a clash the
    // message can show both the new name and the earlier one.
    auto [it, fresh] = seen.emplace(folded, name);
    EXPECT_TRUE(fresh) << name << " and " << it->second << " are one name to the game";
  }
}

// Why a value breaks its rule, or empty.
std::string ruleFault(const std::string& value, const std::string& type, const std::string& rule) {
  // For a type other than int or float, number stays 0, so the numeric rules only judge the value
  // when the type is one of those two.
  char* end = nullptr;
  double number = 0;
  if (type == "int" || type == "float") {
    number = std::strtod(value.c_str(), &end);
    while (*end == ' ') ++end;
    // strtod stops at the first character it cannot use, and blanks after the number are skipped:
    // "12 " passes, "12x" does not. An empty value needs its own test because end then already
    // points at the terminator.
    if (value.empty() || *end != '\0') return "\"" + value + "\" is not a number";
    // Whole numbers are parsed as floating point too, so that "3.5" is reported instead of being
    // cut to 3. "3.0" passes.
    if (type == "int" && number != std::floor(number)) return "\"" + value + "\" is not whole";
  }
  // The range rules negate the wanted condition, so a NaN, which strtod accepts as text, fails
  // them as well.
  if (rule == ">0" && !(number > 0)) return "must be above 0";
  if (rule == ">=0" && !(number >= 0)) return "must not be negative";
  if (rule == ">=1" && !(number >= 1)) return "must be at least 1";
  if (rule == "!=0" && number == 0) return "must not be 0";
  if (rule == "=6" && number != 6) return "must be 6";
  if (rule == "0..15" && !(number >= 0 && number <= 15)) return "must lie in 0..15";
  if (rule == "len<=49" && (value.empty() || value.size() > 49))
    return "a screen text of 1 to 49 characters";
  if (rule == "name<=19") {
    if (value.empty() || value.size() > 19) return "a name of 1 to 19 characters";
    if (value.front() == ' ' || value.back() == ' ') return "a name with a blank at an end";
  }
  if (rule == "menukey") {
    static const std::set<int> taken = {13, 27, 0x72, 0x73, 0x74};
    // Only the low 8 bits of the key count: 269 & 0xFF is 13 and clashes with Enter.
    int key = static_cast<int>(number) & 0xFF;
    if (taken.count(key)) return "the menu key clashes with Enter, Esc or F3 to F5";
  }
  return "";
}

TEST(DataCensus, EveryKeyIsPresentAndParses) {
  const DataSet& data = installedData();
  for (const auto& row : readTable(dataSourceDir() + "/keys.txt")) {
    // Columns are pattern, range, reader, type, rule and key. A wrong width stops the whole test,
    // since the cells below are taken by position; row[0] exists even then, as readTable gives
    // each row at least one cell.
    ASSERT_EQ(row.size(), 6u) << "keys.txt row " << row[0];
    const std::string &reader = row[2], &type = row[3], &rule = row[4], &key = row[5];
    for (const auto& file : expandPattern(row[0], row[1])) {
      auto bytes = data.read(file);
      // A missing file or key is recorded and skipped, so one run lists every gap.
      if (!bytes) {
        ADD_FAILURE() << file << " is not found";
        continue;
      }
      auto value = reader == "judges" ? judgeLookup(*bytes, key) : valueLookup(*bytes, key);
      if (!value) {
        ADD_FAILURE() << file << ": \"" << key << "\" is missing";
        continue;
      }
      EXPECT_EQ(ruleFault(*value, type, rule), "") << file << ": \"" << key << "\"";
    }
  }
}

// The game replays the wave wobble and the obstacles from this table, so recorded replays
// only play back true while these exact numbers stay.
TEST(DataCensus, RandomTableIsFrozen) {
  auto bytes = installedData().read("RNDNUM.DAT");
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes->size(), 1024u);
  std::uint64_t hash = 14695981039346656037ull;
  // The loop variable is unsigned so that bytes from 0x80 up are not sign-extended before the XOR.
  // The product wraps modulo 2^64, as FNV-1a requires.
  for (unsigned char c : *bytes) hash = (hash ^ c) * 1099511628211ull;
  EXPECT_EQ(hash, 0xb5c03db9d4b98949ull) << std::hex << "fnv-1a 0x" << hash;
  std::set<std::uint32_t> distinct;
  for (std::size_t i = 0; i < 1024; i += 4) {
    auto b = [&](std::size_t k) { return static_cast<std::uint32_t>(
                                      static_cast<unsigned char>((*bytes)[i + k])); };
    // Joins four bytes with the lowest first: 01 02 00 00 becomes 0x0201, or 513.
    distinct.insert(b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24);
  }
  // The table holds 256 values, so at most five may be repeats.
  EXPECT_GT(distinct.size(), 250u);
}

// The media files the text data names, once the media are generated into the game folder.
TEST(DataCensus, MediaNamedByTheDataExistWithTheMedia) {
  const DataSet& data = installedData();
  // This one file stands for the whole generated set: when it is absent the test is skipped, not
  // failed.
  if (!data.read("boader.ase")) GTEST_SKIP() << "the media are not generated here";
  std::set<std::string> names;
  for (int beach = 1; beach <= 8; ++beach) {
    for (const char* pattern : {"arcade_%02d.val", "contest_%02d.val"}) {
      char file[32];
      std::snprintf(file, sizeof file, pattern, beach);
      std::string bytes = data.read(file).value_or("");
      for (const char* key : {"__BoxWorldName =", "__WaveAnimationName ="})
        names.insert(valueLookup(bytes, key).value_or(""));
    }
  }
  for (const char* rider : {"tavrin", "gasko", "renno", "ulbo", "tamsk", "pelko", "sefa",
                            "lumora", "tobek", "nimu", "quorn"}) {
    Script script = parseScript(data.read(std::string(rider) + ".bad").value_or(""), false);
    names.insert({script.mesh, script.skeleton, script.vat});
  }
  std::string game = data.read("GAME.VAL").value_or("");
  for (const char* screen : {"ENTRY", "EXIT"}) {
    // There is no upper bound: the count ends at the first number whose key is missing or 0. With
    // ENTRY_SCR1 and ENTRY_SCR2 set and no third key, entry_01.bmp and entry_02.bmp are added.
    for (int n = 1;; ++n) {
      std::string key = std::string(screen) + "_SCR" + std::to_string(n) + " =";
      if (std::atoi(valueLookup(game, key).value_or("0").c_str()) == 0) break;
      char bitmap[32];
      // The second letter tells the two screens apart: N in ENTRY, X in EXIT.
      std::snprintf(bitmap, sizeof bitmap, "%s_%02d.bmp", screen[1] == 'N' ? "entry" : "exit", n);
      names.insert(bitmap);
    }
  }
  for (const auto& name : names) EXPECT_TRUE(data.read(name)) << name << " is not generated";
}

}  // namespace
}  // namespace datatest
