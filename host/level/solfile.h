// The ".sol" scene list checked and reported: the host only validates its object entries
// and writes them to the debug log. Pure: lines in, report out.
#pragma once

#include <string>
#include <vector>

namespace host {

struct SolReport {
  // The debug-log lines, in order: "pos = ...", "rot = ...", "extra = ..." for each
  // entry, and on failure the error line last.
  std::vector<std::string> debugLines;
  // False when the list stopped before its end marker; the host then ends the process
  // with exit code 255.
  bool complete = false;
};

// `lines` as the whole-file reader gives them; `path` names the file in the error line.
SolReport checkSolFile(const std::vector<std::string>& lines, const std::string& path);

}  // namespace host
