#pragma once

#include <QString>

#include <optional>
#include <string>

class Dialog;
class QLineEdit;

// One exchange between a dialog's members and its controls. Saving reads and validates the controls;
// the first refused entry shows its message, puts the focus back on its edit and ends the exchange:
// every exchange after it does nothing, so no later member is read.
class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saveAndValidate);

    const bool m_bSaveAndValidate;

    Dialog& GetDialog() const { return m_dialog; }
    // The edit with that identifier, remembered as the control that a failure returns to.
    QLineEdit* PrepareEditCtrl(int id);
    // Shows the message, then fails.
    void FailWith(const QString& message);
    // Focus back to the last prepared control (its text selected); the exchange stops.
    void Fail();
    bool Failed() const { return m_failed; }
    int LastControl() const { return m_lastControl; }

private:
    Dialog& m_dialog;
    int m_lastControl = 0;
    bool m_failed = false;
};

// Number texts as the old platform wrote and read them.
class NumberText {
public:
    // "%.*g" with 6 significant digits for a float and 15 for a double; "%d" for an int.
    static QString Format(float value);
    static QString Format(double value);
    static QString Format(int value);
    // Blanks and tabs around the number are allowed; a text that reads as zero must begin with the
    // digit 0 ("-0" and ".0" are refused); the rest must be one decimal number. A number beyond the
    // range of double is refused. One comma in place of the point is the decimal comma ("2,5" is 2.5).
    static std::optional<double> ParseReal(const QString& text);
    // A decimal integer in the range of int, with blanks as above.
    static std::optional<int> ParseInt(const QString& text);
};

// The framework's messages.
inline const char* const kPleaseEnterNumber = QT_TRANSLATE_NOOP("DataExchange", "Please enter a number.");
inline const char* const kPleaseEnterNumberBetween =
    QT_TRANSLATE_NOOP("DataExchange", "Please enter a number between %1 and %2.");
inline const char* const kPleaseEnterInteger = QT_TRANSLATE_NOOP("DataExchange", "Please enter an integer.");
inline const char* const kPleaseEnterIntegerBetween =
    QT_TRANSLATE_NOOP("DataExchange", "Please enter an integer between %1 and %2.");

// Text exchange of an edit with a member.
void DDX_Text(DataExchange* pDX, int id, float& value);
void DDX_Text(DataExchange* pDX, int id, double& value);
void DDX_Text(DataExchange* pDX, int id, int& value);
void DDX_Text(DataExchange* pDX, int id, QString& value);
void DDX_Text(DataExchange* pDX, int id, std::string& value);
// The same exchange, showing the member with a printf format ("%6.3f", "%5i") instead of the platform's.
void DDX_Text(DataExchange* pDX, int id, float& value, const char* format);
void DDX_Text(DataExchange* pDX, int id, int& value, const char* format);

// Range checks of the member just exchanged, made only when saving; bounds are inclusive.
void DDV_MinMaxFloat(DataExchange* pDX, float value, float minimum, float maximum);
void DDV_MinMaxDouble(DataExchange* pDX, double value, double minimum, double maximum);
void DDV_MinMaxInt(DataExchange* pDX, int value, int minimum, int maximum);
