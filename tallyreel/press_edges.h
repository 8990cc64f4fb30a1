// Turning the caller's held inputs into press edges, with one memory for both screens.
#pragma once

#include "tallyreel/api/tallyreel.h"

namespace tallyreel {

// Each of the first seven fields becomes 1 when it is held now and was not at the last
// logic call of either screen; `TypedKey` stays. The raw inputs are remembered.
void TakePressEdges(ListControls& controls);

// Sets the three fonts' materials to their blending (main, shadow, title).
void PrepareFonts(int mainFont, int shadowFont, int titleFont);

// Queues a text in the shadow font two units down and right, then in the main font.
void DrawShadowed(int mainFont, int shadowFont, int x, int y, const char* text);

// Colours the main font's material.
void ColourFont(int font, float r, float g, float b);

// The title centred at the top of the screen.
void DrawTitle(int titleFont, const char* title);

}  // namespace tallyreel
