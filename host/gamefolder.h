// The game folder at start: that it can be written, that temp is a folder, and the fresh
// files that an interrupted write of an earlier run left behind.
#pragma once

namespace host {

// Makes the temp folder (a dangling link of that name gives way to a fresh folder) and checks
// that the game folder and temp can be written; runs once, later calls do nothing. A game
// folder that cannot be written is told in a message box (the player's progress, high scores,
// replays and settings will not be kept) and the game goes on; a temp that is no folder or
// cannot be written is told in a message box and ends the process with exit code 1, since no
// plug-in can be copied there.
void prepareGameFolder();

// Removes "<file>.new<pid>" files of the folder and of temp that a write of an earlier run
// left when it was killed before its rename, each with a debug line.
void removeWriteLeftovers();

}  // namespace host
