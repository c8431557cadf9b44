#pragma once

#include <QComboBox>

// A combo box whose open list keeps Esc to itself. QComboBox closes the list
// and then lets the same key press reach the window's shortcuts.
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    void showPopup() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
