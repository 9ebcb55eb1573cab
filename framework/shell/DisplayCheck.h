#pragma once

#include <QString>

// Whether a window can be shown: some display is named (DISPLAY or WAYLAND_DISPLAY) or a Qt platform
// plugin is chosen (QT_QPA_PLATFORM, e.g. offscreen). When the window would go to a local X server
// (DISPLAY ":N" or "unix:N", no Wayland, no other plugin chosen), that server must also accept a
// connection on its socket; otherwise the platform plugin would abort the program. The texts are in the
// language of the application object's catalogues when there is one, so a program checks while its
// command line's application object is still there.
class DisplayCheck {
public:
    static bool HasDisplay();
    // Why no window can be shown, in a few words ("" when one can).
    static QString Problem();
    // Prints "PROGRAM: no display (REASON); for use without a window try HEADLESS_OPTIONS" on stderr and
    // returns the exit status 2.
    static int ReportNoDisplay(const char* program, const QString& headlessOptions);

    // Qt aborts the program when its platform plugin cannot start (a remote or misspelt DISPLAY with no
    // server behind it, an unknown QT_QPA_PLATFORM). From GuardPlatformStart until PlatformStarted that
    // failure prints ReportNoDisplay's one line and exits with status 2 instead; Qt's messages of a start
    // that succeeds are passed on by PlatformStarted. The line of a failure is made when the guard begins.
    static void GuardPlatformStart(const char* program, const QString& headlessOptions);
    static void PlatformStarted();
};
