/*
 * Builds the help dialog: a fixed-size window with a coloured ground, the title band at the top,
 * and below it a tab control. The tab control holds the text pages, the Objects page and an empty
 * Return tab. Tabs are added in the order of the Page enum, so an enum value is also its tab's
 * index, which the constructor and the change handler rely on. Selecting Commands moves its caret
 * to the start and focuses the page; selecting Return closes the dialog.
 */
#include "help/HelpWindow.h"

#include <QPlainTextEdit>
#include <QTabWidget>

#include "help/HelpTexts.h"
#include "help/ObjectsPage.h"
#include "widgets/Fonts.h"
#include "widgets/TitleBand.h"
#include "widgets/Twips.h"

namespace sortwhirl {

namespace {

constexpr int kWindowWidth = 11520;
constexpr int kWindowHeight = 8400;
constexpr int kTitleGlyph = 0xAF;
const QColor kGround(255, 224, 192);

// A read-only page of text the keyboard can still move a caret through.
QPlainTextEdit* TextPage(const char* name, const QString& text, bool wrap) {
    auto* page = new QPlainTextEdit;
    page->setObjectName(QString::fromLatin1(name));
    page->setFont(TextFont(Face::Tahoma, 9.75));
    page->setPlainText(text);
    page->setReadOnly(true);
    page->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    page->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    return page;
}

}  // namespace

HelpWindow::HelpWindow(HelpPage opening, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmVazaZive"));
    setWindowTitle(QStringLiteral("Sortwhirl Help"));
    setFixedSize(Px(kWindowWidth), Px(kWindowHeight));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kGround);
    setPalette(pal);
    setAutoFillBackground(true);

    // The band is centred over the window.
    BuildTitleBand(this, (kWindowWidth - 5760) / 2, kTitleGlyph);
    BuildPages();
    // Any opening other than LevelEditor lands on Rules.
    multiPage_->setCurrentIndex(opening == HelpPage::LevelEditor ? LevelEditor : Rules);
}

void HelpWindow::BuildPages() {
    multiPage_ = new QTabWidget(this);
    multiPage_->setObjectName(QStringLiteral("MultiPage1"));
    // Inset 240 on the left, right and bottom and starting at 2040, below the band: width
    // kWindowWidth - 2*240, height kWindowHeight - 2040 - 240, that is kWindowHeight - 2280.
    multiPage_->setGeometry(TwipsRect(240, 2040, kWindowWidth - 480, kWindowHeight - 2280));
    multiPage_->setFont(TextFont(Face::Tahoma, 8.25));

    multiPage_->addTab(TextPage("txtrules", RulesText(), true), QStringLiteral("Rules"));
    multiPage_->addTab(TextPage("txtcommands", CommandsText(), false), QStringLiteral("Commands"));
    multiPage_->addTab(new ObjectsPage, QStringLiteral("Objects"));
    multiPage_->addTab(TextPage("txtdisclaimer", DisclaimerText(), true), QStringLiteral("Disclaimer"));
    multiPage_->addTab(TextPage("txteditor", LevelEditorText(), true), QStringLiteral("Level Editor"));
    auto* back = new QWidget;
    back->setObjectName(QStringLiteral("pgReturn"));
    multiPage_->addTab(back, QStringLiteral("Return"));

    // Connected only after every tab exists: adding the first tab to an empty tab widget already
    // emits currentChanged, which would otherwise reach the handler mid-build.
    connect(multiPage_, &QTabWidget::currentChanged, this, &HelpWindow::MultiPage1Change);
}

void HelpWindow::MultiPage1Change(int page) {
    if (page == Commands) {
        // The cast holds because the Commands tab is the QPlainTextEdit made by TextPage above.
        auto* commands = static_cast<QPlainTextEdit*>(multiPage_->widget(Commands));
        QTextCursor caret = commands->textCursor();
        caret.movePosition(QTextCursor::Start);  // moving drops any selection
        commands->setTextCursor(caret);
        commands->setFocus(Qt::OtherFocusReason);
    } else if (page == Return) {
        close();
    }
}

}  // namespace sortwhirl
