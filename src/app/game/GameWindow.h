#pragma once
// The game window frmGlyphpost: the board, the side panel and Carl's picture,
// painted from a game session that it feeds with every key. Made fresh for
// each run from the start menu and shown modally; it closes itself when the
// session says so, and the start menu comes back.
//
// A tip (T) is searched on a worker thread: meanwhile the window repaints,
// the side panel counts the positions explored, Escape cancels the search
// and every other key waits for the answer.

#include <QDialog>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "core/board/Board.h"
#include "core/game/GameDialogs.h"
#include "core/game/Keys.h"
#include "core/game/TestPlay.h"
#include "core/levels/LevelHeader.h"
#include "core/solver/SearchRunner.h"
#include "game/GameLayout.h"
#include "shell/BackgroundSearch.h"
#include "shell/QtPort.h"

namespace sortwhirl {

class GameSession;
class Settings;

class GameWindow : public QDialog, public RedrawClient, public GameDialogs {
    Q_OBJECT
public:
    // background: the window's ground and the open-space colour.
    // programFolder: where Carl's pictures are looked for (pictures/).
    GameWindow(Rgb background, const QString& programFolder, QWidget* parent = nullptr);
    ~GameWindow() override;

    // Runs a game in this window: the session is made now (the settings
    // loaded for this run) and started when the window is first shown; the
    // session's dialogs open over this window. The port is handed this
    // window to repaint and to bring up to date before its boxes. levelFile: a level file from
    // outside the game folders to open instead of the remembered level
    // (UTF-8 path; empty for none).
    void Play(QtPort& port, Settings& settings, bool demoMode, const std::string& levelFile = {});
    // The same for a test-play of the editor's field.
    void TestPlay(QtPort& port, Settings& settings, TestPlayLevel level);

    Board& board() { return board_; }
    // The header of the level on the board (empty before Play).
    const LevelHeader& header() const;
    BoardView* boardView() const { return widgets_.board; }
    GameSession* session() const { return session_.get(); }

    // Moves Carl's picture over his cell on the board.
    void PlacePlayerImage();
    // In the middle of a move, and under any message it brings up, the side
    // panel shows what the session says, Carl's picture follows the board and
    // the cells the move changed are marked for painting.
    void BeforeRedraw() override;
    // The level browser, for the game's "l".
    std::string BrowseForLevel(Settings& settings, const std::string& prefix, int levelNumber) override;

signals:
    // The session has opened its first level (or started the demonstration).
    void started();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A click on the board walks Carl there, in turn with the keys.
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Key {
        GameKey key;
        std::optional<char> character;
        int row = 0, col = 0;  // a click on the board cell (row, col) when row > 0
    };

    void Start();
    void HandleKey(const QKeyEvent& event);
    // Runs the keys that wait, in order, until none is left, the window
    // closes or a tip is being searched (Escape then cancels it).
    void RunPendingKeys();
    void RunKey(const Key& key);

    // The session's tips are searched on the worker thread; the panel shows
    // the progress and the answer is played like a key.
    class TipSearch : public solver::SearchRunner {
    public:
        explicit TipSearch(GameWindow& window) : window_(window) {}
        void Start(const Board& board, const PlayState& play, const solver::Limits& limits,
                   solver::SearchCallbacks callbacks) override;
        void Cancel() override { window_.search_.Cancel(); }

    private:
        GameWindow& window_;
    };
    // The labels, indicators, banner, caption and Carl's picture as the
    // session's view has them; closes the window when the session closes.
    void ShowView();
    // The same without moving Carl's picture or closing.
    void ShowPanel();

    Board board_;
    GameWidgets widgets_;
    BackgroundSearch search_;  // outlives the session, which cancels its search
    TipSearch tipSearch_{*this};
    std::unique_ptr<GameSession> session_;
    QFont skillFont_;
    bool startPending_ = false;
    // Keys that arrive while one is being handled wait here, in order.
    std::deque<Key> pendingKeys_;
    std::string pickDropChar_ = "x";  // which key picks up or drops, as the settings name it
    bool handlingKey_ = false;
};

// Test-plays the editor's field in a game window of its own, shown modally
// until the player closes it, quits or completes the level.
void RunTestPlay(QtPort& port, Settings& settings, const QString& programFolder, TestPlayLevel level);

}  // namespace sortwhirl
