// The music maker: a song description (tempo, key, scale, drum style, lead voice and a few
// chords) becomes a loop of drums, bass, chords and a lead that plays on without a seam.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

enum class Scale { Major, Minor, Dorian, Mixolydian };
enum class DrumStyle { Rock, Shuffle, Breaks, Halftime, Disco };
enum class Lead { Square, Saw, Pluck, Bell };

struct SongSpec {
  std::string name;
  int bpm = 120;
  int root = 57;  // MIDI note of the key's tonic
  Scale scale = Scale::Minor;
  DrumStyle drums = DrumStyle::Rock;
  Lead lead = Lead::Square;
  std::vector<int> chords;  // scale degree 1..7 of each bar
};

struct SongList {
  std::vector<SongSpec> songs;
  std::string error;  // "line N: ..." when the text was refused; songs is then empty
};

// Reads the song list: one song a line, '#' starts a comment, blank lines are skipped.
SongList parseSongs(std::string_view text);

// The loop: the chord bars played twice, 4/4, at the game's sample rate. Notes that ring
// past the end are folded back onto the start, so the last sample leads into the first.
std::vector<float> renderSong(const SongSpec& song);

// Samples in one bar of the song.
size_t samplesPerBar(const SongSpec& song);

}  // namespace assetgen
