// The one export marker: a name every module, library and plug-in exports with C linkage.
#pragma once

#if defined(_WIN32)
#define VORLIX_EXPORT extern "C" __declspec(dllexport)
#else
#define VORLIX_EXPORT extern "C" __attribute__((visibility("default")))
#endif
