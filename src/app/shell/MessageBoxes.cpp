#include "shell/MessageBoxes.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "core/port/Port.h"
#include "widgets/LongText.h"

namespace sortwhirl {

namespace {

// Beyond this many characters a text never fits a box on any screen, and
// measuring it would only cost time.
constexpr qsizetype kCertainlyTooLong = 20000;

// Room that a message box takes besides its text: the frame's title bar,
// margins and the row of buttons.
constexpr int kChromeHeight = 200;
constexpr int kChromeWidth = 160;

QMessageBox::Icon IconOf(BoxStyle style) {
    switch (style) {
    case BoxStyle::OkInformation: return QMessageBox::Information;
    case BoxStyle::YesNoQuestion:
    case BoxStyle::YesNoQuestionNoDefault: return QMessageBox::Question;
    case BoxStyle::YesNoExclamation: return QMessageBox::Warning;
    default: return QMessageBox::NoIcon;
    }
}

QStyle::StandardPixmap PixmapOf(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Question: return QStyle::SP_MessageBoxQuestion;
    case QMessageBox::Warning: return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical: return QStyle::SP_MessageBoxCritical;
    default: return QStyle::SP_MessageBoxInformation;
    }
}

QRect AvailableArea(QWidget* parent) {
    QScreen* screen = parent ? parent->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

Answer ShortMessage(QWidget* parent, const QString& text, BoxStyle style, const QString& title) {
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(IconOf(style));
    if (IsYesNo(style)) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(DefaultsToNo(style) ? QMessageBox::No : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int answer = box.exec();
    if (!IsYesNo(style)) return Answer::Ok;
    return answer == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

// The long text in a read-only view that scrolls, beside the style's icon,
// over the same buttons as the ordinary box; at most two thirds of the
// screen high.
Answer LongMessage(QWidget* parent, const QString& text, BoxStyle style, const QString& title) {
    QDialog box(parent);
    box.setObjectName(QStringLiteral("LongMessage"));
    box.setWindowTitle(title);
    auto* layout = new QGridLayout(&box);

    const QMessageBox::Icon icon = IconOf(style);
    if (icon != QMessageBox::NoIcon) {
        auto* picture = new QLabel(&box);
        picture->setObjectName(QStringLiteral("Icon"));
        const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        picture->setPixmap(box.style()->standardIcon(PixmapOf(icon), nullptr, &box).pixmap(side, side));
        picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        layout->addWidget(picture, 0, 0);
    }
    auto* view = new QPlainTextEdit(&box);
    view->setObjectName(QStringLiteral("MessageText"));
    view->setReadOnly(true);
    view->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view->setPlainText(WithShortParagraphs(text));
    layout->addWidget(view, 0, 1);

    auto* buttons = new QDialogButtonBox(&box);
    QPushButton* defaultButton = nullptr;
    if (IsYesNo(style)) {
        QPushButton* yes = buttons->addButton(QDialogButtonBox::Yes);
        QPushButton* no = buttons->addButton(QDialogButtonBox::No);
        defaultButton = DefaultsToNo(style) ? no : yes;
    } else {
        defaultButton = buttons->addButton(QDialogButtonBox::Ok);
    }
    defaultButton->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    layout->addWidget(buttons, 1, 0, 1, 2);

    const QRect area = AvailableArea(parent);
    box.resize(std::clamp(area.width() / 2, std::min(360, area.width()), 640), area.height() * 2 / 3);
    box.setMaximumSize(area.size());
    // The view has the focus, so that the arrow and page keys scroll the
    // text; Enter still presses the default button.
    view->setFocus();
    const int answer = box.exec();
    if (!IsYesNo(style)) return Answer::Ok;
    return answer == QDialog::Accepted ? Answer::Yes : Answer::No;
}

}  // namespace

bool MessageNeedsScrolling(const QString& text, const QRect& available) {
    // A very long paragraph (a hint of one long word) is measured neither:
    // breaking it into lines would take Qt seconds.
    if (text.size() > kCertainlyTooLong || HasLongParagraph(text)) return true;
    // The ordinary box wraps its text at about half the screen's width (at
    // most 500 pixels) and grows as tall as the text.
    const int wrapWidth = std::max(100, std::min(available.width() / 2, 500) - kChromeWidth);
    const QFontMetrics metrics(QApplication::font());
    const QRect needed = metrics.boundingRect(QRect(0, 0, wrapWidth, 1 << 24), Qt::TextWordWrap, text);
    return needed.height() > available.height() - kChromeHeight || needed.width() > available.width() - kChromeWidth;
}

Answer ShowMessageBox(QWidget* parent, const QString& text, BoxStyle style, const QString& title) {
    if (MessageNeedsScrolling(text, AvailableArea(parent))) return LongMessage(parent, text, style, title);
    return ShortMessage(parent, text, style, title);
}

}  // namespace sortwhirl
