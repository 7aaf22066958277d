#pragma once
// The help window's "Objects" page: for every object of the playing field an
// example cell, drawn as the board draws that object's template, with its
// description to the right. The cells are named after their templates
// (Item02, ...), each description "lbl" + the name of its row's first cell.

#include <QWidget>

namespace sortwhirl {

class ObjectsPage : public QWidget {
    Q_OBJECT
public:
    explicit ObjectsPage(QWidget* parent = nullptr);
};

}  // namespace sortwhirl
