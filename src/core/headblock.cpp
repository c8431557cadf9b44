#include "headblock.h"

#include "stringtable.h"

namespace {

constexpr QStringView kLineBreak = u"\r\n";

bool IsTrimmed(QChar c)
{
    return c.unicode() <= 32;
}

void Append(QString &block, std::initializer_list<QStringView> pieces)
{
    for (QStringView piece : pieces)
        block += piece;
}

// The whole line (or the icon group's four lines) for one encoded value.
void AppendLine(QString &block, const FieldSpec &field, QStringView value)
{
    if (!block.isEmpty())
        block += kLineBreak;
    switch (field.form) {
    case LineForm::None: break;
    case LineForm::Title: Append(block, {u"<title>", value, u"</title>"}); break;
    case LineForm::MetaName:
        Append(block, {u"<meta name=\"", field.outputName, u"\" content=\"", value, u"\">"});
        break;
    case LineForm::MetaHttpEquiv:
        Append(block, {u"<meta http-equiv=\"", field.outputName, u"\" content=\"", value, u"\">"});
        break;
    case LineForm::IconLink:
        Append(
            block, {u"<link rel=\"icon\" type=\"", IconType(value), u"\" href=\"", value, u"\">"});
        break;
    case LineForm::IconGroup:
        Append(block,
            {u"<link rel=\"apple-touch-icon\" href=\"", value, u"\">", kLineBreak,
                u"<link rel=\"apple-touch-icon\" sizes=\"76x76\" href=\"", value, u"\">",
                kLineBreak, u"<link rel=\"apple-touch-icon\" sizes=\"120x120\" href=\"", value,
                u"\">", kLineBreak, u"<link rel=\"apple-touch-icon\" sizes=\"152x152\" href=\"",
                value, u"\">"});
        break;
    }
}

// The field's own rewriting of its value, after encoding.
QString Transform(const FieldSpec &field, QString value)
{
    switch (field.tag) {
    case 11: // viewport
        if (value == u"custom-width")
            value = QStringLiteral("width=");
        break;
    case 17: // IE compatibility
        value.replace(QStringLiteral("Internet Explorer "), QStringLiteral("IE="));
        break;
    default: break;
    }
    return value;
}

} // namespace

void EncodeValue(QString &value)
{
    // One pass gives the same result as replacing & first and then " < >:
    // every inserted reference is written whole and never scanned again.
    qsizetype specials = 0;
    for (QChar c : std::as_const(value)) {
        if (c == u'&' || c == u'"' || c == u'<' || c == u'>')
            ++specials;
    }
    qsizetype begin = 0;
    qsizetype end = value.size();
    while (begin < end && IsTrimmed(value.at(begin)))
        ++begin;
    while (end > begin && IsTrimmed(value.at(end - 1)))
        --end;
    if (specials == 0) {
        if (begin != 0 || end != value.size())
            value = value.mid(begin, end - begin);
        return;
    }
    QString encoded;
    encoded.reserve(end - begin + specials * 5);
    for (qsizetype i = begin; i < end; ++i) {
        const QChar c = value.at(i);
        switch (c.unicode()) {
        case u'&': encoded += u"&amp;"; break;
        case u'"': encoded += u"&#034;"; break;
        case u'<': encoded += u"&lt;"; break;
        case u'>': encoded += u"&gt;"; break;
        default: encoded += c; break;
        }
    }
    value = std::move(encoded);
}

QString IconType(QStringView value)
{
    if (value.endsWith(u".png", Qt::CaseInsensitive))
        return QStringLiteral("image/png");
    if (value.endsWith(u".gif", Qt::CaseInsensitive))
        return QStringLiteral("image/gif");
    if (value.endsWith(u".ico", Qt::CaseInsensitive))
        return QStringLiteral("image/x-icon");
    return QString();
}

QString GenerateHeadBlock(std::span<const QString> values)
{
    QString block;
    const std::size_t count = std::min(values.size(), kFieldTable.size());
    for (std::size_t i = 0; i < count; ++i) {
        const FieldSpec &field = kFieldTable[i];
        if (!field.visible || field.form == LineForm::None)
            continue;
        QString value = values[i];
        EncodeValue(value);
        if (value.isEmpty())
            continue;
        AppendLine(block, field, Transform(field, std::move(value)));
    }
    if (block.isEmpty())
        return block;
    QString framed;
    framed.reserve(block.size() + 100);
    Append(framed,
        {StringTable::rsStartComment, kLineBreak, block, kLineBreak, StringTable::rsEndComment});
    return framed;
}
