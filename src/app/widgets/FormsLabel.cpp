#include "widgets/FormsLabel.h"

#include <QPainter>

namespace sortwhirl {

FormsLabel::FormsLabel(const QString& objectName, const QRect& geometry, QWidget* parent) : QLabel(parent) {
    setObjectName(objectName);
    setGeometry(geometry);
    setAutoFillBackground(false);
    setTextFormat(Qt::PlainText);
}

FormsLabel& FormsLabel::SetBack(const QColor& colour) {
    back_ = colour;
    update();
    return *this;
}

FormsLabel& FormsLabel::SetTransparent() {
    back_.reset();
    update();
    return *this;
}

FormsLabel& FormsLabel::SetFore(const QColor& colour) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
    return *this;
}

FormsLabel& FormsLabel::SetEffect(SpecialEffect effect) {
    effect_ = effect;
    int margin = effect == SpecialEffect::Flat ? 0 : 2;
    setContentsMargins(margin, margin, margin, margin);
    update();
    return *this;
}

FormsLabel& FormsLabel::SetBorder(const QColor& colour) {
    border_ = colour;
    update();
    return *this;
}

FormsLabel& FormsLabel::SetLabelFont(const QFont& font) {
    setFont(font);
    return *this;
}

FormsLabel& FormsLabel::SetLabelText(const QString& text, Qt::Alignment alignment, bool wrap) {
    setText(text);
    setAlignment(alignment);
    setWordWrap(wrap);
    return *this;
}

void FormsLabel::paintEvent(QPaintEvent* event) {
    if (back_) {
        QPainter ground(this);
        ground.fillRect(rect(), *back_);
    }
    QLabel::paintEvent(event);
    QPainter frame(this);
    if (border_) PaintBorder(frame, rect(), *border_);
    PaintEffect(frame, rect(), effect_);
}

}  // namespace sortwhirl
