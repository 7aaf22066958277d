#pragma once
// Plays the game's sounds through the sound module. A sound the game waits
// for is heard whole: the wait lasts until the sound server reports it
// played (slow audio output can take more than a second to start), at least
// the clip's length and at most that plus the allowance of SoundWait. No
// user input is handled meanwhile (keys typed are handled afterwards).
// Silent and quick when the file is missing or unreadable, or when there is
// no sound module or no audio output.

#include <QString>

#include "core/port/Port.h"

namespace sortwhirl {

// Plays a wave file and returns once it has been heard.
void PlayWaveToEnd(const QString& path);

// Starts a wave file and returns at once; the sound plays on by itself.
// False when it cannot be played (no module, no audio output, no such file).
bool PlayWaveAndGoOn(const QString& path);

// The wave file of each sound, in the game's data folder.
const char* WaveFileName(Sound sound);
// The beep of a refused move, in the same folder.
inline constexpr const char* kBeepWave = "Beep.wav";

}  // namespace sortwhirl
