#pragma once

// Whether a window can be shown: some display is named (DISPLAY or WAYLAND_DISPLAY) or a Qt platform
// plugin is chosen (QT_QPA_PLATFORM, e.g. offscreen).
class DisplayCheck {
public:
    static bool HasDisplay();
    // Prints "PROGRAM: no display (...); for use without a window try HEADLESS_OPTIONS" on stderr and
    // returns the exit status 2.
    static int ReportNoDisplay(const char* program, const char* headlessOptions);
};
