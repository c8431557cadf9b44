#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The value forms of a project file's stream: bytes <-> names, integers and
// texts. docs/file-format.md describes them.

class ComponentWriter {
public:
    ComponentWriter();

    void writeHeader(QLatin1StringView className, QLatin1StringView componentName);
    // An entry: its name, then the value in the form that the format gives it.
    void writeEntry(QLatin1StringView name, qint32 value);
    void writeEntry(QLatin1StringView name, QStringView text);
    // Ends the stream and returns it.
    QByteArray finish();

private:
    void writeName(QLatin1StringView name);

    QByteArray m_bytes;
};

// Safe on any input: it reads only inside the bytes, and allocates only for
// lengths that they can hold. A read answers nullopt when the bytes end too
// soon or hold something else; the rest of the stream is then of no use.
// The names it returns point into the bytes.
class ComponentReader {
public:
    explicit ComponentReader(QByteArrayView bytes);

    // Reads everything before the first entry and returns the component name.
    std::optional<QLatin1StringView> readHeader();
    // The next entry's name; the empty name ends the entries.
    std::optional<QLatin1StringView> readName();
    std::optional<qint32> readInteger();
    std::optional<QString> readText();

    bool atEnd() const { return m_rest.isEmpty(); }

private:
    std::optional<QByteArrayView> take(qint64 size);
    template<typename Number> std::optional<Number> takeNumber();
    template<typename Count> std::optional<QByteArrayView> takeCounted(int unitSize = 1);

    QByteArrayView m_rest;
};
