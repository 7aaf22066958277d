/*
 * A raised FormsLabel that emits clicked when a mouse release lands inside its own rectangle.
 */
#include "editor/ButtonLabel.h"

#include <QMouseEvent>

namespace sortwhirl {

ButtonLabel::ButtonLabel(const QString& objectName, const QRect& geometry, QWidget* parent)
    : FormsLabel(objectName, geometry, parent) {
    SetEffect(SpecialEffect::Raised);
}

void ButtonLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the label gives no click, but the event is accepted either way.
    if (rect().contains(event->position().toPoint())) emit clicked();
    event->accept();
}

}  // namespace sortwhirl
