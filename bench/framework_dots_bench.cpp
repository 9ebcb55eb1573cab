// Drawing many small dots onto a backing image through the canvas: the fast path for one pen and brush
// (Ellipses) against one Ellipse call per dot.
#include "ImageCanvas.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Dots from (px − 1, py − 1) to (px + 1, py + 1) along a spiral over a 1000 × 700 image, in drawing order.
std::vector<Rect> SpiralDots(int count) {
    std::vector<Rect> dots;
    dots.reserve(count);
    for (int i = 0; i < count; ++i) {
        const double t = i * 0.001;
        const int x = 500 + int(std::lround((40 + 3 * t) * std::cos(t)));
        const int y = 350 + int(std::lround((40 + 2 * t) * std::sin(t)));
        dots.push_back({x - 1, y - 1, x + 1, y + 1});
    }
    return dots;
}

void SelectBlue(Canvas& canvas) {
    canvas.SelectPen({PenStyle::Solid, 2, {0, 0, 255}});
    canvas.SelectBrush(Stock::SolidBrush({0, 0, 255}));
}

void BM_EllipsesFastPath(benchmark::State& state) {
    const std::vector<Rect> dots = SpiralDots(int(state.range(0)));
    QImage image(1000, 700, QImage::Format_RGB32);
    for (auto _ : state) {
        ImageCanvas canvas(image);
        SelectBlue(canvas);
        canvas.Ellipses(dots);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EllipsesFastPath)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_EllipseOneByOne(benchmark::State& state) {
    const std::vector<Rect> dots = SpiralDots(int(state.range(0)));
    QImage image(1000, 700, QImage::Format_RGB32);
    for (auto _ : state) {
        ImageCanvas canvas(image);
        SelectBlue(canvas);
        for (const Rect& dot : dots)
            canvas.Ellipse(dot);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EllipseOneByOne)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
