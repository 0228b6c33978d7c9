#pragma once
// "Animation exportieren": frames per period and size, with a note on how fast
// the animation will run.

#include <QDialog>

class QComboBox;
class QSpinBox;

namespace ond {

class CAnimationExportDlg : public QDialog {
    Q_OBJECT
public:
    CAnimationExportDlg(float frequency, QWidget* parent = nullptr);

    int Frames() const;
    // 1 or 2.
    int Scale() const;

private:
    QSpinBox* frames_;
    QComboBox* size_;
};

} // namespace ond
