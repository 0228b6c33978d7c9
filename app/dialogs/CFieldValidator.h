#pragma once
// Reads the number fields of a dialog one after another. The first field that
// is not a number or lies outside its inclusive range stops the reading: the
// user gets the standard message and the focus lands on that field.
// Chain the reads with && so the order of the dialog is the order of checking.

#include <QCoreApplication>
#include <QString>

#include <optional>

class QWidget;

namespace ond {

class CNumberEdit;

class CFieldValidator {
    Q_DECLARE_TR_FUNCTIONS(CFieldValidator)
public:
    explicit CFieldValidator(QWidget* dialog) : dialog_(dialog) {}

    // Any finite number.
    bool Float(CNumberEdit* field, float& value);
    bool Float(CNumberEdit* field, float& value, float min, float max);
    bool Int(CNumberEdit* field, int& value, int min, int max);

    bool Failed() const { return failed_; }

    // Six significant digits, as "%.6g" in the C locale.
    static QString FormatFloat(double value);
    // The whole text must be a decimal number (blanks around it allowed), with
    // a decimal point or a decimal comma. Refuses anything else and values that
    // are not finite in single precision.
    static std::optional<float> ParseFloat(const QString& text);
    // The whole text must be a whole number (blanks around it allowed).
    static std::optional<int> ParseInt(const QString& text);

private:
    bool Fail(CNumberEdit* field, const QString& message);

    QWidget* dialog_;
    bool failed_ = false;
};

} // namespace ond
