#include "textcontextmenu.h"

#include "fieldedit.h"
#include "outputmemo.h"

#include <QKeyEvent>

TextControl::TextControl(QWidget *control)
    : m_control(control)
{
}

// The two kinds share their commands by name only. False for any other kind.
template<typename Command> bool TextControl::run(Command command) const
{
    if (auto *field = qobject_cast<FieldEdit *>(m_control))
        command(field);
    else if (auto *memo = qobject_cast<OutputMemo *>(m_control))
        command(memo);
    else
        return false;
    return true;
}

bool TextControl::isValid() const
{
    return run([](const QWidget *) {});
}

bool TextControl::hasSelection() const
{
    if (const auto *memo = qobject_cast<OutputMemo *>(m_control))
        return memo->textCursor().hasSelection();
    const auto *field = qobject_cast<FieldEdit *>(m_control);
    return field && field->hasSelectedText();
}

void TextControl::cut() const
{
    run([](auto *control) { control->cut(); });
}

void TextControl::copy() const
{
    run([](auto *control) { control->copy(); });
}

void TextControl::paste() const
{
    run([](auto *control) { control->paste(); });
}

void TextControl::selectAll() const
{
    run([](auto *control) { control->selectAll(); });
}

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
