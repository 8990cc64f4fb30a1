// Reading a ".lev" file (see levfile.h). A keyword stands alone on its line, compared with
// the whole line without regard to case; its values are on the lines after it.
#include "host/level/levfile.h"

#include <cerrno>
#include <cstdlib>
#include <optional>

namespace host {
namespace {

// Turns the lines of a settings file into a plan without touching the engine. One Reader is passed
// from the main loop to the keyword functions, and each takes its value lines from it, so the loop
// resumes behind them. Bad values leave a note in the plan instead of stopping the parse.
constexpr float kByteToUnit = 0.003921569f;  // 1/255

// Folds ASCII letters only, whatever the locale. Both texts must end together, so a keyword with a
// blank after it does not match.
bool sameIgnoringCase(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = char(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = char(y - 'a' + 'A');
    if (x != y) return false;
  }
  return i == a.size() && b[i] == '\0';
}

bool onlyBlanks(const char* p) {
  while (*p == ' ' || *p == '\t') ++p;
  return *p == '\0';
}

// A decimal number filling the whole line (blanks around it allowed).
std::optional<float> numberLine(const std::string& line) {
  const char* begin = line.c_str();
  char* end = nullptr;
  // strtof sets errno on a range error but does not clear it on success, so an old ERANGE would
  // reject a good number.
  errno = 0;
  float value = std::strtof(begin, &end);
  if (end == begin || errno == ERANGE || !onlyBlanks(end)) return std::nullopt;
  return value;
}

std::optional<long> integerLine(const std::string& line) {
  const char* begin = line.c_str();
  char* end = nullptr;
  errno = 0;
  long value = std::strtol(begin, &end, 10);
  // "12.5" is refused here, since strtol stops at the point and the rest is not blank.
  if (end == begin || errno == ERANGE || !onlyBlanks(end)) return std::nullopt;
  return value;
}

// A cursor over the caller's lines, which must outlive it. Since take moves next_ past the line it
// returns, the index equals that line's number counted from 1.
class Reader {
 public:
  explicit Reader(const std::vector<std::string>& lines) : lines_(lines) {}
  bool done() const { return next_ >= lines_.size(); }
  const std::string* take() { return done() ? nullptr : &lines_[next_++]; }
  size_t lineNumber() const { return next_; }  // of the line taken last

 private:
  const std::vector<std::string>& lines_;
  size_t next_ = 0;
};

void note(LevPlan& plan, const Reader& in, const std::string& why) {
  plan.debugLines.push_back("LEV line " + std::to_string(in.lineNumber()) + ": " + why);
}

void readFarPlane(Reader& in, LevPlan& plan) {
  std::optional<float> values[2];
  // Both lines are taken even if the first holds no number; at the end of the file the value just
  // stays empty.
  for (auto& v : values)
    if (const std::string* line = in.take()) v = numberLine(*line);
  if (values[0] && values[1]) plan.actions.emplace_back(LevFarPlane{*values[0], *values[1]});
  else note(plan, in, "-FARPLANE- needs two numbers; skipped");
}

void readFogColor(Reader& in, LevPlan& plan) {
  std::optional<long> values[3];
  for (auto& v : values)
    if (const std::string* line = in.take()) v = integerLine(*line);
  if (values[0] && values[1] && values[2])
    plan.actions.emplace_back(LevFogColor{float(*values[0]) * kByteToUnit,
                                       float(*values[1]) * kByteToUnit,
                                       float(*values[2]) * kByteToUnit});
  else note(plan, in, "-FOGCOLOR- needs three integers; skipped");
}

// "<material> <command>;" lines up to a line "*".
void readMaterialCommands(Reader& in, LevPlan& plan) {
  while (const std::string* line = in.take()) {
    if (*line == "*") return;
    size_t blank = line->find(' ');
    // The search starts behind the blank, so a ';' inside the material name does not count. "glass
    // alpha 0.5;" has its blank at 5 and its ';' at 15, giving "glass" and the 9 characters "alpha
    // 0.5"; text after the ';' is dropped.
    size_t semicolon = blank == std::string::npos ? blank : line->find(';', blank + 1);
    if (semicolon == std::string::npos) {
      note(plan, in, "material command without a blank or ';': " + *line);
    } else if (blank > kLevMaterialNameMax) {
      note(plan, in, "material name too long");
    } else {
      plan.actions.emplace_back(LevMaterialCommand{line->substr(0, blank),
                                                   line->substr(blank + 1, semicolon - blank - 1)});
    }
  }
}

}  // namespace

// Inside a material block, keywords are not recognised until the "*" line has been read.
LevPlan parseLevFile(const std::vector<std::string>& lines) {
  LevPlan plan;
  Reader in(lines);
  while (const std::string* line = in.take()) {
    if (sameIgnoringCase(*line, "-FARPLANE-")) readFarPlane(in, plan);
    else if (sameIgnoringCase(*line, "-FOGCOLOR-")) readFogColor(in, plan);
    else if (sameIgnoringCase(*line, "-MATCMD-")) readMaterialCommands(in, plan);
    // "-SPAWN-" (whose spawner does nothing), "-RGBCOLOR-", "-MUSIC-" and every other
    // line change nothing.
  }
  return plan;
}

}  // namespace host
