/*
 * Number field that remembers its preset text and exact value. SetFloat and SetInt set both and
 * show the text; MarkApplied adopts the current text as the new preset.
 */
#include "app/dialogs/CNumberEdit.h"

#include "app/dialogs/CFieldValidator.h"

namespace ond {

CNumberEdit::CNumberEdit(QWidget* parent) : QLineEdit(parent) {}

void CNumberEdit::SetFloat(float value)
{
    presetText_ = CFieldValidator::FormatFloat(value);
    presetFloat_ = value;
    setText(presetText_);
}

void CNumberEdit::SetInt(int value)
{
    presetText_ = QString::number(value);
    presetFloat_ = static_cast<float>(value);
    setText(presetText_);
}

void CNumberEdit::MarkApplied(float value)
{
    presetText_ = text();
    presetFloat_ = value;
}

} // namespace ond
