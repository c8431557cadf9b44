#include "outputmemo.h"

#include <QMimeData>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

// Wrapping at words takes quadratic time on one long word: seconds for a few
// hundred thousand letters. A text longer than this wraps anywhere instead.
constexpr qsizetype longestWordWrappedText = 10'000;

} // namespace

OutputMemo::OutputMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    QFont fixedPitch(u"Courier New"_s);
    fixedPitch.setPixelSize(11);
    fixedPitch.setStyleHint(QFont::TypeWriter);
    setFont(fixedPitch);
    // Fusion's own frame loses two of its sides on a screen scaled by 1.5.
    setStyleSheet(u"OutputMemo { border: 1px solid #c5c5c5; }"_s);
    if (parent) // a style sheet keeps the window's palette from the children
        verticalScrollBar()->setPalette(parent->palette());
}

QString OutputMemo::text() const
{
    if (!document()->isModified())
        return m_textAsSet;
    // Not toPlainText(), which turns no-break spaces into ordinary ones.
    return document()
        ->toRawText()
        .replace(QChar::ParagraphSeparator, u"\r\n"_s)
        .replace(QChar::LineSeparator, u"\r\n"_s);
}

void OutputMemo::setText(const QString &text)
{
    if (text == this->text())
        return;
    m_textAsSet = text;
    // In this order, word wrapping never meets a long text, new or old.
    const bool isLong = text.size() > longestWordWrappedText;
    if (isLong)
        setWordWrapMode(QTextOption::WrapAnywhere);
    setPlainText(text);
    if (!isLong)
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

bool OutputMemo::isEmpty() const
{
    return document()->isEmpty();
}

void OutputMemo::insertFromMimeData(const QMimeData *source)
{
    if (document()->characterCount() + source->text().size() > longestWordWrappedText)
        setWordWrapMode(QTextOption::WrapAnywhere);
    QPlainTextEdit::insertFromMimeData(source);
}
