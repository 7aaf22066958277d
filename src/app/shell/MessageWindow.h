#pragma once
// The message window: one announcement beside a large symbol, closed with
// "Okay". The first character of the message text is the symbol (a
// Wingdings code point), the rest the message, which scrolls when it is
// longer than its box.

#include <QDialog>
#include <string>

namespace sortwhirl {

class FormsLabel;

class MessageWindow : public QDialog {
    Q_OBJECT
public:
    MessageWindow(const std::string& messageText, QWidget* parent);

private:
    void ScrollLongText(FormsLabel* label, const QRect& box);
    void ShowInView(const QString& message, const QRect& box);
};

}  // namespace sortwhirl
