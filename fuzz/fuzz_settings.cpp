#include "headwrightsettings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Reads any bytes as a project file, then checks that what was read survives
// a write and a second read unchanged. A failed check aborts, which libFuzzer
// reports as a crash with the input that caused it.

namespace {

void Check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_settings: check failed: %s\n", what);
        std::abort();
    }
}

bool IsIdentifier(const QString &name)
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
    const SettingsReadResult result = ReadSettings(bytes, first);
    Check(result.complete == result.error.isEmpty(), "error given exactly when incomplete");
    Check(first.Name.isEmpty() || IsIdentifier(first.Name), "a name read is an identifier");

    // A component name is a short string, so the writing cuts a longer Name
    // (which only a Name entry can bring) to 255 characters.
    THeadwrightSettings expected = first;
    expected.Name.truncate(255);

    const QByteArray written = WriteSettings(first);

    // Without window names the name comes back as written. With them it need
    // not: a Name entry may set a window's name, which is kept as it stands
    // (no numbered names for a Name entry), but the writing puts it in the
    // component name, which the next reading numbers ("frmHeadwright_1").
    THeadwrightSettings second;
    const SettingsReadResult again = ReadSettings(written, second, {});
    Check(again.complete, "a written record reads completely");
    Check(second == expected, "write then read gives the record read");
    Check(WriteSettings(second) == written, "writing is stable");

    // With the program's window names everything else still holds.
    THeadwrightSettings third;
    Check(ReadSettings(written, third).complete, "a written record reads completely");
    third.Name = expected.Name;
    Check(third == expected, "write then read keeps every value but the name");
    return 0;
}
