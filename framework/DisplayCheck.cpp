/*
 * Judges from environment variables alone whether a window can be shown; no connection to a
 * display is tried.
 */
#include "DisplayCheck.h"

#include <cstdio>
#include <cstdlib>

namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset.
    return value && *value;
}

} // namespace

bool DisplayCheck::HasDisplay() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}

int DisplayCheck::ReportNoDisplay(const char* program, const char* headlessOptions) {
    std::fprintf(stderr,
                 "%s: no display (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are unset); "
                 "for use without a window try %s\n",
                 program, headlessOptions);
    return 2;
}
