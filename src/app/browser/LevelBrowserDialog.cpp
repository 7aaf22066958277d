#include "browser/LevelBrowserDialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "widgets/Fonts.h"
#include "widgets/QtText.h"
#include "widgets/Twips.h"

namespace sortwhirl {

namespace {

constexpr double kFontPoints = 8.25;
constexpr double kNumberColumnPoints = 60;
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

QLabel* MakeLabel(const char* name, const QRect& rect, const std::string& text, QWidget* parent) {
    auto* label = new QLabel(ToQt(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* MakeButton(const char* name, const QRect& rect, const std::string& text, QWidget* parent) {
    auto* button = new QPushButton(ToQt(text), parent);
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

LevelBrowserDialog::LevelBrowserDialog(LevelBrowser& browser, QWidget* parent)
    : QDialog(parent), browser_(browser) {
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
    files_->setColumnCount(3);
    files_->setHeaderHidden(true);
    files_->setRootIsDecorated(false);
    files_->setIndentation(0);
    files_->setUniformRowHeights(true);
    files_->setSelectionMode(QAbstractItemView::SingleSelection);
    files_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    files_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    files_->header()->setStretchLastSection(false);
    files_->setColumnWidth(0, PointPixels(kNumberColumnPoints));
    files_->setColumnWidth(1, PointPixels(kSkillColumnPoints));
    connect(files_, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (filling_) return;
        const QList<QTreeWidgetItem*> chosen = files_->selectedItems();
        browser_.SelectRow(chosen.isEmpty() ? -1 : files_->indexOfTopLevelItem(chosen.front()));
    });
    connect(files_, &QTreeWidget::itemDoubleClicked, this, [this] { LoadLevel(); });

    MakeLabel("Label2", TwipsRect(6600, 480, 1680, 360), kChangeFolderLabel, this);
    folders_ = MakeCombo("cbxlevfolders", TwipsRect(6600, 720, 1560, 360), this);
    connect(folders_, &QComboBox::activated, this, &LevelBrowserDialog::FolderChosen);
    connect(folders_->lineEdit(), &QLineEdit::textEdited, this, &LevelBrowserDialog::FolderTyped);

    MakeLabel("Label1", TwipsRect(6600, 1240, 1440, 360), kSkillFilterLabel, this);
    filter_ = MakeCombo("cbxfilter", TwipsRect(6600, 1480, 1560, 360), this);
    for (const std::string& entry : FilterEntries()) filter_->addItem(ToQt(entry));
    connect(filter_, &QComboBox::activated, this, &LevelBrowserDialog::FilterChosen);
    connect(filter_->lineEdit(), &QLineEdit::textEdited, this, &LevelBrowserDialog::FilterTyped);

    connect(MakeButton("cmdLoad", TwipsRect(6600, 2160, 1560, 480), kLoadButton, this), &QPushButton::clicked,
            this, &LevelBrowserDialog::LoadLevel);
    connect(MakeButton("cmdCancel", TwipsRect(6600, 2760, 1560, 480), kCancelButton, this),
            &QPushButton::clicked, this, &LevelBrowserDialog::reject);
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
    for (const LevelRow& row : browser_.Rows()) {
        auto* item = new QTreeWidgetItem(files_);
        item->setText(0, ToQt(row.number));
        item->setText(1, ToQt(row.skillName));
        item->setText(2, ToQt(row.title));
    }
    // The title column takes the rest of the list's width, or more for a
    // long title (the list then scrolls sideways).
    files_->resizeColumnToContents(2);
    const int rest = files_->viewport()->width() - files_->columnWidth(0) - files_->columnWidth(1);
    if (files_->columnWidth(2) < rest) files_->setColumnWidth(2, rest);
    if (QTreeWidgetItem* chosen = files_->topLevelItem(browser_.SelectedRow())) {
        files_->setCurrentItem(chosen);
        files_->scrollToItem(chosen);
    } else {
        files_->setCurrentItem(nullptr);
        files_->clearSelection();
    }
    filling_ = false;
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
