// Reads, checks and writes wave animation files (the text format of FORMAT.md).
#include "engine/wave/wave_animation.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace vx::wave {

namespace {

// Turns wave animation text into keyed profiles and back, and blends the profiles by phase.
// Parsing pulls tokens one at a time, checks the row count and lip before reading keys by them,
// and ends with the same validation that is open to animations built elsewhere. That validation
// sets up what sampling relies on: strictly rising phases and a full set of rows for each key. A
// refusal from the parser names the line of the last token read.
constexpr int kMinRows = kFaceRowsBefore + kFaceRowsAfter + 1;
// The messages below spell out these limits as plain text, so a changed limit needs changed
// messages too.
constexpr int kMaxRows = 256;
constexpr size_t kMaxKeys = 256;
constexpr float kMaxMagnitude = 10000.0f;

// Splits the text into tokens, skipping whitespace and comments, and keeps each token's line.
class Tokens {
 public:
  // Only a view is kept: the bytes must outlive this object and the tokens it returns.
  explicit Tokens(std::span<const uint8_t> bytes)
      : text_(reinterpret_cast<const char*>(bytes.data()), bytes.size()) {}

  // The next token, or an empty view at the end.
  std::string_view next() {
    // Afterwards the position is at the end or on a character that belongs to a token, so an empty
    // token can only mean the end of the text.
    skipBlank();
    size_t start = pos_;
    while (pos_ < text_.size() && !isBlank(text_[pos_]) && text_[pos_] != '#') ++pos_;
    // Taken after the blanks are skipped, so that an error names the line the token is on, not the
    // one where the previous token ended.
    tokenLine_ = line_;
    return text_.substr(start, pos_ - start);
  }
  int line() const { return tokenLine_; }

 private:
  static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
  void skipBlank() {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (isBlank(c)) {
        ++pos_;
      } else if (c == '#') {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else {
        break;
      }
    }
  }

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
  int tokenLine_ = 1;
};

// Accepts a token only when all of it is a number: "1.5x" fails because parsing stops before the
// end. from_chars also reads "inf" and "nan", which the finite check turns away.
bool toFloat(std::string_view token, float& out) {
  if (token.empty()) return false;
  const char* first = token.data();
  if (*first == '+') ++first;  // from_chars does not take a leading plus
  auto [end, ec] = std::from_chars(first, token.data() + token.size(), out);
  return ec == std::errc() && end == token.data() + token.size() && std::isfinite(out) &&
         std::fabs(out) <= kMaxMagnitude;
}

// Unlike toFloat, this refuses a leading plus.
bool toInt(std::string_view token, int& out) {
  auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), out);
  return !token.empty() && ec == std::errc() && end == token.data() + token.size();
}

ParsedAnimation refuse(int line, const std::string& why) {
  ParsedAnimation result;
  result.error = "line " + std::to_string(line) + ": " + why;
  return result;
}

// Without a precision, to_chars writes the shortest text that reads back as the same float, so
// writing and parsing again loses nothing.
void appendFloat(std::string& out, float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, ec == std::errc() ? end : buffer);
}

}  // namespace

// Writes one profile of `rows` points, for which out must have room. Phases outside the keys hold
// the first or last profile, and without keys out is left untouched.
void WaveAnimation::sample(float t, ProfilePoint* out) const {
  size_t keys = times.size();
  if (keys == 0) return;
  if (!(t > times.front())) {  // also takes a NaN phase to the first key
    std::memcpy(out, key(0), sizeof(ProfilePoint) * rows);
    return;
  }
  if (t >= times.back()) {
    std::memcpy(out, key(keys - 1), sizeof(ProfilePoint) * rows);
    return;
  }
  // Finds the first key at or after t. The scan needs no bounds check, since t is below the last
  // phase here.
  size_t k = 1;
  while (times[k] < t) ++k;
  // With keys at 0.2 and 0.6, t = 0.3 gives f = 0.25, so a z going from 10 to 20 becomes 12.5.
  // Strictly rising phases keep the divisor above zero.
  float f = (t - times[k - 1]) / (times[k] - times[k - 1]);
  const ProfilePoint* a = key(k - 1);
  const ProfilePoint* b = key(k);
  for (int r = 0; r < rows; ++r) {
    out[r].z = a[r].z + (b[r].z - a[r].z) * f;
    out[r].y = a[r].y + (b[r].y - a[r].y) * f;
  }
}

// Looks at the first six bytes only, so no blank or comment may come before the word.
bool looksLikeWaveAnimation(std::span<const uint8_t> bytes) {
  return bytes.size() >= 6 && std::memcmp(bytes.data(), "VXWAVE", 6) == 0;
}

// Returns an empty string for a good animation, else the first problem found.
std::string validateWaveAnimation(const WaveAnimation& a) {
  if (a.rows < kMinRows || a.rows > kMaxRows) return "rows must be 11 to 256";
  // With the minimum of 11 rows only lip 2 fits: 2 + 8 = 10, the last row.
  if (a.lip < kFaceRowsBefore || a.lip + kFaceRowsAfter > a.rows - 1)
    return "the lip needs 2 rows before it and 8 after it";
  if (a.times.empty() || a.times.size() > kMaxKeys) return "1 to 256 keys";
  // Must pass before the loop, which reads a whole row set for each key.
  if (a.points.size() != a.times.size() * size_t(a.rows)) return "every key needs all rows";
  for (size_t k = 0; k < a.times.size(); ++k) {
    if (!std::isfinite(a.times[k]) || std::fabs(a.times[k]) > kMaxMagnitude)
      return "key " + std::to_string(k) + ": bad phase";
    // Written as a negated comparison so that equal phases are refused too.
    if (k > 0 && !(a.times[k] > a.times[k - 1]))
      return "key " + std::to_string(k) + ": phases must increase";
    const ProfilePoint* p = a.key(k);
    for (int r = 0; r < a.rows; ++r) {
      if (!std::isfinite(p[r].z) || !std::isfinite(p[r].y) ||
          std::fabs(p[r].z) > kMaxMagnitude || std::fabs(p[r].y) > kMaxMagnitude)
        return "key " + std::to_string(k) + " row " + std::to_string(r) + ": bad number";
    }
    // Eight comparisons cover the lip and the 8 rows after it; z has to drop strictly at each
    // step. Rows outside that stretch may run either way.
    for (int r = a.lip; r < a.lip + kFaceRowsAfter; ++r) {
      if (!(p[r + 1].z < p[r].z))
        return "key " + std::to_string(k) + " row " + std::to_string(r + 1) +
               ": face z must fall down the face";
    }
  }
  return {};
}

ParsedAnimation parseWaveAnimation(std::span<const uint8_t> bytes) {
  if (!looksLikeWaveAnimation(bytes)) return refuse(1, "not a wave animation (no VXWAVE)");
  Tokens tokens(bytes);
  // The prefix test above would let "VXWAVE2" through; comparing the whole token does not.
  if (tokens.next() != "VXWAVE") return refuse(tokens.line(), "not a wave animation");
  if (tokens.next() != "1") return refuse(tokens.line(), "unknown version");

  WaveAnimation a;
  if (tokens.next() != "rows" || !toInt(tokens.next(), a.rows))
    return refuse(tokens.line(), "expected \"rows <count>\"");
  if (tokens.next() != "lip" || !toInt(tokens.next(), a.lip))
    return refuse(tokens.line(), "expected \"lip <row>\"");
  // Checked before the keys are read, because a.rows decides how many numbers each key takes.
  if (a.rows < kMinRows || a.rows > kMaxRows) return refuse(tokens.line(), "rows must be 11 to 256");
  if (a.lip < kFaceRowsBefore || a.lip + kFaceRowsAfter > a.rows - 1)
    return refuse(tokens.line(), "the lip needs 2 rows before it and 8 after it");

  for (std::string_view word = tokens.next(); !word.empty(); word = tokens.next()) {
    // A key with too many numbers is caught here, as the surplus number stands where "key" should
    // be.
    if (word != "key") return refuse(tokens.line(), "expected \"key <phase>\"");
    if (a.times.size() == kMaxKeys) return refuse(tokens.line(), "more than 256 keys");
    float t = 0.0f;
    if (!toFloat(tokens.next(), t)) return refuse(tokens.line(), "bad key phase");
    if (!a.times.empty() && !(t > a.times.back()))
      return refuse(tokens.line(), "key phases must increase");
    a.times.push_back(t);
    for (int r = 0; r < a.rows; ++r) {
      ProfilePoint p;
      // A key with too few rows fails here, when the next "key" or the end of the text is read as
      // a number.
      if (!toFloat(tokens.next(), p.z) || !toFloat(tokens.next(), p.y))
        return refuse(tokens.line(), "expected row " + std::to_string(r) + " as \"z y\"");
      a.points.push_back(p);
    }
  }
  if (a.times.empty()) return refuse(tokens.line(), "no keys");
  // What is new here is the check that z falls down the face. The text is used up by now, so the
  // line reported is the last one, while the message names the key and row.
  if (std::string why = validateWaveAnimation(a); !why.empty()) return refuse(tokens.line(), why);

  ParsedAnimation result;
  result.ok = true;
  result.animation = std::move(a);
  return result;
}

// Writes without validating, so an animation that breaks the rules gives text the parser refuses.
// The points must hold all rows of each key.
std::string writeWaveAnimation(const WaveAnimation& a) {
  std::string out = "VXWAVE 1\nrows " + std::to_string(a.rows) + " lip " + std::to_string(a.lip) +
                    "\n";
  for (size_t k = 0; k < a.times.size(); ++k) {
    out += "key ";
    appendFloat(out, a.times[k]);
    out += '\n';
    const ProfilePoint* p = a.key(k);
    for (int r = 0; r < a.rows; ++r) {
      out += "  ";
      appendFloat(out, p[r].z);
      out += ' ';
      appendFloat(out, p[r].y);
      out += '\n';
    }
  }
  return out;
}

}  // namespace vx::wave
