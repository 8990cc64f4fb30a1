// Linked into tests that open a real display: the system's window and OpenGL libraries they
// load are unloaded again before a leak inside them could be named, so leak checking is off
// for these programs. Every other sanitizer check stays on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
