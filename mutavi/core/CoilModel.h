#pragma once

#include <optional>

// Two coaxial circular coils: the fixed one fed from a sinusoidal source (ammeter A1, voltmeter V1),
// the movable one closed by the voltmeter V2. Lengths in centimetres, the turns as plain numbers.
class CoilModel {
public:
    CoilModel();

    // I1 = U1 / √(R1² + (ω·L1)²), in amperes.
    static double CurrentOf(double voltage1, double resistance1, double inductance1, double omega);
    // The course's piecewise approximation of f(k²); empty when k² lies outside [0, 1].
    static std::optional<double> ReferenceFunction(double k2);
    // Which of the six pieces of f(k²) holds k², 0 to 5 from k² = 0 upward; −1 outside [0, 1].
    static int ReferencePiece(double k2);
    // Maxwell's exact function of two coaxial filaments of one radius:
    // (2/k − k)·K(k) − (2/k)·E(k), k the modulus, for 0 < k² < 1.
    static double ExactFunction(double k2);

    // Self-inductance of a short multilayer coil in henries: Wheeler's formula (H. A. Wheeler, "Simple
    // inductance formulas for radio coils", Proc. IRE 16, 1928, p. 1398), L = 0.8·a²·N² / (6a + 9b + 10c)
    // µH with the mean radius a, the winding length b and depth c in inches, about 1 % from the exact
    // value when the three terms of the denominator are alike; here a, b, c in cm.
    static double ShortCoilInductance(double radius, double turns, double length, double depth);

    // Writes m_k2, m_f, m_mutual and m_voltage2 from X, the radii, the turns, μ0, ω and I1; returns U2.
    // f is the course's f(k²), or Maxwell's exact one while m_exact is set; when no interval of the
    // course's f(k²) applies (or the exact one is not finite, at k² = 1), m_f keeps its value. The
    // exact model feeds the fixed coil through its own inductance: U2 = ω·M·I1 with Current1().
    double ComputeU2();
    // L1, L2 of the model shown, H: the course's L1 = m_inductance1 for both, or the exact model's from
    // each coil's radius, turns and winding (m_windingLength, m_windingDepth, the depth at most the
    // radius so that the winding keeps a core of half its mean radius).
    double Inductance1() const;
    double Inductance2() const;
    // I1 of the model shown, A: the course's stored m_current1, or U1 / √(R1² + (ω·L1)²) with the exact L1.
    double Current1() const;
    // After ComputeU2: k = M / √(L1·L2) of the model shown; above one no pair of coils can be.
    double Coupling() const;
    bool CouplingAboveOne() const { return Coupling() > 1; }
    // After ComputeU2: f ≤ 0, so the student should be told "You should change the parameters".
    bool ShouldChangeParameters() const { return m_f <= 0; }
    // Maxwell's mutual inductance for the present k², in henries (μ0·W1·W2·√(r1·r2)·0.01·f_exact).
    double ExactMutual() const;

    double m_distance = 0;       // X, between the coil centres, cm
    double m_resistance1 = 100;  // R1, Ω
    double m_inductance1 = 0.1;  // L1, H
    double m_voltage1 = 0;       // U1, V
    double m_voltage2 = 0;       // U2, V
    double m_current1 = 0;       // I1, A
    double m_omega = 314.1592;   // ω, rad/s
    double m_mu0 = 0;            // μ0 = 4·π·10⁻⁷ H/m with π = m_piValue
    double m_turns1 = 670;       // W1
    double m_turns2 = 670;       // W2
    double m_radius1 = 4;        // R of the fixed coil, cm
    double m_radius2 = 4;        // radius of the movable coil, cm
    double m_k2 = 0;             // k²
    double m_f = 0;              // f(k²)
    double m_piValue = 3.141592; // π as the model rounds it
    double m_mutual = 0;         // M, H
    bool m_exact = false;        // the exact model: Maxwell's f(k²) in place of the course's
    // cm, b and c of either coil's winding, as BenchLayout sets them (here: the 20 cm scale, 345 px).
    double m_windingLength = 20.0 * 57 / 345;
    double m_windingDepth = 20.0 * 53 / 345;
};
