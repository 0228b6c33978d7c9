#pragma once
// The program-wide options: group sizes, frame-rate cap, the snapping grid,
// and the language of the user interface from the next start on.
// The dialog edits a copy; "Übernehmen" and OK hand it to `apply`.

#include <functional>

#include "app/AppOptions.h"
#include "app/dialogs/CPropertyDialog.h"

namespace ond {

class COptionen : public CPropertyDialog {
    Q_OBJECT
public:
    COptionen(const AppOptions& options, std::function<void(const AppOptions&)> apply, QWidget* parent = nullptr);

    // The values last accepted (the preset until then).
    const AppOptions& Options() const { return options_; }

protected:
    bool Apply() override;

private:
    AppOptions options_;
    std::function<void(const AppOptions&)> apply_;
    CNumberEdit* perLine_;
    CNumberEdit* corners_;
    CNumberEdit* frameRate_;
    QCheckBox* snap_;
    QComboBox* language_;
    CNumberEdit* spacing_;
};

} // namespace ond
