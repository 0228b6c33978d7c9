#pragma once
// Common part of the property dialogs of single exciters: the amplitude and
// phase fields, the degree/radian conversion and the way a change reaches the
// scene (a clone of the old state, the change in place, ReplaceExciter).

#include <functional>

#include "app/dialogs/CPropertyDialog.h"

namespace ond {

class COndariumDoc;
class CFieldValidator;
class Erreger;

class CExciterDialog : public CPropertyDialog {
    Q_OBJECT
public:
    CExciterDialog(const QString& title, COndariumDoc& doc, Erreger& exciter, QWidget* parent);

protected:
    // Adds "Amplitude:" (0 to 1e10) and "Phasenverschiebung:" (degrees).
    void AddAmplitudeAndPhase();
    bool ReadAmplitudeAndPhase(CFieldValidator& v, float& amplitude, float& degrees) const;
    // The phase is compared as the shown degrees turned back into radians, in
    // extended precision; an untouched field always counts as unchanged.
    bool PhaseUnchanged(float degrees) const;
    float PhaseRadians(float degrees) const;
    // Sends the change: clone of the old state, `write` under the scene lock,
    // ReplaceExciter, then the shown values become the new presets.
    void Commit(const std::function<void()>& write);

    COndariumDoc& doc_;
    Erreger& exciter_;
    CNumberEdit* amplitude_ = nullptr;
    CNumberEdit* phase_ = nullptr;
};

} // namespace ond
