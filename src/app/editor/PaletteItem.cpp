/*
 * Paints one palette entry the way the editor paints that item's tile on the editor background.
 * When a mouse button is released inside the entry, it emits clicked with the item number.
 */
#include "editor/PaletteItem.h"

#include <QMouseEvent>
#include <QPainter>

#include "board/BoardView.h"
#include "widgets/Effects.h"
#include "widgets/QtText.h"

namespace sortwhirl {

PaletteItem::PaletteItem(Rgb background, int item, const QRect& geometry, QWidget* parent)
    : QWidget(parent), background_(background), item_(item) {
    setObjectName(QString::fromStdString("Item" + PadTwo(item)));
    setGeometry(geometry);
    setToolTip(ToQt(ItemTip(item)));
}

void PaletteItem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Look look = LookOf(CodeFromItem(item_), 0, LookPlace::Editor, background_);
    PaintTile(painter, look, rect());
    // The palette's own labels keep their single border in black.
    if (look.border) PaintBorder(painter, rect(), Qt::black);
}

void PaletteItem::mouseReleaseEvent(QMouseEvent* event) {
    // Pressing and then moving off before release chooses nothing.
    if (rect().contains(event->position().toPoint())) emit clicked(item_);
    event->accept();
}

}  // namespace sortwhirl
