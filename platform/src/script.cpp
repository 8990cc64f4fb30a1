// The input script parser: text in, timed events or the first bad line out.
#include "platform/plat/script.h"

#include <charconv>
#include <sstream>

#include "platform/plat/window.h"

namespace plat {
namespace {

// Turns script text into a list of timed events, or into an error at the first malformed line.
// parseScript cuts each line into words, reads the time into a base event and hands it with the
// remaining words to parseEvent, which completes it and appends one event, or two for a tap.
// Numbers pass through parseInt, which takes a sign and decimal or 0x digits, and mostly through
// parseRange for their limits.
bool parseInt(const std::string& s, long long& out) {
  const char* b = s.data();
  const char* e = b + s.size();
  bool neg = false;
  if (b < e && (*b == '-' || *b == '+')) neg = (*b++ == '-');
  int base = 10;
  // Needs a digit after the prefix: a bare "0x" stays decimal, stops at the x and is refused
  // below.
  if (e - b > 2 && b[0] == '0' && (b[1] == 'x' || b[1] == 'X')) {
    base = 16;
    b += 2;
  }
  if (b == e) return false;
  auto r = std::from_chars(b, e, out, base);
  // Refuses both a number too large for long long and trailing characters, as in "12a".
  if (r.ec != std::errc() || r.ptr != e) return false;
  if (neg) out = -out;
  return true;
}

// Both limits are inclusive, and out keeps its value on failure. The limits must fit an int for
// the cast to keep the value.
bool parseRange(const std::string& s, long long lo, long long hi, int& out) {
  long long v;
  if (!parseInt(s, v) || v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

bool parseUpDown(const std::string& s, bool& down) {
  // The comma expression stores the flag and returns true whichever way the key goes.
  if (s == "down") return down = true, true;
  if (s == "up") return down = false, true;
  return false;
}

struct WindowWord {
  const char* word;
  WindowEvent event;
};
constexpr WindowWord kWindowWords[] = {
    {"close", WindowEvent::Close},           {"focus-lost", WindowEvent::FocusLost},
    {"focus-gained", WindowEvent::FocusGained}, {"minimize", WindowEvent::Minimized},
    {"restore", WindowEvent::Restored},
};

// One line's words after the time: the events it stands for, or false.
bool parseEvent(const std::vector<std::string>& w, ScriptEvent base,
                std::vector<ScriptEvent>& out) {
  using K = ScriptEvent::Kind;
  if (w.empty()) return false;
  const std::string& verb = w[0];
  if (verb == "key" && w.size() == 3) {
    base.kind = K::Key;
    // The same range of codes that setKey accepts.
    if (!parseRange(w[1], 1, 254, base.code) || !parseUpDown(w[2], base.down)) return false;
    out.push_back(base);
    return true;
  }
  if (verb == "tap" && (w.size() == 2 || w.size() == 3)) {
    // The gap is in the unit of the line's time: "@10 tap 0x20" goes down at 10 and up at 12, and
    // "@10ms tap 0x20" uses milliseconds.
    int ticks = 2;
    base.kind = K::Key;
    if (!parseRange(w[1], 1, 254, base.code)) return false;
    if (w.size() == 3 && !parseRange(w[2], 1, 1000000, ticks)) return false;
    base.down = true;
    out.push_back(base);
    base.down = false;
    base.at += static_cast<uint32_t>(ticks);
    out.push_back(base);
    return true;
  }
  if (verb == "joy" && w.size() >= 2) {
    if (w[1] == "add" && w.size() >= 3) {
      base.kind = K::JoyAdd;
      // Splitting removed the spaces, so the name is joined again with single ones.
      for (size_t i = 2; i < w.size(); ++i) base.text += (i > 2 ? " " : "") + w[i];
      out.push_back(base);
      return true;
    }
    if (w[1] == "fail" && w.size() == 2) {
      base.kind = K::JoyFail;
      out.push_back(base);
      return true;
    }
    // Comes after "add" and "fail", which are not numbers and would be refused here.
    if (!parseRange(w[1], 0, 15, base.index) || w.size() < 4) return false;
    if (w[2] == "axis" && w.size() == 5) {
      base.kind = K::JoyAxis;
      if (w[3] == "x") base.axis = 0;
      else if (w[3] == "y") base.axis = 1;
      else return false;
      if (!parseRange(w[4], -32768, 32767, base.value)) return false;
      out.push_back(base);
      return true;
    }
    if (w[2] == "button" && w.size() == 5) {
      base.kind = K::JoyButton;
      if (!parseRange(w[3], 0, 31, base.code) || !parseUpDown(w[4], base.down)) return false;
      out.push_back(base);
      return true;
    }
    return false;
  }
  if (verb == "window" && w.size() == 2) {
    for (const WindowWord& ww : kWindowWords) {
      if (w[1] == ww.word) {
        base.kind = K::Window;
        base.window = static_cast<int>(ww.event);
        out.push_back(base);
        return true;
      }
    }
    return false;
  }
  // The plus sign is required and then cut off; the lower limit of 0 refuses "+-5", so the value
  // is never negative.
  if (verb == "clock" && w.size() == 2 && w[1].size() > 1 && w[1][0] == '+') {
    base.kind = K::ClockJump;
    if (!parseRange(w[1].substr(1), 0, 86400000, base.value)) return false;
    out.push_back(base);
    return true;
  }
  return false;
}

}  // namespace

ScriptParse parseScript(const std::string& text) {
  ScriptParse result;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Keeps the carriage return of a CRLF file out of the error message.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Cuts at the first # anywhere, so a joystick name cannot contain one.
    if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    // Blank and comment lines are skipped but counted, so error numbers match the file.
    if (w.empty()) continue;

    ScriptEvent base;
    base.line = number;
    bool ok = w[0].size() > 1 && w[0][0] == '@';
    if (ok) {
      std::string when = w[0].substr(1);
      // "@250ms" becomes 250 with When::Millis; without the suffix, base.when keeps its default.
      if (when.size() > 2 && when.compare(when.size() - 2, 2, "ms") == 0) {
        base.when = ScriptEvent::When::Millis;
        when.resize(when.size() - 2);
      }
      long long at;
      ok = parseInt(when, at) && at >= 0 && at <= 0xFFFFFFFFll;
      base.at = ok ? static_cast<uint32_t>(at) : 0;
    }
    // Drops the time, so that parseEvent finds the verb at index 0.
    w.erase(w.begin());
    if (!ok || !parseEvent(w, base, result.events)) {
      // Events from earlier good lines go too, so a failed parse never yields half a script.
      result.events.clear();
      result.error = "line " + std::to_string(number) + " is not an input event: \"" + line + "\"";
      return result;
    }
  }
  return result;
}

}  // namespace plat
