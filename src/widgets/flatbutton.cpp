#include "flatbutton.h"

using namespace Qt::StringLiterals;

FlatButton::FlatButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(true);
    // On each button, because a style sheet on the window would keep its palette
    // from the other controls.
    setStyleSheet(uR"(
        QPushButton {
            color: black; background: #f4f4f0;
            border: 1px solid #a5acb5; border-radius: 2px; padding: 0 6px;
        }
        QPushButton:hover { border-color: #ffc73c; background: #fff8e4; }
        QPushButton:pressed { background: #e4e4de; }
        QPushButton:focus { border-color: #6a8df4; }
        QPushButton:disabled { color: #a0a0a0; }
    )"_s);
}
