/*
 * Turns the field values into the block of HTML head lines, framed by a start and an end comment.
 * generateHeadBlock makes two passes over the table: the first trims, encodes and transforms each
 * value and adds up the space needed, the second appends the lines through appendLine. Values must
 * be encoded before appendLine sees them, as it puts them between tags and quotes unchanged.
 */
#include "headblock.h"

#include "stringtable.h"

#include <QStringBuilder>

#include <algorithm>
#include <array>

namespace {

constexpr QStringView lineBreak = u"\r\n";
// The first link has no sizes attribute. The number of entries must agree with the 4 copies
// counted in generateHeadBlock.
constexpr QStringView touchIconSizes[]
    = {u"", u" sizes=\"76x76\"", u" sizes=\"120x120\"", u" sizes=\"152x152\""};

// Takes in tabs, line breaks and all other control characters up to the space, but not the
// no-break space, U+00A0.
bool isTrimmed(QChar c)
{
    return c.unicode() <= 32;
}

// A line break and the field's line (the icon group's four lines) for one encoded value.
void appendLine(QString &block, const FieldSpec::Line &line, QStringView value)
{
    switch (line.form) {
    case LineForm::None: break;
    case LineForm::Title: block += lineBreak % u"<title>" % value % u"</title>"; break;
    case LineForm::MetaName:
        block += lineBreak % u"<meta name=\"" % line.name % u"\" content=\"" % value % u"\">";
        break;
    case LineForm::MetaHttpEquiv:
        block += lineBreak % u"<meta http-equiv=\"" % line.name % u"\" content=\"" % value % u"\">";
        break;
    case LineForm::IconLink:
        block += lineBreak % u"<link rel=\"icon\" type=\"" % iconType(value) % u"\" href=\"" % value
            % u"\">";
        break;
    case LineForm::IconGroup:
        for (const QStringView sizes : touchIconSizes)
            block += lineBreak % u"<link rel=\"apple-touch-icon\"" % sizes % u" href=\"" % value
                % u"\">";
        break;
    }
}

void applyTransform(QString &value, const FieldSpec::Transform &transform)
{
    const auto [from, to] = transform;
    if (!from.isEmpty())
        value.replace(from.data(), from.size(), to.data(), to.size());
}

} // namespace

void EncodeValue(QString &value)
{
    qsizetype begin = 0;
    qsizetype end = value.size();
    while (begin < end && isTrimmed(value.at(begin)))
        ++begin;
    while (end > begin && isTrimmed(value.at(end - 1)))
        --end;
    // Trimming first gives the same result, as no reference starts or ends
    // with a blank.
    qsizetype extra = 0;
    // Counts the growth, each reference's length less the one character it replaces: a&b has 3
    // characters and an extra of 4, so 7 in all.
    for (qsizetype i = begin; i < end; ++i) {
        switch (value.at(i).unicode()) {
        case u'&': extra += 4; break; // &amp;
        case u'"': extra += 5; break; // &#034;
        case u'<': // &lt;
        case u'>': extra += 3; break; // &gt;
        default: break;
        }
    }
    if (extra == 0) {
        if (begin != 0 || end != value.size())
            value = value.sliced(begin, end - begin);
        return;
    }
    // One pass gives the same result as replacing & first and then " < >:
    // every reference is written whole and never scanned again.
    QString encoded(end - begin + extra, Qt::Uninitialized);
    // The buffer has exactly the counted size and starts uninitialized, so the references below
    // must match the counts above: a longer one would write past the end, a shorter one leave
    // garbage there.
    QChar *out = encoded.data();
    // A loop of our own: a library copy call per reference costs more than
    // the copying.
    const auto put = [&out](QStringView text) {
        for (QChar c : text)
            *out++ = c;
    };
    for (qsizetype i = begin; i < end; ++i) {
        const QChar c = value.at(i);
        switch (c.unicode()) {
        case u'&': put(u"&amp;"); break;
        case u'"': put(u"&#034;"); break;
        case u'<': put(u"&lt;"); break;
        case u'>': put(u"&gt;"); break;
        default: *out++ = c; break;
        }
    }
    value = std::move(encoded);
}

QString iconType(QStringView value)
{
    if (value.endsWith(u".png", Qt::CaseInsensitive))
        return QStringLiteral("image/png");
    if (value.endsWith(u".gif", Qt::CaseInsensitive))
        return QStringLiteral("image/gif");
    if (value.endsWith(u".ico", Qt::CaseInsensitive))
        return QStringLiteral("image/x-icon");
    // Any other ending leaves the type attribute empty, but the link is still written.
    return QString();
}

QString generateHeadBlock(std::span<const QString> values)
{
    // Encode first, so that the block can be written into one buffer.
    std::array<QString, fieldTable.size()> encoded;
    qsizetype size = StringTable::rsStartComment.size() + StringTable::rsEndComment.size() + 4;
    bool anyLine = false;
    // A short list is accepted, its missing fields adding no line; surplus values are ignored.
    const std::size_t count = std::min(values.size(), fieldTable.size());
    for (std::size_t i = 0; i < count; ++i) {
        const FieldSpec &field = fieldTable[i];
        if (field.line.form == LineForm::None)
            continue;
        QString &value = encoded[i];
        value = values[i];
        EncodeValue(value);
        // Tested after trimming, so a value of blanks alone adds no line either.
        if (value.isEmpty())
            continue;
        applyTransform(value, field.transform);
        const int copies = field.line.form == LineForm::IconGroup ? 4 : 1;
        // 64 covers the markup around a value; the longest, a touch icon link with its size and
        // line break, takes 55.
        size += copies * (value.size() + 64);
        anyLine = true;
    }
    // Without any line there is no block at all, not even the two comments.
    if (!anyLine)
        return QString();

    QString block;
    block.reserve(size);
    block += StringTable::rsStartComment;
    for (std::size_t i = 0; i < count; ++i) {
        if (!encoded[i].isEmpty())
            appendLine(block, fieldTable[i].line, encoded[i]);
    }
    block += lineBreak % StringTable::rsEndComment;
    return block;
}
