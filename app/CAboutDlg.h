#pragma once
// The about box: program name and version, one "OK" button.

#include <QDialog>

namespace ond {

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

} // namespace ond
