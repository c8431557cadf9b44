#include "headblock.h"

#include "stringtable.h"

#include <algorithm>
#include <array>

namespace {

constexpr QStringView lineBreak = u"\r\n";

bool isTrimmed(QChar c)
{
    return c.unicode() <= 32;
}

void append(QString &block, std::initializer_list<QStringView> pieces)
{
    for (QStringView piece : pieces)
        block += piece;
}

// A line break and the whole line (or the icon group's four lines) for one
// encoded value.
void appendLine(QString &block, const FieldSpec &field, QStringView value)
{
    block += lineBreak;
    switch (field.line.form) {
    case LineForm::None: break;
    case LineForm::Title: append(block, {u"<title>", value, u"</title>"}); break;
    case LineForm::MetaName:
        append(block, {u"<meta name=\"", field.line.name, u"\" content=\"", value, u"\">"});
        break;
    case LineForm::MetaHttpEquiv:
        append(block, {u"<meta http-equiv=\"", field.line.name, u"\" content=\"", value, u"\">"});
        break;
    case LineForm::IconLink:
        append(
            block, {u"<link rel=\"icon\" type=\"", iconType(value), u"\" href=\"", value, u"\">"});
        break;
    case LineForm::IconGroup:
        append(block,
            {u"<link rel=\"apple-touch-icon\" href=\"", value, u"\">", lineBreak,
                u"<link rel=\"apple-touch-icon\" sizes=\"76x76\" href=\"", value, u"\">", lineBreak,
                u"<link rel=\"apple-touch-icon\" sizes=\"120x120\" href=\"", value, u"\">",
                lineBreak, u"<link rel=\"apple-touch-icon\" sizes=\"152x152\" href=\"", value,
                u"\">"});
        break;
    }
}

QString transformed(QString value, const FieldSpec::Transform &transform)
{
    const auto [from, to] = transform;
    if (!from.isEmpty())
        value.replace(from.data(), from.size(), to.data(), to.size());
    return value;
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
    return QString();
}

QString generateHeadBlock(std::span<const QString> values)
{
    // Encode first, so that the block can be written into one buffer.
    std::array<QString, fieldTable.size()> encoded;
    qsizetype size = StringTable::rsStartComment.size() + StringTable::rsEndComment.size() + 4;
    bool anyLine = false;
    const std::size_t count = std::min(values.size(), fieldTable.size());
    for (std::size_t i = 0; i < count; ++i) {
        const FieldSpec &field = fieldTable[i];
        if (field.line.form == LineForm::None)
            continue;
        QString value = values[i];
        EncodeValue(value);
        if (value.isEmpty())
            continue;
        encoded[i] = transformed(std::move(value), field.transform);
        const int copies = field.line.form == LineForm::IconGroup ? 4 : 1;
        size += copies * (encoded[i].size() + 64);
        anyLine = true;
    }
    if (!anyLine)
        return QString();

    QString block;
    block.reserve(size);
    block += StringTable::rsStartComment;
    for (std::size_t i = 0; i < count; ++i) {
        if (!encoded[i].isEmpty())
            appendLine(block, fieldTable[i], encoded[i]);
    }
    append(block, {lineBreak, StringTable::rsEndComment});
    return block;
}
