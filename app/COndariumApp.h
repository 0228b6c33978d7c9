#pragma once
// The program's application object: start-up, the five document templates,
// the global options, the about box, and everything the scene needs from the
// application (dialogs, observer windows, frame rate, progress).

#include <QPointer>
#include <QStringList>

#include <atomic>
#include <mutex>

#include "app/AppOptions.h"
#include "app/CHelpWindow.h"
#include "app/CMSDIWinApp.h"
#include "model/Shell.h"

namespace ond {

class COndariumApp : public CMSDIWinApp, public Shell {
    Q_OBJECT
public:
    // Installs itself as the scene's shell.
    COndariumApp();
    ~COndariumApp() override;

    // Registers the templates, creates and shows the main window and carries
    // out the command line (arguments without the program name): none makes
    // a new scene, one opens that file. False if the main window failed or
    // the file did not open (the user has seen why).
    bool InitInstance(const QStringList& arguments);

    AppOptions Options() const;
    void SetOptions(const AppOptions& options);

    // Opens example scene `index` as a new untitled scene; returns the open scene.
    COndariumDoc* OpenExample(int index);
    void ShowAbout();
    void ShowOptions();
    // "Kurzanleitung" (F1); the window, once opened, for tests.
    void ShowQuickGuide();
    CHelpWindow* QuickGuide() const { return help_; }

    bool OnUpdateCommand(CCmdUI& ui) override;
    bool OnCommand(int id) override;

    // Shell
    bool EditPointExciter(COndariumDoc& doc, ErregerPunkt& exciter) override;
    bool EditLineExciter(COndariumDoc& doc, ErregerLinie& exciter) override;
    bool EditSegmentExciter(COndariumDoc& doc, ErregerStrecke& exciter) override;
    bool EditExcitersOnLine(COndariumDoc& doc, ErregerAufLinie& exciter) override;
    bool EditNGonExciter(COndariumDoc& doc, ErregerNEck& exciter) override;
    void EditCommonProperties(COndariumDoc& doc, float amplitude, float phaseShift) override;
    void EditSettings(COndariumDoc& doc) override;
    void OpenObserverView(COndariumDoc& doc, Beobachter* observer, ObserverViewKind kind) override;
    int MaxFrameRate() const override;
    int ExcitersPerLine() const override;
    int NGonCorners() const override;
    bool SnapToGrid() const override;
    float GridSpacing() const override;
    void PublishFramesPerSecond(float fps) override;
    void ShowProgress(int percent) override;

    // The option as set, with its fraction (the scene's frame cap reads whole frames).
    float MaxFrameRateOption() const { return maxFrameRate_.load(); }

private:
    void RegisterTemplates();

    mutable std::mutex optionsLock_;
    AppOptions options_;
    // Read by the frame worker in every frame.
    std::atomic<float> maxFrameRate_{50.0f};
    Shell* previousShell_ = nullptr;
    QPointer<CHelpWindow> help_;
};

} // namespace ond
