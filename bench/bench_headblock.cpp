#include "headblock.h"

#include <benchmark/benchmark.h>

#include <vector>

// Generation with every field filled to its limit, the longest block that a
// keystroke regenerates: once with plain letters, once with nothing but
// ampersands, each of which grows into a five-character reference.
static void BM_GenerateFullHeadBlock(benchmark::State &state)
{
    const QChar fill = state.range(0) ? u'&' : u'w';
    std::vector<QString> values(fieldTable.size());
    for (std::size_t i = 0; i < fieldTable.size(); ++i) {
        const FieldSpec &field = fieldTable[i];
        if (!field.isList())
            values[i] = QString(field.limit, fill);
        else
            values[i] = field.items.back().toString();
    }
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(generateHeadBlock(values));
}
BENCHMARK(BM_GenerateFullHeadBlock)->ArgName("ampersands")->Arg(0)->Arg(1);

BENCHMARK_MAIN();
