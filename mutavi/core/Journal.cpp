/*
 * Takes readings of the bench and keeps them as an editable list of rows. A reading runs the model
 * at the layout's distance and passes the meter values through their display text, so that the row
 * holds what a student would read. Series groups rows by their parameters, which lets a plot draw
 * each group separately.
 */
#include "Journal.h"

#include "BenchLayout.h"
#include "BenchTexts.h"
#include "CoilModel.h"

#include <array>
#include <bit>
#include <cstdint>
#include <map>

// The model comes by value, so moving the coil and recomputing here leaves the caller's model
// alone.
JournalRow Journal::Reading(CoilModel model, const BenchLayout& layout) {
    model.m_distance = layout.Distance();
    // Must follow the new distance and precede the reads below: it sets the U2 and the k² that
    // they use.
    model.ComputeU2();
    JournalRow row;
    row.distance = BenchTexts::ShownValue(BenchTexts::Distance(model.m_distance));
    row.voltage1 = BenchTexts::ShownValue(BenchTexts::Voltage1(model.m_voltage1));
    row.omega = model.m_omega;
    row.current1 = BenchTexts::ShownValue(BenchTexts::Current1(model.Current1()));
    row.voltage2 = BenchTexts::ShownValue(BenchTexts::Voltage2(model.m_voltage2));
    // M is derived from the rounded readings, as by hand: 3.14 V at 314 rad/s and 0.10 A give 0.1
    // H. A current that reads 0 would divide by zero, so the field is then left as it was.
    if (row.omega * row.current1 != 0)
        row.mutual = row.voltage2 / (row.omega * row.current1);
    row.radius = model.m_radius1;
    row.turns = model.m_turns1;
    row.scaleLength = layout.m_scaleLength;
    row.mutualExact = model.ExactMutual();
    row.exactModel = model.m_exact;
    return row;
}

bool Journal::Remove(std::size_t index) {
    if (index >= m_rows.size())
        return false;
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

bool Journal::Insert(std::size_t index, const JournalRow& row) {
    if (index > m_rows.size())
        return false;
    m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(index), row);
    return true;
}

namespace {

// A row's parameters as SameParameters compares them, in a strict order (0 and −0 alike).
using SeriesKey = std::array<std::uint64_t, 7>;

// Equal zeros of opposite sign have different bits, hence the replacement by 0.0. Integers also
// keep the map's order strict where a NaN would break it.
std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value == 0 ? 0.0 : value);
}

SeriesKey KeyOf(const JournalRow& row) {
    return {Bits(row.voltage1), Bits(row.omega),       Bits(row.current1),           Bits(row.radius),
            Bits(row.turns),    Bits(row.scaleLength), std::uint64_t(row.exactModel)};
}

} // namespace

std::vector<std::size_t> Journal::Series() const {
    std::map<SeriesKey, std::size_t> seriesOf; // each set of parameters' series, found in log n
    std::vector<std::size_t> series;
    // The map's size is taken before the insertion, so a new key gets the next free number and a
    // known key keeps its own: rows of sets A, B, A give 0, 1, 0.
    for (const JournalRow& row : m_rows)
        series.push_back(seriesOf.try_emplace(KeyOf(row), seriesOf.size()).first->second);
    return series;
}
