// Throughput of the point evaluations over a 700 × 700 grid of the default work field.
#include "QuellorDoc.h"

#include <benchmark/benchmark.h>

namespace {

// Grid cells per side. The loops visit only the inner nodes 1 to 699, so one pass makes 699 × 699
// = 488 601 evaluations.
constexpr int kGrid = 700;

CQuellorDoc DefaultDoc() {
    CQuellorDoc doc;
    doc.OnNewDocument();
    return doc;
}

template <class Evaluate> void OverGrid(benchmark::State& state, Evaluate evaluate) {
    const CQuellorDoc doc = DefaultDoc();
    // The step comes from the x range alone and serves both axes, so the nodes cover a square from
    // (m_xMin, m_yMin).
    const double step = (doc.m_xMax - doc.m_xMin) / kGrid;
    for (auto _ : state) {
        double sum = 0;
        for (int i = 1; i < kGrid; ++i)
            for (int j = 1; j < kGrid; ++j)
                sum += evaluate(doc, doc.m_xMin + j * step, doc.m_yMin + i * step);
        // Without a use of the sum the compiler could drop the evaluations and time an empty loop.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (kGrid - 1) * (kGrid - 1));
}

void BM_PotentialAt(benchmark::State& state) {
    OverGrid(state, [](const CQuellorDoc& doc, double x, double y) { return doc.PotentialAt(x, y); });
}
BENCHMARK(BM_PotentialAt)->Unit(benchmark::kMillisecond);

void BM_StreamFunctionAt(benchmark::State& state) {
    OverGrid(state, [](const CQuellorDoc& doc, double x, double y) { return doc.StreamFunctionAt(x, y); });
}
BENCHMARK(BM_StreamFunctionAt)->Unit(benchmark::kMillisecond);

} // namespace
