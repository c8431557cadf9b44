#pragma once

#include <QPushButton>

// A light, flat button whose frame follows the pointer and the focus. Enter
// presses it while it has the focus.
class FlatButton : public QPushButton {
    Q_OBJECT
public:
    explicit FlatButton(QWidget *parent = nullptr);
};
