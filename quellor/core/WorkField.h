#pragma once

// The rectangle of the plane that the view shows and probes, in metres.
struct WorkField {
    // The largest side of a plot square in pixels that the field must map to finite metres: a
    // rendered picture has at most 16384 pixels a side, and no screen is larger.
    static constexpr int kLargestPlotSide = 16384;

    float xMin = 0;
    float xMax = 0;
    float yMin = 0;
    float yMax = 0;
    bool operator==(const WorkField&) const = default;
};
