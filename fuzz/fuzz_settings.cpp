#include "headwrightsettings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <tuple>

// Reads any bytes as a project file, then checks that what was read survives
// a write and a second read unchanged. A failed check aborts, which libFuzzer
// reports as a crash with the input that caused it.

namespace {

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_settings: check failed: %s\n", what);
        std::abort();
    }
}

bool isIdentifier(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        if (!(letter || (i > 0 && c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    THeadwrightSettings first;
    std::ignore = readSettings(bytes, first); // damaged or not, what was read must survive
    check(first.Name.isEmpty() || isIdentifier(first.Name), "a name read is an identifier");

    // Only a Name entry can bring a name that the header cannot give back: one
    // of more than 255 characters, or the window's own.
    THeadwrightSettings expected = first;
    expected.Name.truncate(255);
    if (expected.Name.compare(u"frmHeadwright", Qt::CaseInsensitive) == 0)
        expected.Name += u"_1";

    THeadwrightSettings second;
    check(readSettings(writeSettings(first), second), "a written record reads completely");
    check(second == expected, "write then read gives the record read");
    check(writeSettings(second) == writeSettings(expected), "writing is stable");
    return 0;
}
