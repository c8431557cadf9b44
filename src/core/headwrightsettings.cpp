#include "headwrightsettings.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <limits>

// The project file is the platform's binary component stream, written and
// read here on bytes alone. Every read below checks what remains before it
// touches a byte, and no length from the file is trusted for an allocation
// before the bytes that it counts are known to be there.

namespace {

using S = THeadwrightSettings;
using Type = S::PropertyType;

constexpr std::array<S::Property, 20> kProperties {{
    {u"PageTitle", Type::String, &S::PageTitle, nullptr},
    {u"Description", Type::String, &S::Description, nullptr},
    {u"PageAbstract", Type::String, &S::PageAbstract, nullptr},
    {u"Keywords", Type::String, &S::Keywords, nullptr},
    {u"Author", Type::String, &S::Author, nullptr},
    {u"SiteOwner", Type::String, &S::SiteOwner, nullptr},
    {u"Designer", Type::String, &S::Designer, nullptr},
    {u"ExpiresDate", Type::String, &S::ExpiresDate, nullptr},
    {u"RevisitDate", Type::String, &S::RevisitDate, nullptr},
    {u"Copyright", Type::String, &S::Copyright, nullptr},
    {u"Distribution", Type::Integer, nullptr, &S::Distribution},
    {u"Robots", Type::Integer, nullptr, &S::Robots},
    {u"Viewport", Type::Integer, nullptr, &S::Viewport},
    {u"OISHomeScreen", Type::String, &S::OISHomeScreen, nullptr},
    {u"Favicon", Type::String, &S::Favicon, nullptr},
    {u"IECompat", Type::Integer, nullptr, &S::IECompat},
    {u"Cache", Type::Integer, nullptr, &S::Cache},
    {u"Refresh", Type::String, &S::Refresh, nullptr},
    {u"LastModified", Type::String, &S::LastModified, nullptr},
    {u"CreationDate", Type::String, &S::CreationDate, nullptr},
}};

constexpr char kSignature[] = "TPF0";
constexpr char kClassName[] = "THeadwrightSettings";

// Value tags of the stream.
enum : quint8 {
    vaNull = 0x00,
    vaInt8 = 0x02,
    vaInt16 = 0x03,
    vaInt32 = 0x04,
    vaString = 0x06,
    vaLString = 0x0C,
    vaWString = 0x12,
    vaUTF8String = 0x14,
};

constexpr char16_t kWindows1252High[32]
    = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char16_t AsciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? c + 32 : c;
}

// A name's characters as code units, whether it comes as the file's bytes
// or as text.
constexpr char16_t Unit(char c)
{
    return quint8(c);
}
constexpr char16_t Unit(QChar c)
{
    return c.unicode();
}

// Letter case is ignored for ASCII letters only, as the platform's own
// comparison of names does; a byte of 80 or more never matches a key.
template<typename Name> bool EqualsIgnoringAsciiCase(Name a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (AsciiLower(Unit(a[i])) != AsciiLower(Unit(b[i])))
            return false;
    }
    return true;
}

constexpr bool IsIdentStart(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}
constexpr bool IsIdentPart(char16_t c)
{
    return IsIdentStart(c) || (c >= u'0' && c <= u'9');
}

template<typename Text> bool IsValidIdent(Text text)
{
    if (text.isEmpty())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = Unit(text[i]);
        if (!(i == 0 ? IsIdentStart(c) : IsIdentPart(c)))
            return false;
    }
    return true;
}

// The property of that name, letter case ignored; nullptr when none.
template<typename Text> const S::Property *FindProperty(Text name)
{
    for (const S::Property &property : kProperties) {
        if (EqualsIgnoringAsciiCase(name, property.name))
            return &property;
    }
    return nullptr;
}

// UTF-8 as a $14 value holds it. Accepted: the shortest form of every code
// point in one to four bytes. Three-byte forms of surrogates (ED A0 80 to
// ED BF BF) are accepted and give that code unit, so a writer that encodes
// UTF-16 code unit by code unit (as the format's size rule counts) is read
// back exactly. Malformed, making the whole value empty: a byte 80 to BF
// where a sequence should start, C0, C1, F5 to FF, a missing or wrong
// continuation byte, a sequence cut by the end of the value, overlong three-
// and four-byte forms (E0 80..9F, F0 80..8F) and code points beyond 10FFFF.
bool DecodeUtf8(const uchar *p, qsizetype n, QString &out)
{
    // Never more code units than bytes: the allocation is bounded by n, and
    // n has been checked against the bytes that remain.
    QString text(n, Qt::Uninitialized);
    char16_t *d = reinterpret_cast<char16_t *>(text.data());
    qsizetype k = 0;
    qsizetype i = 0;
    const auto trail = [&](qsizetype at, quint8 low = 0x80, quint8 high = 0xBF) {
        return at < n && p[at] >= low && p[at] <= high;
    };
    while (i < n) {
        const quint32 b = p[i];
        if (b < 0x80) {
            d[k++] = char16_t(b);
            i += 1;
        } else if (b >= 0xC2 && b <= 0xDF) {
            if (!trail(i + 1))
                return false;
            d[k++] = char16_t(((b & 0x1F) << 6) | (p[i + 1] & 0x3Fu));
            i += 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            if (!trail(i + 1, b == 0xE0 ? 0xA0 : 0x80) || !trail(i + 2))
                return false;
            d[k++] = char16_t(((b & 0x0F) << 12) | ((p[i + 1] & 0x3Fu) << 6) | (p[i + 2] & 0x3Fu));
            i += 3;
        } else if (b >= 0xF0 && b <= 0xF4) {
            const quint8 low = b == 0xF0 ? 0x90 : 0x80;
            const quint8 high = b == 0xF4 ? 0x8F : 0xBF;
            if (!trail(i + 1, low, high) || !trail(i + 2) || !trail(i + 3))
                return false;
            const quint32 cp = ((b & 0x07) << 18) | ((p[i + 1] & 0x3Fu) << 12)
                | ((p[i + 2] & 0x3Fu) << 6) | (p[i + 3] & 0x3Fu);
            d[k++] = char16_t(0xD800 + ((cp - 0x10000) >> 10));
            d[k++] = char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
            i += 4;
        } else {
            return false;
        }
    }
    text.truncate(k);
    out = std::move(text);
    return true;
}

void AppendLE16(QByteArray &out, quint16 v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void AppendLE32(QByteArray &out, quint32 v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((v >> shift) & 0xFF));
}

void PutLE32(char *at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        at[i] = char((v >> (8 * i)) & 0xFF);
}

void AppendShortString(QByteArray &out, QByteArrayView s)
{
    Q_ASSERT(s.size() <= 255);
    out.append(char(quint8(s.size())));
    out.append(s);
}

void AppendShortString(QByteArray &out, QStringView asciiText)
{
    const qsizetype n = std::min<qsizetype>(asciiText.size(), 255);
    out.append(char(quint8(n)));
    for (qsizetype i = 0; i < n; ++i)
        out.append(char(asciiText[i].unicode()));
}

void AppendInteger(QByteArray &out, qint32 v)
{
    if (v >= -128 && v <= 127) {
        out.append(char(vaInt8));
        out.append(char(quint8(v)));
    } else if (v >= -32768 && v <= 32767) {
        out.append(char(vaInt16));
        AppendLE16(out, quint16(v));
    } else {
        out.append(char(vaInt32));
        AppendLE32(out, quint32(v));
    }
}

void AppendLength(QByteArray &out, qsizetype n)
{
    Q_ASSERT(n >= 0 && n <= std::numeric_limits<qint32>::max());
    AppendLE32(out, quint32(n));
}

void AppendString(QByteArray &out, QStringView s)
{
    const qsizetype n = s.size();
    // U by the format's rule: 1, 2 or 3 bytes per UTF-16 code unit, a
    // surrogate counting 3 like any unit from 800 up.
    qint64 u = 0;
    bool ascii = true;
    for (const QChar c : s) {
        const char16_t x = c.unicode();
        if (x < 0x80) {
            u += 1;
        } else {
            ascii = false;
            u += x < 0x800 ? 2 : 3;
        }
    }
    if (u >= 2 * qint64(n)) {
        out.append(char(vaWString));
        AppendLength(out, n);
        const qsizetype at = out.size();
        out.resize(at + 2 * n);
        char *d = out.data() + at;
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t x = s[i].unicode();
            d[2 * i] = char(x & 0xFF);
            d[2 * i + 1] = char(x >> 8);
        }
        return;
    }
    if (ascii) {
        if (n <= 255) {
            out.append(char(vaString));
            out.append(char(quint8(n)));
        } else {
            out.append(char(vaLString));
            AppendLength(out, n);
        }
        const qsizetype at = out.size();
        out.resize(at + n);
        char *d = out.data() + at;
        for (qsizetype i = 0; i < n; ++i)
            d[i] = char(s[i].unicode());
        return;
    }
    // UTF-8: a surrogate pair as its four-byte form, a lone surrogate as the
    // three-byte form of its code unit (which the reading gives back).
    out.append(char(vaUTF8String));
    const qsizetype lengthAt = out.size();
    out.resize(lengthAt + 4 + qsizetype(u));
    char *const start = out.data() + lengthAt + 4;
    char *d = start;
    for (qsizetype i = 0; i < n; ++i) {
        const quint32 x = s[i].unicode();
        if (x < 0x80) {
            *d++ = char(x);
        } else if (x < 0x800) {
            *d++ = char(0xC0 | (x >> 6));
            *d++ = char(0x80 | (x & 0x3F));
        } else if (QChar::isHighSurrogate(x) && i + 1 < n && s[i + 1].isLowSurrogate()) {
            const quint32 cp = QChar::surrogateToUcs4(char16_t(x), s[i + 1].unicode());
            ++i;
            *d++ = char(0xF0 | (cp >> 18));
            *d++ = char(0x80 | ((cp >> 12) & 0x3F));
            *d++ = char(0x80 | ((cp >> 6) & 0x3F));
            *d++ = char(0x80 | (cp & 0x3F));
        } else {
            *d++ = char(0xE0 | (x >> 12));
            *d++ = char(0x80 | ((x >> 6) & 0x3F));
            *d++ = char(0x80 | (x & 0x3F));
        }
    }
    const qsizetype length = d - start;
    out.truncate(lengthAt + 4 + length);
    Q_ASSERT(length <= std::numeric_limits<qint32>::max());
    PutLE32(out.data() + lengthAt, quint32(length));
}

void AppendEntryName(QByteArray &out, QStringView name)
{
    AppendShortString(out, name);
}

// The reading, one pass over the bytes, no recursion.
class StreamReader {
public:
    StreamReader(QByteArrayView bytes, S &settings, const QStringList &windowNames)
        : m_data(bytes.isEmpty() ? &m_none : reinterpret_cast<const uchar *>(bytes.data()))
        , m_size(bytes.size())
        , m_settings(settings)
        , m_windowNames(windowNames)
    {
    }

    bool run();
    const QString &error() const { return m_error; }

private:
    qsizetype remaining() const { return m_size - m_pos; }

    bool byte(quint8 &v)
    {
        if (m_pos >= m_size)
            return false;
        v = m_data[m_pos++];
        return true;
    }

    bool take(qsizetype n, QByteArrayView &out)
    {
        if (n < 0 || n > remaining())
            return false;
        out = QByteArrayView(m_data + m_pos, n);
        m_pos += n;
        return true;
    }

    bool le32(quint32 &v)
    {
        QByteArrayView b;
        if (!take(4, b))
            return false;
        v = quint32(quint8(b[0])) | quint32(quint8(b[1])) << 8 | quint32(quint8(b[2])) << 16
            | quint32(quint8(b[3])) << 24;
        return true;
    }

    bool shortString(QByteArrayView &out)
    {
        quint8 n;
        return byte(n) && take(n, out);
    }

    bool fail(const QString &reason)
    {
        m_error = reason;
        return false;
    }

    // The bytes of an integer after its tag; false at the end of the data.
    bool integerPayload(quint8 tag, qint32 &v); // tag: vaInt8, vaInt16 or vaInt32
    bool integerValue(QStringView what, qint32 &v);
    bool stringValue(QStringView what, QString &v);
    // A 4-byte length that must be neither negative nor more than what
    // remains, counted in units of unitSize bytes.
    bool length(QStringView what, qsizetype unitSize, qsizetype &n);
    bool matchesWindow(QStringView name) const;
    QString uniqueName(const QString &name) const;
    QString endInValue(QStringView what) const
    {
        return QStringLiteral("end of data in the value of %1").arg(what);
    }

    static constexpr uchar m_none = 0;
    const uchar *m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    S &m_settings;
    const QStringList &m_windowNames;
    QString m_error;
};

bool StreamReader::integerPayload(quint8 tag, qint32 &v)
{
    QByteArrayView b;
    switch (tag) {
    case vaInt8:
        if (!take(1, b))
            return false;
        v = qint8(quint8(b[0]));
        return true;
    case vaInt16:
        if (!take(2, b))
            return false;
        v = qint16(quint16(quint8(b[0]) | quint8(b[1]) << 8));
        return true;
    default: { // vaInt32
        quint32 u;
        if (!le32(u))
            return false;
        v = qint32(u); // modular since C++20
        return true;
    }
    }
}

bool StreamReader::integerValue(QStringView what, qint32 &v)
{
    quint8 tag;
    if (!byte(tag))
        return fail(endInValue(what));
    if (tag != vaInt8 && tag != vaInt16 && tag != vaInt32)
        return fail(QStringLiteral("value of %1 is no integer (tag %2)")
                        .arg(what)
                        .arg(tag, 2, 16, QLatin1Char('0')));
    if (!integerPayload(tag, v))
        return fail(endInValue(what));
    return true;
}

bool StreamReader::length(QStringView what, qsizetype unitSize, qsizetype &n)
{
    quint32 raw;
    if (!le32(raw))
        return fail(endInValue(what));
    if (raw > quint32(std::numeric_limits<qint32>::max()))
        return fail(QStringLiteral("negative length in the value of %1").arg(what));
    if (qsizetype(raw) > remaining() / unitSize)
        return fail(QStringLiteral("length in the value of %1 runs past the end").arg(what));
    n = qsizetype(raw);
    return true;
}

bool StreamReader::stringValue(QStringView what, QString &v)
{
    quint8 tag;
    if (!byte(tag))
        return fail(endInValue(what));
    QByteArrayView bytes;
    qsizetype n = 0;
    switch (tag) {
    case vaString: {
        quint8 n8;
        if (!byte(n8))
            return fail(endInValue(what));
        if (!take(n8, bytes))
            return fail(QStringLiteral("length in the value of %1 runs past the end").arg(what));
        v = DecodeWindows1252(bytes);
        return true;
    }
    case vaLString:
        if (!length(what, 1, n))
            return false;
        take(n, bytes);
        v = DecodeWindows1252(bytes);
        return true;
    case vaUTF8String:
        if (!length(what, 1, n))
            return false;
        take(n, bytes);
        if (!DecodeUtf8(reinterpret_cast<const uchar *>(bytes.data()), n, v))
            v.clear(); // malformed: the whole value is empty, the reading goes on
        return true;
    case vaWString: {
        if (!length(what, 2, n))
            return false;
        take(2 * n, bytes);
        // Code units as they stand, lone surrogates included: the reading
        // loses nothing, and the writing gives them back.
        QString text(n, Qt::Uninitialized);
        char16_t *d = reinterpret_cast<char16_t *>(text.data());
        for (qsizetype i = 0; i < n; ++i)
            d[i] = char16_t(quint8(bytes[2 * i]) | quint8(bytes[2 * i + 1]) << 8);
        v = std::move(text);
        return true;
    }
    default:
        return fail(QStringLiteral("value of %1 is no string (tag %2)")
                        .arg(what)
                        .arg(tag, 2, 16, QLatin1Char('0')));
    }
}

bool StreamReader::matchesWindow(QStringView name) const
{
    for (const QString &window : m_windowNames) {
        if (EqualsIgnoringAsciiCase(name, window))
            return true;
    }
    return false;
}

QString StreamReader::uniqueName(const QString &name) const
{
    // Ends after at most one try per window name, each try being a
    // different name.
    QString candidate = name;
    for (qint64 i = 1; matchesWindow(candidate); ++i)
        candidate = name + u'_' + QString::number(i);
    return candidate;
}

bool StreamReader::run()
{
    QByteArrayView part;
    if (!take(4, part))
        return fail(QStringLiteral("shorter than the TPF0 signature"));
    if (part != QByteArrayView(kSignature, 4))
        return fail(QStringLiteral("no TPF0 signature"));

    if (m_pos < m_size && m_data[m_pos] >= 0xF0) {
        const quint8 prefix = m_data[m_pos++];
        if (prefix & 0x02) {
            qint32 ignored;
            if (!integerValue(u"the prefix", ignored))
                return false;
        }
    }

    if (!shortString(part))
        return fail(QStringLiteral("end of data in the class name"));

    if (!shortString(part))
        return fail(QStringLiteral("end of data in the component name"));
    if (!part.isEmpty()) {
        if (!IsValidIdent(part))
            return fail(QStringLiteral("component name is not a valid identifier"));
        m_settings.Name = uniqueName(QString::fromLatin1(part));
    }

    for (;;) {
        const qsizetype entryAt = m_pos;
        quint8 nameLength;
        if (!byte(nameLength))
            return fail(QStringLiteral("end of data before the end of the property list"));
        if (nameLength == vaNull)
            break;
        QByteArrayView name;
        if (!take(nameLength, name))
            return fail(QStringLiteral("end of data in a property name"));

        if (const S::Property *property = FindProperty(name)) {
            if (property->type == Type::Integer) {
                qint32 v;
                if (!integerValue(property->name, v))
                    return false;
                m_settings.*property->integer = v;
            } else {
                QString v;
                if (!stringValue(property->name, v))
                    return false;
                m_settings.*property->text = std::move(v);
            }
            continue;
        }

        if (EqualsIgnoringAsciiCase(name, u"Tag")) {
            qint32 v;
            if (!integerValue(u"Tag", v))
                return false;
            m_settings.Tag = v;
        } else if (EqualsIgnoringAsciiCase(name, u"Left")) {
            qint32 v;
            if (!integerValue(u"Left", v))
                return false;
            m_settings.Left = quint16(quint32(v) & 0xFFFF);
        } else if (EqualsIgnoringAsciiCase(name, u"Top")) {
            qint32 v;
            if (!integerValue(u"Top", v))
                return false;
            m_settings.Top = quint16(quint32(v) & 0xFFFF);
        } else if (EqualsIgnoringAsciiCase(name, u"Name")) {
            QString v;
            if (!stringValue(u"Name", v))
                return false;
            // The empty name is allowed, as the platform's component allows
            // it; no numbered names here.
            if (!v.isEmpty() && !IsValidIdent(QStringView(v)))
                return fail(QStringLiteral("Name value is not a valid identifier"));
            m_settings.Name = std::move(v);
        } else {
            return fail(QStringLiteral("unknown property name at byte %1").arg(entryAt));
        }
    }

    // The list of child components: it can change nothing, so only its first
    // byte is read, to tell a complete stream from one cut short.
    quint8 children;
    if (!byte(children))
        return fail(QStringLiteral("end of data before the list of child components"));
    return true;
}

} // namespace

std::span<const THeadwrightSettings::Property> THeadwrightSettings::properties()
{
    return kProperties;
}

const THeadwrightSettings::Property *THeadwrightSettings::findProperty(QStringView name)
{
    return FindProperty(name);
}

QByteArray WriteSettings(const THeadwrightSettings &settings)
{
    QByteArray out;
    out.reserve(1024);
    out.append(kSignature, 4);
    AppendShortString(out, QByteArrayView(kClassName));
    if (IsValidIdent(QStringView(settings.Name)))
        AppendShortString(out, QStringView(settings.Name)); // cut to 255
    else
        out.append(char(0));

    if (settings.Tag != 0) {
        AppendEntryName(out, u"Tag");
        AppendInteger(out, settings.Tag);
    }
    for (const S::Property &property : kProperties) {
        if (property.type == Type::Integer) {
            AppendEntryName(out, property.name);
            AppendInteger(out, settings.*property.integer);
        } else if (const QString &text = settings.*property.text; !text.isEmpty()) {
            AppendEntryName(out, property.name);
            AppendString(out, text);
        }
    }
    if (settings.Left != 0) {
        AppendEntryName(out, u"Left");
        AppendInteger(out, settings.Left);
    }
    if (settings.Top != 0) {
        AppendEntryName(out, u"Top");
        AppendInteger(out, settings.Top);
    }
    out.append(char(vaNull)); // end of the property list
    out.append(char(vaNull)); // end of the (empty) list of child components
    return out;
}

SettingsReadResult ReadSettings(
    QByteArrayView bytes, THeadwrightSettings &settings, const QStringList &windowNames)
{
    StreamReader reader(bytes, settings, windowNames);
    if (reader.run())
        return {};
    return {false, reader.error()};
}

QString DecodeWindows1252Table(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *d = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const quint8 b = quint8(bytes[i]);
        d[i] = b >= 0x80 && b <= 0x9F ? kWindows1252High[b - 0x80] : char16_t(b);
    }
    return text;
}

QString DecodeWindows1252(QByteArrayView bytes)
{
    bool ascii = true;
    for (const char c : bytes) {
        if (quint8(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return QString::fromLatin1(bytes);
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid())
        return DecodeWindows1252Table(bytes);
    return decoder.decode(bytes);
}
