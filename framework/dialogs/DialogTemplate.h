#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <vector>

// Result codes and the two standard button identifiers of a modal dialog.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
// Identifier of controls that no code addresses (labels, group boxes).
inline constexpr int IDC_STATIC = -1;

enum class ControlKind {
    PushButton,
    DefaultPushButton,
    Edit,
    Static,      // left-aligned text
    GroupBox,    // frame with a title; the controls inside are its siblings
    ReportList,  // report-style list (ListView)
    RadioButton, // automatic radio button
    Trackbar,    // horizontal slider
    Icon,        // an icon image from a resource path given as the text
};

// Style bits of a control.
enum ControlStyle : unsigned {
    StyleNone = 0,
    StyleHidden = 1u << 0,
    StyleDisabled = 1u << 1,
    StyleReadOnly = 1u << 2, // edits
    StyleFlat = 1u << 3,     // push buttons
    StyleGroup = 1u << 4,    // a radio button that starts a new group
    StyleNoTicks = 1u << 5,  // trackbars
};

// One control: position and size in dialog units, text in UTF-8. The accessible name, when given,
// replaces the one found from the control's label (see ControlNames).
struct ControlTemplate {
    ControlKind kind;
    int id;
    const char* text;
    int x;
    int y;
    int width;
    int height;
    unsigned style = StyleNone;
    const char* name = nullptr;
};

// A dialog resource: caption, client size in dialog units, font, and the controls in template order,
// which is also the tab order.
struct DialogTemplate {
    int id;
    const char* caption;
    int width;
    int height;
    std::vector<ControlTemplate> controls;
    // The translation context of the caption and the control texts (the dialog's class name); none: the
    // texts are shown as they stand.
    const char* context = nullptr;
    const char* fontFace = "MS Sans Serif";
    int fontPointSize = 8;
};

// The dialog font's base units: the average character width and the character height in pixels.
// A horizontal dialog unit is a quarter of the width times the horizontal factor, a vertical one an
// eighth of the height times the vertical factor (both 1 for the template as it stands; a dialog grows
// them for texts that need more room, see DialogLayout).
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    DialogUnits(int baseWidth, int baseHeight) : m_baseWidth(baseWidth), m_baseHeight(baseHeight) {}
    // The same base units with these factors (each at least 1).
    DialogUnits WithFactors(double factorX, double factorY) const;

    // The font a template names: the face if this system has it, else a sans serif stand-in.
    static QFont TemplateFont(const char* face, int pointSize);

    int BaseWidth() const { return m_baseWidth; }
    int BaseHeight() const { return m_baseHeight; }
    double FactorX() const { return m_factorX; }
    double FactorY() const { return m_factorY; }
    // x px = x du · baseWidth · factorX / 4 and y px = y du · baseHeight · factorY / 8, each rounded to
    // the nearest pixel, halves away from zero.
    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    // A rectangle by its edges: left x, right x + width, each converted, so that rectangles that abut
    // or keep apart in units do so in pixels, and their order along a row or column stays.
    QRect ToPixels(int x, int y, int width, int height) const;

private:
    int m_baseWidth;
    int m_baseHeight;
    double m_factorX = 1;
    double m_factorY = 1;
};
