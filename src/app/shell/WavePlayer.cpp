/*
 * Plays wave files through the loaded sound module. The file and its length are checked before the
 * module is loaded, so a missing file costs no load. PlayWaveToEnd polls the module under a
 * SoundWait and keeps painting meanwhile; PlayWaveAndGoOn only starts the sound.
 */
#include "shell/WavePlayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <algorithm>

#include "shell/SoundModule.h"
#include "shell/SoundWait.h"
#include "shell/WaveInfo.h"

namespace sortwhirl {

namespace {

// This cap limits only the wait: a 30-second file is waited on for at most 10 s plus SoundWait's 3
// s allowance.
constexpr double kLongestClipSeconds = 10;

// Lets the painting run, but not the user's input.
void Breathe() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The short sleep keeps the polling loop from spinning a core.
    QThread::msleep(2);
}

// The playing time of a readable wave file, or nothing.
std::optional<double> PlayableSeconds(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) return std::nullopt;
    const auto seconds = WaveSeconds(QFile::encodeName(file.absoluteFilePath()).toStdString());
    // A file with no sound data (0 seconds) counts as unplayable.
    if (!seconds || *seconds <= 0) return std::nullopt;
    return seconds;
}

}  // namespace

void PlayWaveToEnd(const QString& path) {
    const auto seconds = PlayableSeconds(path);
    if (!seconds) return;
    // This may block until the background load has ended.
    const SoundModule* module = LoadedSoundModule();
    if (!module) return;

    SortwhirlSound* sound = nullptr;
    QElapsedTimer clock;
    // The clock starts before play, so the time spent opening the stream counts toward the wait.
    clock.start();
    if (module->play(QFile::encodeName(QFileInfo(path).absoluteFilePath()).constData(), &sound) !=
            kSortwhirlSoundStarted ||
        !sound)
        return;
    // The start is 0 because clock measures from the start of play. A 0.4 s clip gives 400 ms: the
    // wait lasts at least 400 ms, until the module reports the sound finished, and at most 3400
    // ms.
    const SoundWait wait(static_cast<std::int64_t>(std::min(*seconds, kLongestClipSeconds) * 1000), 0);
    while (wait.KeepWaiting(clock.elapsed(), module->finished(sound) != 0)) Breathe();
    // Past the allowance the game goes on; the sound still plays to its end.
    module->release(sound);
}

bool PlayWaveAndGoOn(const QString& path) {
    if (!PlayableSeconds(path)) return false;
    const SoundModule* module = LoadedSoundModule();
    if (!module) return false;
    // Busy counts as played, so only "no output" reports failure.
    return module->play(QFile::encodeName(QFileInfo(path).absoluteFilePath()).constData(), nullptr) !=
           kSortwhirlSoundNoOutput;
}

const char* WaveFileName(Sound sound) {
    switch (sound) {
    case Sound::Thunk: return "thunk.wav";
    case Sound::Bomb: return "Bomb.wav";
    case Sound::Elevator: return "Elevator.wav";
    case Sound::Save: return "Save.wav";
    }
    // A value not listed gives an empty name, and the path then names the sound folder itself,
    // which is not a file, so nothing plays.
    return "";
}

}  // namespace sortwhirl
