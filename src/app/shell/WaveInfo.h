#pragma once
// How long a wave file plays, read from its header, so that no wait for a
// sound can outlast the sound itself.

#include <optional>
#include <string>

namespace sortwhirl {

// The playing time in seconds of a RIFF/WAVE file, or nothing when the
// file is missing or not a wave file.
std::optional<double> WaveSeconds(const std::string& path);

}  // namespace sortwhirl
