#include "shell/MessageWindow.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "board/TileShapes.h"
#include "widgets/Fonts.h"
#include "widgets/FormsLabel.h"
#include "widgets/LongText.h"
#include "widgets/QtText.h"
#include "widgets/Twips.h"
#include "widgets/Wingdings.h"

namespace sortwhirl {

namespace {
const QColor kMessageColour(255, 224, 192);
// Beyond this, a label would take too long to lay the message out (it lays
// out the whole text at once), or could not break a word into lines.
constexpr qsizetype kLongestLabelText = 50000;
constexpr qsizetype kLongestLabelWord = 200;
}  // namespace

MessageWindow::MessageWindow(const std::string& messageText, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmViveVeridud"));
    setWindowTitle(QStringLiteral("Message from the Sortwhirl..."));
    setFixedSize(Px(5145), Px(2700));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    const std::string figure = messageText.substr(0, 1);
    const std::string message = messageText.size() > 1 ? messageText.substr(1) : std::string();

    (new FormsLabel(QStringLiteral("lblFigure"), TwipsRect(360, 320, 840, 795), this))
        ->SetTransparent()
        .SetFore(kMessageColour)
        .SetLabelFont(SymbolFont(36, true))
        .SetLabelText(WingdingsText(figure), Qt::AlignCenter, false)
        .SetSymbolStandIn(ShapesWhereFontLacks({static_cast<std::uint8_t>(figure.empty() ? 0 : figure[0])}, true));
    const QRect messageBox = TwipsRect(1440, 400, 3240, 1640);
    const QString shown = ToQt(message);
    if (shown.size() > kLongestLabelText || HasLongWord(shown, kLongestLabelWord)) {
        ShowInView(shown, messageBox);
    } else {
        auto* text = new FormsLabel(QStringLiteral("lblMsg"), messageBox, this);
        text->SetBack(Qt::black)
            .SetFore(kMessageColour)
            .SetLabelFont(TextFont(Face::Tahoma, 9.75, true))
            .SetLabelText(shown);
        if (text->TextHeight(messageBox.width()) > messageBox.height()) ScrollLongText(text, messageBox);
    }

    auto* okay = new QPushButton(QStringLiteral("Okay"), this);
    okay->setObjectName(QStringLiteral("cmdExit"));
    okay->setGeometry(TwipsRect(3000, 2040, 1200, 400));
    okay->setFont(TextFont(Face::Tahoma, 8.25));
    okay->setDefault(true);
    connect(okay, &QPushButton::clicked, this, &QDialog::accept);
}

void MessageWindow::ShowInView(const QString& message, const QRect& box) {
    // A message too long for a label (a secret message of a megabyte, or a
    // single word too long for a line) is shown in a view that lays out only
    // the lines in sight, in the label's colours and font.
    auto* view = new QPlainTextEdit(this);
    view->setObjectName(QStringLiteral("MessageView"));
    view->setGeometry(box);
    view->setFrameShape(QFrame::NoFrame);
    view->setReadOnly(true);
    view->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    view->setFocusPolicy(Qt::NoFocus);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->setFont(TextFont(Face::Tahoma, 9.75, true));
    QPalette pal = view->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, kMessageColour);
    view->setPalette(pal);
    view->setPlainText(WithShortParagraphs(message));
}

void MessageWindow::ScrollLongText(FormsLabel* label, const QRect& box) {
    // A message longer than its box (a long secret message) scrolls within
    // the box; the window keeps its size and its button.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("MessageScroll"));
    scroll->setGeometry(box);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setWidgetResizable(false);
    QPalette pal = scroll->palette();
    pal.setColor(QPalette::Window, Qt::black);
    scroll->setPalette(pal);
    scroll->viewport()->setAutoFillBackground(true);
    scroll->viewport()->setPalette(pal);
    const int width = box.width() - scroll->verticalScrollBar()->sizeHint().width();
    label->resize(width, label->TextHeight(width));
    scroll->setWidget(label);
}

}  // namespace sortwhirl
