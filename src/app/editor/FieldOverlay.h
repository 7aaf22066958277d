#pragma once
// OverLay: the transparent sheet over the editor's field that takes every
// mouse press, whatever the button, and reports it in points from its top
// left corner with the Shift state (Shift 1, Ctrl 2, Alt 4, added). It also
// reports where the mouse is dragged with a button held, knows the cell
// under the mouse, and draws the keyboard's cell cursor and the selected
// region over the field.

#include <QRect>
#include <QWidget>
#include <optional>

#include "core/editor/FieldPlacer.h"

namespace sortwhirl {

class FieldOverlay : public QWidget {
    Q_OBJECT
public:
    explicit FieldOverlay(QWidget* parent);

    static int ShiftState(Qt::KeyboardModifiers modifiers);

    // The cells to mark, as rectangles of the field in pixels (empty: none).
    void SetMarks(const QRect& cursor, const QRect& selection);
    // The cell (row, column) under the mouse while it is over the field.
    std::optional<editor::FieldCell> HoverCell() const;

signals:
    void pressed(double xPoints, double yPoints, int shiftState);
    // The mouse moved with a button held.
    void dragged(double xPoints, double yPoints);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect cursor_;
    QRect selection_;
    std::optional<QPointF> hover_;
};

}  // namespace sortwhirl
