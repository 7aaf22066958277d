/*
 * Builds the level information window from a LevelInfoDialog and writes the user's edits back to
 * it. BuildControls lays out every control in points and fills it from the dialog's current
 * values; only the spin button writes back at once, through SetLevelNumber. accept checks the
 * three texts for characters a level file cannot store, and only when all pass copies title,
 * author, hint and skill into the dialog before Confirm. reject calls Cancel.
 */
#include "editor/LevelInfoWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "core/levels/LevelHeader.h"
#include "core/port/Port.h"
#include "editor/SpinButton.h"
#include "shell/MessageBoxes.h"
#include "widgets/Fonts.h"
#include "widgets/FormsLabel.h"
#include "widgets/LongText.h"
#include "widgets/QtText.h"
#include "widgets/Twips.h"

namespace sortwhirl {

namespace {

constexpr double kFontPoints = 8.25;
constexpr double kNumberPoints = 9.75;

// The dialog is laid out in points.
QRect PointRect(double left, double top, double width, double height) {
    // Points times twips per point gives twips, and TwipsRect turns them into the QRect that
    // setGeometry takes.
    return TwipsRect(left * kTwipsPerPoint, top * kTwipsPerPoint, width * kTwipsPerPoint, height * kTwipsPerPoint);
}

// Names, places and optionally tips a widget, and returns it with its own type so the caller can
// keep configuring it.
template <typename W>
W* Place(W* widget, const char* name, const QRect& rect, const char* tip = nullptr) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(rect);
    if (tip) widget->setToolTip(QString::fromLatin1(tip));
    return widget;
}

// A caption in its own box. The stand-in face runs wider than the one the
// dialog was laid out for, so a caption that would be cut is drawn a little
// narrower instead.
void Caption(const char* name, const QRect& rect, const char* text, QWidget* parent) {
    auto* label = new FormsLabel(QString::fromLatin1(name), rect, parent);
    const QString caption = QString::fromLatin1(text);
    QFont font = parent->font();
    const qreal needed = QFontMetricsF(font).horizontalAdvance(caption);
    if (needed > rect.width()) {
        // The spacing is the ratio of room to need: a caption needing 40 pixels in a 30-pixel box
        // gets floor(75) = 75%. A caption that fits keeps the parent's font.
        font.setLetterSpacing(QFont::PercentageSpacing, std::floor(100 * rect.width() / needed));
        label->SetLabelFont(font);
    }
    label->SetLabelText(caption, Qt::AlignLeft | Qt::AlignTop, false);
}

QLineEdit* TextBox(const char* name, const QRect& rect, const char* tip, QWidget* parent) {
    auto* box = Place(new QLineEdit(parent), name, rect, tip);
    // QLineEdit stops typing at this length and cuts longer set text to it; only the title and
    // author boxes get the limit.
    box->setMaxLength(static_cast<int>(editor::LevelInfoDialog::kMaxTextLength));
    return box;
}

}  // namespace

LevelInfoWindow::LevelInfoWindow(editor::LevelInfoDialog& dialog, QWidget* parent) : QDialog(parent), dialog_(dialog) {
    setObjectName(QStringLiteral("frmZedoRera"));
    setWindowTitle(ToQt(editor::LevelInfoDialog::Caption()));
    setFont(TextFont(Face::Tahoma, kFontPoints));
    setFixedSize(PointRect(0, 0, 317.25, 148.5).size());
    BuildControls();
}

void LevelInfoWindow::BuildControls() {
    Caption("Label1", PointRect(12, 12, 30, 18), "Title:", this);
    title_ = TextBox("txtTitle", PointRect(42, 12, 174, 18), "Descriptive Title for Level", this);
    title_->setText(ToQt(dialog_.title()));
    Caption("Label2", PointRect(12, 42, 30, 18), "Author:", this);
    author_ = TextBox("txtAuthor", PointRect(42, 42, 174, 18), "Author of this level", this);
    author_->setText(ToQt(dialog_.author()));
    Caption("Label3", PointRect(12, 72, 30, 18), "Hint:", this);
    hint_ = Place(new QPlainTextEdit(this), "txtHint", PointRect(42, 72, 174, 64.5),
                  "Do not put carriage returns in the hint!");
    hint_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    hint_->setTabChangesFocus(true);
    // A hint holds no line breaks; a very long one (a megabyte the level
    // file allows, maybe a single word) is shown in short paragraphs so that
    // the box opens at once. Those breaks are the box's own and are taken
    // out again when the hint is read back.
    const QString hint = ToQt(dialog_.hint());
    // Records whether breaks were added, so that accept knows to strip them.
    hintBroken_ = HasLongParagraph(hint);
    hint_->setPlainText(hintBroken_ ? WithShortParagraphs(hint) : hint);

    Caption("lblSave", PointRect(234, 12, 52.5, 9.75), "Level Number:", this);
    auto* level = new FormsLabel(QStringLiteral("lblLevel"), PointRect(246, 30, 30, 18), this);
    level->SetLabelFont(TextFont(Face::Tahoma, kNumberPoints, true));
    level->SetLabelText(ToQt(dialog_.levelText()), Qt::AlignCenter, false);
    level->setToolTip(QStringLiteral("This number is used to create the level file."));
    level_ = level;
    spin_ = new SpinButton(QStringLiteral("spnLevel"), PointRect(278, 24, 18, 24), this);
    // The range is set before the value because SetValue clamps to whatever range is current.
    spin_->SetRange(editor::LevelInfoDialog::kMinLevel, editor::LevelInfoDialog::kMaxLevel);
    spin_->SetValue(dialog_.levelNumber());
    spin_->setVisible(dialog_.spinVisible());
    // Connected after SetValue, so the initial value does not call SetLevelNumber. Each later
    // change updates the dialog and redraws the number from its levelText.
    connect(spin_, &SpinButton::valueChanged, this, [this](int value) {
        dialog_.SetLevelNumber(value);
        level_->setText(ToQt(dialog_.levelText()));
    });

    Caption("Label4", PointRect(228, 54, 42, 18), "Skill Level:", this);
    skill_ = Place(new QComboBox(this), "cbxskill", PointRect(228, 66, 78, 18));
    for (int i = 0; i < kSkillCount; ++i) skill_->addItem(ToQt(SkillName(i)));
    // Items are added in index order from 0 to kSkillCount - 1, so the dialog's skill serves
    // directly as the combo index.
    skill_->setCurrentIndex(dialog_.skill());

    QString confirm = ToQt(dialog_.confirmText());
    // An ampersand before the first occurrence of the access key makes that character the
    // mnemonic: text Okay with key O becomes &Okay. A key missing from the text gives index -1,
    // clamped to 0, so the first character is used.
    confirm.insert(std::max<qsizetype>(0, confirm.indexOf(QLatin1Char(dialog_.confirmAccessKey()))), QLatin1Char('&'));
    auto* okay = Place(new QPushButton(confirm, this), "cmdOkay", PointRect(228, 90, 78, 22));
    auto* cancel = Place(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel", PointRect(228, 114, 78, 22));
    // With neither button auto-default and none made default, Enter in a text box presses neither
    // button.
    for (QPushButton* button : {okay, cancel}) button->setAutoDefault(false);
    connect(okay, &QPushButton::clicked, this, &LevelInfoWindow::accept);
    connect(cancel, &QPushButton::clicked, this, &LevelInfoWindow::reject);
}

void LevelInfoWindow::accept() {
    // Text a level file cannot hold would be saved as "?": the designer
    // hears which characters first, and corrects them.
    const std::pair<QWidget*, QString> texts[] = {{title_, title_->text()},
                                                  {author_, author_->text()},
                                                  {hint_, hint_->toPlainText()}};
    const char* const where[] = {"the title", "the author", "the hint"};
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        // The boxes are checked in the order title, author, hint. The first one with bad
        // characters gets the message and the focus, and the window stays open with nothing
        // written to the dialog.
        const QString bad = UnstorableCharacters(texts[i].second);
        if (bad.isEmpty()) continue;
        ShowMessageBox(this, UnstorableMessage(bad, QString::fromLatin1(where[i])), BoxStyle::OkInformation,
                       QString::fromLatin1(kEditorTitle));
        texts[i].first->setFocus();
        return;
    }
    dialog_.SetTitle(FromQt(title_->text()));
    dialog_.SetAuthor(FromQt(author_->text()));
    QString hint = hint_->toPlainText();
    // Every newline is removed, the box's own breaks and any others alike.
    if (hintBroken_) hint.remove(QLatin1Char('\n'));
    dialog_.SetHint(FromQt(hint));
    dialog_.SetSkill(skill_->currentIndex());
    dialog_.Confirm();
    QDialog::accept();
}

void LevelInfoWindow::reject() {
    // Escape, the frame's close button and Cancel all end here.
    dialog_.Cancel();
    QDialog::reject();
}

}  // namespace sortwhirl
