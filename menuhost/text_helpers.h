// Small text, number and drawing helpers shared by the screens of the front end.
#pragma once

#include <string>
#include <string_view>

namespace menuhost {

// A copy with a to z turned into A to Z.
std::string UpperCopy(std::string_view text);
// A copy with A to Z turned into a to z.
std::string LowerCopy(std::string_view text);
// True for 0 to 9, a to z, A to Z, '.' and '_'.
bool IsWordChar(char c);
// The n-th word (from 1) of a line, words being runs of word characters and every other
// character a separator: a line that starts with a separator has an empty first word.
// Empty when the line has fewer words.
std::string NthWord(std::string_view line, int n);
// The text from the first letter or digit at or after `position` to the end of the line;
// empty when there is none.
std::string ValueAfterKey(std::string_view line, size_t position);
// Remove the last two, or the last, characters of a line when there are that many.
void CutLineEnd2(std::string& line);
void CutLineEnd1(std::string& line);
// Removes trailing white space.
void TrimRight(std::string& line);

// Text with a drop shadow: the shadow font first, offset by the integer part of 2 x scale,
// then the text font; no shadow when shadowFont is 0.
void DrawShadowText(int x, int y, float scale, const char* text, int font, int shadowFont);
// The same with separate horizontal and vertical scales (the offset from the vertical one).
void DrawShadowText2(int x, int y, float scaleX, float scaleY, const char* text, int font,
                     int shadowFont);

// The front end's pseudo-random generator: reseeded by the catch-wave phase.
void SeedRandom(unsigned seed);
// A number from 0 to 32767.
int NextRandom();
// A uniform integer from 1 to n; 0 when n is 0.
int RandomUpTo(int n);

// Appends formatted text to "debug.txt"; the first use in a run starts the file afresh
// with a banner.
void DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace menuhost
