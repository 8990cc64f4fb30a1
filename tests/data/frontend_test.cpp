// The front end's files: the text table, the tour rosters, the trick score table, the judges
// and the saved progress, read as the front-end library reads them.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "tests/data/dataset.h"
#include "tests/data/readers.h"

namespace datatest {
namespace {

// Parses the front end's text files into small structures and checks the results against fixed
// slots, lengths and value ranges. Files are fetched by mustRead, which records a missing one as a
// failure and goes on with empty text, so the parsers have to cope with empty input. The files are
// tied together by shared numbers: a character number picks both a line of the rider names in
// text.val and a record in a roster, and a trick id is the position in kTricks that links the
// judges' files to the rows of score.val.
std::string mustRead(const std::string& name) {
  auto bytes = installedData().read(name);
  EXPECT_TRUE(bytes) << name << " is not found";
  return bytes.value_or("");
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::vector<std::string> blankWords(const std::string& s) {
  std::vector<std::string> found;
  std::istringstream in(s);
  for (std::string word; in >> word;) found.push_back(word);
  return found;
}

// text.val as the library reads it: lines of at most 254 characters, each losing its last
// two characters; 15 sections of a header line and a fixed number of texts.
const int kSectionLines[15] = {6, 4, 11, 10, 8, 3, 4, 6, 6, 4, 5, 5, 16, 17, 25};
// Zero-based positions in kSectionLines: kRiderNames is the section of 11 texts, kBeachNames that
// of 8, kTrickNames that of 17 and kMessages that of 25. Failure messages print the section as s +
// 1.
enum Section { kRiderNames = 2, kBeachNames = 4, kTrickNames = 13, kMessages = 14 };

std::vector<std::vector<std::string>> readTextTable(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Only text closed by a line feed becomes a line; anything after the last one is dropped.
  for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = bytes.substr(start, end - start + 1);
    // The piece still holds its line feed, so the two characters cut are meant to be CR LF.
    // "Wave\r\n" gives "Wave", but "Wave\n" would give "Wav".
    lines.push_back(line.size() >= 2 ? line.substr(0, line.size() - 2) : "");
  }
  std::vector<std::vector<std::string>> sections;
  std::size_t next = 0;
  for (int count : kSectionLines) {
    ++next;  // header
    std::vector<std::string> texts;
    // Lines past the end of the file become empty texts, so each section has its full count and
    // can be indexed even when the file is short. One missing or extra line shifts all the texts
    // after it.
    for (int i = 0; i < count; ++i, ++next) texts.push_back(next < lines.size() ? lines[next] : "");
    sections.push_back(texts);
  }
  return sections;
}

struct RosterRider {
  std::string name, alias, country;
};
struct Roster {
  std::vector<RosterRider> riders;
  // Each level holds eight stops, and each stop the three numbers of its line, or an empty list
  // when no line gave them.
  std::map<std::string, std::vector<std::vector<double>>> basePoints;  // by difficulty, stop
  int extraNames = 0;
};

// A roster file as the tour reads it: trailing white space removed, NAME starts a record.
Roster readRoster(const std::string& bytes) {
  Roster roster;
  // Creates all eight stops up front, so stop - 1 can be used as an index below and a missing line
  // shows as an empty list.
  for (const char* level : {"Kook", "Amateur", "Pro"}) roster.basePoints[level].resize(8);
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    start = end + 1;
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    // Nine characters are enough for the longest keyword, NICKNAME with its blank. Keywords match
    // in any case, while the values are taken from the untouched line. With trailing white space
    // already gone, a bare NAME without a value matches nothing.
    std::string head = upper(line.substr(0, 9));
    if (head.compare(0, 5, "NAME ") == 0) {
      // Names past the eighteenth are only counted. A nickname or country that follows one goes to
      // the last record kept, so the roster is only meaningful while extraNames is 0.
      if (roster.riders.size() < 18)
        roster.riders.push_back({line.substr(5), "", ""});
      else
        ++roster.extraNames;
    } else if (head.compare(0, 9, "NICKNAME ") == 0 && !roster.riders.empty()) {
      roster.riders.back().alias = line.substr(9);
    } else if (head.compare(0, 8, "COUNTRY ") == 0 && !roster.riders.empty()) {
      roster.riders.back().country = line.substr(8);
    }
    for (const char* level : {"Kook", "Amateur", "Pro"}) {
      int stop = 0;
      float a, b, c;
      std::string format = std::string(level) + " %d = %f %f %f";
      // "Pro 3 = 10 12.5 14" fills all four fields and is stored under Pro at index 2. The level's
      // name must match in case here, unlike the keywords above. The stop is range-checked before
      // it is used as an index.
      if (std::sscanf(line.c_str(), format.c_str(), &stop, &a, &b, &c) == 4 && stop >= 1 &&
          stop <= 8)
        roster.basePoints[level][stop - 1] = {a, b, c};
    }
  }
  return roster;
}

// The select shack's line-up: the character at each slot and the roster it rides with
// (1 the m roster, 0 the f roster).
const int kRiderOrder[11] = {0, 7, 6, 1, 3, 4, 5, 2, 8, 9, 10};
// Indexed by slot, like kRiderOrder, and not by character: slots 1, 2 and 8 hold characters 7, 6
// and 8, who ride with the f roster.
const int kRosterFlag[11] = {1, 0, 0, 1, 1, 1, 1, 1, 0, 1, 1};

TEST(TextTable, HoldsEverySectionInItsSlots) {
  std::string bytes = mustRead("text.val");
  auto lines = frontEndLines(bytes);
  // Counted separately from readTextTable, which would hide a short file by filling up with empty
  // texts.
  EXPECT_EQ(lines.size(), 145u) << "15 headers and 130 texts";
  auto sections = readTextTable(bytes);
  // Message lines that may be left empty; elsewhere an empty text is a failure.
  const std::set<int> unusedMessages = {0, 3, 16};
  for (std::size_t s = 0; s < sections.size(); ++s) {
    for (std::size_t i = 0; i < sections[s].size(); ++i) {
      const std::string& text = sections[s][i];
      EXPECT_LE(text.size(), 63u) << "section " << s + 1 << " line " << i;
      // The reader removes one carriage return together with the line feed, so one found here was
      // an extra inside the line.
      EXPECT_EQ(text.find('\r'), std::string::npos) << "section " << s + 1 << " line " << i;
      if (!(s == kMessages && unusedMessages.count(static_cast<int>(i)))) {
        EXPECT_FALSE(text.empty()) << "section " << s + 1 << " line " << i << " is empty";
      }
    }
  }
  for (const auto& beach : sections[kBeachNames]) EXPECT_LE(beach.size(), 19u) << beach;
}

// The front end writes these message lines followed by ": " (the ranking's gaps to first
// and second, the tour label): a line of its own ending in a colon would read "::".
TEST(TextTable, LabelsTheFrontEndFollowsWithAColonHaveNoneOfTheirOwn) {
  const auto messages = readTextTable(mustRead("text.val"))[kMessages];
  // Counted from 0 within the messages section, without its header.
  for (const int line : {20, 21, 24}) {
    const std::string& text = messages[static_cast<size_t>(line)];
    // Has to stop the test, because back() on an empty string is undefined.
    ASSERT_FALSE(text.empty()) << "line " << line;
    EXPECT_NE(text.back(), ':') << "line " << line << ": \"" << text << "\"";
    EXPECT_NE(text.back(), ' ') << "line " << line << ": \"" << text << "\"";
  }
}

TEST(TextTable, RiderNamesAreTheRosterNamesOfEachCharacter) {
  auto names = readTextTable(mustRead("text.val"))[kRiderNames];
  Roster m = readRoster(mustRead("tournamentm.val"));
  Roster f = readRoster(mustRead("tournamentf.val"));
  // These two must stop the test: the loop below indexes the records by character number, up to
  // 10.
  ASSERT_EQ(m.riders.size(), 18u);
  ASSERT_EQ(f.riders.size(), 18u);
  for (int slot = 0; slot < 11; ++slot) {
    int character = kRiderOrder[slot];
    const Roster& roster = kRosterFlag[slot] ? m : f;
    // The record number equals the character number in either roster. Slot 1 is character 7 with
    // flag 0, so names[7] must equal the name in record 7 of the f roster.
    EXPECT_EQ(names[character], roster.riders[character].name)
        << "character " << character << " plays as roster record " << character;
    EXPECT_EQ(blankWords(names[character]).size(), 2u) << names[character];
  }
}

TEST(TourRoster, EighteenRidersWithNamesTheResultScreensCanReadBack) {
  for (const char* file : {"tournamentm.val", "tournamentf.val"}) {
    Roster roster = readRoster(mustRead(file));
    EXPECT_EQ(roster.riders.size(), 18u) << file;
    EXPECT_EQ(roster.extraNames, 0) << file;
    std::set<std::string> names;
    for (const auto& rider : roster.riders) {
      // The heat and tour lines are read back as a number, the words of the name, alias
      // and country, and a number.
      EXPECT_EQ(blankWords(rider.name).size(), 2u) << file << ": \"" << rider.name << "\"";
      EXPECT_LE(rider.name.size(), 30u) << file << ": " << rider.name;
      // Exactly one word each: a country of two words would shift everything after it by one when
      // the line is read back.
      EXPECT_EQ(blankWords(rider.alias).size(), 1u) << file << ": " << rider.name;
      EXPECT_EQ(blankWords(rider.country).size(), 1u) << file << ": " << rider.name;
      EXPECT_LE(rider.alias.size(), 12u) << file << ": " << rider.alias;
      EXPECT_LE(rider.country.size(), 12u) << file << ": " << rider.country;
      EXPECT_TRUE(names.insert(rider.name).second) << file << ": " << rider.name << " twice";
    }
  }
}

TEST(TourRoster, OpponentsGetStrongerByStopAndDifficulty) {
  for (const char* file : {"tournamentm.val", "tournamentf.val"}) {
    Roster roster = readRoster(mustRead(file));
    const char* levels[3] = {"Kook", "Amateur", "Pro"};
    for (int d = 0; d < 3; ++d) {
      // Levels are walked from Kook up, so when a level is compared with the one below it, that
      // one has already been checked for its three numbers.
      const auto& stops = roster.basePoints[levels[d]];
      for (int stop = 0; stop < 8; ++stop) {
        // Stops the test on a missing line, whose empty list could not be indexed by k.
        ASSERT_EQ(stops[stop].size(), 3u) << file << ": " << levels[d] << " " << stop + 1
                                          << " is missing";
        for (int k = 0; k < 3; ++k) {
          double points = stops[stop][k];
          EXPECT_GT(points, 0.0) << file << ": " << levels[d] << " " << stop + 1;
          // Leaves room for 0.9 on top of the base points, so the highest base that passes is
          // 29.1.
          EXPECT_LE(points + 0.9, 30.0) << file << ": a heat holds at most 30 points";
          if (stop > 0) {
            // Compares the same column with the stop before. Equal points pass, so a plateau is
            // allowed but a drop is not.
            EXPECT_GE(points, stops[stop - 1][k]) << file << ": " << levels[d];
          }
          if (d > 0) {
            // The same rule across difficulties: stop 3 at Pro may not be below stop 3 at Amateur
            // in any of its three columns.
            EXPECT_GE(points, roster.basePoints[levels[d - 1]][stop][k]) << file;
          }
        }
      }
    }
  }
}

// By trick id: the judges' key and the score table's keywords.
struct TrickKeys {
  std::string judges;
  std::set<std::string> score;
};
// The position in this list is the trick id, so entries must not be reordered. Ids 0 to 11 are the
// single tricks and 12 to 16 the doubles. The score words are in upper case because the first word
// of a row is folded before the comparison; the single tricks whose names have several words are
// accepted with or without underscores.
const std::vector<TrickKeys> kTricks = {
    {"CUTBACK", {"CUTBACK"}},
    {"FORWARD_SPIN", {"FORWARDSPIN", "FORWARD_SPIN"}},
    {"BACKWARD_SPIN", {"BACKWARDSPIN", "BACKWARD_SPIN"}},
    {"AIR_ROLL", {"AIRROLL", "AIR_ROLL"}},
    {"EL_ROLLO", {"ELROLLO", "EL_ROLLO"}},
    {"BARREL_ROLL", {"BARRELROLL", "BARREL_ROLL"}},
    {"INVERTED_AIR", {"INVERTEDAIR", "INVERTED_AIR"}},
    {"AIR_FORWARD_SPIN", {"AIRFORWARDSPIN", "AIR_FORWARD_SPIN"}},
    {"AIR_REVERSE_SPIN", {"AIRREVERSESPIN", "AIR_REVERSE_SPIN"}},
    {"AIR_ROLL_SPIN", {"AIRROLLSPIN", "AIR_ROLL_SPIN"}},
    {"BACK_FLIP", {"BACKFLIP", "BACK_FLIP"}},
    {"FRONT_FLIP", {"FRONTFLIP", "FRONT_FLIP"}},
    {"DOUBLE_EL_ROLLO", {"DOUBLE_EL_ROLLO"}},
    {"DOUBLE_BARREL_ROLL", {"DOUBLE_BARREL_ROLL"}},
    {"DOUBLE_REVERSE_AIR", {"DOUBLE_REVERSE_AIR"}},
    {"DOUBLE_FORWARD_AIR", {"DOUBLE_FORWARD_AIR"}},
    {"DOUBLE_AIR_ROLL", {"DOUBLE_AIR_ROLL"}}};

TEST(ScoreTable, SeventeenRowsInTrickOrderWithTheDoublesLast) {
  std::vector<std::pair<int, std::vector<double>>> rows;
  for (const auto& line : frontEndLines(mustRead("score.val"))) {
    auto w = words(line);
    if (w.empty()) continue;
    for (int id = 0; id < 17; ++id) {
      // Any line whose first word is a trick's keyword counts as a row, whatever follows it. No
      // word belongs to two tricks, so a line adds at most one row.
      if (!kTricks[id].score.count(upper(w[0]))) continue;
      std::vector<double> numbers;
      // Missing numbers are filled with 0, so each row has four entries to index even after the
      // width check below has failed.
      for (std::size_t i = 1; i < 5; ++i) numbers.push_back(i < w.size() ? std::atof(w[i].c_str()) : 0);
      EXPECT_EQ(w.size(), 5u) << "row " << w[0] << " needs four numbers";
      rows.push_back({id, numbers});
    }
  }
  // Has to stop the test, since rows is indexed up to 16 below. A trick listed twice or left out
  // changes the count.
  ASSERT_EQ(rows.size(), 17u) << "a comment line that starts with a trick's name is a row";
  double proneSum = 0, dropKneeSum = 0;
  for (int id = 0; id < 17; ++id) {
    // rows keeps the order of the file, so this fails when two lines are swapped even though all
    // tricks are present.
    EXPECT_EQ(rows[id].first, id) << "rows go in trick order";
    const auto& n = rows[id].second;
    EXPECT_GT(n[1], 0) << "prone points of trick " << id;
    EXPECT_GT(n[3], 0) << "drop-knee points of trick " << id;
    // Numbers 0 and 2 of a row are the prone and drop-knee weights, 1 and 3 the points. A single
    // trick's weight may be 0; only the sum over the twelve must be above 0.
    if (id < 12) {
      proneSum += n[0];
      dropKneeSum += n[2];
    } else {
      // The last five rows multiply the best single weight.
      EXPECT_GE(n[0], 1.0) << "trick " << id;
      EXPECT_LE(n[0], 2.0) << "trick " << id;
      EXPECT_GE(n[2], 1.0) << "trick " << id;
      EXPECT_LE(n[2], 2.0) << "trick " << id;
    }
  }
  EXPECT_GT(proneSum, 0);
  EXPECT_GT(dropKneeSum, 0);
}

TEST(Judges, EachBeachValuesOtherTricks) {
  // Holds one list of 17 numbers per beach, in trick order, to find beaches with equal panels.
  std::set<std::vector<int>> panels;
  for (int beach = 1; beach <= 8; ++beach) {
    std::string bytes = mustRead("j" + std::to_string(beach) + ".val");
    std::vector<int> counts;
    for (const auto& trick : kTricks)
      counts.push_back(std::atoi(judgeLookup(bytes, trick.judges + " =").value_or("0").c_str()));
    int scored = 0;
    for (int c : counts) scored += c > 0;
    // A key that is missing or not a number counts as 0, and at most two of the 17 tricks may do
    // so.
    EXPECT_GE(scored, 15) << "beach " << beach << ": most tricks must count";
    // insert refuses a list that is already there, so this fails only when all 17 numbers equal
    // those of an earlier beach; one different number is enough to pass.
    EXPECT_TRUE(panels.insert(counts).second) << "beach " << beach << " repeats a panel";
  }
}

TEST(SavedProgress, ShipsTheFreshUnlocks) {
  // Compares the exact bytes: four one-digit lines with bare line feeds, including the last. CR LF
  // or a missing final line feed fails.
  EXPECT_EQ(mustRead("save.val"), "1\n8\n6\n4\n");
}

}  // namespace
}  // namespace datatest
