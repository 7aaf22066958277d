#include "widgets/FormsLabel.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>
#include <memory>
#include <vector>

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
    QPainter painter(this);
    if (back_) painter.fillRect(rect(), *back_);
    if (!pixmap().isNull()) {
        painter.end();
        QLabel::paintEvent(event);
        painter.begin(this);
    } else {
        PaintText(painter);
    }
    if (border_) PaintBorder(painter, rect(), *border_);
    PaintEffect(painter, rect(), effect_);
}

std::vector<std::unique_ptr<QTextLayout>> FormsLabel::LayOutText(int width, qreal& height) const {
    // Lines follow one another at the font's own height, without the extra
    // leading Qt would add, so a text fills its label as it was laid out.
    const QFontMetricsF metrics(font());
    const qreal lineHeight = metrics.ascent() + metrics.descent();
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    height = 0;
    for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
        auto layout = std::make_unique<QTextLayout>(paragraph, font());
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, height));
            height += lineHeight;
        }
        layout->endLayout();
        paragraphs.push_back(std::move(layout));
    }
    return paragraphs;
}

int FormsLabel::TextHeight(int width) const {
    qreal height = 0;
    LayOutText(width, height);
    return static_cast<int>(std::ceil(height));
}

void FormsLabel::PaintText(QPainter& painter) const {
    // A frame without text draws none: laying out nothing would still load
    // its font.
    if (text().isEmpty()) return;
    const QRect area = contentsRect();
    const Qt::Alignment align = alignment();
    qreal height = 0;
    const std::vector<std::unique_ptr<QTextLayout>> paragraphs = LayOutText(area.width(), height);
    qreal top = area.top();
    if (align & Qt::AlignVCenter) top += (area.height() - height) / 2;
    else if (align & Qt::AlignBottom) top += area.height() - height;

    painter.save();
    painter.setClipRect(area);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const auto& layout : paragraphs) layout->draw(&painter, QPointF(area.left(), top));
    painter.restore();
}

}  // namespace sortwhirl
