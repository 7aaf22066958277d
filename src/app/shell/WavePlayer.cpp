#include "shell/WavePlayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <algorithm>

#include "shell/WaveInfo.h"

namespace sortwhirl {

namespace {

constexpr qint64 kLoadLimitMs = 1000;     // time allowed for decoding the file
constexpr qint64 kSlackMs = 250;          // start-up latency of the audio output
constexpr double kLongestClipSeconds = 10;

// Lets the sound machinery and the painting run, but not the user's input.
void Breathe() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::msleep(2);
}

}  // namespace

void PlayWaveToEnd(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) return;
    const auto seconds = WaveSeconds(QFile::encodeName(file.absoluteFilePath()).toStdString());
    if (!seconds || *seconds <= 0) return;
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) return;

    QSoundEffect effect(output);
    effect.setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    QElapsedTimer clock;
    clock.start();
    while (effect.status() != QSoundEffect::Ready) {
        if (effect.status() == QSoundEffect::Error || clock.elapsed() > kLoadLimitMs) return;
        Breathe();
    }

    effect.play();
    const qint64 limit = clock.elapsed() + kSlackMs + qint64(std::min(*seconds, kLongestClipSeconds) * 1000);
    bool started = false;
    while (clock.elapsed() < limit && effect.status() != QSoundEffect::Error) {
        if (effect.isPlaying()) started = true;
        else if (started) break;
        Breathe();
    }
    effect.stop();
}

}  // namespace sortwhirl
