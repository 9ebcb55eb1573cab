/*
 * Moves values between a dialog's edits and the program's variables, as text in one direction and
 * as checked numbers in the other. A DDX_Text call looks up its edit through the exchange, then
 * either shows the formatted value or parses the text and stores the result. A DDV call made after
 * it checks the stored value against its bounds and reports against the control prepared last, so
 * it must follow its own DDX_Text directly. The first refusal marks the exchange as failed, and
 * the later DDX and DDV calls return at once. Parsing and formatting use a decimal point whatever
 * the system locale, with a decimal comma also accepted for real numbers.
 */
#include "DataExchange.h"

#include "Dialog.h"
#include "MessageBox.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
// Compares with the ASCII digits directly: the strings are UTF-8, where a Cyrillic letter gives
// bytes that are negative in a signed char, and std::isdigit must not be given those.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the longest decimal number at the start of s: [sign] digits [. digits] [e [sign] digits],
// with at least one digit in the mantissa; 0 if there is none.
size_t DecimalNumberLength(const std::string& s, size_t start, bool& negativeExponent) {
    size_t i = start;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return 0;
    negativeExponent = false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        // The exponent is looked at with a separate index and taken only if a digit follows. For
        // "2e+" the length stays 1, and the caller then refuses the leftover "e+".
        size_t j = i + 1;
        bool negative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            negative = s[j++] == '-';
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j]))
                ++j;
            i = j;
            negativeExponent = negative;
        }
    }
    return i - start;
}

size_t SkipBlanks(const std::string& s, size_t i) {
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    return i;
}

QString FormatBound(double value, int precision) {
    return QString::asprintf("%.*g", precision, value);
}

// Like the old edits, a new text is shown from its beginning.
void ShowText(QLineEdit* edit, const QString& text) {
    // setText leaves the cursor at the end, which would scroll a long text to its tail, so the
    // cursor is moved after it.
    edit->setText(text);
    edit->setCursorPosition(0);
}

void FailRange(DataExchange* pDX, const char* message, const QString& minimum, const QString& maximum) {
    pDX->FailWith(QCoreApplication::translate("DataExchange", message).arg(minimum, maximum));
}

} // namespace

// The failed flag is never reset, so each pass over the controls needs a new exchange, as
// Dialog::UpdateData makes.
DataExchange::DataExchange(Dialog& dialog, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_dialog(dialog) {}

QLineEdit* DataExchange::PrepareEditCtrl(int id) {
    // Remembered before the lookup, so a later failure refers to this id even if the dialog has no
    // such edit.
    m_lastControl = id;
    return m_dialog.Item<QLineEdit>(id);
}

void DataExchange::FailWith(const QString& message) {
    MessageBox::Show(&m_dialog, message, MessageBox::Icon::Warning);
    Fail();
}

void DataExchange::Fail() {
    m_dialog.GotoDlgCtrl(m_lastControl);
    m_failed = true;
}

// Showing can lose digits: 1234567 becomes "1.23457e+06", which a later save reads back as
// 1234570.
QString NumberText::Format(float value) {
    return QString::asprintf("%.*g", FLT_DIG, double(value));
}

QString NumberText::Format(double value) {
    return QString::asprintf("%.*g", DBL_DIG, value);
}

QString NumberText::Format(int value) {
    return QString::asprintf("%d", value);
}

namespace {

// The decimal comma: a text with one comma and no point reads as if the comma were a point ("2,5" is 2.5).
std::string WithDecimalPoint(const QString& text) {
    std::string s = text.toStdString();
    const size_t comma = s.find(',');
    // With two commas, or a comma beside a point, the text stays as it is; the number then ends at
    // the first comma and the rest is refused, as in "1,5.2".
    if (comma != std::string::npos && s.find(',', comma + 1) == std::string::npos &&
        s.find('.') == std::string::npos)
        s[comma] = '.';
    return s;
}

} // namespace

std::optional<double> NumberText::ParseReal(const QString& text) {
    const std::string s = WithDecimalPoint(text);
    size_t i = SkipBlanks(s, 0);
    const char first = i < s.size() ? s[i] : '\0';
    bool negativeExponent = false;
    // Measuring the number first keeps out the words "inf" and "nan", which from_chars would take
    // as values.
    const size_t length = DecimalNumberLength(s, i, negativeExponent);
    double value = 0;
    if (length > 0) {
        // from_chars takes no leading plus sign.
        const size_t begin = s[i] == '+' ? i + 1 : i;
        const auto [end, error] = std::from_chars(s.data() + begin, s.data() + i + length, value);
        if (error == std::errc::result_out_of_range) {
            if (!negativeExponent)
                return std::nullopt; // beyond the range of double
            value = 0;               // too small: reads as zero
        } else if (error != std::errc() || end != s.data() + i + length) {
            return std::nullopt;
        }
        i += length;
    }
    // Also catches a text with no number at all, since value is then still 0. A number too small
    // for double follows the same rule: "0.1e-400" gives 0, but "1e-400" is refused for its
    // leading 1.
    if (value == 0 && first != '0')
        return std::nullopt;
    i = SkipBlanks(s, i);
    if (i != s.size())
        return std::nullopt;
    return value;
}

std::optional<int> NumberText::ParseInt(const QString& text) {
    const std::string s = text.toStdString();
    size_t i = SkipBlanks(s, 0);
    const char first = i < s.size() ? s[i] : '\0';
    size_t j = i;
    if (j < s.size() && (s[j] == '+' || s[j] == '-'))
        ++j;
    size_t digitsEnd = j;
    while (digitsEnd < s.size() && IsDigit(s[digitsEnd]))
        ++digitsEnd;
    // The digits are read without their sign into a wider type, so that 2147483648 can be negated
    // to the lowest int before the range check. Digits too many even for long long make from_chars
    // report an error.
    long long value = 0;
    if (digitsEnd > j) {
        const auto [end, error] = std::from_chars(s.data() + j, s.data() + digitsEnd, value);
        if (error != std::errc() || end != s.data() + digitsEnd)
            return std::nullopt;
        if (s[i] == '-')
            value = -value;
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return std::nullopt;
        i = digitsEnd;
    }
    // A lone sign or a text without digits arrives here with value 0 and is refused, while "007"
    // gives 7.
    if (value == 0 && first != '0')
        return std::nullopt;
    i = SkipBlanks(s, i);
    if (i != s.size())
        return std::nullopt;
    return int(value);
}

namespace {

// Shows value in edit id as format makes it, or reads it back with parse; a text that does not parse to
// a value of T fails the exchange with message.
template <class T, class Format, class Parse>
void ExchangeNumber(DataExchange* pDX, int id, T& value, Format format, Parse parse, const char* message) {
    // Tested before PrepareEditCtrl, so that the control remembered from the refusal is not
    // replaced by a later one.
    if (pDX->Failed())
        return;
    QLineEdit* edit = pDX->PrepareEditCtrl(id);
    if (!edit)
        return;
    if (!pDX->m_bSaveAndValidate) {
        ShowText(edit, format(value));
        return;
    }
    // The variable is written only after a successful parse; a refused text leaves its former
    // value.
    const std::optional<T> parsed = parse(edit->text());
    if (!parsed) {
        pDX->FailWith(QCoreApplication::translate("DataExchange", message));
        return;
    }
    value = *parsed;
}

// A number beyond the range of float has no float value: refused like any other non-number.
std::optional<float> ParseFloat(const QString& text) {
    const std::optional<double> parsed = NumberText::ParseReal(text);
    // Checked before the cast, because converting a double outside the range of float is undefined
    // behaviour.
    if (!parsed || std::fabs(*parsed) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(*parsed);
}

// Format is overloaded, so its bare name cannot be deduced as a template argument; PlatformText<T>
// names one function for ExchangeNumber.
template <class T> QString PlatformText(T value) {
    return NumberText::Format(value);
}

} // namespace

void DDX_Text(DataExchange* pDX, int id, float& value) {
    ExchangeNumber(pDX, id, value, PlatformText<float>, ParseFloat, kPleaseEnterNumber);
}

void DDX_Text(DataExchange* pDX, int id, double& value) {
    ExchangeNumber(pDX, id, value, PlatformText<double>, NumberText::ParseReal, kPleaseEnterNumber);
}

void DDX_Text(DataExchange* pDX, int id, int& value) {
    ExchangeNumber(pDX, id, value, PlatformText<int>, NumberText::ParseInt, kPleaseEnterInteger);
}

void DDX_Text(DataExchange* pDX, int id, float& value, const char* format) {
    auto text = [format](float shown) { return QString::asprintf(format, double(shown)); };
    ExchangeNumber(pDX, id, value, text, ParseFloat, kPleaseEnterNumber);
}

void DDX_Text(DataExchange* pDX, int id, int& value, const char* format) {
    auto text = [format](int shown) { return QString::asprintf(format, shown); };
    ExchangeNumber(pDX, id, value, text, NumberText::ParseInt, kPleaseEnterInteger);
}

void DDX_Text(DataExchange* pDX, int id, QString& value) {
    if (pDX->Failed())
        return;
    QLineEdit* edit = pDX->PrepareEditCtrl(id);
    if (!edit)
        return;
    if (pDX->m_bSaveAndValidate)
        value = edit->text();
    else
        ShowText(edit, value);
}

// Goes through a temporary QString, copied back only when saving and not failed, so an exchange
// that has already stopped leaves value untouched.
void DDX_Text(DataExchange* pDX, int id, std::string& value) {
    QString text = QString::fromStdString(value);
    DDX_Text(pDX, id, text);
    if (pDX->m_bSaveAndValidate && !pDX->Failed())
        value = text.toStdString();
}

// The value has already been stored by the preceding DDX_Text, so a refusal here stops the
// exchange but does not restore the former value.
void DDV_MinMaxFloat(DataExchange* pDX, float value, float minimum, float maximum) {
    if (pDX->Failed() || !pDX->m_bSaveAndValidate)
        return;
    // Bounds are written with the digits their type can hold, so that a float bound of 0.1 reads
    // "0.1" and not "0.100000001".
    if (value < minimum || value > maximum)
        FailRange(pDX, kPleaseEnterNumberBetween, FormatBound(minimum, FLT_DIG),
                  FormatBound(maximum, FLT_DIG));
}

void DDV_MinMaxDouble(DataExchange* pDX, double value, double minimum, double maximum) {
    if (pDX->Failed() || !pDX->m_bSaveAndValidate)
        return;
    if (value < minimum || value > maximum)
        FailRange(pDX, kPleaseEnterNumberBetween, FormatBound(minimum, DBL_DIG),
                  FormatBound(maximum, DBL_DIG));
}

void DDV_MinMaxInt(DataExchange* pDX, int value, int minimum, int maximum) {
    if (pDX->Failed() || !pDX->m_bSaveAndValidate)
        return;
    if (value < minimum || value > maximum)
        FailRange(pDX, kPleaseEnterIntegerBetween, QString::number(minimum), QString::number(maximum));
}
