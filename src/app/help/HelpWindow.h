#pragma once
// The help window: the title band over the tab control MultiPage1 with the
// pages "Rules", "Commands", "Objects", "Disclaimer", "Level Editor" and
// "Return". It opens on "Rules" for the game and on "Level Editor" for the
// editor; choosing "Return" closes it. It keeps nothing between openings.

#include <QDialog>

#include "core/port/Port.h"

class QTabWidget;

namespace sortwhirl {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    // The pages of MultiPage1, in tab order.
    enum Page { Rules, Commands, Objects, Disclaimer, LevelEditor, Return };

    explicit HelpWindow(HelpPage opening, QWidget* parent = nullptr);

    QTabWidget* pages() const { return multiPage_; }

private:
    void BuildPages();
    void MultiPage1Change(int page);

    QTabWidget* multiPage_ = nullptr;
};

}  // namespace sortwhirl
