/*
 * Records canvas calls while they are drawn, and replays them later onto another canvas, with
 * other colours if wanted. Tee wraps a target in a canvas that turns each primitive into a Step,
 * hands it to Add and draws it on the target. Add stores the drawing state apart from the steps,
 * which refer to it by index, and counts the bytes against a limit. Once the limit is passed the
 * recording is emptied and takes nothing more until Clear, while drawing on the target goes on.
 */
#include "CanvasRecording.h"

#include <QTextDocument>

#include <utility>

// One call: its kind, its geometry (a line's ends as from = (left, top), to = (right, bottom)) and the
// index of the objects it was drawn with.
struct CanvasRecording::Step {
    enum class Kind { Rectangle, Ellipses, Fill, Line, Text, Bitmap, Document };
    Kind kind = Kind::Rectangle;
    Rect rect{};
    Rect source{};
    std::vector<Rect> rects{}; // a batch of ellipses, repeats of the one before left out
    QString text{};
    QImage bitmap{};
    std::shared_ptr<QTextDocument> document{}; // a copy of a document drawn
    Brush fill{};                              // the brush of a fill
    // Index into m_states, filled in by Add.
    std::size_t state = 0;

    // An estimate for the limit: the step itself, its rectangles, and the characters of its text
    // or document.
    std::size_t Bytes() const {
        const std::size_t characters = std::size_t(text.size()) + (document ? document->characterCount() : 0);
        return sizeof(Step) + rects.size() * sizeof(Rect) + characters * sizeof(QChar);
    }
};

// Draws onto its target and records each call; the objects selected here are passed on before a call.
class RecordingTee : public Canvas {
public:
    RecordingTee(CanvasRecording& recording, std::unique_ptr<Canvas> target)
        : m_recording(recording), m_target(std::move(target)) {}

    // Measured in the font selected here, which the target is given first.
    Size GetTextExtent(const QString& text) const override {
        // The target otherwise gets the font only with the next primitive, and would measure in an
        // older one.
        m_target->SelectFont(font());
        return m_target->GetTextExtent(text);
    }

protected:
    using Step = CanvasRecording::Step;
    using Kind = Step::Kind;

    void DrawRectangle(const Rect& r) override {
        Record({Kind::Rectangle, r});
        Target().Rectangle(r);
    }
    // A single ellipse becomes a batch of one, so Replay needs no separate kind for it.
    void DrawEllipse(const Rect& r) override { DrawEllipses({r}); }
    void DrawEllipses(const std::vector<Rect>& rects) override {
        Step step{Kind::Ellipses};
        step.rects.reserve(rects.size());
        // Repeats are dropped before storing, so A, A, B, A costs three rectangles, and the target
        // draws the same list that is replayed.
        for (const Rect& r : rects)
            if (step.rects.empty() || !(r == step.rects.back()))
                step.rects.push_back(r);
        Target().Ellipses(step.rects);
        // Recorded after drawing, because the move empties the step's list.
        Record(std::move(step));
    }
    void DrawFill(const Rect& r, const Brush& brush) override {
        Step step{Kind::Fill, r};
        step.fill = brush;
        Record(std::move(step));
        Target().FillRect(r, brush);
    }
    void DrawLine(Point from, Point to) override {
        Record({Kind::Line, {from.x, from.y, to.x, to.y}});
        // State leaves the position out, so the start point is sent explicitly.
        Target().MoveTo(from.x, from.y);
        Target().LineTo(to.x, to.y);
    }
    void DrawText(Point topLeft, const QString& text) override {
        Step step{Kind::Text, {topLeft.x, topLeft.y, topLeft.x, topLeft.y}};
        step.text = text;
        Record(std::move(step));
        Target().TextOut(topLeft.x, topLeft.y, text);
    }
    void DrawBitmap(const Rect& destination, const QImage& bitmap, const Rect& source) override {
        Step step{Kind::Bitmap, destination, source};
        step.bitmap = bitmap;
        Record(std::move(step));
        Target().StretchBlt(destination, bitmap, source);
    }
    void DrawDocument(const Rect& destination, QTextDocument& document, Point source) override {
        Step step{Kind::Document, destination, {source.x, source.y, source.x, source.y}};
        // The caller may change or delete its document before the replay, so the step owns a
        // clone.
        step.document.reset(document.clone());
        Record(std::move(step));
        Target().DocumentOut(destination, document, source);
    }

private:
    void Record(Step step) { m_recording.Add(*this, std::move(step)); }
    Canvas& Target() {
        // Passes on the whole state before every primitive, so a selection made here needs no
        // forwarding of its own.
        m_target->SetState(state());
        return *m_target;
    }

    CanvasRecording& m_recording;
    std::unique_ptr<Canvas> m_target;
};

CanvasRecording::CanvasRecording(std::size_t limit) : m_limit(limit) {}
// Defaulted here, where Step is a complete type, as destroying the stored steps requires.
CanvasRecording::~CanvasRecording() = default;
CanvasRecording::CanvasRecording(CanvasRecording&&) noexcept = default;
CanvasRecording& CanvasRecording::operator=(CanvasRecording&&) noexcept = default;

void CanvasRecording::Clear() {
    m_states.clear();
    m_steps.clear();
    m_bytes = 0;
    m_overflowed = false;
}

bool CanvasRecording::Empty() const {
    return m_steps.empty();
}

void CanvasRecording::Add(const Canvas& drawn, Step step) {
    if (m_overflowed)
        return;
    const State state = drawn.state();
    // Compared with the latest state only: runs of calls with the same objects share one entry,
    // while a change from A to B and back to A stores three.
    if (m_states.empty() || !(m_states.back() == state)) {
        m_states.push_back(state);
        m_bytes += sizeof(State) + std::size_t(state.font.face.size()) * sizeof(QChar);
    }
    step.state = m_states.size() - 1;
    m_bytes += step.Bytes();
    // A total equal to the limit is still kept. Beyond it everything goes, so a replay never shows
    // half a picture.
    if (m_bytes > m_limit) {
        Clear();
        // Must follow Clear, which resets the flag.
        m_overflowed = true;
        return;
    }
    m_steps.push_back(std::move(step));
}

void CanvasRecording::Replay(Canvas& target, const Recolour& recolour) const {
    for (const Step& step : m_steps) {
        // A copy, so that recolouring leaves the recording as it is and it can be replayed again
        // with other colours.
        State state = m_states[step.state];
        Brush fill = step.fill;
        // With no function given, the recorded colours are used.
        if (recolour) {
            state.pen.color = recolour(state.pen.color, ColourRole::Line);
            state.brush.color = recolour(state.brush.color, ColourRole::Fill);
            state.textColor = recolour(state.textColor, ColourRole::Text);
            state.bkColor = recolour(state.bkColor, ColourRole::TextGround);
            fill.color = recolour(fill.color, ColourRole::Fill);
        }
        target.SetState(state);
        switch (step.kind) {
        case Step::Kind::Rectangle:
            target.Rectangle(step.rect);
            break;
        case Step::Kind::Ellipses:
            target.Ellipses(step.rects);
            break;
        case Step::Kind::Fill:
            target.FillRect(step.rect, fill);
            break;
        case Step::Kind::Line:
            target.MoveTo(step.rect.left, step.rect.top);
            target.LineTo(step.rect.right, step.rect.bottom);
            break;
        case Step::Kind::Text:
            target.TextOut(step.rect.left, step.rect.top, step.text);
            break;
        case Step::Kind::Bitmap:
            target.StretchBlt(step.rect, step.bitmap, step.source);
            break;
        case Step::Kind::Document: // in the document's own colours
            target.DocumentOut(step.rect, *step.document, {step.source.left, step.source.top});
            break;
        }
    }
}

// The returned canvas keeps a reference to this recording, which must outlive it and stay at the
// same address while it draws.
std::unique_ptr<Canvas> CanvasRecording::Tee(std::unique_ptr<Canvas> target) {
    return std::make_unique<RecordingTee>(*this, std::move(target));
}
