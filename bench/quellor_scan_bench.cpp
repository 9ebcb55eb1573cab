// The dot scans of the field picture on the default line and a 700 × 700 plot square: the fast scans
// (rows in parallel, vector evaluation, exact recomputation near the band edges) beside the
// straightforward single-threaded ones, in the course's model and in the exact one (also on a field
// with the ground in it). Dots are collected, not drawn.
#include "DotScan.h"
#include "ExactFieldLines.h"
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

// The equipotential command in the exact model; argument 1: the work field from y = −5 m, the ground in it.
const CQuellorDoc& ExactDoc(bool groundInField) {
    static const CQuellorDoc withGround = [] {
        CQuellorDoc d;
        d.OnNewDocument();
        d.ApplyWorkField({0, 10, -5, 10});
        return d;
    }();
    return groundInField ? withGround : DefaultDoc();
}

template <class Scan> void ExactCommand(benchmark::State& state, Scan scan) {
    const CQuellorDoc& doc = ExactDoc(state.range(0) != 0);
    using S = DotScan::Scan;
    for (auto _ : state) {
        auto blue = scan(doc, DotScan::For(S::Equipotentials, doc, MappingOf(doc), FieldModel::Exact));
        auto red = ExactFieldLines::Dots(ExactFieldLines::Trace(doc, MappingOf(doc)), MappingOf(doc));
        benchmark::DoNotOptimize(blue.data());
        benchmark::DoNotOptimize(red.data());
    }
}

void BM_ExactEquipotentialCommand(benchmark::State& state) {
    ExactCommand(state,
                 [](const CQuellorDoc& doc, const DotScan::Request& r) { return DotScan::Fast(doc, r); });
}

void BM_ExactEquipotentialCommandScalar(benchmark::State& state) {
    ExactCommand(state,
                 [](const CQuellorDoc& doc, const DotScan::Request& r) { return DotScan::Scalar(doc, r); });
}

} // namespace

BENCHMARK(BM_ExactEquipotentialCommand)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExactEquipotentialCommandScalar)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EquipotentialCommand)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PointEquipotential)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EquipotentialCommandScalar)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PointEquipotentialScalar)->Unit(benchmark::kMillisecond)->UseRealTime();
