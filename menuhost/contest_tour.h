// The contest tour's operations that the shack, the trick scoring and the status display
// call inside the library.
#pragma once

namespace menuhost {

// Clears the roster, makes the chosen character's record (clamped to 0 to 17) the player's
// and reads the roster file into it; nothing more when the file is missing.
void ReadRoster(int character, const char* fileName);
// Draws the three opponents of a stop (0 to 7) and their awards at this difficulty.
void PickOpponents(int stop, int difficulty);
// Credits the player's heat total (0 to 30) and answers its placing 1 to 4; a placing of
// 1 or 2 knocks the stop's two weakest opponents out of the tour.
int RankPlayer(float heatTotal);
// The heat table: the three opponents and the player, highest total first.
void BuildHeatTable();
// The tour progress text "<label>: beach/stops" and its x.
void RebuildTourLabel();
// Stops of a tour: 4 at kook, 6 at amateur, 8 at pro.
int TourLength(int difficulty);

}  // namespace menuhost
