#pragma once
// A label that draws like the game's window labels: an opaque or
// transparent ground, a frame effect, an optional single border, and text
// in its fore colour.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "widgets/Effects.h"

class QTextLayout;

namespace sortwhirl {

class FormsLabel : public QLabel {
    Q_OBJECT
public:
    FormsLabel(const QString& objectName, const QRect& geometry, QWidget* parent);

    FormsLabel& SetBack(const QColor& colour);  // opaque ground of this colour
    FormsLabel& SetTransparent();               // the parent shows through
    FormsLabel& SetFore(const QColor& colour);
    FormsLabel& SetEffect(SpecialEffect effect);
    FormsLabel& SetBorder(const QColor& colour);  // single line
    FormsLabel& SetLabelFont(const QFont& font);
    // The symbol font at this size. The label names Symbola at once and
    // settles on the font found (SymbolFont) when it is first drawn, so that
    // building a window need not wait for the font database.
    FormsLabel& SetSymbolFont(double points, bool bold = false);
    FormsLabel& SetLabelText(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop,
                             bool wrap = true);

    // Draws the label's symbols itself where the symbol font lacks them:
    // called with the contents rectangle and the fore colour, it returns
    // true when it drew, and the text is then left out.
    using SymbolStandIn = std::function<bool(QPainter&, const QRect&, const QColor&)>;
    FormsLabel& SetSymbolStandIn(SymbolStandIn standIn);

    // The height the text takes when laid out in this width.
    int TextHeight(int width) const;

    // What an opaque, frameless label of text shows, drawn into a picture
    // (any thread may draw it): the ground and the text as paintEvent draws
    // them, at a device pixel ratio of 1.
    struct Plate {
        QSize size;
        QColor back;
        QColor fore;
        QFont font;
        QString text;
        Qt::Alignment alignment;
        bool wrap = true;
        QImage Draw() const;
    };
    // The label's ground and text come from a plate drawn ahead, on a worker
    // thread, while the window is put together: used at the first paint
    // when it matches what the label shows, else the label draws itself.
    void UseDrawnAhead(Plate plate, std::future<QImage> picture);

    std::optional<QColor> back() const { return back_; }
    SpecialEffect effect() const { return effect_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintText(QPainter& painter) const;
    std::vector<std::unique_ptr<QTextLayout>> LayOutText(int width, qreal& height) const;

    bool PaintDrawnAhead(QPainter& painter);
    void SettleSymbolFont();

    struct SymbolSize {
        double points;
        bool bold;
    };
    std::optional<SymbolSize> symbolSize_;

    std::optional<Plate> aheadPlate_;
    std::future<QImage> aheadPicture_;
    SymbolStandIn standIn_;
    std::optional<QColor> back_;
    std::optional<QColor> border_;
    SpecialEffect effect_ = SpecialEffect::Flat;
};

}  // namespace sortwhirl
