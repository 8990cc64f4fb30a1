// What each world library offers the host loader: the five entry points, or, for the stub,
// the host hand-over alone (listing it would end the start-up, so it is never listed).
#include <gtest/gtest.h>

#include <string>

#include "platform/plat/library.h"

namespace {

TEST(WorldExports, EveryPluginOffersTheEntryPointsTheLoaderNeeds) {
  struct Case {
    const char* library;
    bool wholeClass;  // false: vInitDll only
  };
  const Case cases[] = {{"froth", true},   {"spray", true},      {"churnlet", true},
                        {"mistel", true},  {"bubble", true},     {"death", true},
                        {"container", true}, {"pier", true},     {"flag", true},
                        {"shark", true},   {"buoy", true},       {"swimmer", true},
                        {"breakwater", true}, {"rock", true},    {"qorb", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.library);
    plat::LibHandle lib = plat::libOpen(std::string(WORLD_GAME_DIR) + "/" + c.library + ".so");
    ASSERT_NE(lib, nullptr) << plat::libError();
    EXPECT_NE(plat::libSymbol(lib, "vInitDll"), nullptr);
    for (const char* entry : {"vStart", "vMain", "vSendInfo", "vDestroy"})
      EXPECT_EQ(plat::libSymbol(lib, entry) != nullptr, c.wholeClass) << entry;
  }
}

}  // namespace
