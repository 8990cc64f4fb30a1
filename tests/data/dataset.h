// The installed data set as the game finds it: on disk in the game folder first (names in
// any case), then in the file banks; and the tables of data/ that the tests walk.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace datatest {

class DataSet {
 public:
  // `gameDir` is the game folder; `bankwriter` the bank tool (empty when it is not built),
  // used to read the banks' members.
  DataSet(std::string gameDir, std::string bankwriter);
  ~DataSet();
  DataSet(const DataSet&) = delete;
  DataSet& operator=(const DataSet&) = delete;

  // The bytes of a file found on disk only (as the INI is opened).
  std::optional<std::string> readDisk(const std::string& name) const;
  // The bytes of a file found by the game's lookup: disk first, then the patch banks
  // *.p10 .. *.p01, then every *.bnk.
  std::optional<std::string> read(const std::string& name) const;

 private:
  struct Bank {
    std::string path;
    std::vector<std::string> members;  // lower case
  };
  std::optional<std::string> extract(const Bank& bank, const std::string& member) const;

  std::string gameDir_;
  std::string bankwriter_;
  std::vector<Bank> banks_;  // in search order
  std::string scratch_;
};

// Expands a name pattern holding %d or %02d over "first-last" ("-" is no range).
std::vector<std::string> expandPattern(const std::string& pattern, const std::string& range);

// A tab-separated table of data/, without its '#' comment lines.
std::vector<std::vector<std::string>> readTable(const std::string& path);

// The data set of this build and the folder of data/ sources.
const DataSet& installedData();
std::string dataSourceDir();

// Text split at line feeds; a final line end yields no empty last line.
std::vector<std::string> splitLines(const std::string& bytes);

}  // namespace datatest
