#include "headblock.h"

#include <benchmark/benchmark.h>

#include <vector>

// Generation with every field filled to its limit, the worst case of a
// keystroke's regeneration.
static void BM_GenerateFullHeadBlock(benchmark::State &state)
{
    std::vector<QString> values(kFieldTable.size());
    for (std::size_t i = 0; i < kFieldTable.size(); ++i) {
        const FieldSpec &field = kFieldTable[i];
        if (field.kind == FieldKind::Edit)
            values[i] = QString(FieldLimit(field.tag), u'&');
        else
            values[i] = field.items.back().toString();
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(GenerateHeadBlock(values));
}
BENCHMARK(BM_GenerateFullHeadBlock);

BENCHMARK_MAIN();
