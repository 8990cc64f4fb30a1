// Linked into tests that open a real display. The system's window and OpenGL libraries they
// load are unloaded before a leak inside them could be named, and the software GL driver's
// worker threads hold thread-local blocks the leak checker cannot walk at exit (it crashes
// instead of reporting). These programs check windows and pixels; the engine's and the
// game's own allocations are leak-checked by the headless tests. Every other sanitizer
// check stays on.
extern "C" int __lsan_is_turned_off() { return 1; }
