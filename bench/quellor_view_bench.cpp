// Quellor's commands as the window runs them, on a 1920 × 1080 client at one and at two device pixels
// per logical pixel (state.range(0)): the work picture (F5), a vector plot, restoring the picture, the
// equipotential command and the resultant vectors in both models; the three result tables opened and
// closed; the window's first frame; the lab report as PDF and the equipotential picture as SVG.
#include "Dialog.h"
#include "PictureFile.h"
#include "Quellor.h"
#include "QuellorDoc.h"
#include "QuellorDocCommands.h"
#include "QuellorLabReport.h"
#include "QuellorPictures.h"
#include "QuellorView.h"
#include "StudentIdentity.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

struct WorkView {
    explicit WorkView(qreal ratio, FieldModel model = FieldModel::Course) {
        doc.OnNewDocument();
        view.setDevicePixelRatio(ratio);
        view.setClientSize(1920, 1080);
        view.SetFieldModel(model);
        view.OnStartWork();
    }
    CQuellorDoc doc;
    CQuellorView view{doc};
};

// One view command, repeated.
void RunCommand(benchmark::State& state, FieldModel model, void (CQuellorView::*command)()) {
    WorkView work(qreal(state.range(0)), model);
    for (auto _ : state) {
        (work.view.*command)();
        benchmark::ClobberMemory();
    }
}

void BM_StartWork(benchmark::State& state) {
    RunCommand(state, FieldModel::Course, &CQuellorView::OnStartWork);
}
void BM_ChargeVectors(benchmark::State& state) {
    RunCommand(state, FieldModel::Course, &CQuellorView::OnChargeVectors);
}
void BM_RestorePicture(benchmark::State& state) {
    RunCommand(state, FieldModel::Course, &CQuellorView::OnRestorePicture);
}
void BM_EquipotentialCommand(benchmark::State& state) {
    RunCommand(state, FieldModel::Course, &CQuellorView::OnDrawEquipotentials);
}
void BM_ResultantVectors(benchmark::State& state) {
    RunCommand(state, FieldModel::Course, &CQuellorView::OnResultantVectors);
}
void BM_ExactEquipotentialCommand(benchmark::State& state) {
    RunCommand(state, FieldModel::Exact, &CQuellorView::OnDrawEquipotentials);
}
void BM_ExactResultantVectors(benchmark::State& state) {
    RunCommand(state, FieldModel::Exact, &CQuellorView::OnResultantVectors);
}
BENCHMARK(BM_StartWork)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChargeVectors)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RestorePicture)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EquipotentialCommand)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ResultantVectors)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExactEquipotentialCommand)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExactResultantVectors)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// A result table (134, 136, 133) opened over the window, shown with its events handled, and closed.
void RunTable(benchmark::State& state, void (QuellorDocCommands::*command)()) {
    WorkView work(1);
    work.view.show();
    QuellorDocCommands commands(work.doc, &work.view);
    const ScopedModalRunner runner([](Dialog& dlg) {
        QCoreApplication::processEvents();
        dlg.ClickButton(IDOK);
    });
    for (auto _ : state) {
        (commands.*command)();
        QCoreApplication::processEvents();
    }
}
void BM_CoefficientTable(benchmark::State& state) {
    RunTable(state, &QuellorDocCommands::OnCoefficientTable);
}
void BM_FieldAndLineParameters(benchmark::State& state) {
    RunTable(state, &QuellorDocCommands::OnFieldAndLineParameters);
}
void BM_LinePotentialValues(benchmark::State& state) {
    RunTable(state, &QuellorDocCommands::OnLinePotentialValues);
}
BENCHMARK(BM_CoefficientTable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FieldAndLineParameters)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LinePotentialValues)->Unit(benchmark::kMillisecond)->UseRealTime();

// The application, its frame and the window's first frame (the events of showing it handled); a
// process's own start (loading, the platform) comes on top.
void BM_FirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        CQuellorApp app;
        app.InitInstance();
        QCoreApplication::processEvents();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// `quellor --pdf` of the default study: the report's pages with its pictures, written to a file.
void BM_LabReportPdf(benchmark::State& state) {
    CQuellorDoc doc;
    doc.OnNewDocument();
    const QTemporaryDir folder;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            QuellorLabReport::SavePdf(doc, "bench", StudentIdentity(), folder.filePath("report.pdf")));
}
BENCHMARK(BM_LabReportPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// `quellor --render equipotentials --size 1920x1080 -o OUT.svg`: the picture drawn and saved as SVG.
void BM_RenderEquipotentialsSvg(benchmark::State& state) {
    const QTemporaryDir folder;
    for (auto _ : state) {
        CQuellorDoc doc;
        doc.OnNewDocument();
        CQuellorView view(doc);
        view.setDevicePixelRatio(1);
        view.setClientSize(1920, 1080);
        QuellorPictures::Find("equipotentials")->draw(view);
        benchmark::DoNotOptimize(PictureFile::Save(view.image(), view.drawing(), folder.filePath("e.svg")));
    }
}
BENCHMARK(BM_RenderEquipotentialsSvg)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
