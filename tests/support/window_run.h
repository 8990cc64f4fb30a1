// A run of the game program in a real window on a virtual display of its own, for the tests
// that look at its pictures.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace testsupport {

// Whether xvfb-run is there to give a run a display of its own.
inline bool haveVirtualDisplay() { return std::system("command -v xvfb-run > /dev/null 2>&1") == 0; }

// The shell words that set up a program in a window: the real platform, software OpenGL,
// silent sound. The system's window and OpenGL libraries keep allocations past the exit, and
// the software driver's threads crash the leak check's scan at the exit: leak checking is off
// for the program in a window (every headless run keeps it).
inline constexpr const char* kWindowEnv =
    "env -u VORLIX_PLATFORM LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy "
    "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" ";

// Runs `program` in the folder `dir` with the variables `env` ("NAME=value ...", values
// already quoted for the shell), its output in run.log there; answers its exit code, or -1
// when it did not end by itself. The display is its own: on a shared one another window may
// take the focus, and the game then idles until it comes back. A run that hangs is ended
// after `timeoutSeconds`.
inline int runInWindow(const std::string& dir, const std::string& program, const std::string& env,
                       int timeoutSeconds = 150) {
  const std::string display = haveVirtualDisplay() ? "xvfb-run -a -s '-screen 0 640x480x24' " : "";
  const std::string command =
      "cd '" + dir + "' && timeout " + std::to_string(timeoutSeconds) + " " + display +
      kWindowEnv + env + " '" + program + "' > run.log 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testsupport
