#pragma once
// What a wave file's header says: its sample format and where its sound
// data lies, and so how long it plays (no wait for a sound may outlast the
// sound itself by more than the allowance for slow audio output).

#include <cstdint>
#include <optional>
#include <string>

namespace sortwhirl {

struct WaveLayout {
    std::uint16_t formatTag = 0;  // 1 integer PCM, 3 floating point
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint64_t dataOffset = 0;  // where the samples start in the file
    std::uint64_t dataBytes = 0;   // what is really there, not what the header claims

    double seconds() const { return static_cast<double>(dataBytes) / byteRate; }
};

// The layout of a RIFF/WAVE file, or nothing when the file is missing or
// not a wave file.
std::optional<WaveLayout> ReadWaveLayout(const std::string& path);

// The playing time in seconds of a RIFF/WAVE file, or nothing when the
// file is missing or not a wave file.
std::optional<double> WaveSeconds(const std::string& path);

}  // namespace sortwhirl
