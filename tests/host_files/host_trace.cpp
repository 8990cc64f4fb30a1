// Points the host record's call-trace fields at the host's trace storage before any test
// runs, as the program does first thing at start.
#include <gtest/gtest.h>

#include "host/hoststate.h"

namespace {

class HostTrace : public testing::Environment {
 public:
  void SetUp() override { host::initTraceStorage(); }
};

const testing::Environment* const kHostTrace =
    testing::AddGlobalTestEnvironment(new HostTrace);

}  // namespace
