// File banks: the directory walk, refusal of untrusted records, the writer's output read
// back, and the order in which banks are searched.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <random>

#include "host/files/bank.h"
#include "host/files/banksearch.h"
#include "scratch.h"
#include "tools/bankwriter/bankformat.h"
#include "tools/bankwriter/bytepair_encode.h"

namespace {

using Bytes = std::vector<uint8_t>;

void put32(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// One 44-byte record; the name is copied over 32 bytes without adding a NUL of its own.
Bytes record(const std::string& name32, int32_t offset, int32_t packed, uint32_t unpacked) {
  Bytes r(32, 0);
  std::memcpy(r.data(), name32.data(), std::min<size_t>(name32.size(), 32));
  put32(r, static_cast<uint32_t>(offset));
  put32(r, static_cast<uint32_t>(packed));
  put32(r, unpacked);
  return r;
}

// "hello" packed with an all-literal table: the member every hand-made bank below uses.
const Bytes kHelloPacked = {255, 128, 254, 0, 5, 'h', 'e', 'l', 'l', 'o'};

std::optional<std::string> find(const Bytes& bank, const std::string& name) {
  host::MemoryBank source(bank.data(), bank.size());
  std::optional<host::BankMember> m = host::extractMember(source, name);
  if (!m) return std::nullopt;
  return std::string(m->bytes.begin(), m->bytes.end());
}

// Two records (the tested one first, then a good "OK" member), an end record, and the
// packed data of "hello" at offset 132.
Bytes bankWith(const Bytes& tested) {
  Bytes bank = tested;
  const Bytes ok = record("OK", 132, static_cast<int32_t>(kHelloPacked.size()), 5);
  bank.insert(bank.end(), ok.begin(), ok.end());
  bank.resize(132, 0);
  bank.insert(bank.end(), kHelloPacked.begin(), kHelloPacked.end());
  return bank;
}

struct BadRecordCase {
  const char* name;
  Bytes record;
};

void PrintTo(const BadRecordCase& c, std::ostream* os) { *os << c.name; }

// A record that no sound directory holds: the whole bank is refused, its good member too.
class BankRefusesDirectory : public testing::TestWithParam<BadRecordCase> {};

TEST_P(BankRefusesDirectory, WithEveryMember) {
  const Bytes bank = bankWith(GetParam().record);
  host::MemoryBank source(bank.data(), bank.size());
  std::string why;
  EXPECT_FALSE(host::BankDirectory::read(source, &why));
  EXPECT_NE(why, "");
  EXPECT_EQ(find(bank, "BAD"), std::nullopt);
  EXPECT_EQ(find(bank, "OK"), std::nullopt);
}

const int32_t kHelloSize = static_cast<int32_t>(kHelloPacked.size());

INSTANTIATE_TEST_SUITE_P(
    Cases, BankRefusesDirectory,
    testing::Values(
        BadRecordCase{"NameWithoutNul", record(std::string(32, 'B'), 132, kHelloSize, 5)},
        BadRecordCase{"NegativeOffset", record("BAD", -8, kHelloSize, 5)},
        BadRecordCase{"OffsetPastTheFile", record("BAD", 1000, 0, 5)},
        BadRecordCase{"PackedSizePastTheFile", record("BAD", 132, kHelloSize + 1, 5)},
        BadRecordCase{"NegativePackedSize", record("BAD", 132, -1, 5)},
        BadRecordCase{"HugeOffsetAndSizeThatWrap", record("BAD", 0x7FFFFFF0, 0x7FFFFFF0, 5)},
        BadRecordCase{"ClaimsMoreThanAnyGameFile", record("BAD", 132, kHelloSize, 0xFFFFFFFF)},
        BadRecordCase{"ClaimsJustPastTheBound",
                      record("BAD", 132, kHelloSize, host::kMaxBankMember + 1)}),
    [](const testing::TestParamInfo<BadRecordCase>& info) { return info.param.name; });

// A sound record whose data does not decode to its size: that member only is refused.
class BankRefusesMember : public testing::TestWithParam<BadRecordCase> {};

TEST_P(BankRefusesMember, AndKeepsTheOthers) {
  const Bytes bank = bankWith(GetParam().record);
  EXPECT_EQ(find(bank, "BAD"), std::nullopt);
  EXPECT_EQ(find(bank, "OK"), "hello");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BankRefusesMember,
    testing::Values(
        BadRecordCase{"DecodesPastItsUnpackedSize", record("BAD", 132, kHelloSize, 4)},
        BadRecordCase{"ClaimsMoreThanItDecodes", record("BAD", 132, kHelloSize, 6)}),
    [](const testing::TestParamInfo<BadRecordCase>& info) { return info.param.name; });

// One code nested 30 levels deep: code c stands for (c - 1, c - 1), so code 30 decodes to
// 2^30 zero bytes from a member of 70 packed bytes.
Bytes bombPacked() {
  Bytes p = {30, 0};
  for (int c = 1; c <= 30; ++c) p.insert(p.end(), {uint8_t(c - 1), uint8_t(c - 1)});
  p.insert(p.end(), {255, 159, 223, 0, 1, 30});
  return p;
}

Bytes bombBank(uint32_t unpacked) {
  const Bytes packed = bombPacked();
  Bytes bank = record("BOMB", 88, static_cast<int32_t>(packed.size()), unpacked);
  bank.resize(88, 0);
  bank.insert(bank.end(), packed.begin(), packed.end());
  return bank;
}

TEST(BankBomb, IsRefusedWhateverItsRecordedSize) {
  // Recorded as what it decodes to (1 GiB), far past any game file: refused unread.
  EXPECT_EQ(find(bombBank(1u << 30), "BOMB"), std::nullopt);
  EXPECT_EQ(find(bombBank(0xFFFFFFFF), "BOMB"), std::nullopt);
  // Recorded small: decoding stops before the first code passes the recorded size.
  EXPECT_EQ(find(bombBank(1u << 20), "BOMB"), std::nullopt);
  EXPECT_EQ(find(bombBank(16), "BOMB"), std::nullopt);
}

TEST(BankDirectory, NamesMatchWithoutRegardToCase) {
  const Bytes bank = bankWith(record("GAME.VAL", 132, kHelloSize, 5));
  EXPECT_EQ(find(bank, "game.val"), "hello");
  EXPECT_EQ(find(bank, "Game.Val"), "hello");
  EXPECT_EQ(find(bank, "game.va"), std::nullopt);
}

TEST(BankDirectory, WithoutAnEndRecordIsSearchedToTheEndOfTheFile) {
  // Three records and nothing after them; the last member is empty and lies at the end.
  Bytes bank = record("A", 132, 0, 0);
  const Bytes b = record("B", 132, 0, 0);
  const Bytes c = record("LAST", 132, 0, 0);
  bank.insert(bank.end(), b.begin(), b.end());
  bank.insert(bank.end(), c.begin(), c.end());
  EXPECT_EQ(find(bank, "last"), "");
  // A stray partial record at the end is no record.
  bank.resize(bank.size() + 20, 'x');
  EXPECT_EQ(find(bank, "last"), "");
  EXPECT_EQ(find(bank, "xxxx"), std::nullopt);
}

TEST(BankDirectory, StopsAtTheEndRecord) {
  Bytes bank = record("A", 0, 0, 0);  // all three numbers 0: the end
  const Bytes hidden = record("HIDDEN", 88, 0, 0);
  bank.insert(bank.end(), hidden.begin(), hidden.end());
  EXPECT_EQ(find(bank, "hidden"), std::nullopt);
}

// The writer's banks, read back by the host's reader.
struct RoundTripCase {
  const char* name;
  Bytes bytes;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

Bytes allByteValues() {
  Bytes b;
  for (int i = 0; i < 256; ++i) b.push_back(static_cast<uint8_t>(i));
  return b;
}

Bytes text100k() {
  std::string t;
  const char* words[] = {"the ", "wave ", "breaks ", "left ", "rider ", "tube ", "\r\n"};
  std::mt19937 rng(7);
  while (t.size() < 100 * 1024) t += words[rng() % 7];
  t.resize(100 * 1024);
  return bytesOf(t);
}

Bytes randomBytes(size_t n) {
  std::mt19937 rng(11);
  Bytes b(n);
  for (uint8_t& x : b) x = static_cast<uint8_t>(rng());
  return b;
}

class BankRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(BankRoundTrip, ReadsBackWhatWasPacked) {
  const RoundTripCase& c = GetParam();
  std::string error;
  const Bytes bank = bankwriter::buildBank(
      {{"before.txt", bytesOf("x")}, {c.name, c.bytes}, {"after.txt", bytesOf("yz")}}, error);
  ASSERT_EQ(error, "");
  host::MemoryBank source(bank.data(), bank.size());
  std::optional<host::BankMember> m = host::extractMember(source, c.name);
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->bytes, c.bytes);
  EXPECT_EQ(m->header.UnpackedSize, c.bytes.size());
  EXPECT_EQ(find(bank, "AFTER.TXT"), "yz");
}

INSTANTIATE_TEST_SUITE_P(
    Members, BankRoundTrip,
    testing::Values(RoundTripCase{"empty", {}}, RoundTripCase{"oneByte", {0x2A}},
                    RoundTripCase{"all256", allByteValues()},
                    RoundTripCase{"text100k", text100k()},
                    RoundTripCase{"random20k", randomBytes(20000)},
                    RoundTripCase{"oneValue70k", Bytes(70000, 'a')},
                    RoundTripCase{"blockEdge", Bytes(bankwriter::kBlockBytes + 1, 0)}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return info.param.name; });

TEST(BankWriter, CompressesText) {
  const Bytes t = text100k();
  EXPECT_LT(bankwriter::encodeBytePairs(t.data(), t.size()).size(), t.size() / 2);
}

TEST(BankWriter, RefusesNamesTheDirectoryCannotHold) {
  std::string error;
  EXPECT_TRUE(bankwriter::buildBank({{std::string(32, 'n'), {}}}, error).empty());
  EXPECT_NE(error, "");
  error.clear();
  EXPECT_TRUE(bankwriter::buildBank({{"", {}}}, error).empty());
  EXPECT_NE(error, "");
  error.clear();
  EXPECT_TRUE(bankwriter::buildBank({{"game.val", {}}, {"GAME.VAL", {}}}, error).empty());
  EXPECT_NE(error, "");
}

// The search order over banks in the working directory.
class BankSearch : public ScratchDir {};

TEST_F(BankSearch, PatchesFromTenDownThenEveryBankSorted) {
  for (const char* name : {"a.p02", "b.p07", "c.P07", "y.bnk", "z.BNK", "x.p03", "note.txt",
                           "p10", "q.p11"}) {
    writeText(name, "");
  }
  std::vector<std::string> order = host::bankSearchOrder(dir_);
  for (std::string& p : order) p = std::filesystem::path(p).filename().string();
  EXPECT_EQ(order, (std::vector<std::string>{"b.p07", "x.p03", "a.p02", "y.bnk", "z.BNK"}));
}

TEST_F(BankSearch, PatchBankOverridesBankAndHigherPatchOverridesLower) {
  writeBank("y.bnk", {{"ONE.VAL", bytesOf("bank")}, {"TWO.VAL", bytesOf("bank")}});
  writeBank("x.p03", {{"ONE.VAL", bytesOf("patch 3")}, {"TWO.VAL", bytesOf("patch 3")}});
  writeBank("b.p07", {{"TWO.VAL", bytesOf("patch 7")}});
  writeBank("a.p02", {{"TWO.VAL", bytesOf("patch 2")}, {"THREE.VAL", bytesOf("patch 2")}});
  EXPECT_EQ(host::extract_file("one.val", dir_), bytesOf("patch 3"));
  EXPECT_EQ(host::extract_file("two.val", dir_), bytesOf("patch 7"));
  EXPECT_EQ(host::extract_file("three.val", dir_), bytesOf("patch 2"));
  EXPECT_EQ(host::extract_file("four.val", dir_), std::nullopt);
}

TEST_F(BankSearch, BrokenCopyInOneBankFallsThroughToTheNext) {
  enter();
  writeBank("good.bnk", {{"M", bytesOf("good")}});
  // Its only record points past the end of the file.
  Bytes broken = record("M", 88, 100, 4);
  broken.resize(88, 0);
  writeBytes("a.p05", broken);
  // A sound directory whose member decodes past its recorded size.
  Bytes undecodable = record("M", 88, kHelloSize, 4);
  undecodable.resize(88, 0);
  undecodable.insert(undecodable.end(), kHelloPacked.begin(), kHelloPacked.end());
  writeBytes("b.p07", undecodable);
  EXPECT_EQ(host::extract_file("m"), bytesOf("good"));
  const std::string log = readText("rdebug.txt");
  EXPECT_NE(log.find("*Bank ./a.p05 refused: member data outside the bank"), std::string::npos);
  EXPECT_NE(log.find("*Bank ./b.p07: member m refused: it does not decode to its size"),
            std::string::npos);
}

TEST_F(BankSearch, BankOfRandomBytesIsRefusedOnceWithADebugLine) {
  enter();
  std::mt19937 random(28);
  Bytes noise(1 << 20);
  for (uint8_t& b : noise) b = static_cast<uint8_t>(random());
  writeBytes("noise.p01", noise);
  writeBank("data.bnk", {{"GAME.VAL", bytesOf("from bank")}});
  for (int lookup = 0; lookup < 100; ++lookup) {
    EXPECT_EQ(host::extract_file("game.val"), bytesOf("from bank"));
    EXPECT_EQ(host::extract_file("missing.val"), std::nullopt);
  }
  const std::string log = readText("rdebug.txt");
  const std::string refused = "*Bank ./noise.p01 refused: ";
  ASSERT_NE(log.find(refused), std::string::npos) << log;
  EXPECT_EQ(log.find(refused, log.find(refused) + 1), std::string::npos) << log;
}

TEST_F(BankSearch, ABankChangedOnDiskIsReadAgain) {
  enter();
  writeBank("data.bnk", {{"ONE.VAL", bytesOf("first")}});
  EXPECT_EQ(host::extract_file("one.val"), bytesOf("first"));
  writeBank("data.bnk", {{"ONE.VAL", bytesOf("second, longer")}});
  EXPECT_EQ(host::extract_file("one.val"), bytesOf("second, longer"));
}

// A bank added to or removed from the folder during a run counts from the next lookup,
// also when the folder had been unchanged for long.
TEST_F(BankSearch, ABankAddedOrRemovedDuringARunCountsAtTheNextLookup) {
  enter();
  writeBank("data.bnk", {{"ONE.VAL", bytesOf("bank")}});
  std::filesystem::last_write_time(dir_, std::filesystem::file_time_type::clock::now() -
                                             std::chrono::hours(1));
  EXPECT_EQ(host::extract_file("one.val"), bytesOf("bank"));
  EXPECT_EQ(host::extract_file("two.val"), std::nullopt);
  writeBank("a.p01", {{"ONE.VAL", bytesOf("patch")}, {"TWO.VAL", bytesOf("patch")}});
  EXPECT_EQ(host::extract_file("one.val"), bytesOf("patch"));
  EXPECT_EQ(host::extract_file("two.val"), bytesOf("patch"));
  std::filesystem::remove(path("a.p01"));
  EXPECT_EQ(host::extract_file("one.val"), bytesOf("bank"));
  EXPECT_EQ(host::extract_file("two.val"), std::nullopt);
}

// A folder whose time is not safely older than the lookup may change again without its
// time moving (the file system stamps times to its own tick): a bank added then is found
// even when the folder's time reads as it did before.
struct FolderTimeCase {
  const char* name;
  std::filesystem::file_time_type (*time)();
};

void PrintTo(const FolderTimeCase& c, std::ostream* os) { *os << c.name; }

class BankSearchFolderTime : public BankSearch,
                             public testing::WithParamInterface<FolderTimeCase> {};

TEST_P(BankSearchFolderTime, DoesNotHideABankAddedInTheSameTick) {
  enter();
  writeBank("data.bnk", {{"ONE.VAL", bytesOf("bank")}});
  const std::filesystem::file_time_type folderTime = GetParam().time();
  std::filesystem::last_write_time(dir_, folderTime);
  EXPECT_EQ(host::extract_file("one.val"), bytesOf("bank"));
  writeBank("a.p01", {{"ONE.VAL", bytesOf("patch")}});
  std::filesystem::last_write_time(dir_, folderTime);
  EXPECT_EQ(host::extract_file("one.val"), bytesOf("patch"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BankSearchFolderTime,
    testing::Values(
        FolderTimeCase{"AheadOfTheClock",
                       []() -> std::filesystem::file_time_type {
                         return std::filesystem::file_time_type::clock::now() +
                                std::chrono::seconds(10);
                       }},
        // Times of whole seconds only: such a file system stamps to the second or coarser.
        FolderTimeCase{"InThisWholeSecond",
                       []() -> std::filesystem::file_time_type {
                         return std::chrono::floor<std::chrono::seconds>(
                             std::filesystem::file_time_type::clock::now());
                       }}),
    [](const testing::TestParamInfo<FolderTimeCase>& info) { return info.param.name; });

}  // namespace
