#pragma once
// OverLay: the transparent sheet over the editor's field that takes every
// mouse press, whatever the button, and reports it in points from its top
// left corner with the Shift state (Shift 1, Ctrl 2, Alt 4, added).

#include <QWidget>

namespace sortwhirl {

class FieldOverlay : public QWidget {
    Q_OBJECT
public:
    explicit FieldOverlay(QWidget* parent);

    static int ShiftState(Qt::KeyboardModifiers modifiers);

signals:
    void pressed(double xPoints, double yPoints, int shiftState);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace sortwhirl
