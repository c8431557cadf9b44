#include "fieldedit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBoundaryFinder>

#include <algorithm>

// QLineEdit's own maximum cuts wherever the count runs out, even inside a
// character, and a validator that mends the text wipes the undo history. So each
// way in is overridden here, and shortens its text before QLineEdit sees it.

FieldEdit::FieldEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void FieldEdit::setLimit(int limit)
{
    m_limit = limit;
    setProgramText(text());
}

int FieldEdit::charactersLeft() const
{
    return m_limit - int(text().size());
}

void FieldEdit::setProgramText(const QString &text)
{
    // setText() cuts to the maximum and setMaxLength() cuts the current text,
    // so raise the maximum before the text goes in and lower it afterwards.
    const int needed = std::max(m_limit, int(text.size()));
    if (needed > maxLength())
        setMaxLength(needed);
    setText(text);
    if (needed < maxLength())
        setMaxLength(needed);
}

bool FieldEdit::isEntered() const
{
    return window()->focusWidget() == this;
}

void FieldEdit::paste()
{
    if (!insertShortened(QGuiApplication::clipboard()->text()))
        QLineEdit::paste();
}

void FieldEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    Q_EMIT entered();
}

void FieldEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (!isEntered())
        Q_EMIT exited();
}

void FieldEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        // On X11, Ctrl+Shift+Insert pastes the mouse selection.
        const bool fromSelection
            = event->keyCombination() == (Qt::CTRL | Qt::SHIFT | Qt::Key_Insert);
        const auto source = fromSelection ? QClipboard::Selection : QClipboard::Clipboard;
        if (insertShortened(QGuiApplication::clipboard()->text(source)))
            return;
    }
    // Editing keys act by their code, so they work even when their text is taken away.
    QKeyEvent allowed(event->type(), event->key(), event->modifiers(),
        typeable(event->text(), selectionLength()), event->isAutoRepeat());
    QLineEdit::keyPressEvent(&allowed);
    event->setAccepted(allowed.isAccepted());
}

void FieldEdit::keyReleaseEvent(QKeyEvent *event)
{
    QLineEdit::keyReleaseEvent(event);
    event->ignore(); // on to the window, as from any other control
}

void FieldEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const int replaced = selectionLength() + event->replacementLength();
    event->setCommitString(typeable(event->commitString(), replaced), event->replacementStart(),
        event->replacementLength());
    QLineEdit::inputMethodEvent(event);
}

void FieldEdit::mouseReleaseEvent(QMouseEvent *event)
{
    const bool pastesSelection = event->button() == Qt::MiddleButton;
    if (pastesSelection
        && insertShortened(QGuiApplication::clipboard()->text(QClipboard::Selection)))
        return;
    QLineEdit::mouseReleaseEvent(event);
}

void FieldEdit::dropEvent(QDropEvent *event)
{
    const QString dropped = event->mimeData()->text();
    const QString part = fitting(dropped, 0);
    if (part.size() == dropped.size()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // Taken as a copy: after a move the source would delete what did not fit too.
    QMimeData data;
    data.setText(part);
    QDropEvent shortened(
        event->position(), Qt::CopyAction, &data, event->buttons(), Qt::NoModifier);
    QLineEdit::dropEvent(&shortened);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// As many whole characters as there is room for. A character is what the user
// sees as one: a letter with its accents, a flag, a joined emoji.
QString FieldEdit::fitting(const QString &incoming, int replacedLength) const
{
    const int room = std::max(charactersLeft(), 0) + replacedLength;
    if (incoming.size() <= room)
        return incoming;
    // The code point after the cut decides whether a character ends there.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, incoming.left(room + 2));
    characters.setPosition(room);
    return incoming.left(characters.isAtBoundary() ? room : characters.toPreviousBoundary());
}

QString FieldEdit::typeable(QString typed, int replacedLength) const
{
    if (m_digitsOnly)
        typed.removeIf([](QChar c) { return c < u'0' || c > u'9'; });
    return fitting(typed, replacedLength);
}

// Inserts what fits of a text that is too long. False for any other, which is
// left to QLineEdit.
bool FieldEdit::insertShortened(const QString &incoming)
{
    const QString part = fitting(incoming, selectionLength());
    if (part.size() == incoming.size())
        return false;
    if (!part.isEmpty())
        insert(part);
    return true;
}
