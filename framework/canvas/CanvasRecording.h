#pragma once

#include "Canvas.h"

#include <QImage>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What a colour is drawn as: a pen's line, a brush's or a fill's area, a text, a text's opaque ground.
enum class ColourRole { Line, Fill, Text, TextGround };
// A colour as it is to be drawn again (a paper's palette for a screen's picture).
using Recolour = std::function<Rgb(Rgb colour, ColourRole role)>;

// The calls a canvas drew, each with the objects it was drawn with, to be drawn again onto another
// canvas (a page, a PDF, an SVG) in the same order. A batch of ellipses stays one batch. The recording
// holds at most a limit of memory: a drawing beyond it is dropped whole and the recording says so.
class CanvasRecording {
public:
    static constexpr std::size_t kDefaultLimit = std::size_t(64) << 20; // bytes

    explicit CanvasRecording(std::size_t limit = kDefaultLimit);
    ~CanvasRecording();
    CanvasRecording(CanvasRecording&&) noexcept;
    CanvasRecording& operator=(CanvasRecording&&) noexcept;

    void Clear();
    // False once a drawing went beyond the limit (until the next Clear).
    bool Complete() const { return !m_overflowed; }
    bool Empty() const;
    std::size_t Bytes() const { return m_bytes; }

    // Draws every call onto the canvas, selecting the objects each was drawn with (their colours
    // through RECOLOUR when one is given).
    void Replay(Canvas& target, const Recolour& recolour = {}) const;
    // A canvas that draws onto TARGET and records what it draws here; the recording must outlive it.
    std::unique_ptr<Canvas> Tee(std::unique_ptr<Canvas> target);

private:
    friend class RecordingTee;
    using State = Canvas::State;
    struct Step;

    void Add(const Canvas& drawn, Step step);

    std::vector<State> m_states;
    std::vector<Step> m_steps;
    std::size_t m_limit;
    std::size_t m_bytes = 0;
    bool m_overflowed = false;
};
