#pragma once
// The scene's main 2D window inside the main window. Closing it closes the
// whole scene through the application (with the save prompt), so the window
// itself refuses an ordinary close and lets the application decide.

#include <QMdiSubWindow>

namespace ond {

class CCommandTarget;
class CMSDIWinApp;

class CMSDIFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    CMSDIFrame(CMSDIWinApp& app, QWidget* view, CCommandTarget* viewCommands);

    CCommandTarget* ViewCommands() const { return viewCommands_; }
    // Menu bar shown while this window is active.
    int MenuId() const { return 131; }
    // Lets the next close go through (used by the application when it closes the scene).
    void AllowClose() { closeAllowed_ = true; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CMSDIWinApp& app_;
    CCommandTarget* viewCommands_;
    bool closeAllowed_ = false;
};

} // namespace ond
