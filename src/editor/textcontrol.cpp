#include "textcontrol.h"

#include "fieldedit.h"
#include "outputmemo.h"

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
