// The front end's two sound players: a ring of ten short UI sounds and one voice slot.
#pragma once

namespace menuhost {

// Plays a short sound in the next ring slot; the eleventh in a row replaces the oldest.
void PlayUiSound(const char* fileName);
// Plays a voice clip in the one voice slot, cutting off the previous clip.
void PlayVoice(const char* fileName);
// Frees every sound of the ring and marks its slot empty, so it is never freed twice.
void FreeUiSounds();
// Marks every ring slot empty without touching the engine (start-up).
void EmptyUiSoundRing();

}  // namespace menuhost
