#pragma once
// The start menu: the title, one of three information panels and the
// buttons Play Game, Demo, Level Editor and Quit. A button records its
// choice and closes the menu; closing it by its frame records nothing.

#include <QDialog>
#include <QPixmap>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/shell/Shell.h"

namespace sortwhirl {

class IntroWindow : public QDialog {
    Q_OBJECT
public:
    // infoPanel: 1, 2 or 3 (any other value shows the third panel).
    // programFolder: where pictures/intro.png is looked for.
    IntroWindow(int infoPanel, const QString& programFolder, QWidget* parent = nullptr);

    std::optional<MenuChoice> choice() const { return choice_; }

    // The menu's background picture for a screen of the given scale: the
    // double-size pictures/intro@2x.png on a high-density screen when it is
    // there, else pictures/intro.png (a null picture when neither is).
    static QPixmap BackgroundPicture(const QString& programFolder, qreal pixelRatio);
    // Starts reading pictures/intro.png on a worker thread, for the first
    // menu to pick up instead of reading it itself: the program does this
    // first thing, so the picture is decoded while the rest is set up.
    static void PreloadBackground(const QString& programFolder);

    // Tells the player which symbols the symbol font cannot draw and which
    // package provides it; nothing when none is missing. The first menu of
    // a run does so for the font in use.
    static void NoticeMissingSymbols(QWidget* parent, const std::vector<std::uint8_t>& missing);

protected:
    void showEvent(QShowEvent* event) override;
    // Escape leaves the menu up: only a button or the frame close it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildTitle();
    void BuildPanels();
    void BuildButtons();
    void ShowInfoPanel(int infoPanel);
    void Choose(MenuChoice choice);

    std::optional<MenuChoice> choice_;
};

}  // namespace sortwhirl
