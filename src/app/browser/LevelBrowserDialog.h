#pragma once
// The level browser frmVoziVode: the level files of the game folder in a
// list (number, skill, title, and in the title's room the player's best
// against the shortest solution), the folder and skill filter
// combo boxes, Load Level and Cancel. The dialog only shows the browser
// model and feeds the user's actions to it; the caller reads the outcome
// from the model once the dialog has closed.

#include <QDialog>

#include "core/browser/LevelBrowser.h"

class QComboBox;
class QTreeWidget;

namespace sortwhirl {

class LevelBrowserDialog : public QDialog {
    Q_OBJECT
public:
    LevelBrowserDialog(LevelBrowser& browser, QWidget* parent = nullptr);

    // Closing by the frame or Escape is Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void LoadLevel();
    void FolderChosen(int index);
    void FolderTyped(const QString& text);
    void FilterChosen(int index);
    void FilterTyped(const QString& text);
    // Shows the model's lists again; the list takes the focus.
    void ShowLists();
    void ShowFiles();
    void ShowFolders();
    // Sizes the title column to the list and scrolls the selected row into
    // view.
    void FitAndScroll();
    int SkillColumnWidth() const;

    LevelBrowser& browser_;
    QTreeWidget* files_ = nullptr;
    QComboBox* folders_ = nullptr;
    QComboBox* filter_ = nullptr;
    // True while the dialog fills its own boxes, so that their change
    // signals are not taken for the user's choice.
    bool filling_ = false;
};

}  // namespace sortwhirl
