#pragma once
// Plays a wave file to its end before returning, handling no user input
// meanwhile (keys typed are handled afterwards). Silent and quick when the
// file is missing or unreadable or the machine has no audio output; no wait
// ever outlasts the clip's own length.

#include <QString>

namespace sortwhirl {

void PlayWaveToEnd(const QString& path);

}  // namespace sortwhirl
