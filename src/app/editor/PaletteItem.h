#pragma once
// One item of the editor's palette (Item01 ... Item10, Item31, Item32):
// drawn with the item's look on the editor's background like a board cell,
// with its tip text; a click chooses it.

#include <QWidget>

#include "core/board/Tiles.h"

namespace sortwhirl {

class PaletteItem : public QWidget {
    Q_OBJECT
public:
    // The label's name is "Item" + the item number in two digits.
    PaletteItem(Rgb background, int item, const QRect& geometry, QWidget* parent);

    int item() const { return item_; }

signals:
    void clicked(int item);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Rgb background_;
    int item_;
};

}  // namespace sortwhirl
