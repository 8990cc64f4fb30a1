// Byte-pair decoding: table runs, nesting, block lengths and the refusals of bad data.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/files/bytepair.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A pair table written entry by entry (two runs of 128 entries): each code is a literal
// unless `pairs` makes it a pair.
Bytes explicitTable(const std::map<int, std::pair<int, int>>& pairs) {
  Bytes t;
  for (int half = 0; half < 2; ++half) {
    // A count byte below 128 announces count + 1 entries, so 127 covers 128 codes. Two such runs
    // reach code 256, which ends the table.
    t.push_back(127);
    for (int c = half * 128; c < half * 128 + 128; ++c) {
      auto it = pairs.find(c);
      if (it == pairs.end()) {
        // A literal is one byte, the code itself; a pair is two. The reader tells them apart by
        // whether the first byte equals the code, so a pair whose left half is its own code cannot
        // be written: its second byte would be taken as the next entry.
        t.push_back(static_cast<uint8_t>(c));
      } else {
        t.push_back(static_cast<uint8_t>(it->second.first));
        t.push_back(static_cast<uint8_t>(it->second.second));
      }
    }
  }
  return t;
}

// Appends the code count in two bytes, high byte first, then the codes. More than 65535 codes
// would not fit, and the stored length would wrap.
Bytes block(Bytes table, const Bytes& codes) {
  table.push_back(static_cast<uint8_t>(codes.size() >> 8));
  table.push_back(static_cast<uint8_t>(codes.size()));
  table.insert(table.end(), codes.begin(), codes.end());
  return table;
}

Bytes concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A count byte above 127 skips count - 127 codes, leaving them literal, and one entry follows
// unless code 256 is reached. 255 skips codes 0 to 127, 128 is the entry for code 128 naming
// itself, and 254 skips 127 more from 129 to 256, the end.
const Bytes kAllLiterals = {255, 128, 254};

struct DecodeCase {
  const char* name;
  Bytes packed;
  std::string expected;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class DecodesMember : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodesMember, ToItsBytes) {
  const DecodeCase& c = GetParam();
  // The length of the expected text doubles as the unpacked size, which the decoder must hit
  // exactly.
  std::optional<Bytes> out = host::decodeBytePairs(c.packed.data(), c.packed.size(),
                                                   c.expected.size());
  ASSERT_TRUE(out.has_value());
  EXPECT_EQ(std::string(out->begin(), out->end()), c.expected);
}

// x y z x y from one code: 202 = (201, 200), 201 = (200, 'z'), 200 = ('x', 'y'), written
// with literal skips around the entries.
const Bytes kNestedTable = {255, 128, 198, 'x', 'y', 1, 200, 'z', 201, 200, 180};

// In kNestedTable 198 skips 71 codes from 129 to 200, 1 announces two entries for 201 and 202, and
// 180 skips 53 from 203 to 256. Code 202 expands to 201 then 200, so "xyz" and "xy". The repeat
// cases check that a second use of a code gives the full expansion, and that a new block's table
// replaces the old meaning.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodesMember,
    testing::Values(
        DecodeCase{"ThreeByteTableLeavesEveryCodeLiteral", block(kAllLiterals, text("abc")),
                   "abc"},
        DecodeCase{"NestedPairsExpandDepthFirstLeftBeforeRight", block(kNestedTable, {202, '!'}),
                   "xyzxy!"},
        DecodeCase{"CodeEqualToItsOwnEntryIsItself",
                   block(explicitTable({{'q', {'a', 'b'}}}), text("aqa")), "aaba"},
        DecodeCase{"ZeroLengthBlockIsFollowedByTheNextTable",
                   concat(block(kAllLiterals, {}), block(kAllLiterals, text("hi"))), "hi"},
        DecodeCase{"EachBlockHasItsOwnTable",
                   concat(block(explicitTable({{'#', {'a', 'b'}}}), text("#")),
                          block(kAllLiterals, text("#"))),
                   "ab#"},
        DecodeCase{"ARepeatedCodeGivesItsWholeExpansionAgain",
                   block(kNestedTable, {202, '!', 200, 202, 201, 202}), "xyzxy!xyxyzxyxyzxyzxy"},
        DecodeCase{"ARepeatedLongExpansionIsCopiedWhole",
                   block(explicitTable({{'1', {'2', 'a'}}, {'2', {'3', 'b'}}, {'3', {'4', 'c'}},
                                        {'4', {'5', 'd'}}, {'5', {'6', 'e'}}, {'6', {'7', 'f'}},
                                        {'7', {'8', 'g'}}, {'8', {'9', 'h'}}, {'9', {'x', 'i'}}}),
                         text("1!1")),
                   "xihgfedcba!xihgfedcba"},
        DecodeCase{"ARepeatedCodeMeansWhatItsOwnBlocksTableSays",
                   concat(block(explicitTable({{'#', {'a', 'b'}}}), text("##")),
                          block(explicitTable({{'#', {'c', 'd'}}}), text("#-#"))),
                   "ababcd-cd"},
        DecodeCase{"NoBlocksDecodeToNothing", {}, ""}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

// Code 100 + i stands for (100 + i + 1, 'a'): each level holds one more pending code.
Bytes leftNested(int levels) {
  std::map<int, std::pair<int, int>> pairs;
  // With 20 levels codes 100 to 119 are pairs and 120, the letter x, stays literal. The 'a' is
  // code 97, below the chain, so it is literal too. Levels must stay at 155 or fewer, or the chain
  // would run past code 255.
  for (int i = 0; i < levels; ++i) pairs[100 + i] = {100 + i + 1, 'a'};
  return block(explicitTable(pairs), {100});
}

// Each of the 20 levels leaves one 'a' waiting while its left half is expanded, so x comes out
// first and the total is 21 bytes.
TEST(BytePairNesting, WithinTheStackDecodes) {
  const Bytes packed = leftNested(20);
  std::optional<Bytes> out = host::decodeBytePairs(packed.data(), packed.size(), 21);
  ASSERT_TRUE(out.has_value());
  EXPECT_EQ(std::string(out->begin(), out->end()), "x" + std::string(20, 'a'));
}

// unpackedSize is given separately here, so that a case can be wrong in its size alone or right in
// its size and wrong elsewhere.
struct RefusalCase {
  const char* name;
  Bytes packed;
  size_t unpackedSize;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusesMember : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusesMember, AsMalformed) {
  const RefusalCase& c = GetParam();
  EXPECT_FALSE(host::decodeBytePairs(c.packed.data(), c.packed.size(), c.unpackedSize));
}

// Drops the last n bytes; n must not exceed the size, as the subtraction is unsigned and would
// wrap.
Bytes cut(Bytes b, size_t n) {
  b.resize(b.size() - n);
  return b;
}

// The table cases ask for 0 bytes, so an empty result would fit and only the broken table can
// cause the refusal. The run of 127 starts at code 201 and would pass 255; the second 255 skips
// from 129 to 257. The 40-level case states its true size, 41, leaving depth as the only reason.
// The cyclic pairs would expand without end, so the decoder has to stop them itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusesMember,
    testing::Values(
        RefusalCase{"BlockLengthPastThePackedBytes", cut(block(kAllLiterals, text("abcd")), 1),
                    4},
        RefusalCase{"TableCutShort", {255, 128}, 0},
        RefusalCase{"BlockLengthCutShort", {255, 128, 254, 0}, 0},
        RefusalCase{"EntryRunPastCode255", {255, 128, 198, 200, 127}, 0},
        RefusalCase{"SkipPastCode256", {255, 128, 255}, 0},
        RefusalCase{"NestingDeeperThanTheStack", leftNested(40), 41},
        RefusalCase{"PairThatContainsItselfNeverEnds",
                    block(explicitTable({{'p', {'a', 'p'}}}), text("p")), 1000},
        RefusalCase{"PairsThatLeadIntoEachOther",
                    block(explicitTable({{'p', {'q', 'a'}}, {'q', {'p', 'b'}}}), text("p")), 1000},
        RefusalCase{"DecodesPastTheUnpackedSize", block(kAllLiterals, text("abcd")), 3},
        RefusalCase{"DecodesShortOfTheUnpackedSize", block(kAllLiterals, text("abcd")), 5}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// The table holds the same self-containing pair that is refused above, but the block uses only a
// and b. A check that rejected cycles while reading the table would break this.
TEST(BytePairCycles, AnUnusedCyclicPairDoesNotSpoilTheBlock) {
  const Bytes packed = block(explicitTable({{'p', {'a', 'p'}}}), text("ab"));
  std::optional<Bytes> out = host::decodeBytePairs(packed.data(), packed.size(), 2);
  ASSERT_TRUE(out.has_value());
  EXPECT_EQ(std::string(out->begin(), out->end()), "ab");
}

}  // namespace
