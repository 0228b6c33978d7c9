/*
 * Parses and range-checks the number fields of a dialog. Float and Int read a CNumberEdit. An
 * untouched float field returns its stored preset without parsing; otherwise ParseFloat or
 * ParseInt must accept the whole text. When a value is refused, Fail sets the failed flag, shows
 * the message through CUserPrompts and puts focus and selection on the field. The read then
 * returns false, so an && chain stops there.
 */
#include "app/dialogs/CFieldValidator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "app/CUserPrompts.h"
#include "app/dialogs/CNumberEdit.h"

namespace ond {

namespace {


// These are the blank characters of the C locale's isspace, tested without depending on the
// current locale.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

} // namespace

QString CFieldValidator::FormatFloat(double value)
{
    char buffer[64];
    // Six significant digits in general format: 0.001 gives "0.001" and 1e10 gives "1e+10".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
}

std::optional<float> CFieldValidator::ParseFloat(const QString& text)
{
    // German users write a decimal comma, everybody else a point: both mean
    // the same. A second separator makes the text no number at all.
    std::string s = text.toStdString();
    // Every comma becomes a point, so "1,5" reads as 1.5. "1.000,5" becomes "1.000.5", and parsing
    // stops at the second point, so the whole text is refused.
    std::replace(s.begin(), s.end(), ',', '.');
    const char* p = s.data();
    const char* end = p + s.size();
    while (p != end && IsBlank(*p))
        ++p;
    while (end != p && IsBlank(end[-1]))
        --end;
    // from_chars does not accept a leading plus sign, so it is skipped here; a minus sign is left
    // for from_chars to read.
    if (p != end && *p == '+')
        ++p;
    // from_chars is locale-independent and would also take "inf" and "nan",
    // which are refused below. The whole text must be the number: a value
    // read from the front of "1.5 m" or "1.000,5" would be a silent guess.
    double d = 0.0;
    auto result = std::from_chars(p, end, d, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(d))
        return std::nullopt;
    // Finite doubles beyond float range, such as 1e39, are refused rather than turning into
    // infinity in the cast.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(d);
}

std::optional<int> CFieldValidator::ParseInt(const QString& text)
{
    const std::string s = text.toStdString();
    const char* p = s.data();
    const char* end = p + s.size();
    while (p != end && IsBlank(*p))
        ++p;
    while (end != p && IsBlank(end[-1]))
        --end;
    if (p != end && *p == '+')
        ++p;
    int value = 0;
    // Text out of int range, such as 99999999999, yields result_out_of_range and is refused.
    auto result = std::from_chars(p, end, value, 10);
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

bool CFieldValidator::Fail(CNumberEdit* field, const QString& message)
{
    failed_ = true;
    CUserPrompts::Get().ShowMessage(dialog_, message);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    return false;
}

bool CFieldValidator::Float(CNumberEdit* field, float& value)
{
    if (field->IsUntouched()) {
        value = field->PresetFloat();
        return true;
    }
    std::optional<float> v = ParseFloat(field->text());
    if (!v)
        return Fail(field, tr("Geben Sie eine Zahl ein."));
    value = *v;
    return true;
}

bool CFieldValidator::Float(CNumberEdit* field, float& value, float min, float max)
{
    float v = 0.0f;
    if (!Float(field, v))
        return false;
    if (v < min || v > max)
        return Fail(field, tr("Geben Sie eine Zahl zwischen %1 und %2 ein.")
                               .arg(FormatFloat(min), FormatFloat(max)));
    value = v;
    return true;
}

bool CFieldValidator::Int(CNumberEdit* field, int& value, int min, int max)
{
    std::optional<int> v = ParseInt(field->text());
    if (!v)
        return Fail(field, tr("Geben Sie eine ganze Zahl ein."));
    if (*v < min || *v > max)
        return Fail(field, tr("Geben Sie eine ganze Zahl zwischen %1 und %2 ein.").arg(min).arg(max));
    value = *v;
    return true;
}

} // namespace ond
