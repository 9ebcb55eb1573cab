// The journal reader fed with arbitrary bytes. On every input: a refused file gives one line and an
// empty journal; an accepted one holds only values the bench shows, its saved bytes read back to the
// same rows and save again to the very bytes, and the plot of it is built with finite ranges and at
// most one series per row besides the two curves. A violation aborts, which libFuzzer keeps.
#include "BenchLayout.h"
#include "CoilModel.h"
#include "Journal.h"
#include "JournalFile.h"
#include "JournalPlot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Check(bool holds, const char* rule) {
    if (holds)
        return;
    std::fprintf(stderr, "mtv_fuzzer: violated: %s\n", rule);
    std::abort();
}

// Rows equal field by field, NaN (a missing M) equal to NaN.
bool Same(const Journal& a, const Journal& b) {
    if (a.size() != b.size())
        return false;
    const auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    for (std::size_t i = 0; i < a.size(); ++i) {
        const JournalRow &r = a.rows()[i], &s = b.rows()[i];
        if (!same(r.distance, s.distance) || !same(r.voltage1, s.voltage1) || !same(r.omega, s.omega) ||
            !same(r.current1, s.current1) || !same(r.voltage2, s.voltage2) || !same(r.mutual, s.mutual) ||
            !same(r.radius, s.radius) || !same(r.turns, s.turns) || !same(r.scaleLength, s.scaleLength) ||
            !same(r.mutualExact, s.mutualExact) || r.exactModel != s.exactModel)
            return false;
    }
    return true;
}

struct DefaultBench {
    DefaultBench() { layout.Prepare(900, 700, model); }
    CoilModel model;
    BenchLayout layout;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const JournalFile::ReadResult read = JournalFile::Read(bytes);
    if (!read.error.Empty()) {
        Check(read.error.Text().find('\n') == std::string::npos, "a refusal of more than one line");
        Check(read.journal.empty(), "a refused file left rows");
        return 0;
    }
    for (const JournalRow& row : read.journal.rows())
        Check(std::isfinite(row.distance) && row.distance >= 0 &&
                  row.distance <= BenchLayout::FarthestDistance(row.scaleLength) + 0.005 &&
                  (std::isnan(row.mutual) || std::isfinite(row.mutual)),
              "an accepted row the bench cannot show");
    const std::string saved = JournalFile::Write(read.journal);
    const JournalFile::ReadResult again = JournalFile::Read(saved);
    Check(again.error.Empty(), "a saved journal is refused");
    Check(Same(again.journal, read.journal), "a saved journal reads back to other rows");
    Check(JournalFile::Write(again.journal) == saved, "a saved journal does not save to the same bytes");

    static const DefaultBench bench;
    const JournalPlot plot = JournalPlot::Build(read.journal, bench.model, bench.layout);
    Check(std::isfinite(plot.xMin) && std::isfinite(plot.xMax) && plot.xMin < plot.xMax,
          "the plot's X range is not finite");
    Check(std::isfinite(plot.yMin) && std::isfinite(plot.yMax) && plot.yMin < plot.yMax,
          "the plot's M range is not finite");
    // A series of points per set, and the two curves of each of the first kLegendSeries sets (of the
    // bench when there are no rows).
    const std::size_t curved =
        std::max<std::size_t>(1, std::min<std::size_t>(read.journal.size(), JournalPlot::kLegendSeries));
    Check(plot.series.size() <= read.journal.size() + 2 * curved, "more series than rows");
    return 0;
}
