#pragma once
// The start menu: the title, one of three information panels and the
// buttons Play Game, Demo, Level Editor and Quit. A button records its
// choice and closes the menu; closing it by its frame records nothing.

#include <QDialog>
#include <optional>

#include "core/shell/Shell.h"

namespace sortwhirl {

class IntroWindow : public QDialog {
    Q_OBJECT
public:
    // infoPanel: 1, 2 or 3 (any other value shows the third panel).
    // programFolder: where pictures/intro.png is looked for.
    IntroWindow(int infoPanel, const QString& programFolder, QWidget* parent = nullptr);

    std::optional<MenuChoice> choice() const { return choice_; }

private:
    void BuildTitle();
    void BuildPanels();
    void BuildButtons();
    void ShowInfoPanel(int infoPanel);
    void Choose(MenuChoice choice);

    std::optional<MenuChoice> choice_;
};

}  // namespace sortwhirl
