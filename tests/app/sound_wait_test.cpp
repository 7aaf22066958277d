// How long the game waits for a sound, driven by a fake clock, and what
// happens when the sound module is not there.

#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "shell/SoundModule.h"
#include "shell/SoundWait.h"
#include "shell/WavePlayer.h"

using namespace sortwhirl;

namespace {

// Runs the wait as the player does, in 2 ms steps of a fake clock, with the
// sound server reporting the sound played at reportAt (never, when empty).
// Returns when the wait ended, in ms after the start.
std::int64_t WaitEnds(std::int64_t clipMs, std::optional<std::int64_t> reportAt, std::int64_t startMs = 0) {
    const SoundWait wait(clipMs, startMs);
    std::int64_t now = startMs;
    while (wait.KeepWaiting(now, reportAt && now >= startMs + *reportAt)) now += 2;
    return now - startMs;
}

}  // namespace

class SoundWaitTest : public QObject {
    Q_OBJECT
private slots:
    void waitEndsWhenTheSoundHasBeenHeard_data() {
        QTest::addColumn<qint64>("clipMs");
        QTest::addColumn<qint64>("reportAt");  // -1: never reported
        QTest::addColumn<qint64>("endsAt");
        // Quick output: the report comes right after the clip's length.
        QTest::newRow("report after the clip") << qint64(300) << qint64(320) << qint64(320);
        // Slow output (a second and a half before the first sample is heard).
        QTest::newRow("slow output") << qint64(300) << qint64(1800) << qint64(1800);
        // A report before the clip could have played is not believed.
        QTest::newRow("early report") << qint64(300) << qint64(40) << qint64(300);
        QTest::newRow("report at the start") << qint64(600) << qint64(0) << qint64(600);
        // No report: the wait gives up at the clip's length plus the allowance.
        QTest::newRow("never reported") << qint64(300) << qint64(-1) << qint64(3300);
        QTest::newRow("report too late") << qint64(150) << qint64(5000) << qint64(3150);
        QTest::newRow("empty clip, reported") << qint64(0) << qint64(10) << qint64(10);
        QTest::newRow("empty clip, never reported") << qint64(0) << qint64(-1) << qint64(3000);
    }
    void waitEndsWhenTheSoundHasBeenHeard() {
        QFETCH(qint64, clipMs);
        QFETCH(qint64, reportAt);
        QFETCH(qint64, endsAt);
        const auto report = reportAt < 0 ? std::nullopt : std::optional<std::int64_t>(reportAt);
        QCOMPARE(WaitEnds(clipMs, report), endsAt);
        // The same from a clock that does not start at zero.
        QCOMPARE(WaitEnds(clipMs, report, 987654321), endsAt);
    }

    void deadlineIsTheClipPlusTheAllowance() {
        QCOMPARE(SoundWait(450, 1000).deadlineMs(), 1000 + 450 + SoundWait::kSlowOutputMs);
        QCOMPARE(SoundWait(-5, 0).deadlineMs(), SoundWait::kSlowOutputMs);  // a negative length counts as none
        QVERIFY(!SoundWait(300, 0).KeepWaiting(SoundWait(300, 0).deadlineMs(), false));
    }

    // Without the sound module the sounds are silent and quick, and the beep
    // falls back to the system bell.
    void withoutTheModuleNothingPlays() {
        QTemporaryDir empty;
        SetSoundModuleFolder(empty.path());
        QVERIFY(!LoadedSoundModule());
        const QString wave = QStringLiteral(SORTWHIRL_DATA_DIR "/Save.wav");
        QVERIFY(QFile::exists(wave));
        QVERIFY(!PlayWaveAndGoOn(wave));
        QElapsedTimer clock;
        clock.start();
        PlayWaveToEnd(wave);
        QVERIFY(clock.elapsed() < 100);
    }
};

QTEST_MAIN(SoundWaitTest)
#include "sound_wait_test.moc"
