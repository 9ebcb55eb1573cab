// Quellor's view on a 1920 × 1080 client at one and at two device pixels per logical pixel: the whole
// equipotential command (scans and drawing) and a probe readout (a mouse move over the plot square with
// the three panel boxes drawn); the equipotential picture drawn again as vectors, as saving it as SVG
// replays the view's recording.
#include "PainterCanvas.h"
#include "QuellorDoc.h"
#include "QuellorView.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <benchmark/benchmark.h>

namespace {

struct WorkView {
    explicit WorkView(qreal ratio) {
        doc.OnNewDocument();
        view.setDevicePixelRatio(ratio);
        view.setClientSize(1920, 1080);
        view.OnStartWork();
    }
    CQuellorDoc doc;
    CQuellorView view{doc};
};

// state.range(0): device pixels per logical pixel.
void BM_EquipotentialCommand(benchmark::State& state) {
    WorkView work(qreal(state.range(0)));
    for (auto _ : state) {
        work.view.OnDrawEquipotentials();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EquipotentialCommand)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProbeReadout(benchmark::State& state) {
    WorkView work(qreal(state.range(0)));
    int step = 0;
    for (auto _ : state) {
        work.view.simulateMouseMove({900 + step % 200, 400 + step % 150});
        ++step;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ProbeReadout)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ReplayEquipotentialsAsSvg(benchmark::State& state) {
    WorkView work(1);
    work.view.OnDrawEquipotentials();
    for (auto _ : state) {
        QBuffer buffer;
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(1920, 1080));
        QPainter painter(&svg);
        PainterCanvas canvas(painter);
        work.view.drawing().Replay(canvas);
        painter.end();
        benchmark::DoNotOptimize(buffer.size());
    }
}
BENCHMARK(BM_ReplayEquipotentialsAsSvg)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
