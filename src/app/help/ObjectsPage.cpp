/*
 * Lays out the Objects page as a grid with one row per entry of ObjectHelps. On the left of each
 * row is a run of example cells, each painting its template's look as the board paints a cell; on
 * the right is the entry's description. The page and each cell fill with the board's background
 * colour, so the gaps around the cells match their ground.
 */
#include "help/ObjectsPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>

#include "board/BoardView.h"
#include "core/board/Board.h"
#include "help/HelpTexts.h"
#include "widgets/Colour.h"
#include "widgets/Fonts.h"
#include "widgets/FormsLabel.h"
#include "widgets/Twips.h"

namespace sortwhirl {

namespace {

// Item 2 gives "Item02": at least two digits, zero-padded.
QString TemplateName(int item) { return QStringLiteral("Item%1").arg(item, 2, 10, QLatin1Char('0')); }

// One cell showing a template's look, the size of a board cell, on the
// board's background colour (which a transparent ground lets through).
class ExampleCell : public QWidget {
public:
    ExampleCell(int item, QWidget* parent) : QWidget(parent) {
        look_ = TemplateLook(item);
        setObjectName(TemplateName(item));
        setFixedSize(BoardView::CellRect(1, 1).size());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Filled first so that see-through parts of the look show the board's background.
        painter.fillRect(rect(), ToColour(kBackground));
        BoardView::PaintCell(painter, look_, false, rect());
    }

private:
    Look look_;
};

}  // namespace

ObjectsPage::ObjectsPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pgObjects"));
    // The ground of the board, as the example cells have it.
    QPalette ground = palette();
    ground.setColor(QPalette::Window, ToColour(kBackground));
    setPalette(ground);
    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(Px(240), Px(180), Px(240), Px(180));
    grid->setHorizontalSpacing(Px(240));
    grid->setVerticalSpacing(Px(90));
    const int cellWidth = BoardView::CellRect(1, 1).width();
    // At least two cells wide, so the descriptions start at the same place whether a row shows one
    // cell or two.
    grid->setColumnMinimumWidth(0, 2 * cellWidth);

    int row = 0;
    for (const ObjectHelp& object : ObjectHelps()) {
        auto* cells = new QHBoxLayout;
        cells->setSpacing(0);
        for (int item : object.items) cells->addWidget(new ExampleCell(item, this));
        cells->addStretch();
        grid->addLayout(cells, row, 0, Qt::AlignTop);

        // items[0] exists because every row built from the tile table holds at least one item.
        auto* text = new FormsLabel(QStringLiteral("lbl") + TemplateName(object.items[0]), QRect(), this);
        text->SetTransparent()
            .SetFore(Qt::black)
            .SetLabelFont(TextFont(Face::Tahoma, 9.75))
            .SetLabelText(QString::fromLatin1(object.text), Qt::AlignLeft | Qt::AlignVCenter);
        text->setMinimumHeight(cellWidth);
        grid->addWidget(text, row, 1, Qt::AlignTop);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    // An empty stretching row below the last entry takes the spare height, which keeps the rows at
    // the top.
    grid->setRowStretch(row, 1);
}

}  // namespace sortwhirl
