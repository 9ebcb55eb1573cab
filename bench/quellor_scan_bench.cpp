// The dot scans of the field picture on the default line and a 700 × 700 plot square: the fast scans
// (rows in parallel, vector evaluation, exact recomputation near the band edges) beside the
// straightforward single-threaded ones. Dots are collected, not drawn.
#include "DotScan.h"
#include "QuellorDoc.h"

#include <benchmark/benchmark.h>

namespace {

constexpr Rect kSquare{350, 0, 1050, 700};

PlotMapping MappingOf(const CQuellorDoc& doc) {
    return PlotMapping(kSquare, doc.GetWorkField());
}

const CQuellorDoc& DefaultDoc() {
    static const CQuellorDoc doc = [] {
        CQuellorDoc d;
        d.OnNewDocument();
        return d;
    }();
    return doc;
}

// Both scans of the equipotential command: equipotentials and field lines.
void BM_EquipotentialCommand(benchmark::State& state) {
    const CQuellorDoc& doc = DefaultDoc();
    for (auto _ : state) {
        auto blue = DotScan::Fast(doc, DotScan::Equipotentials(doc, MappingOf(doc)));
        auto red = DotScan::Fast(doc, DotScan::FieldLines(doc, MappingOf(doc)));
        benchmark::DoNotOptimize(blue.data());
        benchmark::DoNotOptimize(red.data());
    }
}

void BM_PointEquipotential(benchmark::State& state) {
    const CQuellorDoc& doc = DefaultDoc();
    for (auto _ : state) {
        auto dots = DotScan::Fast(doc, DotScan::PointEquipotential(doc, MappingOf(doc)));
        benchmark::DoNotOptimize(dots.data());
    }
}

void BM_EquipotentialCommandScalar(benchmark::State& state) {
    const CQuellorDoc& doc = DefaultDoc();
    for (auto _ : state) {
        auto blue = DotScan::Scalar(doc, DotScan::Equipotentials(doc, MappingOf(doc)));
        auto red = DotScan::Scalar(doc, DotScan::FieldLines(doc, MappingOf(doc)));
        benchmark::DoNotOptimize(blue.data());
        benchmark::DoNotOptimize(red.data());
    }
}

void BM_PointEquipotentialScalar(benchmark::State& state) {
    const CQuellorDoc& doc = DefaultDoc();
    for (auto _ : state) {
        auto dots = DotScan::Scalar(doc, DotScan::PointEquipotential(doc, MappingOf(doc)));
        benchmark::DoNotOptimize(dots.data());
    }
}

} // namespace

BENCHMARK(BM_EquipotentialCommand)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PointEquipotential)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EquipotentialCommandScalar)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PointEquipotentialScalar)->Unit(benchmark::kMillisecond)->UseRealTime();
