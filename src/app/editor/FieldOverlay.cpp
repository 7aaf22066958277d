#include "editor/FieldOverlay.h"

#include <QMouseEvent>

#include "core/editor/FieldPlacer.h"
#include "widgets/Twips.h"

namespace sortwhirl {

FieldOverlay::FieldOverlay(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OverLay"));
    // A little smaller than the field: a press on the last sliver of the
    // right and bottom cells reaches no one.
    setGeometry(TwipsRect(0, 0, 9590, 7190));
    setAttribute(Qt::WA_NoSystemBackground);
}

int FieldOverlay::ShiftState(Qt::KeyboardModifiers modifiers) {
    int state = 0;
    if (modifiers & Qt::ShiftModifier) state += editor::kShiftKey;
    if (modifiers & Qt::ControlModifier) state += editor::kCtrlKey;
    if (modifiers & Qt::AltModifier) state += editor::kAltKey;
    return state;
}

void FieldOverlay::mousePressEvent(QMouseEvent* event) {
    const double pixelsToPoints = kTwipsPerPixel / kTwipsPerPoint;
    const QPointF at = event->position();
    emit pressed(at.x() * pixelsToPoints, at.y() * pixelsToPoints, ShiftState(event->modifiers()));
    event->accept();
}

}  // namespace sortwhirl
