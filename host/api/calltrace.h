// The call trace kept through the host record: one RAII guard pushes a label on entry and
// pops and checks it on every exit path. The host and every plug-in use this same guard.
#pragma once

#include <exception>
#if defined(__GLIBCXX__)
#include <cxxabi.h>
#endif

#include "host/api/globals.h"

// How many labels the host's trace stack holds; deeper nesting is not recorded.
constexpr int kTraceLabels = 101;

namespace trace_detail {

// The number of exceptions in flight on this thread, what std::uncaught_exceptions returns.
// Every traced call asks twice, and the library call (a call into the C++ runtime and its
// thread-local lookup) cost about a third of a ride's logic pass; with the C++ runtime of
// the Itanium ABI the per-thread record that holds the count is found once per thread and
// the count is read from it directly.
inline int uncaughtExceptions() noexcept {
#if defined(__GLIBCXX__)
  struct EhGlobals {  // the ABI's __cxa_eh_globals
    void* caughtExceptions;
    unsigned int uncaughtExceptions;
  };
  static thread_local const EhGlobals* const eh =
      reinterpret_cast<const EhGlobals*>(abi::__cxa_get_globals());
  return static_cast<int>(eh->uncaughtExceptions);
#else
  return std::uncaught_exceptions();
#endif
}

}  // namespace trace_detail

class TraceGuard {
 public:
  // `fail` ends the run (the host's vFAIL); `blockPrefix` is null for a function and "F"
  // (host) or "R" (plug-in) for a block, whose mismatch is first written as "<p>=<label>".
  using FailFn = void (*)();
  using LogFn = void (*)(const char* format, ...);

  TraceGuard(_globals* g, const char* label, FailFn fail, LogFn log = nullptr,
             const char* blockPrefix = nullptr)
      : g_(g), label_(label), fail_(fail), log_(log), prefix_(blockPrefix),
        unwinding_(trace_detail::uncaughtExceptions()) {
    entryDepth_ = *g_->TraceDepth;
    *g_->TraceSaved = entryDepth_;
    if (entryDepth_ >= 0 && entryDepth_ < kTraceLabels) g_->TraceLabels[entryDepth_] = label;
    *g_->TraceDepth += 1;
    g_->TraceStep = 0;
  }

  // The depth must be back where this guard left it. The shared saved depth alone cannot
  // see a callee that left without popping (every push re-saves it), so the guard also
  // compares against the depth it found on entry. On a mismatch the stack is left as it
  // stands, so the crash log lists every label still on it.
  ~TraceGuard() noexcept(false) {  // a test's exit hook may throw from fail_
    // Leaving through an exception: the stack stays as it stood where the exception was
    // thrown, which is what the crash exit that catches it reports. Nothing in the game
    // catches an exception and carries on; a place that did would set the depth back to
    // what it was at its try.
    if (trace_detail::uncaughtExceptions() > unwinding_) return;
    if (*g_->TraceDepth != entryDepth_ + 1 || *g_->TraceSaved != entryDepth_) {
      if (prefix_ && log_) log_("%s=%s", prefix_, label_);
      fail_();
      return;
    }
    *g_->TraceDepth -= 1;
    *g_->TraceSaved -= 1;
  }

  TraceGuard(const TraceGuard&) = delete;
  TraceGuard& operator=(const TraceGuard&) = delete;

 private:
  _globals* g_;
  const char* label_;
  FailFn fail_;
  LogFn log_;
  const char* prefix_;
  int unwinding_;
  int entryDepth_ = 0;
};
