// The error box of a library the program loaded: no backend of its own, the program's window.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/plat/window.h"

namespace plat {

void libraryMessageBox(const char* caption, const char* text) {
  const char* choice = std::getenv("VORLIX_PLATFORM");
  if (choice && std::strcmp(choice, "headless") == 0) {
    std::fprintf(stderr, "plat: MSGBOX %s: %s\n", caption, text);  // as the headless box logs
    return;
  }
  // The library shares the program's SDL, so the program's window, when it has one, owns
  // the box; SDL shows a box whether or not it was started.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, SDL_GL_GetCurrentWindow()) != 0)
    std::fprintf(stderr, "%s: %s\n", caption, text);  // no display to show it on
}

}  // namespace plat
