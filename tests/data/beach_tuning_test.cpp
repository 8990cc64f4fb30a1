// The rider tuning of the arcade beach files, which the two-player race reads too. Only
// player 1's rider reads it: player 2's rider keeps its built-in tuning. So these files must
// carry exactly the built-in values, or the two riders of a race would fly, fall and tumble
// differently. (The contest, ridden alone, may tune its big waves.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "rider/tuning.h"
#include "tests/data/dataset.h"
#include "tests/data/readers.h"

namespace datatest {
namespace {

const std::string* openFile = nullptr;  // the value file the readers below look in

std::string valueOf(const char* key) {
  std::optional<std::string> v = valueLookup(*openFile, key);
  return v ? *v : "";  // a missing key reads as 0, as in the host's value store
}
int readInt(const char* key) { return std::atoi(valueOf(key).c_str()); }
double readFloat(const char* key) { return std::atof(valueOf(key).c_str()); }

TEST(BeachTuning, BothRidersOfATwoPlayerRaceRideWithTheSameValues) {
  const DataSet& data = installedData();
  const RiderTuning builtIn = defaultTuning();
  for (const std::string& file : expandPattern("arcade_%02d.val", "1-8")) {
    SCOPED_TRACE(file);
    std::optional<std::string> bytes = data.read(file);
    ASSERT_TRUE(bytes);
    openFile = &*bytes;
    RiderTuning loaded = builtIn;
    readTuning(loaded, readInt, readFloat, nullptr);
    for (const TuningKey& k : kTuningTable) {
      // Read doubled and used by no operation of the rider: no written value need give
      // the built-in value back.
      if (k.read == TuningRead::FloatDoubled) continue;
      const char* a = reinterpret_cast<const char*>(&loaded) + k.offset;
      const char* b = reinterpret_cast<const char*>(&builtIn) + k.offset;
      EXPECT_EQ(std::memcmp(a, b, 4), 0) << k.key << valueOf(k.key);
    }
  }
}

}  // namespace
}  // namespace datatest
