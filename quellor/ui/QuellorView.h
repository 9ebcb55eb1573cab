#pragma once

#include "CanvasView.h"
#include "FieldModel.h"
#include "PlotMapping.h"

#include <QImage>

#include <functional>

class CQuellorDoc;
class QKeyEvent;
class StudyHistory;
class VectorPlot;

// The view of Quellor: the title picture until work starts, then the work picture — the plot square
// (the work field on screen) with grid, tick labels, wires, marked points and the given point, the
// parameter panel on its right and the legend of accepted line potentials on its left. Every drawing
// step takes the window's own device context, so commands draw over what the window shows.
class CQuellorView : public CanvasView {
    Q_OBJECT
public:
    explicit CQuellorView(CQuellorDoc& document, QWidget* parent = nullptr);

    CQuellorDoc* GetDocument() const { return &m_document; }

    // Toolbar commands and the restore command; marking and deleting points are steps of the history.
    void OnStartWork();
    void OnDeletePoint();
    void OnDeleteAllPoints();
    void OnRestorePicture();

    // Field plots (QuellorViewPlots.cpp).
    void OnDrawEquipotentials();
    void OnResultantVectors();
    void OnChargeVectors();
    void OnImageVectors();
    void DrawFieldLines();
    void DrawPointEquipotential();
    // An arrow from (x, y) to (x + dx, y + dy) with the pen selected in dc.
    void DrawArrow(int x, int y, int dx, int dy, Canvas& dc);

    // Drawing steps; they read the document and the layout of the latest paint.
    void DrawAxes();
    void DrawGridLines();
    void DrawWires();
    void DrawWiresOverPlot();
    void DrawWireRings();
    void DrawMarkedPoints();
    void DrawGivenPoint();
    void DrawParameterPanel();
    void ShowProbeValues(float x, float y, int count, float potential);
    void DrawPotentialLegend();

    // The pixel the keyboard probes: the last one probed inside the present plot square, else its centre.
    Point KeyboardProbe() const;
    // Whether the keyboard's cross is shown (after an arrow, Space or Enter; a mouse move hides it).
    bool CrossShown() const { return m_crossShown; }
    // The model that the pictures, the probe and the marks follow; a change repaints. In the exact model
    // the plot square names it and shows the ground line.
    FieldModel fieldModel() const { return m_fieldModel; }
    // What the view shows, as the --render names it: "title", "work", or the last plot drawn over the
    // work picture ("equipotentials", "charge-vectors", ...).
    QString pictureKind() const { return m_pictureKind; }
    // A view drawing for paper leaves the probe readout (the cursor's X, Y and potential) empty.
    void SetPaper(bool paper) { m_paper = paper; }
    void SetFieldModel(FieldModel model);
    void DrawGroundLine();
    // The potential of mark i (1..count) in the model shown, V.
    float MarkPotential(int i) const;

    // The plot square and the document's work field of the latest paint, metres to pixels and back.
    const PlotMapping& Mapping() const { return m_mapping; }

    // Tells the student something short (the full table of marked points); tests replace it.
    std::function<void(const QString&)> m_showMessage;
    // Where the steps of the study go; none: a view on its own changes the study directly.
    StudyHistory* m_history = nullptr;

    int m_workMode = 0; // 0 title picture, 1 work picture
    Rect m_clientRect;
    Rect m_plotRect;
    Rect m_panelRect;
    Rect m_legendRect;
    Rect m_panelValueBox[9];
    Rect m_panelLabelBox[9];
    Rect m_legendLabelBox[10];
    Rect m_legendValueBox[10];
    const Pen m_penRed{PenStyle::Solid, 1, {255, 0, 0}};
    const Pen m_penRedThick{PenStyle::Solid, 2, {255, 0, 0}};
    const Pen m_penBlueThick{PenStyle::Solid, 2, {0, 0, 255}};
    const Pen m_penGreenThick{PenStyle::Solid, 2, {0, 255, 0}};
    const Pen m_penNull{PenStyle::Null, 1, {}};
    const Pen m_penGreyDash{PenStyle::Dash, 1, {192, 192, 192}};
    const Pen m_penGround{PenStyle::Solid, 3, {128, 64, 0}};
    const Brush m_brushBlack{BrushStyle::Solid, {0, 0, 0}};
    const Brush m_brushBlue{BrushStyle::Solid, {0, 0, 255}};
    const Brush m_brushRed{BrushStyle::Solid, {255, 0, 0}};
    const Brush m_brushGreen{BrushStyle::Solid, {0, 255, 0}};
    const Brush m_brushGrey{BrushStyle::Solid, {192, 192, 192}};
    const Font m_font{"Times New Roman", 18, 300, false, false};

    static constexpr Rgb kRed{255, 0, 0};
    static constexpr Rgb kGreen{0, 255, 0};
    static constexpr Rgb kGrey{192, 192, 192};
    static constexpr Rgb kWhite{255, 255, 255};

protected:
    void OnDraw(Canvas& dc) override;
    // Bitmap 135 stretched over the client and its caption over it, in the program's language.
    void DrawTitlePicture(Canvas& dc);
    void OnMouseMove(Point point) override;
    void OnLButtonDown(Point point) override;
    void OnDrawOverlay(Canvas& dc) override;
    // On the work picture the arrows move the probe by one pixel (Shift: ten) as a mouse move there
    // would, Space and Enter mark its pixel as a click there would.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void DescribeShownPicture();
    // Moves the keyboard's cross to a pixel (the old and the new place are repainted).
    void ShowCross(Point point);
    void HideCross();
    Rect CrossRect() const;
    enum class WireVariant { Scene, OverPlot, RingsOnly };
    // Reading keys (CanvasView::readings): the legend's lines 1..8, maximum and minimum, then the
    // panel's boxes, in the order the picture shows them from left to right.
    static constexpr int kLegendReading = 100;
    static constexpr int kPanelReading = 200;
    void ComputeLayout();
    // The panel's and the legend's boxes; false, leaving them unset, when a row has no pixel.
    bool LayOutPanelBoxes();
    bool LayOutLegendBoxes();
    void DrawWireSymbols(WireVariant variant);
    void DrawNewMark(Point point);
    void DrawGrid(Canvas& dc, bool withLabels);
    void WriteProbeValue(Canvas& dc, int box, const QString& text);
    // The texts of panel box b, each fitted into its box.
    void WritePanelLabel(Canvas& dc, int box, const QString& text);
    void WritePanelValue(Canvas& dc, int box, const QString& text);
    // A device context clipped to the plot square, for the field pictures.
    std::unique_ptr<Canvas> PlotDC();
    // The common procedure of the vector commands (QuellorViewPlots.cpp).
    void DrawVectorPlot(const VectorPlot& plot);

    CQuellorDoc& m_document;
    QImage m_titleBitmap;
    PlotMapping m_mapping;
    bool m_panelLaidOut = false; // a work-mode paint has laid out the panel boxes
    Point m_probe{-1, -1};       // the last pixel probed by the mouse or the keyboard
    bool m_crossShown = false;
    QString m_pictureKind = QStringLiteral("title");
    bool m_paper = false;
    FieldModel m_fieldModel = FieldModel::Course;
};
