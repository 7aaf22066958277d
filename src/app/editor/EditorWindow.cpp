#include "editor/EditorWindow.h"

#include "board/BoardView.h"
#include "widgets/Twips.h"

namespace sortwhirl {

EditorWindow::EditorWindow(Rgb background, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDevuVuvori"));
    setWindowTitle(QStringLiteral("Sortwhirl Editor"));
    setFixedSize(Px(11775), Px(7575));
    board_.SetBackground(background);
    board_.Clear();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(background.r, background.g, background.b));
    setPalette(pal);
    setAutoFillBackground(true);
    view_ = new BoardView(board_, this);
}

}  // namespace sortwhirl
