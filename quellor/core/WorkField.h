#pragma once

// The rectangle of the plane that the view shows and probes, in metres.
struct WorkField {
    float xMin = 0;
    float xMax = 0;
    float yMin = 0;
    float yMax = 0;
};
