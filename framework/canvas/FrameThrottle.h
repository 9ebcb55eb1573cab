#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

// Runs a drawing at most once a frame however often it is asked for: at once when the last run is a
// frame or more ago, else once at the end of that frame for all the requests in between. A view whose
// changes come faster than it can show them (a held key, recordings in a row) stays with its input.
class FrameThrottle {
public:
    static constexpr int kFrame = 16; // ms

    explicit FrameThrottle(std::function<void()> run);

    void Request();
    // Runs a waiting request now (before a whole repaint that shows it anyway, or a reading of the
    // picture).
    void Flush();
    bool Waiting() const { return m_timer.isActive(); }

private:
    void Run();

    std::function<void()> m_run;
    QTimer m_timer;
    QElapsedTimer m_sinceRun;
};
