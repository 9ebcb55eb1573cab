// Mutavi's hot paths: one arrow step of the core (layout, X, ComputeU2); an arrow step on the view,
// which repaints what moved, at 1920 × 1080 and at 3840 × 2160 device pixels (1920 × 1080 at two device
// pixels per pixel); and a recording into a journal of 1, 1 000 and 10 000 rows with the journal shown
// beside the bench (the row, its undo step, the table, the plot), with the heap's growth per row; the
// window's first frame.
#include "BenchLayout.h"
#include "CoilModel.h"
#include "JournalController.h"
#include "JournalDock.h"
#include "MainFrm.h"
#include "Mutavi.h"
#include "MutaviDoc.h"
#include "MutaviView.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <thread>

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

// A held Right arrow on a shown view of that logical size and device pixel ratio: one step, its
// repaint and the window's paint per key-down message. The coil runs to the end of the scale and back.
void ViewKeyPress(benchmark::State& state) {
    CMutaviView view;
    view.setDevicePixelRatio(qreal(state.range(2)));
    view.resize(int(state.range(0)), int(state.range(1)));
    view.show();
    view.SetActivated(1);
    QCoreApplication::processEvents();
    unsigned key = CMutaviView::kVirtualKeyRight;
    for (auto _ : state) {
        const int shift = view.layout().m_coilShift;
        view.OnKeyDown(key);
        QCoreApplication::processEvents(); // the paint of what changed
        if (view.layout().m_coilShift == shift)
            key = key == CMutaviView::kVirtualKeyRight ? CMutaviView::kVirtualKeyLeft
                                                       : CMutaviView::kVirtualKeyRight;
    }
}
BENCHMARK(ViewKeyPress)
    ->ArgNames({"w", "h", "ratio"})
    ->Args({900, 600, 1})
    ->Args({1920, 1080, 1})
    ->Args({1920, 1080, 2})
    ->Unit(benchmark::kMillisecond);

// A journal of that many readings of one set of parameters, spread over the travel as a session's are.
Journal Readings(std::size_t count) {
    std::vector<JournalRow> rows(count);
    for (std::size_t i = 0; i < count; ++i) {
        rows[i].distance = 4.29 + 0.03 * double(i % 500); // cm
        rows[i].mutual = 0.05 / (1 + rows[i].distance);   // H
        rows[i].mutualExact = rows[i].mutual;
    }
    return Journal(std::move(rows));
}

// A frame's time for the plot's waiting drawing, and the events it leaves.
void Settle() {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    QCoreApplication::processEvents();
}

// The heap's bytes in use, the blocks of their own mapping (large vectors) included.
double HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

// The frame with the journal shown beside the bench, its journal holding state.range(0) − 1 rows.
// Each recording comes a frame after the last (a student does not record faster), so that the plot is
// drawn for each; the time is the recording and the events it leaves (the table's and plot's paint).
void Recording(benchmark::State& state) {
    CMutaviApp app; // its settings in the benchmark's temporary folder (QtBenchmarkMain)
    if (!app.InitInstance()) {
        state.SkipWithError("no frame");
        return;
    }
    CMainFrame& frame = *app.frame();
    frame.resize(1920, 1040);
    frame.show();
    app.view()->SetActivated(1);
    const std::size_t rows = std::size_t(state.range(0));
    app.document().SetJournal(Readings(rows - 1));
    frame.journal().OnViewJournal();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        frame.journal().OnRecord();
        QCoreApplication::processEvents();
        state.PauseTiming();
        app.document().undoStack().undo(); // back to the same size for the next recording
        Settle();
        state.ResumeTiming();
    }
    // The heap's growth over 200 recordings kept, as a lab session keeps them (the rows, their undo
    // steps, the table's and the plot's share; the journal's vector growing by doubling included).
    constexpr int kKept = 200;
    app.document().SetJournal(Readings(std::min(rows - 1, Journal::kMaxRows - kKept)));
    app.document().undoStack().clear();
    Settle();
    const double before = HeapInUse();
    for (int i = 0; i < kKept; ++i)
        frame.journal().OnRecord();
    Settle();
    state.counters["bytes_per_kept_row"] = (HeapInUse() - before) / kKept;
    app.document().SetModifiedFlag(false);
    frame.hide();
}
BENCHMARK(Recording)->Arg(1)->Arg(1000)->Arg(10000)->Iterations(40)->Unit(benchmark::kMillisecond);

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
