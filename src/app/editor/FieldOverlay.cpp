/*
 * Turns mouse activity over the editor's field into points and modifier flags, and draws two marks
 * above the tiles. Presses and moves with a button held scale the widget's pixel position by
 * kPixelsToPoints before emitting pressed or dragged, so listeners get the units CellAtPoint
 * takes. The last position inside the widget is kept in hover_ for HoverCell. SetMarks stores the
 * cursor and selection rectangles, and paintEvent draws the selection first and the cursor above
 * it.
 */
#include "editor/FieldOverlay.h"

#include <QMouseEvent>
#include <QPainter>
#include "core/board/Tiles.h"
#include "widgets/Twips.h"

namespace sortwhirl {

namespace {
// Pixels times twips per pixel gives twips, and dividing by twips per point gives points.
constexpr double kPixelsToPoints = kTwipsPerPixel / kTwipsPerPoint;
}

FieldOverlay::FieldOverlay(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OverLay"));
    // A little smaller than the field: a press on the last sliver of the
    // right and bottom cells reaches no one.
    setGeometry(TwipsRect(0, 0, 9590, 7190));
    // Nothing is filled behind the overlay, so the field beneath shows through.
    setAttribute(Qt::WA_NoSystemBackground);
    // Moves arrive even with no button held, which keeps hover_ current for HoverCell.
    setMouseTracking(true);
}

int FieldOverlay::ShiftState(Qt::KeyboardModifiers modifiers) {
    int state = 0;
    if (modifiers & Qt::ShiftModifier) state += editor::kShiftKey;
    if (modifiers & Qt::ControlModifier) state += editor::kCtrlKey;
    if (modifiers & Qt::AltModifier) state += editor::kAltKey;
    return state;
}

void FieldOverlay::SetMarks(const QRect& cursor, const QRect& selection) {
    // Unchanged marks cause no repaint.
    if (cursor == cursor_ && selection == selection_) return;
    cursor_ = cursor;
    selection_ = selection;
    update();
}

std::optional<editor::FieldCell> FieldOverlay::HoverCell() const {
    if (!hover_) return std::nullopt;
    return editor::CellAtPoint(hover_->x() * kPixelsToPoints, hover_->y() * kPixelsToPoints);
}

void FieldOverlay::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    hover_ = at;
    emit pressed(at.x() * kPixelsToPoints, at.y() * kPixelsToPoints, ShiftState(event->modifiers()));
    event->accept();
}

void FieldOverlay::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    // Leaving the rectangle during a drag clears hover_ but still emits dragged, so drag points
    // can lie outside the field, negative included.
    hover_ = rect().contains(at.toPoint()) ? std::optional<QPointF>(at) : std::nullopt;
    if (event->buttons() != Qt::NoButton) emit dragged(at.x() * kPixelsToPoints, at.y() * kPixelsToPoints);
    event->accept();
}

void FieldOverlay::leaveEvent(QEvent* event) {
    hover_.reset();
    QWidget::leaveEvent(event);
}

void FieldOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!selection_.isEmpty()) {
        painter.fillRect(selection_, QColor(64, 96, 255, 70));
        painter.setPen(QPen(QColor(32, 48, 200), 2, Qt::DashLine));
        painter.drawRect(selection_.adjusted(1, 1, -1, -1));
    }
    if (!cursor_.isEmpty()) {
        // Black and white, so that it shows on every tile.
        painter.setPen(QPen(Qt::white, 3));
        painter.drawRect(cursor_.adjusted(1, 1, -2, -2));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(cursor_.adjusted(1, 1, -2, -2));
    }
}

}  // namespace sortwhirl
