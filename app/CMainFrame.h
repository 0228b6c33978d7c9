#pragma once
// The program's main window: toolbar at the top, the bar with the progress
// indicator and the frame-rate text at the bottom, and the scene's windows in
// the client area. Each kind of active window brings its own menu bar.

#include <QMainWindow>

#include <atomic>
#include <memory>

#include "app/CCommandTarget.h"

class QLabel;
class QMdiArea;
class QProgressBar;
class QTimer;
class QToolBar;

namespace ond {

class CCommandCatalogue;
class CMenuSet;
class CMSDIWinApp;

class CMainFrame : public QMainWindow, public CCommandTarget {
    Q_OBJECT
public:
    explicit CMainFrame(CMSDIWinApp& app);
    ~CMainFrame() override;

    QMdiArea* MdiArea() const { return mdi_; }
    CCommandCatalogue& Commands() const { return *commands_; }
    QToolBar* ToolBar() const { return toolbar_; }

    // Progress of a field computation, 0..100. Any thread may call it: the
    // value is posted to the indicator.
    void ShowProgress(int percent);
    int ProgressValue() const;
    // Written by the frame worker; shown when the user asks for it.
    void SetFramesPerSecondShown(float fps) { framesPerSecondShown_.store(fps); }
    float FramesPerSecondShown() const { return framesPerSecondShown_.load(); }
    QString FrameRateText() const;
    // The bottom bar's readout of the pointer and the field under it (empty
    // when the pointer is over no 2D view). A status tip covers it while one
    // is shown.
    Q_SLOT void ShowReadout(const QString& text);
    QString ReadoutText() const;

    // Puts up the menu bar of the given id (128..132).
    void ShowMenu(int menuId);
    int CurrentMenuId() const { return menuId_; }
    // Asks the command route for the state of every action.
    void UpdateCommandStates();
    // "Ondarium", or "Ondarium - <document title>" while a scene is open.
    void UpdateFrameTitle(const QString& documentTitle);

    bool OnUpdateCommand(CCmdUI& ui) override;
    bool OnCommand(int id) override;

    // The geometry and bar state of the last session, kept on a screen that
    // exists; on a first start the preferred size fitted to the screen.
    void RestorePlacement();
    void SavePlacement() const;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateFrameRateBar();

    CMSDIWinApp& app_;
    QMdiArea* mdi_;
    CCommandCatalogue* commands_;
    std::unique_ptr<CMenuSet> menus_;
    QToolBar* toolbar_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* frameRate_ = nullptr;
    QLabel* readout_ = nullptr;
    QString readoutText_;
    QTimer* idle_ = nullptr;
    int menuId_ = 0;
    std::atomic<float> framesPerSecondShown_{0.0f};
};

} // namespace ond
