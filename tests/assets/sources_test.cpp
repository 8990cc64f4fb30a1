// The hand-written sources: the words file and the song list are read as written, and a
// mistake in them stops the build with the line that holds it.
#include <gtest/gtest.h>

#include "tools/assetgen/music.h"
#include "tools/assetgen/speech.h"

using namespace assetgen;

// Feeds literal text to parseClips and parseSongs and compares either the parsed entries or the
// error. Good text must leave the error empty, which is asserted before any entry is indexed. Bad
// text must set the error and leave the list empty, even when earlier lines were good. Line
// numbers in the messages count from 1.
TEST(WordsFile, VoiceLinesApplyToTheClipsBelowThem) {
  const ClipList list = parseClips(
      "# a comment\n"
      "hello_01 Hello there.\n"
      "voice en-gb 150 40 90\r\n"
      "\n"
      "bye_01   Bye, now!  \n");
  ASSERT_EQ(list.error, "");
  ASSERT_EQ(list.clips.size(), 2u);
  EXPECT_EQ(list.clips[0].name, "hello_01");
  EXPECT_EQ(list.clips[0].words, "Hello there.");
  // This clip stands above the voice line, so it keeps the default voice.
  EXPECT_EQ(list.clips[0].voice.name, "en");
  // The run of spaces between name and words is dropped, but spaces after the words are kept.
  EXPECT_EQ(list.clips[1].words, "Bye, now!  ");
  EXPECT_EQ(list.clips[1].voice.name, "en-gb");
  EXPECT_EQ(list.clips[1].voice.wordsPerMinute, 150);
  EXPECT_EQ(list.clips[1].voice.pitch, 40);
  // The voice line ends in a carriage return, which must not spoil its last number.
  EXPECT_EQ(list.clips[1].voice.amplitude, 90);
}

TEST(WordsFile, RefusesLinesThatWouldMakeABadFileOrCommand) {
  struct Case {
    const char* text;
    // Null means that any non-empty message will do; otherwise the text must match exactly.
    const char* error;
  };
  const Case cases[] = {
      {"a Hi\nb\n", "line 2: clip \"b\" has no words"},
      {"a Hi\na Again\n", "line 2: clip \"a\" named twice"},
      {"../up Hi\n", "line 1: bad clip name \"../up\""},
      {"a.wav Hi\n", "line 1: bad clip name \"a.wav\""},
      {"a_name_far_too_long_for_a_bank Hi\n", "line 1: bad clip name \"a_name_far_too_long_for_a_bank\""},
      {"voice --help 150 40\n", nullptr},  // an option smuggled in as a voice
      {"voice en;rm 150 40\n", nullptr},
      {"voice en 20 40\n", "line 1: speed out of 80..400"},
      {"voice en 150 140\n", "line 1: pitch out of 0..99"},
      {"voice en\n", nullptr},
  };
  for (const Case& c : cases) {
    const ClipList list = parseClips(c.text);
    EXPECT_TRUE(list.clips.empty()) << c.text;
    if (c.error) EXPECT_EQ(list.error, c.error) << c.text;
    else EXPECT_FALSE(list.error.empty()) << c.text;
  }
}

TEST(SongList, ReadsEveryField) {
  // The comment after the chords must end the list, leaving four degrees and no error.
  const SongList list = parseSongs("# songs\nsong_a 128 52 dorian breaks bell 1 6 7 1  # end\n\n");
  ASSERT_EQ(list.error, "");
  ASSERT_EQ(list.songs.size(), 1u);
  const SongSpec& s = list.songs[0];
  EXPECT_EQ(s.name, "song_a");
  EXPECT_EQ(s.bpm, 128);
  EXPECT_EQ(s.root, 52);
  EXPECT_EQ(s.scale, Scale::Dorian);
  EXPECT_EQ(s.drums, DrumStyle::Breaks);
  EXPECT_EQ(s.lead, Lead::Bell);
  EXPECT_EQ(s.chords, (std::vector<int>{1, 6, 7, 1}));
}

TEST(SongList, RefusesBadLinesWithTheirNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  // No chords and nine chords get the same message, so both ends of the limit are covered. The
  // lydian case has a good first song, which must be dropped along with the bad one.
  const Case cases[] = {
      {"a 128 52 minor rock saw\n", "line 1: 1 to 8 chords"},
      {"ok 120 50 major rock saw 1\nb 128 52 lydian rock saw 1\n", "line 2: unknown scale \"lydian\""},
      {"a 128 52 minor polka saw 1\n", "line 1: unknown drums \"polka\""},
      {"a 128 52 minor rock kazoo 1\n", "line 1: unknown lead \"kazoo\""},
      {"a 128 52 minor rock saw 1 8\n", "line 1: chord degree \"8\" is not 1..7"},
      {"a 10 52 minor rock saw 1\n", "line 1: tempo out of 40..240"},
      {"a 120 99 minor rock saw 1\n", "line 1: root note out of 36..72"},
      {"a fast\n", "line 1: expected name, tempo, root, scale, drums, lead, chords"},
      {"a 120 50 major rock saw 1 2 3 4 5 6 7 1 2\n", "line 1: 1 to 8 chords"},
  };
  for (const Case& c : cases) {
    const SongList list = parseSongs(c.text);
    EXPECT_TRUE(list.songs.empty()) << c.text;
    EXPECT_EQ(list.error, c.error) << c.text;
  }
}
