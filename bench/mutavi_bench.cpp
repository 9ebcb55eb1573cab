// Mutavi's hot paths: one arrow step of the core (layout, X, ComputeU2) and one key press on the
// view, which writes the readings and repaints the bench from its four stretched pieces; the window's
// first frame.
#include "BenchLayout.h"
#include "CoilModel.h"
#include "Mutavi.h"
#include "MutaviView.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void CoreStep(benchmark::State& state) {
    CoilModel model;
    model.m_current1 = 0.954;
    BenchLayout layout;
    layout.Prepare(1022, 768, model);
    for (auto _ : state) {
        if (!layout.StepRight())
            layout.m_coilShift = 0;
        layout.Prepare(1022, 768, model);
        benchmark::DoNotOptimize(model.ComputeU2());
    }
}
BENCHMARK(CoreStep);

// A held Right arrow on a full-screen view: one step and its repaint per key-down message.
void ViewKeyPress(benchmark::State& state) {
    CMutaviView view;
    view.setClientSize(int(state.range(0)), int(state.range(1)));
    view.SetActivated(1);
    // The coil runs to the end of the scale and back; a press that cannot move it turns it round.
    unsigned key = CMutaviView::kVirtualKeyRight;
    for (auto _ : state) {
        const int shift = view.layout().m_coilShift;
        view.OnKeyDown(key);
        if (view.layout().m_coilShift == shift)
            key = key == CMutaviView::kVirtualKeyRight ? CMutaviView::kVirtualKeyLeft
                                                       : CMutaviView::kVirtualKeyRight;
    }
}
BENCHMARK(ViewKeyPress)->Args({900, 600})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// The application, its frame and the window's first frame (the events of showing it handled); a
// process's own start (loading, the platform) comes on top.
void FirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        CMutaviApp app;
        app.InitInstance();
        QCoreApplication::processEvents();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
