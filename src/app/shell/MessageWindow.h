#pragma once
// The message window: one announcement beside a large symbol, closed with
// "Okay". The first character of the message text is the symbol (a
// Wingdings code point), the rest the message.

#include <QDialog>
#include <string>

namespace sortwhirl {

class MessageWindow : public QDialog {
    Q_OBJECT
public:
    MessageWindow(const std::string& messageText, QWidget* parent);
};

}  // namespace sortwhirl
