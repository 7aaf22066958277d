// The sound module: plays wave files through the PulseAudio server. A sound
// is written to the server and then drained on a thread of its own; the
// drain returns once the server has played the last sample, which is when
// the sound counts as heard. The game waits for that (or not, for the beep).

#include <pulse/error.h>
#include <pulse/simple.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "shell/SoundModuleApi.h"
#include "shell/WaveInfo.h"

#define SORTWHIRL_SOUND_EXPORT extern "C" __attribute__((visibility("default")))

struct SortwhirlSound {
    std::atomic<bool> finished{false};
    std::atomic<int> holders{2};  // the playing thread and the caller
};

namespace {

using sortwhirl::WaveLayout;

// Sounds playing at once; more are left out (a held key that is refused
// again and again beeps no louder than this).
constexpr int kMostAtOnce = 6;
// Longest stretch of sound data read from one file.
constexpr std::uint64_t kMostBytes = 16u << 20;
// How much sound the server is asked to hold ahead: small, so that a sound
// starts soon after it is asked for.
constexpr double kAheadSeconds = 0.1;

// After the sound server could not be reached, sounds are silent for a
// while without trying again, so that a machine without sound output does
// not pay for a connection attempt at every beep.
constexpr std::int64_t kRetryAfterMs = 5000;

std::atomic<int> g_playing{0};
std::atomic<std::int64_t> g_silentUntilMs{0};

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Release(SortwhirlSound* sound) {
    if (sound->holders.fetch_sub(1) == 1) delete sound;
}

std::optional<pa_sample_spec> SampleSpec(const WaveLayout& wave) {
    pa_sample_spec sample{};
    if (wave.formatTag == 1 && wave.bitsPerSample == 8) sample.format = PA_SAMPLE_U8;
    else if (wave.formatTag == 1 && wave.bitsPerSample == 16) sample.format = PA_SAMPLE_S16LE;
    else if (wave.formatTag == 1 && wave.bitsPerSample == 24) sample.format = PA_SAMPLE_S24LE;
    else if (wave.formatTag == 1 && wave.bitsPerSample == 32) sample.format = PA_SAMPLE_S32LE;
    else if (wave.formatTag == 3 && wave.bitsPerSample == 32) sample.format = PA_SAMPLE_FLOAT32LE;
    else return std::nullopt;
    if (wave.channels == 0 || wave.channels > PA_CHANNELS_MAX) return std::nullopt;
    sample.channels = static_cast<std::uint8_t>(wave.channels);
    sample.rate = wave.sampleRate;
    if (!pa_sample_spec_valid(&sample)) return std::nullopt;
    return sample;
}

std::vector<char> ReadSamples(const std::string& path, const WaveLayout& wave, const pa_sample_spec& sample) {
    std::uint64_t bytes = std::min(wave.dataBytes, kMostBytes);
    bytes -= bytes % pa_frame_size(&sample);  // whole frames only
    std::vector<char> samples(bytes);
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(wave.dataOffset));
    if (!in.read(samples.data(), static_cast<std::streamsize>(bytes))) samples.clear();
    return samples;
}

std::string BaseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

SORTWHIRL_SOUND_EXPORT int sortwhirl_sound_play(const char* path, SortwhirlSound** handle) {
    if (handle) *handle = nullptr;
    if (!path) return kSortwhirlSoundNoOutput;
    const std::string file(path);
    const auto wave = sortwhirl::ReadWaveLayout(file);
    if (!wave) return kSortwhirlSoundNoOutput;
    const auto sample = SampleSpec(*wave);
    if (!sample) return kSortwhirlSoundNoOutput;
    std::vector<char> samples = ReadSamples(file, *wave, *sample);
    if (samples.empty()) return kSortwhirlSoundNoOutput;
    if (NowMs() < g_silentUntilMs.load()) return kSortwhirlSoundNoOutput;
    if (g_playing.load() >= kMostAtOnce) return kSortwhirlSoundBusy;

    pa_buffer_attr buffer;
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength =
        static_cast<std::uint32_t>(pa_usec_to_bytes(static_cast<pa_usec_t>(kAheadSeconds * 1e6), &*sample));
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    int error = 0;
    pa_simple* stream = pa_simple_new(nullptr, "Sortwhirl", PA_STREAM_PLAYBACK, nullptr, BaseName(file).c_str(),
                                      &*sample, nullptr, &buffer, &error);
    if (!stream) {
        g_silentUntilMs = NowMs() + kRetryAfterMs;
        return kSortwhirlSoundNoOutput;
    }

    auto* sound = new SortwhirlSound;
    ++g_playing;
    std::thread([stream, sound, samples = std::move(samples)] {
        int error = 0;
        // Writing blocks while the server plays; the drain returns once the
        // last sample has been played.
        if (pa_simple_write(stream, samples.data(), samples.size(), &error) == 0) pa_simple_drain(stream, &error);
        pa_simple_free(stream);
        --g_playing;
        sound->finished = true;
        Release(sound);
    }).detach();

    if (handle) *handle = sound;
    else Release(sound);
    return kSortwhirlSoundStarted;
}

SORTWHIRL_SOUND_EXPORT int sortwhirl_sound_finished(SortwhirlSound* sound) {
    return !sound || sound->finished.load() ? 1 : 0;
}

SORTWHIRL_SOUND_EXPORT void sortwhirl_sound_release(SortwhirlSound* sound) {
    if (sound) Release(sound);
}
