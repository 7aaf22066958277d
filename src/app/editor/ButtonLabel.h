#pragma once
// A label used as a button: a raised label with a symbol that reports a
// click (press and release on it).

#include "widgets/FormsLabel.h"

namespace sortwhirl {

class ButtonLabel : public FormsLabel {
    Q_OBJECT
public:
    ButtonLabel(const QString& objectName, const QRect& geometry, QWidget* parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace sortwhirl
