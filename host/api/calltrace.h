// The call trace kept through the host record: one RAII guard pushes a label on entry and
// pops and checks it on every exit path. The host and every plug-in use this same guard.
#pragma once

#include <cxxabi.h>

#include <atomic>

#include "host/api/globals.h"

// How many labels the host's trace stack holds; deeper nesting is not recorded.
constexpr int kTraceLabels = 101;

// The exceptions in flight on this thread (what std::uncaught_exceptions() answers), read
// from the C++ runtime's per-thread exception record, which the C++ ABI lays out as the
// stack of caught exceptions and then this count. Guards run in every traced call of the
// host and every plug-in, and asking the runtime for the record costs three calls
// (`abi::__cxa_get_globals`, its thread-storage lookup and their stubs). The record's
// address never changes for a thread, so each module keeps it for the first thread that
// asks, which is the one that runs the game, and knows that thread by its thread pointer;
// any other thread asks the runtime every time. The runtime's thread storage lies at a
// fixed offset from the thread pointer (the library is loaded with the program), so a
// later thread that is given the same thread pointer has its record at the same address.
namespace trace_detail {
struct ExceptionRecord {
  void* caughtExceptions;
  unsigned int uncaughtExceptions;
};

// Hidden visibility gives every module its own pair. `ownerThread` is published after
// `ownerRecord`, and only by the one thread that won `claimed`.
inline std::atomic<void*> ownerThread{nullptr};
inline const ExceptionRecord* ownerRecord = nullptr;
inline std::atomic<bool> claimed{false};

inline const ExceptionRecord* runtimeRecord() {
  return static_cast<const ExceptionRecord*>(static_cast<void*>(abi::__cxa_get_globals()));
}
}  // namespace trace_detail

// This thread's exception record.
inline const trace_detail::ExceptionRecord* exceptionRecord() {
  using namespace trace_detail;
  void* self = __builtin_thread_pointer();
  if (ownerThread.load(std::memory_order_acquire) == self) return ownerRecord;
  const ExceptionRecord* record = runtimeRecord();
  if (!claimed.load(std::memory_order_relaxed) &&
      !claimed.exchange(true, std::memory_order_relaxed)) {
    ownerRecord = record;
    ownerThread.store(self, std::memory_order_release);
  }
  return record;
}

inline int exceptionsInFlight(const trace_detail::ExceptionRecord* record) {
  return int(record->uncaughtExceptions);
}

class TraceGuard {
 public:
  // `fail` ends the run (the host's vFAIL); `blockPrefix` is null for a function and "F"
  // (host) or "R" (plug-in) for a block, whose mismatch is first written as "<p>=<label>".
  using FailFn = void (*)();
  using LogFn = void (*)(const char* format, ...);

  TraceGuard(_globals* g, const char* label, FailFn fail, LogFn log = nullptr,
             const char* blockPrefix = nullptr)
      : g_(g), label_(label), fail_(fail), log_(log), prefix_(blockPrefix),
        record_(exceptionRecord()), unwinding_(exceptionsInFlight(record_)) {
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
    if (exceptionsInFlight(record_) > unwinding_) return;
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
  // The record of the thread that made the guard, which is the one that ends it.
  const trace_detail::ExceptionRecord* record_;
  int unwinding_;
  int entryDepth_ = 0;
};
