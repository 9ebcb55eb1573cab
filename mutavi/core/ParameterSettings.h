#pragma once

#include <string>

class CoilModel;

// The arithmetic of the parameter dialog "Setting of Parameters", without its window: four trackbars
// (U1, ω, radius, turns), three radio buttons for the scale length, and seven read-only edits whose
// texts are what OK reads back. Values are held in single precision while the dialog is open.
class ParameterSettings {
public:
    enum class Slider { Voltage1, Omega, Radius, Turns };
    struct Range {
        int low = 0;
        int high = 0;
    };
    // Edits of the dialog template.
    enum Edit {
        kEditU1 = 1003,
        kEditI1 = 1004,
        kEditR1 = 1005,
        kEditL1 = 1006,
        kEditOmega = 1011,
        kEditRadius = 1013,
        kEditTurns = 1014
    };

    // Trackbars 1010 (0..200 V), 1012 (314..628 rad/s), 1015 (2..10 cm), 1016 (200..1000 turns).
    static Range RangeOf(Slider slider);
    // The scale lengths of the radio buttons 1007, 1008, 1009.
    static bool IsScaleLength(int cm) { return cm == 10 || cm == 20 || cm == 30; }

    // The dialog as it opens on the view's model and scale length.
    ParameterSettings(const CoilModel& model, double scaleLength);

    int Position(Slider slider) const { return m_position[Index(slider)]; }
    // Moves a trackbar; like the control it keeps the position inside its range.
    void SetPosition(Slider slider, int position);
    // Any trackbar notification: all four positions are read, I1 follows in single precision, and the
    // edits of U1, I1, ω and the radius are rewritten with "%6.3f", that of the turns with "%5i".
    void OnHScroll();
    // Clicks the radio button of 10, 20 or 30 cm (other values clear the choice).
    void SelectLength(int cm) { m_selectedLength = IsScaleLength(cm) ? cm : 0; }
    int SelectedLength() const { return m_selectedLength; }
    const std::string& EditText(Edit edit) const;

    // OK: the members are read back from the edit texts (so I1 carries the three decimals shown), then
    // written into the model, both radii and both turns from one value, and the scale length chosen.
    void OnOK(CoilModel& model, double& scaleLength);

    int m_length = 0; // cm
    float m_editU1 = 0;
    float m_editI1 = 0;
    float m_editR1 = 0;
    float m_editL1 = 0;
    float m_editOmega = 0;
    float m_editRadius = 0;
    int m_editTurns = 0;

private:
    static int Index(Slider slider) { return static_cast<int>(slider); }
    std::string& Text(Edit edit);
    // Data exchange into the edits: floats with six significant digits, the int plainly.
    void ExchangeToEdits();
    void ExchangeFromEdits();

    int m_position[4] = {};
    int m_selectedLength = 0;
    std::string m_texts[7];
};
