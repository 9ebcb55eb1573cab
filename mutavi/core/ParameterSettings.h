#pragma once

class CoilModel;

// The arithmetic of the parameter dialog "Setting of Parameters": four trackbar positions give U1, ω, the
// common radius and the common number of turns; with R1 and L1 they give the current I1; OK writes the
// values into the coil model and the scale length. Values are held in single precision while the
// dialog is open; showing and reading them is the dialog's.
class ParameterSettings {
public:
    enum class Slider { Voltage1, Omega, Radius, Turns };
    struct Range {
        int low = 0;
        int high = 0;
    };

    // U1 0..200 V, ω 314..628 rad/s, radius 2..10 cm, 200..1000 turns.
    static Range RangeOf(Slider slider);
    // The scale lengths of the three radio buttons, cm.
    static bool IsScaleLength(int cm) { return cm == 10 || cm == 20 || cm == 30; }

    // The values of the view's model and scale length, as the dialog opens on them.
    ParameterSettings(const CoilModel& model, double scaleLength);

    int Position(Slider slider) const { return m_position[Index(slider)]; }
    // Moves a trackbar; like the control it keeps the position inside its range.
    void SetPosition(Slider slider, int position);
    // After any trackbar notification: U1, ω, the radius and the turns take the four positions, and
    // I1 = U1 / √(R1² + (L1·ω)²) in single precision (A).
    void FollowTrackbars();
    // Clicks the radio button of 10, 20 or 30 cm (other values clear the choice).
    void SelectLength(int cm) { m_selectedLength = IsScaleLength(cm) ? cm : 0; }
    int SelectedLength() const { return m_selectedLength; }

    // OK: the values into the model, both radii and both turns from one value, and the scale length
    // chosen (kept when no radio button is selected).
    void ApplyTo(CoilModel& model, double& scaleLength);

    int m_length = 0;       // cm
    float m_editU1 = 0;     // V
    float m_editI1 = 0;     // A
    float m_editR1 = 0;     // Ω
    float m_editL1 = 0;     // H
    float m_editOmega = 0;  // rad/s
    float m_editRadius = 0; // cm
    int m_editTurns = 0;

private:
    static int Index(Slider slider) { return static_cast<int>(slider); }

    int m_position[4] = {};
    int m_selectedLength = 0;
};
