#include "dropdownlist.h"

#include <QAbstractItemView>
#include <QKeyEvent>

void DropDownList::showPopup()
{
    view()->installEventFilter(this); // not earlier: the list is made on first use
    QComboBox::showPopup();
}

bool DropDownList::eventFilter(QObject *watched, QEvent *event)
{
    const bool isKey
        = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (!isKey || !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel))
        return QComboBox::eventFilter(watched, event);

    // Claim the key from the shortcuts, then close on the press that follows.
    event->accept();
    if (event->type() == QEvent::KeyPress)
        hidePopup();
    return true;
}
