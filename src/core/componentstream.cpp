#include "componentstream.h"

#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr QByteArrayView signature = "TPF0";
constexpr qsizetype longestShortString = 255;

// The byte before a value, which tells its form.
enum class Form : quint8 {
    Int8 = 0x02,
    Int16 = 0x03,
    Int32 = 0x04,
    ShortString = 0x06,
    LongString = 0x0C,
    Utf16String = 0x12,
    Utf8String = 0x14,
};

// The form's byte and the number after it: an integer's value or a text's length.
template<typename Number> void appendForm(QByteArray &bytes, Form form, qint64 number)
{
    std::array<char, 1 + sizeof(Number)> head {char(form)};
    qToLittleEndian(Number(number), &head[1]);
    bytes.append(head.data(), head.size());
}

// The format's UTF-8 differs from Qt's in one point: each surrogate, paired or
// not, is a three-byte sequence of its own (ED A0 80 to ED BF BF). The two
// functions below convert those and leave the runs between them to Qt.

QByteArray encodeUtf8(QStringView text)
{
    QByteArray bytes;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text[i].isSurrogate())
            continue;
        const char16_t unit = text[i].unicode();
        bytes += text.sliced(runStart, i - runStart).toUtf8();
        bytes.append('\xED')
            .append(char(0x80 | (unit >> 6 & 0x3F)))
            .append(char(0x80 | (unit & 0x3F)));
        runStart = i + 1;
    }
    bytes += text.sliced(runStart).toUtf8();
    return bytes;
}

// A malformed sequence anywhere makes the whole text empty.
QString decodeUtf8(QByteArrayView bytes)
{
    QStringDecoder decode(QStringDecoder::Utf8,
        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text;
    qsizetype runStart = 0;
    for (qsizetype i = bytes.indexOf('\xED'); i >= 0 && i + 2 < bytes.size();
         i = bytes.indexOf('\xED', i + 1)) {
        if ((bytes[i + 1] & 0xE0) != 0xA0 || (bytes[i + 2] & 0xC0) != 0x80)
            continue;
        text += decode(bytes.sliced(runStart, i - runStart));
        text += QChar(0xD000 | (bytes[i + 1] & 0x3F) << 6 | (bytes[i + 2] & 0x3F));
        runStart = i + 3;
    }
    text += decode(bytes.sliced(runStart));
    return decode.hasError() ? QString() : text;
}

QString decodeUtf16(QByteArrayView bytes)
{
    QString text(bytes.size() / 2, Qt::Uninitialized);
    qFromLittleEndian<quint16>(bytes.data(), text.size(), text.data());
    return text;
}

// Latin-1 but for 80 to 9F. By hand, because only a Qt built with ICU has this codec.
QString decodeWindows1252(QByteArrayView bytes)
{
    constexpr QStringView from80To9F = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";
    QString text = QString::fromLatin1(bytes);
    for (QChar &c : text) {
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
            c = from80To9F[c.unicode() - 0x80];
    }
    return text;
}

std::optional<QString> decoded(std::optional<QByteArrayView> bytes, QString decode(QByteArrayView))
{
    if (!bytes)
        return std::nullopt;
    return decode(*bytes);
}

} // namespace

ComponentWriter::ComponentWriter()
{
    m_bytes.reserve(2048); // most projects fit
}

void ComponentWriter::writeHeader(QLatin1StringView className, QLatin1StringView componentName)
{
    m_bytes += signature;
    writeName(className);
    writeName(componentName);
}

void ComponentWriter::writeEntry(QLatin1StringView name, qint32 value)
{
    writeName(name);
    if (std::in_range<qint8>(value))
        appendForm<qint8>(m_bytes, Form::Int8, value);
    else if (std::in_range<qint16>(value))
        appendForm<qint16>(m_bytes, Form::Int16, value);
    else
        appendForm<qint32>(m_bytes, Form::Int32, value);
}

void ComponentWriter::writeEntry(QLatin1StringView name, QStringView text)
{
    writeName(name);
    QByteArray bytes = encodeUtf8(text);
    if (bytes.size() >= 2 * text.size()) {
        appendForm<qint32>(m_bytes, Form::Utf16String, text.size());
        bytes.resize(2 * text.size());
        qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data());
    } else if (bytes.size() > text.size()) { // not all ASCII
        appendForm<qint32>(m_bytes, Form::Utf8String, bytes.size());
    } else if (bytes.size() > longestShortString) {
        appendForm<qint32>(m_bytes, Form::LongString, bytes.size());
    } else {
        appendForm<quint8>(m_bytes, Form::ShortString, bytes.size());
    }
    m_bytes += bytes;
}

QByteArray ComponentWriter::finish()
{
    m_bytes.append(2, '\0'); // the end of the entries, and an empty list of child components
    return std::move(m_bytes);
}

void ComponentWriter::writeName(QLatin1StringView name)
{
    const qsizetype size = std::min(name.size(), longestShortString);
    m_bytes.append(char(size)).append(name.data(), size);
}

ComponentReader::ComponentReader(QByteArrayView bytes)
    : m_rest(bytes)
{
}

std::optional<QByteArrayView> ComponentReader::take(qint64 size)
{
    if (size < 0 || size > m_rest.size())
        return std::nullopt;
    return std::exchange(m_rest, m_rest.sliced(size)).first(size);
}

template<typename Number> std::optional<Number> ComponentReader::takeNumber()
{
    const auto bytes = take(sizeof(Number));
    if (!bytes)
        return std::nullopt;
    return qFromLittleEndian<Number>(bytes->data());
}

// A count, then that many units.
template<typename Count> std::optional<QByteArrayView> ComponentReader::takeCounted(int unitSize)
{
    const auto count = takeNumber<Count>();
    return count ? take(qint64(*count) * unitSize) : std::nullopt;
}

std::optional<QLatin1StringView> ComponentReader::readHeader()
{
    if (take(signature.size()) != signature)
        return std::nullopt;
    if (!atEnd() && quint8(m_rest.front()) >= 0xF0) { // a prefix, which tells us nothing
        const bool integerFollows = takeNumber<quint8>().value_or(0) & 0x02;
        if (integerFollows && !readInteger())
            return std::nullopt;
    }
    const auto className = readName(); // any will do
    return className ? readName() : std::nullopt;
}

std::optional<QLatin1StringView> ComponentReader::readName()
{
    const auto bytes = takeCounted<quint8>();
    if (!bytes)
        return std::nullopt;
    return QLatin1StringView(*bytes);
}

std::optional<qint32> ComponentReader::readInteger()
{
    switch (Form(takeNumber<quint8>().value_or(0))) {
    case Form::Int8: return takeNumber<qint8>();
    case Form::Int16: return takeNumber<qint16>();
    case Form::Int32: return takeNumber<qint32>();
    default: return std::nullopt;
    }
}

std::optional<QString> ComponentReader::readText()
{
    switch (Form(takeNumber<quint8>().value_or(0))) {
    case Form::ShortString: return decoded(takeCounted<quint8>(), decodeWindows1252);
    case Form::LongString: return decoded(takeCounted<qint32>(), decodeWindows1252);
    case Form::Utf8String: return decoded(takeCounted<qint32>(), decodeUtf8);
    case Form::Utf16String: return decoded(takeCounted<qint32>(2), decodeUtf16);
    default: return std::nullopt;
    }
}
