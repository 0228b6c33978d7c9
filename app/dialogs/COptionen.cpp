/*
 * Options dialog. The constructor presets the fields from a copy of AppOptions and selects the
 * stored language in the list. Apply validates every field into a fresh AppOptions and keeps it.
 * It then stores the chosen language and finally calls the apply callback, if one was given, with
 * the accepted values.
 */
#include "app/dialogs/COptionen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "app/dialogs/CFieldValidator.h"
#include "app/dialogs/CNumberEdit.h"
#include "platform/Language.h"

namespace ond {

COptionen::COptionen(const AppOptions& options, std::function<void(const AppOptions&)> apply, QWidget* parent)
    : CPropertyDialog(tr("Globale Optionen"), parent), options_(options), apply_(std::move(apply))
{
    perLine_ = AddField(1005, tr("Anzahl Erreger auf einer Linie:"));
    corners_ = AddField(1008, tr("Anzahl der Ecken:"));
    frameRate_ = AddField(1006, tr("Maximale Bildwiederholrate:"));
    spacing_ = AddCheckWithField(1021, tr("Raster"), 1007, &snap_);
    perLine_->SetInt(options.excitersPerLine);
    corners_->SetInt(options.nGonCorners);
    frameRate_->SetFloat(options.maxFrameRate);
    snap_->setChecked(options.snapToGrid != 0);
    spacing_->SetFloat(options.gridSpacing);

    // Kept in the settings, not in the options: the language is chosen once a
    // program starts, and a running program stays in its language.
    QStringList names;
    for (const QString& code : Language::Codes())
        names.append(Language::NativeName(code));
    language_ = AddChoice(1030, tr("Sprache:"), names);
    // The choices are built from Language::Codes in order, so a code's index in that list is its
    // index in the combo box. A stored code that is not in the list gives -1, which leaves no
    // choice selected.
    language_->setCurrentIndex(static_cast<int>(Language::Codes().indexOf(Language::Stored())));
    AddNote(tr("Eine andere Sprache gilt ab dem nächsten Start des Programms."))
        ->setObjectName(QStringLiteral("languageNote"));
}

bool COptionen::Apply()
{
    CFieldValidator v(this);
    AppOptions o;
    if (!(v.Int(perLine_, o.excitersPerLine, 2, 100) && v.Int(corners_, o.nGonCorners, 3, 50) &&
          v.Float(frameRate_, o.maxFrameRate, 1.0f, 200.0f) && v.Float(spacing_, o.gridSpacing, 0.001f, 1000.0f)))
        return false;
    o.snapToGrid = snap_->isChecked() ? 1 : 0;
    // Only a complete, validated set replaces options_, so a refused field leaves the last
    // accepted options untouched.
    options_ = o;
    Language::Store(Language::Codes().value(language_->currentIndex()));
    MarkAllApplied();
    if (apply_)
        apply_(options_);
    return true;
}

} // namespace ond
