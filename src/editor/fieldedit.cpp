#include "fieldedit.h"

#include <algorithm>

FieldEdit::FieldEdit(QWidget *parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &FieldEdit::followUserEdit);
}

void FieldEdit::setLimit(int limit)
{
    m_limit = limit;
    setMaxLength(std::max<int>(limit, int(text().size())));
}

void FieldEdit::setProgramText(const QString &text)
{
    // setText() cuts to the maximum and setMaxLength() cuts the current text,
    // so raise the maximum before the text goes in and lower it afterwards.
    const int needed = std::max<int>(m_limit, int(text.size()));
    if (needed > maxLength())
        setMaxLength(needed);
    setText(text);
    if (needed < maxLength())
        setMaxLength(needed);
}

void FieldEdit::followUserEdit()
{
    // An over-long text from the program may shrink but not grow again.
    const int allowed = std::max<int>(m_limit, int(text().size()));
    if (allowed >= maxLength())
        return;
    // setMaxLength() sets the text anew, which moves the cursor to the end.
    const int cursor = cursorPosition();
    const int selectionStart = this->selectionStart();
    const int selectionLength = selectedText().size();
    setMaxLength(allowed);
    if (selectionStart >= 0)
        setSelection(selectionStart, selectionLength);
    else
        setCursorPosition(cursor);
}
