// The host's call-trace guards: "VORLIX::<function>" labels and short block labels whose
// mismatch is first written as "F=<label>".
#pragma once

#include "host/api/calltrace.h"
#include "host/crashexit.h"
#include "host/debuglog.h"
#include "host/hoststate.h"

#define HOST_TRACE_CAT2(a, b) a##b
#define HOST_TRACE_CAT(a, b) HOST_TRACE_CAT2(a, b)

// At the top of a host function: HTRACE("VORLIX::RunHub");
#define HTRACE(label) TraceGuard HOST_TRACE_CAT(htrace_, __LINE__)(&host::QH, label, host::vFAIL)
// Around a block: HBLOCK("extract dll");
#define HBLOCK(label)                                                                  \
  TraceGuard HOST_TRACE_CAT(hblock_, __LINE__)(&host::QH, label, host::vFAIL, host::vDOUT, \
                                               "F")
