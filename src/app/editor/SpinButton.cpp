/*
 * A two-arrow stepper that holds an integer within a range. The arrows and the Up and Down keys
 * all go through SetValue, which clamps the value and emits valueChanged only on a real change. A
 * focus frame is shown on top while the widget has the keyboard focus.
 */
#include "editor/SpinButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>
#include <algorithm>

namespace sortwhirl {

namespace {

QToolButton* MakeArrow(const char* name, Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(arrow);
    // Holding an arrow repeats its clicks. Because the arrows never take focus, the focus, and
    // with it the keys, stays with the spin widget.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// A frame drawn over the arrows while the spin button has the keyboard
// focus; it lets mouse presses through to the arrows below.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("FocusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QPen pen(palette().color(QPalette::Active, QPalette::Highlight), kWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Inset by half the pen width so that the whole line lies inside the widget.
        const qreal half = kWidth / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }

private:
    static constexpr int kWidth = 2;
};

}  // namespace

SpinButton::SpinButton(const QString& objectName, const QRect& geometry, QWidget* parent) : QWidget(parent) {
    setObjectName(objectName);
    setGeometry(geometry);
    setFocusPolicy(Qt::StrongFocus);
    up_ = MakeArrow("SpinUp", Qt::UpArrow, this);
    down_ = MakeArrow("SpinDown", Qt::DownArrow, this);
    // An odd height gives the extra pixel to the down arrow: a height of 25 splits into 12 and 13.
    const int half = geometry.height() / 2;
    up_->setGeometry(0, 0, geometry.width(), half);
    down_->setGeometry(0, half, geometry.width(), geometry.height() - half);
    focusFrame_ = new FocusFrame(this);
    focusFrame_->setGeometry(rect());
    connect(up_, &QToolButton::clicked, this, [this] { SetValue(value_ + 1); });
    connect(down_, &QToolButton::clicked, this, [this] { SetValue(value_ - 1); });
}

void SpinButton::SetRange(int minimum, int maximum) {
    minimum_ = minimum;
    // A reversed range collapses: SetRange(5, 3) allows only 5.
    maximum_ = std::max(minimum, maximum);
    // Re-clamps the current value and emits if the new range moved it.
    SetValue(value_);
}

void SpinButton::SetValue(int value) {
    value = std::clamp(value, minimum_, maximum_);
    if (value == value_) return;
    value_ = value;
    emit valueChanged(value_);
}

void SpinButton::focusInEvent(QFocusEvent* event) {
    // Raised so that it paints over the arrows.
    focusFrame_->raise();
    focusFrame_->show();
    QWidget::focusInEvent(event);
}

void SpinButton::focusOutEvent(QFocusEvent* event) {
    focusFrame_->hide();
    QWidget::focusOutEvent(event);
}

void SpinButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up: SetValue(value_ + 1); break;
    case Qt::Key_Down: SetValue(value_ - 1); break;
    // Other keys go to QWidget without being accepted, so a parent can still handle them.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

}  // namespace sortwhirl
