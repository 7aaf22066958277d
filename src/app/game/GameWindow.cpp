/*
 * Runs one game session in a modal dialog: Qt key presses and board clicks become queued keys,
 * which are fed to GameSession one at a time, and the window repaints from the session's GameView.
 * handlingKey_ marks a key in progress, so that keys arriving in the meantime, for instance while
 * a move animates or a box is open, wait in pendingKeys_. The session starts only once the window
 * is visible and startPending_ is set. A tip search goes through TipSearch, whose callbacks
 * repaint the panel and then replay the queued keys. The window accepts, and so closes, once the
 * session reports closing and no key is still being handled.
 */
#include "game/GameWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

#include "board/BoardView.h"
#include "browser/BrowseLevels.h"
#include "core/game/GameSession.h"
#include "core/game/GameView.h"
#include "core/game/Keys.h"
#include "core/port/Port.h"
#include "game/KeyCodes.h"
#include "widgets/Colour.h"
#include "widgets/FormsLabel.h"
#include "widgets/QtText.h"
#include "widgets/Twips.h"

namespace sortwhirl {

namespace {

// Shows the text on one line, its font narrowed as far as it takes to fit
// the label ("Skill: Intermediate" is wider in the stand-in fonts).
void ShowOnOneLine(FormsLabel& label, const QFont& font, const QString& text) {
    QFont fitted = font;
    const int room = label.contentsRect().width();
    // The width is measured with the unnarrowed font, so each call scales from the label's
    // original font: with room 100 and needed 125 at stretch 100, the result is 100*100/125 = 80.
    const int needed = QFontMetrics(font).horizontalAdvance(text);
    if (needed > room) {
        // A stretch of 0 is read as unstretched (100). The floor of 50 means text wider than twice
        // the room still overflows.
        const int stretch = font.stretch() > 0 ? font.stretch() : QFont::Unstretched;
        fitted.setStretch(std::max(50, stretch * room / needed));
    }
    label.setFont(fitted);
    label.SetLabelText(text, label.alignment(), false);
}

}  // namespace

GameWindow::GameWindow(Rgb background, const QString& programFolder, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGlyphpost"));
    setWindowTitle(QString::fromLatin1(kGameTitle));
    // The fixed size matches the 11775 x 7245 twip layout that BuildGameWidgets expects.
    setFixedSize(Px(11775), Px(7245));
    // The board is cleared before the board view and Carl's picture are built over it.
    board_.Clear();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToColour(background));
    setPalette(pal);
    setAutoFillBackground(true);

    widgets_ = BuildGameWidgets(*this, board_, programFolder);
    // Every key sent to the hidden input box goes through eventFilter.
    widgets_.input->installEventFilter(this);
    // The original skill font is kept so that repeated narrowing never compounds.
    skillFont_ = widgets_.skill->font();
    widgets_.board->SetLooks(LookPlace::Game, background);
    PlacePlayerImage();
}

GameWindow::~GameWindow() {
    // The session cancels a tip still being searched, through this window.
    session_.reset();
}

const LevelHeader& GameWindow::header() const {
    static const LevelHeader none;
    // Before Play there is no session, and a static empty header stands in for one.
    return session_ ? session_->Header() : none;
}

void GameWindow::Play(QtPort& port, Settings& settings, bool demoMode, const std::string& levelFile) {
    // The port is given this window before the session is made, so the session's redraws and boxes
    // find it.
    port.Serve(*this, this);
    session_ = std::make_unique<GameSession>(port, *this, settings, board_, demoMode);
    pickDropChar_ = settings.run.pickDropChar;
    if (!levelFile.empty()) session_->PlayLevelFile(levelFile);
    session_->SetSearchRunner(tipSearch_);
    startPending_ = true;
    // If the window is already showing, no further showEvent will arrive to start the session, so
    // Start is queued here; the startPending_ check in Start makes sure a second queued call does
    // nothing.
    if (isVisible()) QTimer::singleShot(0, this, &GameWindow::Start);
}

void GameWindow::TestPlay(QtPort& port, Settings& settings, TestPlayLevel level) {
    Play(port, settings, false);
    // Start runs later from the event loop, so the test level is set before the session starts.
    session_->SetTestPlay(std::move(level));
}

void RunTestPlay(QtPort& port, Settings& settings, const QString& programFolder, TestPlayLevel level) {
    GameWindow game(settings.run.background, programFolder);
    game.TestPlay(port, settings, std::move(level));
    // exec() blocks until the window accepts or is closed.
    game.exec();
}

void GameWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus goes to the hidden input box so key presses reach eventFilter.
    widgets_.input->setFocus();
    // The session starts once the window is up, so that its first messages
    // stand over it.
    if (startPending_) QTimer::singleShot(0, this, &GameWindow::Start);
}

void GameWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Focus is taken back whenever the window becomes active again, for example after a box
    // closes.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) widgets_.input->setFocus();
}

void GameWindow::Start() {
    if (!startPending_ || !session_ || !isVisible()) return;
    // The flag is cleared before the session starts, so keys pressed during the start are queued
    // rather than dropped by HandleKey. handlingKey_ keeps them waiting, and keeps ShowView from
    // closing the window in the middle.
    startPending_ = false;
    handlingKey_ = true;
    session_->Start();
    handlingKey_ = false;
    ShowView();
    emit started();
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widgets_.input && event->type() == QEvent::KeyPress) {
        HandleKey(static_cast<const QKeyEvent&>(*event));
        // Returning true keeps the key from the line edit itself; only key presses are taken.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void GameWindow::HandleKey(const QKeyEvent& event) {
    if (!session_ || startPending_) return;
    // The key is translated when it arrives, using the pick-up/drop character read in Play.
    pendingKeys_.push_back({GameKeyOf(WindowsKeyCode(event.key()), pickDropChar_), KeyCharacter(event)});
    // A key that comes in while a move is still being carried out (its
    // animation, its sounds) waits its turn.
    if (handlingKey_) return;
    RunPendingKeys();
}

void GameWindow::mousePressEvent(QMouseEvent* event) {
    if (!session_ || startPending_ || event->button() != Qt::LeftButton) {
        QDialog::mousePressEvent(event);
        return;
    }
    const auto cell = BoardView::CellAt(widgets_.board->mapFrom(this, event->position().toPoint()));
    if (!cell) {
        QDialog::mousePressEvent(event);
        return;
    }
    // A click travels as a key with row and col set; RunKey tells it apart by row > 0.
    pendingKeys_.push_back({GameKey::Other, std::nullopt, cell->first, cell->second});
    if (!handlingKey_) RunPendingKeys();
}

void GameWindow::RunPendingKeys() {
    // While a tip is being searched, only Escape is taken out of turn. For example, with the queue
    // Left, Escape, Up, the Escape is sent first, and Left and Up run once the search is no longer
    // thinking.
    handlingKey_ = true;
    while (!pendingKeys_.empty() && !session_->Closing()) {
        if (session_->Thinking()) {
            // Escape stops the search at once, ahead of the keys before it;
            // the others wait for the answer.
            const auto escape = std::find_if(pendingKeys_.begin(), pendingKeys_.end(),
                                             [](const Key& k) { return k.key == GameKey::Escape; });
            if (escape == pendingKeys_.end()) break;
            pendingKeys_.erase(escape);
            session_->KeyDown(GameKey::Escape);
            ShowView();
            continue;
        }
        const Key key = pendingKeys_.front();
        pendingKeys_.pop_front();
        RunKey(key);
        ShowView();
    }
    // Once the session closes, any keys left over are dropped. The accept comes only after
    // handlingKey_ is cleared, since ShowView will not accept during a key.
    if (session_->Closing()) pendingKeys_.clear();
    handlingKey_ = false;
    if (session_->Closing()) accept();
}

void GameWindow::TipSearch::Start(const Board& board, const PlayState& play, const solver::Limits& limits,
                                  solver::SearchCallbacks callbacks) {
    GameWindow& w = window_;
    solver::SearchCallbacks shown;
    // Each progress report is passed on, and then the side panel is repainted to show the count.
    shown.progress = [&w, progress = std::move(callbacks.progress)](const solver::Progress& p) {
        if (progress) progress(p);
        if (w.session_) w.ShowPanel();
    };
    shown.answer = [&w, answer = std::move(callbacks.answer)](const solver::Result& r) {
        // The answer plays its keystroke as a key would, and then the keys
        // that waited for it take their turn.
        const bool nested = w.handlingKey_;
        // The previous flag is saved, so an answer that arrives while a key is running leaves the
        // queue to that key's RunPendingKeys; otherwise this callback runs the queue itself.
        w.handlingKey_ = true;
        if (answer) answer(r);
        w.handlingKey_ = nested;
        if (!w.session_) return;
        w.ShowView();
        if (!nested) w.RunPendingKeys();
    };
    w.search_.Start(board, play, limits, std::move(shown));
}

void GameWindow::RunKey(const Key& key) {
    // row > 0 marks a board click.
    if (key.row > 0) {
        session_->ClickCell(key.row, key.col);
        return;
    }
    // Key down first, then the character the key types.
    session_->KeyDown(key.key);
    if (key.character && !session_->Closing()) session_->KeyPress(*key.character);
    // The hidden box is emptied after every key.
    widgets_.input->clear();
}

// Called in the middle of a move: unlike ShowView, it places Carl from the board's own cell and
// never closes the window.
void GameWindow::BeforeRedraw() {
    if (session_) ShowPanel();
    PlacePlayerImage();
    widgets_.board->UpdateChangedCells();
}

void GameWindow::ShowView() {
    ShowPanel();
    const GameView& view = session_->View();
    // Carl's position comes from the view's left and top, given in twips.
    widgets_.player->move(Px(view.playerLeft), Px(view.playerTop));
    widgets_.board->UpdateChangedCells();
    // During a key, closing is left to RunPendingKeys once the key finishes.
    if (view.closing && !handlingKey_) accept();
}

void GameWindow::ShowPanel() {
    const GameView& view = session_->View();
    // An empty caption leaves the current title as it is.
    if (!view.caption.empty()) setWindowTitle(ToQt(view.caption));
    ShowOnOneLine(*widgets_.skill, skillFont_, ToQt(view.skillLabel));
    widgets_.letters->setText(ToQt(view.lettersLabel));
    widgets_.moves->setText(ToQt(view.movesLabel));
    const QLabel* picture = view.facing == Facing::West ? widgets_.playerWest : widgets_.playerEast;
    // Setting the same picture again would still repaint it.
    if (widgets_.player->pixmap().cacheKey() != picture->pixmap().cacheKey())
        widgets_.player->setPixmap(picture->pixmap());
    widgets_.recording->setVisible(view.recordingIndicator);
    widgets_.playback->setVisible(view.playbackIndicator);
    // The banner is raised each time it shows, so it stays over the board and Carl.
    if (view.demo.visible) {
        const Qt::Alignment align = view.demo.align == TextAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
        widgets_.demo->SetLabelText(ToQt(view.demo.text), align | Qt::AlignTop);
        widgets_.demo->raise();
    }
    widgets_.demo->setVisible(view.demo.visible);
    if (!view.tipLabel.empty()) widgets_.tip->SetLabelText(ToQt(view.tipLabel), Qt::AlignCenter, false);
    widgets_.tip->setVisible(!view.tipLabel.empty());
    if (!view.progressLabel.empty()) widgets_.progress->SetLabelText(ToQt(view.progressLabel), Qt::AlignCenter, false);
    // The tip and the progress share one spot, and the tip wins: progress shows only when there is
    // text for it and no tip is up.
    widgets_.progress->setVisible(!view.progressLabel.empty() && view.tipLabel.empty());
}

void GameWindow::PlacePlayerImage() {
    // The picture is placed from the board's own row and column of Carl, each turned into a twip
    // offset.
    widgets_.player->move(Px(PlayerOffsetTwips(board_.carlCol)), Px(PlayerOffsetTwips(board_.carlRow)));
}

std::string GameWindow::BrowseForLevel(Settings& settings, const std::string& prefix, int levelNumber) {
    // Like every box, the browser opens over what the last move left.
    BeforeRedraw();
    return BrowseLevels(settings, prefix, levelNumber, this);
}

void GameWindow::closeEvent(QCloseEvent* event) {
    // Not in the middle of a move: it finishes first.
    if (handlingKey_) {
        // A close during a move is refused; the player can close again once the move is over.
        event->ignore();
        return;
    }
    // A tip still being searched is not wanted any more.
    if (session_) session_->CancelTip();
    QDialog::closeEvent(event);
}

}  // namespace sortwhirl
