// Song descriptions and the loop renderer.
#include "tools/assetgen/music.h"

#include <array>
#include <cmath>
#include <numbers>
#include <sstream>

#include "tools/assetgen/rng.h"
#include "tools/assetgen/wav.h"

namespace assetgen {

namespace {

// Reads a text list of songs and synthesises each one as a loop of float samples. parseSongs turns
// words into SongSpec fields through the lookup tables and gives back either the whole list or one
// error. renderSong first composes the lead's phrase, then mixes pad, drums, bass and lead bar by
// bar into a Loop, whose wrapping carries late tails to the start, and finally scales the result
// to a fixed peak. One Rng, seeded with the song's name, feeds the phrase, snare and hat in turn,
// so the order of the draws is part of the sound.
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A linear scan for an exact, case-sensitive match; on failure `out` is left as it was.
template <typename E, size_t N>
bool lookup(const std::array<std::pair<const char*, E>, N>& table, const std::string& word,
            E& out) {
  for (const auto& [name, value] : table)
    if (word == name) {
      out = value;
      return true;
    }
  return false;
}

const std::array<std::pair<const char*, Scale>, 4> kScales{{{"major", Scale::Major},
                                                            {"minor", Scale::Minor},
                                                            {"dorian", Scale::Dorian},
                                                            {"mixolydian", Scale::Mixolydian}}};
const std::array<std::pair<const char*, DrumStyle>, 5> kDrums{{{"rock", DrumStyle::Rock},
                                                               {"shuffle", DrumStyle::Shuffle},
                                                               {"breaks", DrumStyle::Breaks},
                                                               {"halftime", DrumStyle::Halftime},
                                                               {"disco", DrumStyle::Disco}}};
const std::array<std::pair<const char*, Lead>, 4> kLeads{{{"square", Lead::Square},
                                                          {"saw", Lead::Saw},
                                                          {"pluck", Lead::Pluck},
                                                          {"bell", Lead::Bell}}};

// Semitones of the seven degrees of each scale.
const int* scaleSteps(Scale s) {
  // Static, so the returned pointers stay valid after the call.
  static const int major[7] = {0, 2, 4, 5, 7, 9, 11};
  static const int minor[7] = {0, 2, 3, 5, 7, 8, 10};
  static const int dorian[7] = {0, 2, 3, 5, 7, 9, 10};
  static const int mixolydian[7] = {0, 2, 4, 5, 7, 9, 10};
  switch (s) {
    case Scale::Major: return major;
    case Scale::Minor: return minor;
    case Scale::Dorian: return dorian;
    case Scale::Mixolydian: return mixolydian;
  }
  return major;
}

// The note of scale degree `index` (0-based, may run past 7 into the next octaves).
int degreeNote(const SongSpec& song, int index) {
  // Division rounded down, since C++ rounds toward zero: index 9 gives octave 1 and step 2, index
  // -1 gives octave -1 and step 6. This keeps `within` in 0..6 for the table read.
  const int octave = index >= 0 ? index / 7 : -((6 - index) / 7);
  const int within = index - octave * 7;
  return song.root + 12 * octave + scaleSteps(song.scale)[within];
}

// Equal temperament around A4: note 69 is 440 Hz, and note 57, twelve semitones lower, is 220 Hz.
double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Sixteen steps a bar: kick, snare, closed hat.
struct DrumPattern {
  // Each string must hold at least 16 characters, because renderSong indexes steps 0 to 15 without
  // checking the length.
  const char* kick;
  const char* snare;
  const char* hat;
};
DrumPattern patternFor(DrumStyle s) {
  switch (s) {
    case DrumStyle::Rock: return {"x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x."};
    case DrumStyle::Shuffle: return {"x.....x.x.......", "....x.......x..x", "x..x.xx..x.xx..x"};
    case DrumStyle::Breaks: return {"x.x.......x..x..", "....x..x.x..x...", "xxxxxxxxxxxxxxxx"};
    case DrumStyle::Halftime: return {"x.........x.....", "........x.......", "x.x.x.x.x.x.x.x."};
    case DrumStyle::Disco: return {"x...x...x...x...", "....x.......x...", "..x...x...x...x."};
  }
  return {"x...............", "................", "................"};
}

// The loop being mixed: every addition wraps around its end.
class Loop {
 public:
  explicit Loop(size_t n) : w_(n, 0.0f) {}
  // The modulo needs a non-empty buffer. A song without chords has zero bars, so renderSong then
  // never gets as far as adding a sample.
  void add(size_t at, double v) { w_[at % w_.size()] += static_cast<float>(v); }
  std::vector<float>& samples() { return w_; }

 private:
  std::vector<float> w_;
};

void kick(Loop& loop, size_t at, double level) {
  const size_t n = kSoundRate / 4;
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSoundRate;
    // The phase is summed sample by sample because the pitch falls, from 155 Hz toward 45 Hz;
    // multiplying the current frequency by t would bend the pitch differently.
    phase += kTwoPi * (45.0 + 110.0 * std::exp(-t * 30.0)) / kSoundRate;
    loop.add(at + i, level * std::sin(phase) * std::exp(-t * 11.0));
  }
}

void snare(Loop& loop, size_t at, double level, Rng& rng) {
  const size_t n = kSoundRate / 5;
  double lp = 0;
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSoundRate;
    // A one-pole low-pass: each sample moves half way to the new noise value, which dulls the
    // hiss. It takes one draw per sample, so the length of a hit decides where later draws begin.
    lp += 0.5 * (rng.signedUnit() - lp);
    const double body = 0.5 * std::sin(kTwoPi * 190.0 * t) * std::exp(-t * 30.0);
    loop.add(at + i, level * (lp * std::exp(-t * 18.0) + body));
  }
}

void hat(Loop& loop, size_t at, double level, Rng& rng) {
  const size_t n = kSoundRate / 20;
  double prev = 0;
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSoundRate;
    const double x = rng.signedUnit();
    loop.add(at + i, level * (x - prev) * 0.5 * std::exp(-t * 70.0));  // a difference is bright
    prev = x;
  }
}

// One pitched note; the timbre picks harmonics and the decay.
void note(Loop& loop, size_t at, double seconds, int midi, double level, Lead timbre) {
  const double hz = noteHz(midi);
  // The extra 0.05 s holds the release that follows the nominal length.
  const size_t n = static_cast<size_t>((seconds + 0.05) * kSoundRate);
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSoundRate;
    const double ph = kTwoPi * hz * t;
    double v = 0, decay = 0;
    switch (timbre) {
      case Lead::Square:
        v = std::sin(ph) + std::sin(3 * ph) / 3 + std::sin(5 * ph) / 5 + std::sin(7 * ph) / 7;
        decay = 3.0;
        break;
      case Lead::Saw:
        for (int h = 1; h <= 6; ++h) v += std::sin(h * ph) / h;
        decay = 2.5;
        break;
      case Lead::Pluck:
        v = std::sin(ph) + 0.5 * std::sin(2 * ph) * std::exp(-t * 20.0);
        decay = 8.0;
        break;
      case Lead::Bell:
        // The 2.76 ratio is not a whole number, so this partial is inharmonic and sounds metallic;
        // it dies away faster than the fundamental.
        v = std::sin(ph) + 0.4 * std::sin(2.76 * ph) * std::exp(-t * 6.0);
        decay = 4.0;
        break;
    }
    // The level climbs from 0 over 6 ms, so the note starts without a click.
    const double attack = std::min(1.0, t / 0.006);
    // Full level up to `seconds`, then a straight fall to 0 over 0.05 s: 0.025 s past the end it
    // is 0.5.
    const double release = t < seconds ? 1.0 : std::max(0.0, 1.0 - (t - seconds) / 0.05);
    loop.add(at + i, level * v * attack * release * std::exp(-t * decay));
  }
}

// A soft pad: the chord's three notes as sines that swell in and fade over the bar.
void pad(Loop& loop, size_t at, size_t length, const int (&midi)[3], double level) {
  for (size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kSoundRate;
    const double u = static_cast<double>(i) / length;
    // Half a sine, zero at the bar's start and end, so the chord changes without a jump.
    const double env = std::sin(std::numbers::pi * u);
    double v = 0;
    for (int m : midi) v += std::sin(kTwoPi * noteHz(m) * t) + 0.2 * std::sin(kTwoPi * 2 * noteHz(m) * t);
    loop.add(at + i, level * env * v);
  }
}

}  // namespace

SongList parseSongs(std::string_view text) {
  SongList result;
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  // Drops the songs already read, so a caller never sees a partial list beside an error.
  auto refuse = [&](const std::string& why) {
    result.songs.clear();
    result.error = "line " + std::to_string(number) + ": " + why;
    return result;
  };
  while (std::getline(in, line)) {
    ++number;
    // The comment is cut before the words are read, so a line holding only a comment has no name
    // and is skipped like a blank one.
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    SongSpec song;
    std::string scale, drums, lead;
    if (!(words >> song.name)) continue;
    if (!(words >> song.bpm >> song.root >> scale >> drums >> lead))
      return refuse("expected name, tempo, root, scale, drums, lead, chords");
    if (song.bpm < 40 || song.bpm > 240) return refuse("tempo out of 40..240");
    if (song.root < 36 || song.root > 72) return refuse("root note out of 36..72");
    if (!lookup(kScales, scale, song.scale)) return refuse("unknown scale \"" + scale + "\"");
    if (!lookup(kDrums, drums, song.drums)) return refuse("unknown drums \"" + drums + "\"");
    if (!lookup(kLeads, lead, song.lead)) return refuse("unknown lead \"" + lead + "\"");
    std::string word;
    // Degrees are separate single characters: "1 5 6 4" is read as four chords, while "15" is
    // refused.
    while (words >> word) {
      if (word.size() != 1 || word[0] < '1' || word[0] > '7')
        return refuse("chord degree \"" + word + "\" is not 1..7");
      song.chords.push_back(word[0] - '0');
    }
    if (song.chords.empty() || song.chords.size() > 8) return refuse("1 to 8 chords");
    result.songs.push_back(std::move(song));
  }
  return result;
}

// A sixteenth lasts 15 / bpm seconds, 0.125 s at 120 bpm. The fraction of a sample is dropped, so
// the true tempo can be very slightly faster than asked.
size_t samplesPerBar(const SongSpec& song) {
  // Whole sixteenths, so every step of every pattern falls on a sample.
  const size_t sixteenth = static_cast<size_t>(kSoundRate * 15.0 / song.bpm);
  return sixteenth * 16;
}

std::vector<float> renderSong(const SongSpec& song) {
  Rng rng(song.name);
  const size_t bar = samplesPerBar(song), step = bar / 16;
  const size_t bars = song.chords.size() * 2;
  Loop loop(bar * bars);
  const DrumPattern drums = patternFor(song.drums);
  // Taken from the rounded step rather than from bpm, so note lengths agree with the sample grid.
  const double stepSeconds = static_cast<double>(step) / kSoundRate;

  // The lead's phrase: one line over the chords, played twice with a new last bar.
  struct Hit {
    int slot;  // eighth note within the bar
    // 0-based and counted from the key's root, not the chord's; it may run past 6, which
    // degreeNote turns into higher octaves.
    int degree;
    int length;  // in eighths
  };
  // Composed in full before any drum draws noise, so changing a drum pattern leaves the melody as
  // it was.
  std::vector<std::vector<Hit>> phrase(bars);
  for (size_t b = 0; b < bars; ++b) {
    // With 4 chords there are 8 bars: 4, 5 and 6 copy 0, 1 and 2, and bar 7 is composed afresh.
    // With one chord neither bar is a copy.
    const bool repeat = b >= song.chords.size() && b + 1 < bars;
    if (repeat) {
      phrase[b] = phrase[b - song.chords.size()];
      continue;
    }
    const int chordRoot = song.chords[b % song.chords.size()] - 1;
    for (int slot = 0; slot < 8;) {
      const int length = 1 + rng.below(3);
      if (rng.unit() < 0.7) {
        const int tones[] = {0, 2, 4, 7};  // chord tones, or the chord's octave
        // For chord 5 chordRoot is 4, so the choices are degrees 4, 6, 8 and 11.
        int degree = chordRoot + tones[rng.below(4)];
        if (rng.unit() < 0.25) degree += 1;  // a passing note
        phrase[b].push_back({slot, degree, length});
      }
      // Rests advance too, so a failed draw leaves a gap of `length` eighths.
      slot += length;
    }
  }

  for (size_t b = 0; b < bars; ++b) {
    const size_t start = b * bar;
    const int degree = song.chords[b % song.chords.size()] - 1;
    // Every second scale degree, stacked: chord 6 in minor on root 57 takes degrees 5, 7 and 9,
    // which are notes 65, 69 and 72.
    const int triad[3] = {degreeNote(song, degree), degreeNote(song, degree + 2),
                          degreeNote(song, degree + 4)};
    pad(loop, start, bar, triad, 0.05);
    for (int s = 0; s < 16; ++s) {
      const size_t at = start + s * step;
      if (drums.kick[s] == 'x') kick(loop, at, 0.55);
      // Snare comes before hat within a step; both draw from the same generator, so swapping them
      // would change the noise of each.
      if (drums.snare[s] == 'x') snare(loop, at, 0.32, rng);
      if (drums.hat[s] == 'x') hat(loop, at, s % 4 == 0 ? 0.16 : 0.1, rng);
      // Bass: root on the beats, the fifth on the last off-beat, an octave below the pad.
      if (s % 4 == 0) note(loop, at, stepSeconds * 3, triad[0] - 12, 0.22, Lead::Saw);
      // For chord 1 on root 57 the fifth is 64, so this plays 40, below the bass root at 45. It
      // lasts two steps, up to the bar line.
      if (s == 14) note(loop, at, stepSeconds * 2, triad[2] - 24, 0.2, Lead::Saw);
    }
    // A slot is two steps, so slot 3 starts on step 6. The lead sounds an octave above the pad's
    // register.
    for (const Hit& h : phrase[b])
      note(loop, start + h.slot * 2 * step, stepSeconds * 2 * h.length,
           degreeNote(song, h.degree) + 12, 0.12, song.lead);
  }

  std::vector<float>& w = loop.samples();
  float peak = 0;
  for (float s : w) peak = std::max(peak, std::fabs(s));
  // Scales up as well as down, so the levels above matter only relative to each other: a peak of
  // 0.5 is multiplied by 1.6. A silent or empty loop skips the division by zero.
  if (peak > 0)
    for (float& s : w) s *= 0.8f / peak;
  // `w` refers into `loop`, so this returns a copy that outlives it.
  return w;
}

}  // namespace assetgen
