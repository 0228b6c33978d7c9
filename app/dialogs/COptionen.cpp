#include "app/dialogs/COptionen.h"

#include <QCheckBox>

#include "app/dialogs/CFieldValidator.h"
#include "app/dialogs/CNumberEdit.h"

namespace ond {

COptionen::COptionen(const AppOptions& options, std::function<void(const AppOptions&)> apply, QWidget* parent)
    : CPropertyDialog(QStringLiteral("Globale Optionen"), parent), options_(options), apply_(std::move(apply))
{
    perLine_ = AddField(1005, QStringLiteral("Anzahl Erreger auf einer Linie:"));
    corners_ = AddField(1008, QStringLiteral("Anzahl der Ecken:"));
    frameRate_ = AddField(1006, QStringLiteral("Maximale Bildwiederholrate:"));
    spacing_ = AddCheckWithField(1021, QStringLiteral("Raster"), 1007, &snap_);
    perLine_->SetInt(options.excitersPerLine);
    corners_->SetInt(options.nGonCorners);
    frameRate_->SetFloat(options.maxFrameRate);
    snap_->setChecked(options.snapToGrid != 0);
    spacing_->SetFloat(options.gridSpacing);
}

bool COptionen::Apply()
{
    CFieldValidator v(this);
    AppOptions o;
    if (!(v.Int(perLine_, o.excitersPerLine, 2, 100) && v.Int(corners_, o.nGonCorners, 3, 50) &&
          v.Float(frameRate_, o.maxFrameRate, 1.0f, 200.0f) && v.Float(spacing_, o.gridSpacing, 0.001f, 1000.0f)))
        return false;
    o.snapToGrid = snap_->isChecked() ? 1 : 0;
    options_ = o;
    MarkAllApplied();
    if (apply_)
        apply_(options_);
    return true;
}

} // namespace ond
