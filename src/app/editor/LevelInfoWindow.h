#pragma once
// The level information dialog frmZedoRera: title, author, hint, skill and,
// when saving, the level number. It shows a LevelInfoDialog and hands the
// user's edits and buttons to it; Okay/Save confirms, Cancel and closing by
// the frame cancel.

#include <QDialog>

#include "core/editor/LevelInfoDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace sortwhirl {

class SpinButton;

class LevelInfoWindow : public QDialog {
    Q_OBJECT
public:
    LevelInfoWindow(editor::LevelInfoDialog& dialog, QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

private:
    void BuildControls();

    editor::LevelInfoDialog& dialog_;
    QLineEdit* title_ = nullptr;
    QLineEdit* author_ = nullptr;
    QPlainTextEdit* hint_ = nullptr;
    bool hintBroken_ = false;  // shown in short paragraphs
    QLabel* level_ = nullptr;
    SpinButton* spin_ = nullptr;
    QComboBox* skill_ = nullptr;
};

}  // namespace sortwhirl
