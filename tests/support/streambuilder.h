#pragma once

#include <QByteArray>
#include <QString>

// Builds the bytes of a stream, piece by piece, in the format's own terms.
class Stream {
public:
    // Raw bytes given as hex digits, spaces allowed: "06 02 33 30".
    Stream &hex(const char *digits)
    {
        m_bytes += QByteArray::fromHex(QByteArray(digits));
        return *this;
    }
    Stream &raw(QByteArrayView bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    Stream &byte(int b)
    {
        m_bytes += char(quint8(b));
        return *this;
    }
    Stream &le32(quint32 v)
    {
        for (int i = 0; i < 4; ++i)
            byte(int((v >> (8 * i)) & 0xFF));
        return *this;
    }
    Stream &shortString(QByteArrayView s)
    {
        Q_ASSERT(s.size() <= 255);
        return byte(int(s.size())).raw(s);
    }
    // "TPF0", the class name, the component name.
    Stream &header(QByteArrayView name = "", QByteArrayView className = "THeadwrightSettings")
    {
        return raw("TPF0").shortString(className).shortString(name);
    }
    Stream &int8(QByteArrayView property, int v) { return shortString(property).byte(2).byte(v); }
    Stream &int16(QByteArrayView property, int v)
    {
        return shortString(property).byte(3).byte(v & 0xFF).byte((v >> 8) & 0xFF);
    }
    Stream &int32(QByteArrayView property, qint32 v)
    {
        return shortString(property).byte(4).le32(quint32(v));
    }
    // $06: the bytes as they stand.
    Stream &str(QByteArrayView property, QByteArrayView bytes)
    {
        return shortString(property).byte(6).shortString(bytes);
    }
    // $0C
    Stream &lstr(QByteArrayView property, QByteArrayView bytes)
    {
        return shortString(property).byte(0x0C).le32(quint32(bytes.size())).raw(bytes);
    }
    // $14, given the UTF-8 bytes (well-formed or not).
    Stream &utf8(QByteArrayView property, QByteArrayView bytes)
    {
        return shortString(property).byte(0x14).le32(quint32(bytes.size())).raw(bytes);
    }
    // $12
    Stream &wstr(QByteArrayView property, QStringView text)
    {
        shortString(property).byte(0x12).le32(quint32(text.size()));
        for (QChar c : text)
            byte(c.unicode() & 0xFF).byte(c.unicode() >> 8);
        return *this;
    }
    // An entry with its value given as hex digits.
    Stream &entry(QByteArrayView property, const char *valueDigits)
    {
        return shortString(property).hex(valueDigits);
    }
    // The five item indexes, 0 each, as a record without them set writes them.
    Stream &combos()
    {
        return int8("Distribution", 0)
            .int8("Robots", 0)
            .int8("Viewport", 0)
            .int8("IECompat", 0)
            .int8("Cache", 0);
    }
    Stream &endOfProperties() { return byte(0); }
    Stream &end() { return byte(0).byte(0); }

    QByteArray bytes() const { return m_bytes; }
    operator QByteArray() const { return m_bytes; }

private:
    QByteArray m_bytes;
};
