// Turns the host's process exit into an exception a test can catch and inspect.
#pragma once

#include "platform/plat/process.h"

struct ExitCalled {
  int code;
};

inline void throwOnExit(int code) { throw ExitCalled{code}; }

// The exit code of running `f`, or -1 when it returned.
template <typename F>
int exitCodeOf(F f) {
  plat::setExitHook(throwOnExit);
  try {
    f();
  } catch (const ExitCalled& e) {
    return e.code;
  }
  return -1;
}
