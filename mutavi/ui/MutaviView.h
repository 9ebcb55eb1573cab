#pragma once

#include "BenchLayout.h"
#include "CoilModel.h"

#include "CanvasView.h"
#include "FrameThrottle.h"

#include <QImage>

#include <vector>

class BenchOptions;
class ParameterSettings;
class QKeyEvent;

// The only view: the bench (four pieces, the scale, the readings and X), the locked screen until the
// admission quiz is passed, or one of three reference pictures. It owns the coil model and the layout;
// Left and Right move the second coil in steps of 10 pixels.
class CMutaviView : public CanvasView {
    Q_OBJECT
public:
    static constexpr unsigned kVirtualKeyLeft = 0x25;
    static constexpr unsigned kVirtualKeyRight = 0x27;
    static constexpr unsigned kVirtualKeyReturn = 0x0D;
    static constexpr unsigned kVirtualKeySpace = 0x20;

    explicit CMutaviView(QWidget* parent = nullptr);

    // The layout of the bench on the present client area; the next paint's first step.
    void OnPrepareDC();
    // Moves the coil for the arrow keys, and asks for the reading to be recorded for Enter and Space,
    // while the bench is shown and unlocked; true when handled.
    bool OnKeyDown(unsigned nChar, unsigned nRepCnt = 1, unsigned nFlags = 0);
    // Up to that many presses of an arrow key, ending early when the coil stops moving; false when the
    // first press is not handled. Home, End, Page Up and Page Down are such series.
    bool PressRepeatedly(unsigned nChar, int presses);

    // View commands.
    void OnImage();             // 32771
    void OnCloseAllImages();    // 32772
    void OnScheme();            // 32773
    void OnStart();             // 32774: the admission quiz
    void OnSetParameters();     // 32775: the parameter dialog
    void OnGraphsAndFormulas(); // 32776

    // The quiz's verdict (1 unlocks the bench) and, for scripts, the parameter dialog used as given;
    // both repaint the view.
    void SetActivated(int activated);
    void ApplyOptions(const BenchOptions& options);
    // OK of the parameter dialog: the model and the scale length from the dialog, the coil back at its
    // starting place, and a repaint.
    void AcceptParameters(ParameterSettings& dialog);

    CoilModel& model() { return m_model; }
    // The meters follow Maxwell's M (exact) or the course's f(k²); the bench says which, and repaints.
    void SetExactModel(bool exact);
    BenchLayout& layout() { return m_layout; }
    // The height the bench takes on a client of that width: down to the scale's bottom edge or its
    // labels' (px); the bench scales with the width alone.
    int BenchHeight(int width) const;

    Brush m_blackBrush = Stock::SolidBrush({0, 0, 0});
    int m_showBench = 1;
    int m_activated = 0;
    int m_showPhoto = 0;
    int m_showScheme = 0;
    int m_showFormulas = 0;

    static constexpr const char* kChangeParameters = QT_TR_NOOP("You should change the parameters");

signals:
    // Enter or Space on the unlocked bench: the present reading goes into the journal.
    void recordRequested();
    // New parameters reached the model (the journal's curves follow them).
    void benchChanged();

protected:
    void OnDraw(Canvas& dc) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString ShownPictureText() const;
    void ShowOnly(int* flag);
    // Home, End, Page Up and Page Down as series of arrow presses; false for any other key.
    bool MoveByPage(int key);
    void DrawPicture(Canvas& dc, int bitmapId);
    // The words of the scheme (137) and the formula sheet (149) over their word-free bitmaps, in the
    // program's language.
    void DrawPictureTexts(Canvas& dc, int bitmapId);
    void DrawPiece(Canvas& dc, int bitmapId, const ScenePiece& piece, int shift);
    void DrawBench(Canvas& dc);
    void DrawRuler(Canvas& dc);
    void DrawLockedScreen(Canvas& dc);
    // An arrow moves the coil, its areas kept for the next RepaintMoved; Enter and Space ask for the
    // reading (what moved repainted first); false for other keys or a locked or hidden bench.
    bool StepCoil(unsigned nChar);
    void RepaintMoved();
    // What an arrow step moves, in this order: the coil (over the rod), the X readout, the U2 meter and
    // the note under the scale (logical pixels).
    std::vector<Rect> MovingAreas();
    static Rect Union(const Rect& a, const Rect& b);
    static Rect TextBox(Canvas& dc, int x, int y, const QString& text);
    // A meter's text written at its place and reported as the view's reading of that key.
    void WriteReading(Canvas& dc, int key, const TextPlace& at, const std::string& text);
    void WriteDistance(Canvas& dc);
    enum ReadingKey { kReadingU1, kReadingI1, kReadingU2, kReadingX };
    // f ≤ 0 after a computation: the message is shown once, after the present paint or key press.
    void QueueChangeParametersMessage();

    QImage m_picture; // loaded before each copy, released after it
    BenchLayout m_layout;
    CoilModel m_model;
    bool m_messagePending = false;
    std::vector<Rect> m_moved; // MovingAreas' order: all the places of each since the last repaint
    FrameThrottle m_repaintMoved{[this] { RepaintMoved(); }};
};
