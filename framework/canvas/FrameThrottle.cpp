/*
 * Uses one single-shot timer and the time since the last run to choose whether a request runs now,
 * starts the wait or joins it.
 */
#include "FrameThrottle.h"

#include <utility>

FrameThrottle::FrameThrottle(std::function<void()> run) : m_run(std::move(run)) {
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { Run(); });
}

void FrameThrottle::Request() {
    if (m_timer.isActive())
        return; // the frame's run shows this request too
    // Before the first run the age counts as a full frame, so that request runs at once; 5 ms
    // after a run the timer gets 11 ms.
    const qint64 since = m_sinceRun.isValid() ? m_sinceRun.elapsed() : kFrame;
    if (since >= kFrame)
        Run();
    else
        m_timer.start(int(kFrame - since));
}

void FrameThrottle::Flush() {
    if (m_timer.isActive())
        Run();
}

void FrameThrottle::Run() {
    m_timer.stop();
    // Restarted before m_run, so the time the drawing itself takes counts towards the frame.
    m_sinceRun.start();
    m_run();
}
