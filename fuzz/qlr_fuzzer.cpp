// The study decoder fed with arbitrary bytes. On every input: a refused file leaves the study as it
// was; an accepted one re-encodes to the same bytes, and the report, the three vector plots and the
// three dot scans of it compute, the fast scans giving exactly the straightforward scan's dots.
// A violation aborts, which libFuzzer keeps as a finding.
#include "DotScan.h"
#include "ExactFieldLines.h"
#include "Geometry.h"
#include "PlotMapping.h"
#include "QlrFile.h"
#include "QuellorDoc.h"
#include "QuellorReport.h"
#include "VectorPlot.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Check(bool holds, const char* rule) {
    if (holds)
        return;
    std::fprintf(stderr, "qlr_fuzzer: violated: %s\n", rule);
    std::abort();
}

// What the study shows of itself: its file bytes and its computed quantities.
std::string Observed(const CQuellorDoc& doc) {
    const std::vector<std::uint8_t> bytes = QlrFile::Encode(doc);
    return std::string(bytes.begin(), bytes.end()) + QuellorReport::Json(doc);
}

// The pictures of a study on a small plot square and a coarse grid. The only use of the plot APIs,
// kept together for when they change.
void ComputePictures(const CQuellorDoc& doc) {
    const PlotMapping mapping(Rect{12, 0, 76, 64}, doc.GetWorkField());
    constexpr int kSteps = 48;
    for (const VectorPlot::Command command :
         {VectorPlot::Command::Resultant, VectorPlot::Command::Charges, VectorPlot::Command::Images}) {
        const VectorPlot plot(doc, mapping, command);
        Check(!plot.drawsArrows || plot.point.has_value(), "arrows without the given point's pixel");
    }
    for (const FieldModel model : {FieldModel::Course, FieldModel::Exact})
        for (const auto scan :
             {DotScan::Scan::Equipotentials, DotScan::Scan::FieldLines, DotScan::Scan::PointEquipotential}) {
            DotScan::Request request = DotScan::For(scan, doc, mapping, model);
            request.steps = kSteps;
            const std::vector<Point> dots = DotScan::Scalar(doc, request);
            Check(DotScan::Fast(doc, request) == dots, "the fast scan's dots differ from the scalar scan's");
            Check(DotScan::Fast(doc, request, DotScan::Kernel::Generic) == dots,
                  "the generic kernel's dots differ from the scalar scan's");
        }
    for (const ExactFieldLines::Line& line : ExactFieldLines::Trace(doc, mapping))
        Check(!line.points.empty(), "an exact field line without its seed");
    const VectorPlot exact(doc, mapping, VectorPlot::Command::Resultant, FieldModel::Exact);
    Check(!exact.drawsArrows || exact.point.has_value(), "exact arrows without the given point's pixel");
}

const CQuellorDoc& DefaultStudy() {
    static const CQuellorDoc study = [] {
        CQuellorDoc doc;
        doc.OnNewDocument();
        return doc;
    }();
    return study;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    CQuellorDoc doc = DefaultStudy();
    const std::string before = Observed(doc);
    if (const CoreMessage problem = QlrFile::DecodeProblem(bytes, doc); !problem.Empty()) {
        Check(!problem.Text().empty(), "a refusal without a reason");
        Check(Observed(doc) == before, "a refused file changed the study");
        return 0;
    }
    Check(QlrFile::Encode(doc) == bytes, "an accepted file does not re-encode to its bytes");
    Check(!QuellorReport::Text(doc).empty(), "an empty report");
    ComputePictures(doc);
    return 0;
}
