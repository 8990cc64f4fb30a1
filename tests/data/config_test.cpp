// The start-up files: the INI, vorlix.cfg and objects.lst, read as the host reads them.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include "platform/plat/files.h"
#include "platform/plat/library.h"
#include "tests/data/dataset.h"
#include "tests/data/readers.h"

namespace datatest {
namespace {

std::string mustRead(const std::string& name) {
  auto bytes = installedData().read(name);
  EXPECT_TRUE(bytes) << name << " is not found";
  return bytes.value_or("");
}

TEST(StartupIni, ScansToAWindowOf640By480WithSoundAndMusic) {
  auto bytes = installedData().readDisk("vorlix98.INI");
  ASSERT_TRUE(bytes) << "the INI must lie on disk: the game opens it without the banks";
  IniSettings ini = scanIni(*bytes);
  EXPECT_TRUE(ini.inWindow);
  EXPECT_TRUE(prescanWindowed(*bytes)) << "the window is chosen before the full scan";
  EXPECT_EQ(ini.width, 640);
  EXPECT_EQ(ini.height, 480);
  EXPECT_TRUE(ini.sfxOn) << "without SFX every sound service is silent";
  EXPECT_TRUE(ini.musicOn);
  EXPECT_TRUE(ini.dsoundOn);
  EXPECT_EQ(ini.player1Device, 0);
  EXPECT_FALSE(ini.software || ini.triple || ini.sound3d);
  // Textures are filtered (BILINEAR turns the engine's nearest-texel state off) and the 3D
  // world is mipmapped, so the sea and the spray are smooth at 640 by 480.
  EXPECT_TRUE(ini.bilinearOff);
  EXPECT_TRUE(ini.mipmap);
  EXPECT_TRUE(ini.linesMatchingManyKeywords.empty())
      << "a line taken by several keywords: \"" << ini.linesMatchingManyKeywords.front() << "\"";
}

// vorlix.cfg as the host reads it: two header lines, then one number a line; the fire
// controls per player are the language file's PADS less the four directions.
struct Controls {
  int device = 0;
  std::vector<int> stick, keys;  // left, right, up, down, then the fire controls
};
struct Config {
  int detail = 0, sfx = 0, music = 0;
  Controls players[2];
};

int padsFromLanguage() { return std::atoi(valueLookup(mustRead("language.val"), "PADS =")
                                              .value_or("0").c_str()); }

Config readConfig(const std::vector<std::string>& lines, int pads) {
  Config config;
  std::size_t next = 2;
  auto item = [&](bool eightBit) {
    int value = next < lines.size() ? std::atoi(lines[next].c_str()) : 0;
    ++next;
    return eightBit ? value & 0xFF : value;
  };
  config.detail = item(true);
  config.sfx = item(true);
  config.music = item(false);
  for (Controls& player : config.players) {
    player.device = item(false);
    for (int i = 0; i < pads; ++i) player.stick.push_back(item(true));
    for (int i = 0; i < pads; ++i) player.keys.push_back(item(true));
  }
  return config;
}

// The file as the options menu writes it back: 8-bit values as signed numbers.
std::string writeConfig(const Config& config, const std::vector<std::string>& headers) {
  std::string out = headers[0] + "\n" + headers[1] + "\n";
  auto put = [&out](int value) { out += std::to_string(value) + "\n"; };
  auto signed8 = [](int value) { return static_cast<int>(static_cast<signed char>(value)); };
  put(signed8(config.detail));
  put(signed8(config.sfx));
  put(config.music);
  for (const Controls& player : config.players) {
    put(player.device);
    for (int code : player.stick) put(signed8(code));
    for (int key : player.keys) put(signed8(key));
  }
  return out;
}

TEST(StartupConfig, RoundTripsThroughTheOptionsMenuWriter) {
  std::string bytes = mustRead("vorlix.cfg");
  int pads = padsFromLanguage();
  ASSERT_EQ(pads, 6);
  auto lines = splitLines(bytes);
  ASSERT_EQ(lines.size(), 7u + 4u * pads) << "the layout follows PADS";
  EXPECT_EQ(lines[0], "VORLIX Config File");
  Config config = readConfig(lines, pads);
  EXPECT_EQ(writeConfig(config, lines), bytes);
}

TEST(StartupConfig, ControlsArePlayableAndClashWithNoGameKey) {
  Config config = readConfig(splitLines(mustRead("vorlix.cfg")), padsFromLanguage());
  EXPECT_GE(config.detail, 0);
  EXPECT_LE(config.detail, 2);
  EXPECT_GT(config.sfx, 0);
  EXPECT_LE(config.sfx, 10);
  EXPECT_GT(config.music, 0);
  EXPECT_LE(config.music, 10);
  EXPECT_EQ(config.players[0].keys[0], 37);  // player 1 steers with the arrows
  EXPECT_EQ(config.players[0].keys[1], 39);
  EXPECT_EQ(config.players[0].keys[2], 38);
  EXPECT_EQ(config.players[0].keys[3], 40);
  int menuKey = std::atoi(valueLookup(mustRead("GAME.VAL"), "VORLIX_MENU_KEY =")
                              .value_or("0").c_str()) & 0xFF;
  // Enter is button 0 in the menus, Alt with F4 quits, Esc pauses, F3 to F5 are song,
  // speech and camera; the options hot key must not double as a control either.
  const std::map<int, const char*> reserved = {{13, "Enter"}, {18, "Alt"}, {27, "Esc"},
                                               {0x72, "F3"}, {0x73, "F4"}, {0x74, "F5"},
                                               {menuKey, "the menu key"}, {0, "no key"}};
  std::set<int> seen;
  for (const Controls& player : config.players) {
    EXPECT_EQ(player.device, 0) << "both players start on the keyboard";
    for (int key : player.keys) {
      EXPECT_EQ(reserved.count(key), 0u) << "key " << key << " is " << reserved.at(key);
      EXPECT_TRUE(seen.insert(key).second) << "key " << key << " is used twice";
    }
    std::set<int> sticks(player.stick.begin(), player.stick.end());
    EXPECT_EQ(sticks.size(), player.stick.size()) << "a joystick input is used twice";
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(player.stick[i], static_cast<int>(i));
    for (std::size_t i = 4; i < player.stick.size(); ++i) EXPECT_GE(player.stick[i], 4);
  }
}

struct ListEntry {
  int proto, kind;
  std::string library;
};

// objects.lst as the loader reads it; `faults` collects lines it could not use.
std::vector<ListEntry> readObjectList(const std::string& bytes, std::vector<std::string>& faults,
                                      bool& ended) {
  std::string text;
  for (char c : bytes)
    if (c != '\r') text += c;
  std::vector<ListEntry> entries;
  ended = false;
  for (const auto& line : splitLines(text)) {
    std::string head = line.substr(0, 4);
    for (char& c : head) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (head == "*END") {
      ended = true;
      break;
    }
    if (!line.empty() && (line[0] == '/' || line[0] == '#' || line[0] == '*')) continue;
    ListEntry entry{};
    char library[100] = {};
    if (std::sscanf(line.c_str(), "%d , %99s , %d", &entry.proto, library, &entry.kind) != 3) {
      faults.push_back(line);
      continue;
    }
    entry.library = library;
    entries.push_back(entry);
  }
  return entries;
}

TEST(ObjectList, ServesEveryPrototypeTheSpawnersUse) {
  std::vector<std::string> faults;
  bool ended = false;
  auto entries = readObjectList(mustRead("objects.lst"), faults, ended);
  EXPECT_TRUE(ended) << "the list needs its *END line";
  for (const auto& line : faults) ADD_FAILURE() << "unreadable line \"" << line << "\"";

  std::map<int, ListEntry> byProto;
  for (const auto& entry : entries) {
    EXPECT_LT(entry.proto, 50) << entry.library << ": 50 or more ends the start-up";
    EXPECT_GE(entry.proto, 0) << entry.library;
    EXPECT_TRUE(byProto.emplace(entry.proto, entry).second) << "prototype " << entry.proto
                                                            << " is listed twice";
    EXPECT_NE(entry.library, "qorb.dll") << "qorb has no vStart and would end the start-up";
  }
  const std::set<std::string> riderBuilds = {"holm.dll", "zabo.dll", "krell.dll", "oskel.dll",
                                             "dunmo.dll", "wexlo.dll", "jorra.dll", "tobek.dll",
                                             "nimu.dll", "pirro.dll"};
  // The prototype of each character, as the game's character table gives it.
  const int characterProto[12] = {1, 11, 10, 12, 13, 14, 15, 7, 21, 22, 23, 1};
  for (int character = 0; character < 12; ++character) {
    auto it = byProto.find(characterProto[character]);
    ASSERT_NE(it, byProto.end()) << "no rider for character " << character;
    EXPECT_EQ(it->second.kind, 1) << "riders are of kind 1";
    EXPECT_EQ(riderBuilds.count(it->second.library), 1u) << it->second.library;
  }
  // The characters whose skins name their build.
  const std::map<int, std::string> skinnedBuilds = {{1, "holm.dll"}, {12, "oskel.dll"},
                                                    {7, "jorra.dll"}, {21, "tobek.dll"},
                                                    {22, "nimu.dll"}, {23, "pirro.dll"}};
  for (const auto& [proto, library] : skinnedBuilds) EXPECT_EQ(byProto[proto].library, library);

  const struct {
    int proto;
    const char* library;
    int kind;
  } fixed[] = {{0, "game.dll", 1},      {2, "froth.dll", 3},      {3, "spray.dll", 3},
               {4, "mistel.dll", 3},    {5, "churnlet.dll", 3},   {8, "death.dll", 2},
               {9, "buoy.dll", 3},      {16, "breakwater.dll", 3}, {17, "pier.dll", 3},
               {18, "swimmer.dll", 3},  {19, "shark.dll", 3},     {20, "bubble.dll", 3},
               {24, "rock.dll", 3},     {25, "flag.dll", 3}};
  for (const auto& want : fixed) {
    auto it = byProto.find(want.proto);
    ASSERT_NE(it, byProto.end()) << "prototype " << want.proto << " is not listed";
    EXPECT_EQ(it->second.library, want.library) << "prototype " << want.proto;
    EXPECT_EQ(it->second.kind, want.kind) << "prototype " << want.proto;
  }
  for (const auto& entry : entries) {
    if (entry.kind == 2) {
      EXPECT_EQ(entry.proto, 8) << "only the zone pool is of kind 2";
    }
  }
}

// Every plug-in of the list must exist once the game is built: a missing one ends the start-up.
// Before the game controller's plug-in is built there is nothing to start, so nothing to check.
TEST(ObjectList, EveryListedPluginIsBuiltWithTheGame) {
  std::vector<std::string> faults;
  bool ended = false;
  auto entries = readObjectList(mustRead("objects.lst"), faults, ended);
  const char* dir = std::getenv("VORLIX_GAME_DIR");
  ASSERT_NE(dir, nullptr);
  for (const auto& entry : entries)
    EXPECT_TRUE(plat::isPlainLibraryName(entry.library)) << entry.library << " is refused";
  auto built = [dir](const std::string& library) {
    return plat::resolveCI(plat::nativeLibraryName(library), dir).has_value();
  };
  if (!built("game.dll")) GTEST_SKIP() << "the game controller's plug-in is not built here";
  for (const auto& entry : entries)
    EXPECT_TRUE(built(entry.library)) << entry.library << " (prototype " << entry.proto
                                      << ") is not in the game folder";
}

}  // namespace
}  // namespace datatest
