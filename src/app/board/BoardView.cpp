#include "board/BoardView.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <map>
#include <tuple>

#include "board/TileShapes.h"
#include "widgets/Colour.h"
#include "widgets/Effects.h"
#include "widgets/Fonts.h"
#include "widgets/Twips.h"
#include "widgets/Wingdings.h"

namespace sortwhirl {

namespace {

constexpr double kCellGlyphPoints = 20;

// A tile's glyph, drawn once on a see-through picture of the cell's size
// and then copied: laying out a symbol costs far more than copying it.
// The symbols the font lacks are drawn as shapes.
const QPixmap& GlyphPicture(const Look& look, const QSize& size, qreal pixelRatio) {
    using Key = std::tuple<std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t, bool, bool, int, int, qreal>;
    static std::map<Key, QPixmap> pictures;
    // Pictures are let go with the application, not after it.
    static const bool letGo = [] {
        qAddPostRoutine([] { pictures.clear(); });
        return true;
    }();
    (void)letGo;
    const bool font = SymbolFontDraws(look.glyph) || !HasTileShape(look.glyph);
    const Key key{look.glyph, look.fore.r,  look.fore.g,   look.fore.b, look.bold,
                  font,       size.width(), size.height(), pixelRatio};
    if (auto found = pictures.find(key); found != pictures.end()) return found->second;
    // A handful of tiles in a few sizes; this only stops a runaway.
    if (pictures.size() > 512) pictures.clear();

    QPixmap picture(size * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QRect rect(QPoint(0, 0), size);
    if (font) {
        painter.setFont(SymbolFont(kCellGlyphPoints, look.bold));
        painter.setPen(ToColour(look.fore));
        painter.drawText(rect, Qt::AlignCenter, WingdingsGlyph(look.glyph));
    } else {
        PaintTileShape(painter, look.glyph, ToColour(look.fore), look.bold, rect);
    }
    painter.end();
    return pictures.emplace(key, std::move(picture)).first->second;
}

}  // namespace

BoardView::BoardView(const Board& board, QWidget* parent) : QWidget(parent), board_(board) {
    setObjectName(QStringLiteral("board"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setGeometry(0, 0, Px(kCols * kCellTwips), Px(kRows * kCellTwips));
}

QRect BoardView::CellRect(int row, int col) {
    const int left = Px((col - 1) * kCellTwips), top = Px((row - 1) * kCellTwips);
    return QRect(left, top, Px(col * kCellTwips) - left, Px(row * kCellTwips) - top);
}

std::optional<std::pair<int, int>> BoardView::CellAt(QPoint at) {
    // Cell edges are rounded to whole pixels, so a row (column) is found by
    // its rectangle rather than by dividing.
    int row = 0, col = 0;
    for (int r = 1; r <= kRows && row == 0; ++r)
        if (at.y() >= CellRect(r, 1).top() && at.y() <= CellRect(r, 1).bottom()) row = r;
    for (int c = 1; c <= kCols && col == 0; ++c)
        if (at.x() >= CellRect(1, c).left() && at.x() <= CellRect(1, c).right()) col = c;
    if (row == 0 || col == 0) return std::nullopt;
    return std::make_pair(row, col);
}

void BoardView::SetLooks(LookPlace place, Rgb background) {
    place_ = place;
    background_ = background;
    shown_.reset();
    update();
}

void BoardView::SetGridLines(bool on) {
    if (on == gridLines_) return;
    gridLines_ = on;
    shown_.reset();
    update();
}

bool BoardView::UpdateChangedCells() {
    QRegion changed;
    for (int row = 1; row <= kRows; ++row)
        for (int col = 1; col <= kCols; ++col) {
            const int i = Board::Index(row, col);
            if (shown_[i] && looks_[i] == CellLook(row, col)) continue;
            changed += CellRect(row, col);
        }
    if (changed.isEmpty()) return false;
    update(changed);
    return true;
}

Look BoardView::CellLook(int row, int col) const {
    return LookOf(board_.Code(row, col), board_.Under(row, col), place_, background_);
}

void BoardView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRegion& region = event->region();
    for (int row = 1; row <= kRows; ++row)
        for (int col = 1; col <= kCols; ++col) {
            const QRect rect = CellRect(row, col);
            if (!event->rect().intersects(rect)) continue;
            const int i = Board::Index(row, col);
            looks_[i] = CellLook(row, col);
            PaintCell(painter, looks_[i], gridLines_, rect);
            // Only a cell painted whole shows its look; one painted in part
            // (behind Carl's picture as it moves) is painted again when it
            // changes.
            shown_[i] = (region & rect) == QRegion(rect);
        }
}

void BoardView::PaintCell(QPainter& painter, const Look& look, bool gridLine, const QRect& rect) {
    PaintTile(painter, look, rect);
    if (ShowsGridLine(look, gridLine)) PaintBorder(painter, rect, ToColour(kBorderColour));
}

void PaintTile(QPainter& painter, const Look& look, const QRect& rect) {
    if (look.opaque) painter.fillRect(rect, ToColour(look.back));
    if (look.glyph != 0)
        painter.drawPixmap(rect.topLeft(), GlyphPicture(look, rect.size(), painter.device()->devicePixelRatioF()));
    if (look.bump) PaintEffect(painter, rect, SpecialEffect::Bump);
}

}  // namespace sortwhirl
