/*
 * Implements a label that paints everything itself. paintEvent first settles a pending symbol
 * font. It then either copies a picture drawn ahead on a worker thread, when that picture matches
 * what the label now shows, or fills the optional ground and draws the text through QTextLayout.
 * Last it adds the border and the frame effect. The setters return the label for chaining. Those
 * that change only what paintEvent draws call update(). A picture handed to UseDrawnAhead is used
 * up by the first paint, whether it matches or not.
 */
#include "widgets/FormsLabel.h"

#include "widgets/Fonts.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>
#include <cmath>
#include <memory>
#include <utility>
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
    // Any effect other than Flat leaves a 2-pixel margin, so the text keeps clear of the frame.
    // Only a flat label has contentsRect() equal to rect(), which PaintDrawnAhead requires.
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
    // Clearing the pending symbol size keeps the first paint from replacing this font with the
    // symbol font.
    symbolSize_.reset();
    setFont(font);
    return *this;
}

FormsLabel& FormsLabel::SetSymbolFont(double points, bool bold) {
    setFont(LikelySymbolFont(points, bold));
    // Recorded after setFont, so SettleSymbolFont can ask for the font actually found at the same
    // size and weight.
    symbolSize_ = SymbolSize{points, bold};
    return *this;
}

void FormsLabel::SettleSymbolFont() {
    if (!symbolSize_) return;
    const QFont found = SymbolFont(symbolSize_->points, symbolSize_->bold);
    // Reset before anything else, so the font database is asked only once for each SetSymbolFont
    // call.
    symbolSize_.reset();
    if (found != font()) setFont(found);
}

FormsLabel& FormsLabel::SetLabelText(const QString& text, Qt::Alignment alignment, bool wrap) {
    setText(text);
    setAlignment(alignment);
    setWordWrap(wrap);
    return *this;
}

void FormsLabel::paintEvent(QPaintEvent* event) {
    // Where Symbola had to be loaded under another name, or could not be
    // found, the label takes the font found before drawing its glyph.
    SettleSymbolFont();
    QPainter painter(this);
    // A picture that matched has already drawn the ground and the text, so only the border and the
    // effect remain.
    if (!PaintDrawnAhead(painter)) {
        if (back_) painter.fillRect(rect(), *back_);
        if (!pixmap().isNull()) {
            // QLabel::paintEvent opens its own painter on the widget, and a widget takes only one
            // active painter at a time. This painter is ended around the call and begun again for
            // the border.
            painter.end();
            QLabel::paintEvent(event);
            painter.begin(this);
        } else {
            PaintText(painter);
        }
    }
    // The border and the effect go last, so they lie over the ground, the text or a picture drawn
    // ahead.
    if (border_) PaintBorder(painter, rect(), *border_);
    PaintEffect(painter, rect(), effect_);
}

namespace {

std::vector<std::unique_ptr<QTextLayout>> LayOut(const QString& text, const QFont& font, Qt::Alignment alignment,
                                                 bool wrap, int width, qreal& height) {
    // Lines follow one another at the font's own height, without the extra
    // leading Qt would add, so a text fills its label as it was laid out.
    const QFontMetricsF metrics(font);
    // With an ascent of 12 and a descent of 3, each line takes 15 pixels, so three lines give a
    // height of 45.
    const qreal lineHeight = metrics.ascent() + metrics.descent();
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    height = 0;
    // Each paragraph gets a layout of its own. Positions run on from one paragraph to the next
    // through `height`, so every layout can be drawn at the same origin.
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        auto layout = std::make_unique<QTextLayout>(paragraph, font);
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

void DrawText(QPainter& painter, const QRect& area, const QString& text, const QFont& font, Qt::Alignment align,
              bool wrap, const QColor& fore) {
    // A frame without text draws none: laying out nothing would still load
    // its font.
    if (text.isEmpty()) return;
    qreal height = 0;
    const std::vector<std::unique_ptr<QTextLayout>> paragraphs = LayOut(text, font, align, wrap, area.width(), height);
    qreal top = area.top();
    // If a 40-pixel area holds 30 pixels of text, centring moves the top down by 5 and bottom
    // alignment by 10. Text taller than the area gives a negative shift, and the clip below cuts
    // off what overflows.
    if (align & Qt::AlignVCenter) top += (area.height() - height) / 2;
    else if (align & Qt::AlignBottom) top += area.height() - height;

    painter.save();
    painter.setClipRect(area);
    painter.setPen(fore);
    for (const auto& layout : paragraphs) layout->draw(&painter, QPointF(area.left(), top));
    painter.restore();
}

// Whether the painter draws into a picture like this one: text is smoothed
// the same way (grey or coloured edges) only on the same kind of picture.
bool DrawsLike(QPainter& painter, const QImage& picture) {
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* target = engine ? engine->paintDevice() : nullptr;
    // Drawing onto a widget backing store through another engine, a pixmap or a printer counts as
    // different. Only a QImage of the picture's format counts as the same.
    if (!target || target->devType() != QInternal::Image) return false;
    return static_cast<const QImage*>(target)->format() == picture.format();
}

}  // namespace

std::vector<std::unique_ptr<QTextLayout>> FormsLabel::LayOutText(int width, qreal& height) const {
    return LayOut(text(), font(), alignment(), wordWrap(), width, height);
}

int FormsLabel::TextHeight(int width) const {
    qreal height = 0;
    LayOutText(width, height);
    // Rounded up, so a partly covered pixel row counts: a height of 45.5 gives 46. The layouts
    // themselves are thrown away.
    return static_cast<int>(std::ceil(height));
}

FormsLabel& FormsLabel::SetSymbolStandIn(SymbolStandIn standIn) {
    standIn_ = std::move(standIn);
    update();
    return *this;
}

void FormsLabel::PaintText(QPainter& painter) const {
    if (standIn_ && standIn_(painter, contentsRect(), palette().color(QPalette::WindowText))) return;
    DrawText(painter, contentsRect(), text(), font(), alignment(), wordWrap(), palette().color(QPalette::WindowText));
}

QImage FormsLabel::Plate::Draw() const {
    // RGB32 has no alpha, which is why only an opaque ground can be drawn ahead. The ground fills
    // the whole picture first.
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), back);
    DrawText(painter, picture.rect(), text, font, alignment, wrap, fore);
    return picture;
}

void FormsLabel::UseDrawnAhead(Plate plate, std::future<QImage> picture) {
    aheadPlate_ = std::move(plate);
    aheadPicture_ = std::move(picture);
}

bool FormsLabel::PaintDrawnAhead(QPainter& painter) {
    if (!aheadPicture_.valid()) return false;
    // get() waits for the worker if it has not finished yet. It also leaves the future invalid, so
    // later paints draw the label themselves.
    const QImage picture = aheadPicture_.get();
    const Plate plate = *std::exchange(aheadPlate_, std::nullopt);
    // Only what this label would draw itself: the same ground, text, font,
    // colour and layout, on a screen that is not scaled.
    const bool same = back_ == plate.back && palette().color(QPalette::WindowText) == plate.fore &&
                      font() == plate.font && text() == plate.text && alignment() == plate.alignment &&
                      wordWrap() == plate.wrap && size() == plate.size && contentsRect() == rect() &&
                      pixmap().isNull() && painter.device()->devicePixelRatio() == 1 && picture.size() == plate.size &&
                      DrawsLike(painter, picture);
    // The sizes match and the pixel ratio is 1, so the picture is copied pixel for pixel at the
    // origin.
    if (same) painter.drawImage(0, 0, picture);
    return same;
}

}  // namespace sortwhirl
