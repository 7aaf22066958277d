#pragma once
// A spin button: an up and a down arrow, no text of its own, stepping a
// whole number within a range (up raises it). The arrow keys step it too
// when it has the focus, which a frame around the arrows shows.

#include <QWidget>

class QToolButton;

namespace sortwhirl {

class SpinButton : public QWidget {
    Q_OBJECT
public:
    SpinButton(const QString& objectName, const QRect& geometry, QWidget* parent);

    void SetRange(int minimum, int maximum);
    void SetValue(int value);  // kept within the range
    int value() const { return value_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    void valueChanged(int value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    QWidget* focusFrame_ = nullptr;
    int minimum_ = 0, maximum_ = 100, value_ = 0;
};

}  // namespace sortwhirl
