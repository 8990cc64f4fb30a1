// The line reading of the front end's contest data files: each read takes at most 254
// characters, so a longer line arrives in pieces, each piece a line of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace menuhost {

// How a file's last line is treated when no line end follows it.
enum class LastLine { NeedsEnd, MayLackEnd };

// The lines of a text file, each without its line end (a CR before the LF goes with it, as
// a text-mode read drops it). With LastLine::NeedsEnd a last piece without a line end is
// not a line.
std::vector<std::string> readDataLines(std::string_view bytes, LastLine last);

}  // namespace menuhost
