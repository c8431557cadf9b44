#include "fieldtable.h"
#include "headwrightsettings.h"
#include "settingsfixtures.h"

#include <benchmark/benchmark.h>

namespace {

// The same texts beyond ASCII, which take the UTF-8 form.
THeadwrightSettings FullRecordNonAscii()
{
    THeadwrightSettings s = FullRecord();
    for (const auto &property : THeadwrightSettings::properties()) {
        if (property.type == THeadwrightSettings::PropertyType::String)
            (s.*property.text)[0] = u'é';
    }
    return s;
}

void WriteAndRead(benchmark::State &state, const THeadwrightSettings &record)
{
    for (auto _ : state) {
        const QByteArray bytes = WriteSettings(record);
        THeadwrightSettings read;
        const SettingsReadResult result = ReadSettings(bytes, read);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(read);
    }
}

} // namespace

static void BM_WriteReadFullRecord(benchmark::State &state)
{
    WriteAndRead(state, FullRecord());
}
BENCHMARK(BM_WriteReadFullRecord);

static void BM_WriteReadFullRecordNonAscii(benchmark::State &state)
{
    WriteAndRead(state, FullRecordNonAscii());
}
BENCHMARK(BM_WriteReadFullRecordNonAscii);

static void BM_WriteFullRecord(benchmark::State &state)
{
    const THeadwrightSettings record = FullRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteSettings(record));
}
BENCHMARK(BM_WriteFullRecord);

static void BM_ReadFullRecord(benchmark::State &state)
{
    const QByteArray bytes = WriteSettings(FullRecord());
    for (auto _ : state) {
        THeadwrightSettings read;
        benchmark::DoNotOptimize(ReadSettings(bytes, read));
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_ReadFullRecord);

BENCHMARK_MAIN();
