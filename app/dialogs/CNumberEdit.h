#pragma once
// A text field holding one number. It remembers the text it was preset with
// and the exact value behind that text, so a field the user left alone gives
// back the stored value bit for bit instead of its six-digit rendering.

#include <QLineEdit>

namespace ond {

class CNumberEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CNumberEdit(QWidget* parent = nullptr);

    // Shows the value with six significant digits ("%.6g").
    void SetFloat(float value);
    void SetInt(int value);

    // True while the text is still the one last preset or applied.
    bool IsUntouched() const { return text() == presetText_; }
    float PresetFloat() const { return presetFloat_; }
    // The current text becomes the new preset, standing for `value`.
    void MarkApplied(float value);

private:
    QString presetText_;
    float presetFloat_ = 0.0f;
};

} // namespace ond
