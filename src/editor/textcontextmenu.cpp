#include "textcontextmenu.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>

void TextContextMenu::attachTo(QWidget *control)
{
    if (control->contextMenuPolicy() == Qt::CustomContextMenu)
        return; // attached already
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    control->installEventFilter(this);
    connect(control, &QWidget::customContextMenuRequested, this, [this, control](QPoint position) {
        control->setFocus(Qt::MouseFocusReason);
        const auto *scrolled = qobject_cast<QAbstractScrollArea *>(control);
        exec((scrolled ? scrolled->viewport() : control)->mapToGlobal(position));
    });
}

bool TextContextMenu::eventFilter(QObject *watched, QEvent *event)
{
    QAction *item
        = event->type() == QEvent::KeyPress ? itemFor(static_cast<QKeyEvent *>(event)) : nullptr;
    if (!item)
        return QMenu::eventFilter(watched, event);
    Q_EMIT aboutToShow();
    if (item->isEnabled())
        item->trigger();
    return true; // the control never gets the key, not even a disabled item's
}

QAction *TextContextMenu::itemFor(const QKeyEvent *key) const
{
    for (QAction *item : actions()) {
        if (item->shortcut()[0] == key->keyCombination())
            return item;
    }
    return nullptr;
}
