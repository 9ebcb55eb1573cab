#pragma once

#include "CoreMessage.h"
#include "EnteredPotentials.h"
#include "FieldModel.h"
#include "LineParameters.h"
#include "WorkField.h"

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

// The study of a three-wire line above a conducting ground plane (the line Y = 0; every wire has a
// mirror image with the opposite charge): the line, the work field, the student's marks and entries,
// and everything computed from them. Lengths in metres, potentials in volts.
class CQuellorDoc {
public:
    struct Wire {
        float x;
        float y;
        bool operator==(const Wire&) const = default;
    };

    // A hook the user interface installs. It is no part of the study: any two hooks compare equal.
    class Hook {
    public:
        Hook() = default;
        template <class F>
        requires(!std::same_as<std::decay_t<F>, Hook>) Hook(F call) : m_call(std::move(call)) {}
        explicit operator bool() const { return bool(m_call); }
        void operator()() const { m_call(); }
        bool operator==(const Hook&) const { return true; }

    private:
        std::function<void()> m_call;
    };

    static constexpr int kMarkSlots = 400; // slot 0 is never a point: at most 399 marks
    static constexpr int kMaxMarks = kMarkSlots - 1;

    // The study's data, read and written by the view, the dialogs, the file and the tests.

    // Results: the grades, [0] the extremes, [1..8] lines 1..8; 1 = accepted.
    int m_answerOk[9] = {};

    // Work field: the grid and the bounds; steps (max − min) / gridDivisions.
    int m_gridDivisions = 0;
    float m_xMax = 0;
    float m_yMax = 0;
    float m_xMin = 0;
    float m_yMin = 0;
    float m_stepX = 0;
    float m_stepY = 0;

    // Cursor, as the view last placed it: px from the plot's left and bottom edges, and in m.
    float m_cursorPixelX = 0;
    float m_cursorPixelY = 0;
    float m_cursorX = 0;
    float m_cursorY = 0;

    // Line: the given point, the wires, the single-precision π of every formula, the distances wire to
    // wire (d) and wire to the other wire's image (D).
    float m_pointX = 0;
    float m_pointY = 0;
    Wire m_wire[3] = {};
    float m_pi = 0;
    float m_d12 = 0, m_d13 = 0, m_d23 = 0;
    float m_D12 = 0, m_D13 = 0, m_D23 = 0;

    // Marks: slots 1..m_markCount, each with its own potential.
    float m_markX[kMarkSlots] = {};
    float m_markY[kMarkSlots] = {};
    float m_markPotential[kMarkSlots] = {};

    // Coefficients of the wires (indices 1..3), per metre of line.
    double m_alpha[4][4] = {}; // m/F, potential coefficients
    double m_betta[4][4] = {}; // F/m, capacitive coefficients
    double m_C[4][4] = {};     // F/m, partial capacitances
    double m_G[4][4] = {};     // S/m, partial conductances
    double m_I[4] = {};        // A/m, leakage currents
    double m_tau[4] = {};      // C/m, linear charge densities

    // Results per metre of line.
    double m_energy = 0;    // J/m
    double m_lossPower = 0; // W/m

    // Line: the wires' potentials and the field-line function's weights U_k / 10.
    double m_wirePotential[3] = {};
    double m_streamWeight[3] = {};

    // Results: the given point's potential.
    float m_pointPotential = 0;

    // Entries: the student's extremes.
    float m_enteredMax = 0;
    float m_enteredMin = 0;

    // Levels: the extremes computed on the scan circles, of the potential and of the field-line function.
    float m_potentialMax = 0;
    float m_potentialMin = 0;
    float m_streamMax = 0;
    float m_streamMin = 0;

    // Entries: the student's eight line potentials.
    float m_enteredLevel[8] = {};

    // Levels: the eight equipotentials and the eight field lines.
    float m_potentialLevel[8] = {};
    float m_streamLevel[8] = {};

    // Line: the medium and the wires' radius.
    double m_eps0 = 0;      // F/m
    double m_gamma = 0;     // S/m, conductivity
    float m_wireRadius = 0; // m

    // Marks: how many are stored.
    int m_markCount = 0;

    // Set when the student changes the study; saving and loading clear it.
    bool m_modified = false;
    // Called after a file has been loaded (the view enters its work picture), then to repaint.
    Hook m_onLoaded;
    Hook m_updateAllViews;

    // Every member, in declared order (floats and doubles by value).
    bool operator==(const CQuellorDoc&) const = default;

    CQuellorDoc();

    // Defaults and every computation of a new study.
    bool OnNewDocument();
    // Takes every member of the study from another one; the window's hooks stay this document's.
    void AssignStudy(const CQuellorDoc& study);

    // Coefficient systems of the line (method of mirror images).
    void ComputeCoefficients();

    // Potential in V at (x, y) of the three charges and their images.
    double PotentialAt(double x, double y) const;
    // Field in V/m at (x, y) of a line charge tau (C/m) at (xq, yq): x to the right, y downward.
    double ChargeFieldX(double x, double y, double xq, double yq, double tau) const;
    double ChargeFieldY(double x, double y, double xq, double yq, double tau) const;

    void ComputePotentialLevels();
    void CheckEnteredPotentials();
    // How many of the eight entered line potentials are accepted.
    int AcceptedLines() const;
    // Whether the student has entered potentials: any entry other than 0 V (a new study's are all 0 V,
    // and the study file keeps no other sign of it).
    bool HasEntries() const;
    double StreamFunctionAt(double x, double y) const;
    void ComputeStreamLevels();

    // The exact model. A point is in a conductor inside a wire (closer to its axis than the radius) or
    // in the ground (y < 0); WireAt gives the wire's index, or −1.
    int WireAt(double x, double y) const;
    bool InConductor(double x, double y) const;
    // V: the wire's own potential inside a wire, 0 in the ground, PotentialAt elsewhere.
    double ExactPotentialAt(double x, double y) const;
    // The potential of the model shown: PotentialAt or ExactPotentialAt.
    double PotentialAt(double x, double y, FieldModel model) const;
    // V, in the model shown: the course's potentials as stored (marked point i, the given point), or
    // the exact model's at their places.
    float MarkPotential(int i, FieldModel model) const;
    float PointPotential(FieldModel model) const;
    // The exact model's equipotential levels: the extremes of ExactPotentialAt on the circles of 20 wire
    // radii (where the course grades them: away from the wires' own ±U, which a circle inside a wire
    // would read), each found by a dense search refined by a golden-section search to 1e-12 rad, and
    // the eight levels min + i·(max − min)/7.
    struct PotentialLevels {
        double max = 0; // V
        double min = 0; // V
        float level[8] = {};
    };
    PotentialLevels ExactPotentialLevels() const;

    // Line parameters (menu "Параметры Линии"). LineParametersProblem gives an empty message for an
    // acceptable line, else the reason. ApplyLineParameters takes an entry that differs from the line,
    // restarts the study and recomputes (the line as it is changes nothing), and returns the wires (bit
    // k−1 for wire k) whose y below the work field was not taken.
    LineParameters GetLineParameters() const;
    CoreMessage LineParametersProblem(const LineParameters& line) const;
    int ApplyLineParameters(const LineParameters& line);
    // The physical sense of a line alone (radius, heights, distinct wires, the given point).
    static CoreMessage LineGeometryProblem(const LineParameters& line);

    // Work field (menu "Размер Рабочего Поля"). WorkFieldProblem refuses bounds that are not finite, a
    // zero extent, and an extent whose pixel-to-metre mapping would leave single precision.
    WorkField GetWorkField() const;
    static CoreMessage WorkFieldProblem(const WorkField& field);
    // The field as it is changes nothing.
    void ApplyWorkField(const WorkField& field);

    // The student's potentials (menu "Задание Потенциалов"): stored, then graded.
    EnteredPotentials GetEnteredPotentials() const;
    void ApplyEnteredPotentials(const EnteredPotentials& entered);

    // Marked points: AddMark stores the point with its own potential and returns its slot, or 0 when
    // all slots are in use or the point is not finite. The deletions return whether anything was deleted.
    int AddMark(float x, float y);
    bool DeleteLastMark();
    bool DeleteAllMarks();

    // Load steps after the file's values are in place: steps, coefficients, mark potentials,
    // weights, levels and grades.
    void RecomputeAfterLoad();

    // Repaint all views (when a view is attached).
    void UpdateAllViews() const;

private:
    void UpdateExtremes(double value, float& max, float& min) const;
    template <class Function>
    void ScanCircles(double radius, float& max, float& min, Function function) const;
    void ClearStudy();
    void UpdateSteps();
};
