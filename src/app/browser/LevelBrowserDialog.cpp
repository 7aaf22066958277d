#include "browser/LevelBrowserDialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>

#include "core/levels/LevelHeader.h"
#include "widgets/Fonts.h"
#include "widgets/QtText.h"
#include "widgets/Twips.h"

namespace sortwhirl {

namespace {

constexpr double kFontPoints = 8.25;
constexpr double kNumberColumnPoints = 60;
// The skill column was 33 points wide, too narrow for "Intermediate" in the
// stand-in face; it is at least that wide and fits the longest skill name.
constexpr double kSkillColumnPoints = 33;

// Folder names are file-system text (UTF-8); level texts Windows-1252.
QString FolderToQt(const std::string& name) { return QString::fromStdString(name); }
std::string FolderFromQt(const QString& name) { return name.toStdString(); }

QComboBox* MakeCombo(const char* name, const QRect& rect, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(rect);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);  // the browser completes typed text itself
    return box;
}

// A caption whose access key takes the focus to the box below it.
QLabel* MakeLabel(const char* name, const QRect& rect, const std::string& text, char key, QWidget* buddy,
                  QWidget* parent) {
    auto* label = new QLabel(WithAccessKey(ToQt(text), QLatin1Char(key)), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setBuddy(buddy);
    return label;
}

QPushButton* MakeButton(const char* name, const QRect& rect, const std::string& text, char key, QWidget* parent) {
    auto* button = new QPushButton(WithAccessKey(ToQt(text), QLatin1Char(key)), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(rect);
    button->setAutoDefault(false);
    return button;
}

// Shows `completed` in the box; when it completes what was typed, the
// completed part is selected so that typing on replaces it.
void ShowCompletion(QComboBox* box, const QString& typed, const QString& completed) {
    box->setEditText(completed);
    if (completed.size() > typed.size() && completed.startsWith(typed, Qt::CaseInsensitive))
        box->lineEdit()->setSelection(typed.size(), completed.size() - typed.size());
}

}  // namespace

LevelBrowserDialog::LevelBrowserDialog(LevelBrowser& browser, QWidget* parent) : QDialog(parent), browser_(browser) {
    setObjectName(QStringLiteral("frmVoziVode"));
    setWindowTitle(ToQt(kBrowserCaption));
    setFont(TextFont(Face::Tahoma, kFontPoints));
    setFixedSize(Px(8400), Px(3630));
    BuildControls();
    ShowLists();
}

void LevelBrowserDialog::BuildControls() {
    files_ = new QTreeWidget(this);
    files_->setObjectName(QStringLiteral("LbxFiles"));
    files_->setGeometry(TwipsRect(255, 300, 6075, 2985));
    // Number, skill, title, and the player's progress in the title's room.
    files_->setColumnCount(4);
    files_->setHeaderHidden(true);
    files_->setRootIsDecorated(false);
    files_->setIndentation(0);
    files_->setUniformRowHeights(true);
    files_->setSelectionMode(QAbstractItemView::SingleSelection);
    files_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    files_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    files_->header()->setStretchLastSection(false);
    files_->setColumnWidth(0, PointPixels(kNumberColumnPoints));
    files_->setColumnWidth(1, SkillColumnWidth());
    connect(files_, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (filling_) return;
        const QList<QTreeWidgetItem*> chosen = files_->selectedItems();
        browser_.SelectRow(chosen.isEmpty() ? -1 : files_->indexOfTopLevelItem(chosen.front()));
    });
    connect(files_, &QTreeWidget::itemDoubleClicked, this, [this] { LoadLevel(); });

    // Access keys: F folder, S skill filter, L load, C cancel.
    folders_ = MakeCombo("cbxlevfolders", TwipsRect(6600, 720, 1560, 360), this);
    MakeLabel("Label2", TwipsRect(6600, 480, 1680, 360), kChangeFolderLabel, 'F', folders_, this);
    connect(folders_, &QComboBox::activated, this, &LevelBrowserDialog::FolderChosen);
    connect(folders_->lineEdit(), &QLineEdit::textEdited, this, &LevelBrowserDialog::FolderTyped);

    filter_ = MakeCombo("cbxfilter", TwipsRect(6600, 1480, 1560, 360), this);
    MakeLabel("Label1", TwipsRect(6600, 1240, 1440, 360), kSkillFilterLabel, 'S', filter_, this);
    for (const std::string& entry : FilterEntries()) filter_->addItem(ToQt(entry));
    connect(filter_, &QComboBox::activated, this, &LevelBrowserDialog::FilterChosen);
    connect(filter_->lineEdit(), &QLineEdit::textEdited, this, &LevelBrowserDialog::FilterTyped);

    // Enter loads the selected level, wherever the focus is (but in a
    // combo box, where it ends the typing).
    QPushButton* load = MakeButton("cmdLoad", TwipsRect(6600, 2160, 1560, 480), kLoadButton, 'L', this);
    load->setDefault(true);
    connect(load, &QPushButton::clicked, this, &LevelBrowserDialog::LoadLevel);
    connect(MakeButton("cmdCancel", TwipsRect(6600, 2760, 1560, 480), kCancelButton, 'C', this), &QPushButton::clicked,
            this, &LevelBrowserDialog::reject);
}

int LevelBrowserDialog::SkillColumnWidth() const {
    // The item view pads its text by the focus frame's margin and one
    // pixel on each side.
    const QFontMetrics metrics(files_->font());
    const int padding = 2 * (files_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, files_) + 1);
    int widest = 0;
    for (int skill = 0; skill < kSkillCount; ++skill)
        widest = std::max(widest, metrics.horizontalAdvance(ToQt(SkillName(skill))));
    return std::max(PointPixels(kSkillColumnPoints), widest + padding + 2);
}

void LevelBrowserDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The list knows its visible size only once it has been laid out on
    // the screen: fit the title column and bring the chosen row into view
    // then.
    QMetaObject::invokeMethod(
        this, [this] { FitAndScroll(); }, Qt::QueuedConnection);
}

void LevelBrowserDialog::LoadLevel() {
    if (browser_.Load()) accept();
}

void LevelBrowserDialog::reject() {
    browser_.Cancel();
    QDialog::reject();
}

void LevelBrowserDialog::FolderChosen(int index) {
    if (filling_) return;
    browser_.ChooseFolder(index);
    ShowLists();
}

void LevelBrowserDialog::FolderTyped(const QString& text) {
    if (filling_) return;
    browser_.TypeFolderText(FolderFromQt(text));
    ShowLists();
    ShowCompletion(folders_, text, FolderToQt(browser_.FolderText()));
}

void LevelBrowserDialog::FilterChosen(int index) {
    if (filling_) return;
    browser_.ChooseFilter(index);
    ShowFiles();
    files_->setFocus();
}

void LevelBrowserDialog::FilterTyped(const QString& text) {
    if (filling_) return;
    browser_.TypeFilterText(FromQt(text));
    ShowFiles();
    if (browser_.Filter() >= 0) ShowCompletion(filter_, text, ToQt(FilterEntries()[browser_.Filter()]));
    files_->setFocus();
}

void LevelBrowserDialog::ShowLists() {
    ShowFiles();
    ShowFolders();
    filling_ = true;
    if (browser_.Filter() >= 0) filter_->setCurrentIndex(browser_.Filter());
    filling_ = false;
    files_->setFocus();
}

void LevelBrowserDialog::ShowFiles() {
    filling_ = true;
    files_->clear();
    const std::vector<ProgressColumn>& progress = browser_.RowProgress();
    for (std::size_t i = 0; i < browser_.Rows().size(); ++i) {
        const LevelRow& row = browser_.Rows()[i];
        auto* item = new QTreeWidgetItem(files_);
        item->setText(0, ToQt(row.number));
        item->setText(1, ToQt(row.skillName));
        item->setText(2, ToQt(row.title));
        // The tick is no Windows-1252 character: it is added here.
        item->setText(3, ToQt(progress[i].text) + (progress[i].atShortest ? QStringLiteral(" \u2713") : QString()));
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (QTreeWidgetItem* chosen = files_->topLevelItem(browser_.SelectedRow())) {
        files_->setCurrentItem(chosen);
    } else {
        files_->setCurrentItem(nullptr);
        files_->clearSelection();
    }
    filling_ = false;
    FitAndScroll();
}

void LevelBrowserDialog::FitAndScroll() {
    // The progress column is as wide as its widest entry (nothing when no
    // level has one); the title column takes the rest of the list's width,
    // or more for a long title (the list then scrolls sideways).
    bool progress = false;
    for (const ProgressColumn& column : browser_.RowProgress()) progress = progress || !column.text.empty();
    if (progress) files_->resizeColumnToContents(3);
    else files_->setColumnWidth(3, 0);
    files_->resizeColumnToContents(2);
    const int rest =
        files_->viewport()->width() - files_->columnWidth(0) - files_->columnWidth(1) - files_->columnWidth(3);
    if (files_->columnWidth(2) < rest) files_->setColumnWidth(2, rest);
    if (QTreeWidgetItem* chosen = files_->currentItem()) files_->scrollToItem(chosen);
}

void LevelBrowserDialog::ShowFolders() {
    filling_ = true;
    folders_->clear();
    for (const std::string& name : browser_.Folders()) folders_->addItem(FolderToQt(name));
    folders_->setCurrentIndex(browser_.SelectedFolder());
    folders_->setEditText(FolderToQt(browser_.FolderText()));
    filling_ = false;
}

}  // namespace sortwhirl
