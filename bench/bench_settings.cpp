/*
 * Times writing a settings record to bytes and reading it back, as a round trip and as each half
 * alone. The round trip runs for plain and for accented texts, so that the cost of the two
 * encodings can be compared.
 */
#include "fieldtable.h"
#include "headwrightsettings.h"
#include "settingsfixtures.h"

#include <benchmark/benchmark.h>

namespace {

// The same texts beyond ASCII, which take the UTF-8 form.
THeadwrightSettings fullRecordNonAscii()
{
    THeadwrightSettings s = fullRecord();
    for (const auto &property : THeadwrightSettings::properties()) {
        // One é is enough to leave the one-byte forms: a 70-character text otherwise in ASCII
        // takes 71 bytes, more than 70 but fewer than 140. Index 0 must exist, so no text in the
        // record may be empty.
        if (property.text)
            (s.*property.text)[0] = u'é';
    }
    return s;
}

void writeAndRead(benchmark::State &state, const THeadwrightSettings &record)
{
    for ([[maybe_unused]] auto _ : state) {
        const QByteArray bytes = writeSettings(record);
        THeadwrightSettings read;
        benchmark::DoNotOptimize(readSettings(bytes, read));
        benchmark::DoNotOptimize(read);
    }
}

} // namespace

static void BM_WriteReadFullRecord(benchmark::State &state)
{
    writeAndRead(state, fullRecord());
}
BENCHMARK(BM_WriteReadFullRecord);

static void BM_WriteReadFullRecordNonAscii(benchmark::State &state)
{
    writeAndRead(state, fullRecordNonAscii());
}
BENCHMARK(BM_WriteReadFullRecordNonAscii);

static void BM_WriteFullRecord(benchmark::State &state)
{
    const THeadwrightSettings record = fullRecord();
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(writeSettings(record));
}
BENCHMARK(BM_WriteFullRecord);

static void BM_ReadFullRecord(benchmark::State &state)
{
    // Encoded once before the loop, so that only the reading is timed.
    const QByteArray bytes = writeSettings(fullRecord());
    for ([[maybe_unused]] auto _ : state) {
        THeadwrightSettings read;
        benchmark::DoNotOptimize(readSettings(bytes, read));
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_ReadFullRecord);

BENCHMARK_MAIN();
