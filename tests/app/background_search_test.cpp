// The solver on a worker thread: answers come back on the window's thread,
// a newer search or a cancel silences the older one, and destroying the
// runner in the middle of a search stops it.

#include <QtTest>
#include <thread>

#include "core/solver/StartPosition.h"
#include "shell/BackgroundSearch.h"
#include "support/BoardLetters.h"

using namespace sortwhirl;

namespace {

// A level from its rows, top row first at row 1, in the board letters ('.'
// open, '#' wall, '@' Carl, '$' a letter, tile codes otherwise).
solver::StartPosition Level(const std::vector<std::string>& rows) {
    Board board;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
            board.SetTile(r + 1, c + 1, ItemFromCode(testing::CodeOfBoardLetter(rows[r][c])));
        }
    return solver::StartLevelOf(board);
}

const std::vector<std::string> kWalk = {"@...$", "#####"};
// Boxes and elevators to shift about and the letter walled in where no
// elevator can ever be put to ride to it (which the board alone does not
// tell): the search runs until stopped.
const std::vector<std::string> kEndless = {"@d.d.d.d.d.d.d.d.d..", ".................###", "#hh..............#.$",
                                           "####################"};

}  // namespace

class BackgroundSearchTest : public QObject {
    Q_OBJECT
private slots:
    void theAnswerComesBackOnTheCallersThread() {
        BackgroundSearch search;
        const solver::StartPosition walk = Level(kWalk);
        std::optional<solver::Result> answer;
        Qt::HANDLE answeredOn = nullptr;
        search.Start(walk.board, walk.play, {}, {{}, [&](const solver::Result& r) {
                                                     answer = r;
                                                     answeredOn = QThread::currentThreadId();
                                                 }});
        QVERIFY(search.Running());
        QVERIFY(!answer);  // never inside Start
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(answer->letters, std::string("eeee"));
        QCOMPARE(answeredOn, QThread::currentThreadId());
        QVERIFY(!search.Running());
    }

    void aNewerSearchSilencesTheOlderOne() {
        BackgroundSearch search;
        const solver::StartPosition endless = Level(kEndless), walk = Level(kWalk);
        int olderAnswers = 0, olderProgress = 0;
        std::optional<solver::Result> newer;
        search.Start(endless.board, endless.play, {},
                     {[&](const solver::Progress&) { ++olderProgress; },
                      [&](const solver::Result&) { ++olderAnswers; }});
        QTRY_VERIFY_WITH_TIMEOUT(olderProgress > 0, 5000);
        search.Start(walk.board, walk.play, {}, {{}, [&](const solver::Result& r) { newer = r; }});
        const int progressBefore = olderProgress;
        QTRY_VERIFY(newer.has_value());
        QCOMPARE(newer->outcome, solver::Outcome::Solved);
        QTest::qWait(300);  // long enough for two more reports of the older search, had it gone on
        QCOMPARE(olderAnswers, 0);
        QCOMPARE(olderProgress, progressBefore);

        search.Start(endless.board, endless.play, {}, {{}, [&](const solver::Result&) { ++olderAnswers; }});
        search.Cancel();
        QVERIFY(!search.Running());
        QTest::qWait(50);
        QCOMPARE(olderAnswers, 0);
    }

    void destroyingTheRunnerStopsItsSearch() {
        const solver::StartPosition endless = Level(kEndless);
        bool answered = false;
        {
            BackgroundSearch search;
            search.Start(endless.board, endless.play, {}, {{}, [&](const solver::Result&) { answered = true; }});
        }
        QTest::qWait(50);
        QVERIFY(!answered);
    }
};

QTEST_MAIN(BackgroundSearchTest)
#include "background_search_test.moc"
