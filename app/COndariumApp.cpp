/*
 * Runs the program's application object. On construction it installs itself as the scene's shell,
 * and InitInstance then registers the five document templates and builds and shows the main
 * window. Its own commands (about box, options, quick guide, example scenes) are handled before
 * the rest go to CMSDIWinApp. As the shell it opens the exciter and scene dialogs modally over the
 * main window and maps observer window kinds onto view classes. The options sit behind
 * optionsLock_, while the frame-rate cap is mirrored into an atomic so it can be read without that
 * lock.
 */
#include "app/COndariumApp.h"

#include <QMdiSubWindow>

#include <algorithm>

#include "app/CAboutDlg.h"
#include "app/CHelpWindow.h"
#include "app/CExampleScenes.h"
#include "app/CExportJob.h"
#include "app/CUserPrompts.h"
#include "app/CMainFrame.h"
#include "app/COptionsStore.h"
#include "app/CommandIds.h"
#include "app/dialogs/CAufLinieEigenschaften.h"
#include "app/dialogs/CEigenschaften.h"
#include "app/dialogs/CEinstellungen.h"
#include "app/dialogs/CLinienEigenschaften.h"
#include "app/dialogs/CNEckEigenschaften.h"
#include "app/dialogs/COptionen.h"
#include "app/dialogs/CPunktEigenschaften.h"
#include "app/dialogs/CStreckenEigenschaften.h"
#include "views/GlTopLevel.h"
#include "model/COndariumDoc.h"

// The resources live in this static library; they must be registered by hand.
static void InitResources() { Q_INIT_RESOURCE(ondarium); }

namespace ond {

COndariumApp::COndariumApp()
{
    // Runs first in the constructor, before any window or dialog exists that could look up a
    // resource path.
    InitResources();
    // The replaced shell is kept so the destructor can put it back, which makes shells nest in
    // construction order.
    previousShell_ = SetShell(this);
}

COndariumApp::~COndariumApp()
{
    // Exports still running end first: their scene copies report progress
    // to the shell too.
    if (MainFrame())
        qDeleteAll(MainFrame()->findChildren<CExportJob*>());
    // The scene's worker asks the shell for the frame rate: it must end
    // before the shell goes.
    DiscardScene();
    // Restored only after the export jobs and the scene, the users of this shell, have ended.
    SetShell(previousShell_);
}

void COndariumApp::RegisterTemplates()
{
    // A second call finds the list filled and returns, so the templates are never added twice.
    if (!Templates().empty())
        return;
    // The first entry differs from the fourth only by its true flag and the View2DH class; the
    // others pair menu bars 129..132 with the 0D, 1D, 2D and 3D views.
    AddDocTemplate(std::make_unique<CDocTemplate>(131, true, ViewClass::View2DH));
    AddDocTemplate(std::make_unique<CDocTemplate>(129, false, ViewClass::View0D));
    AddDocTemplate(std::make_unique<CDocTemplate>(130, false, ViewClass::View1D));
    AddDocTemplate(std::make_unique<CDocTemplate>(131, false, ViewClass::View2D));
    AddDocTemplate(std::make_unique<CDocTemplate>(132, false, ViewClass::View3D));
}

bool COndariumApp::InitInstance(const QStringList& arguments)
{
    RegisterTemplates();
    CreateMainFrame();
    if (!MainFrame())
        return false;
    // Loaded once the frame exists and before any scene opens, so the first scene already sees the
    // stored frame cap, grid and exciter counts.
    SetOptions(COptionsStore::Load());
    // Made OpenGL-capable before it first shows: the first 3D window must not
    // make Qt re-create the main window.
    GlTopLevel::Prepare(MainFrame());
    MainFrame()->show();
    // A file named on the command line that does not open is reported, and
    // the start-up fails: the program would otherwise sit there with nothing
    // to do.
    if (!OpenDocumentFile(arguments.isEmpty() ? QString() : arguments.first()) && !arguments.isEmpty())
        return false;
    return true;
}

AppOptions COndariumApp::Options() const
{
    // Returns a copy taken under the lock, so a caller on another thread never sees a half-written
    // option set.
    std::lock_guard lock(optionsLock_);
    return options_;
}

void COndariumApp::SetOptions(const AppOptions& options)
{
    std::lock_guard lock(optionsLock_);
    options_ = options;
    // The atomic is updated inside the same lock, so once SetOptions returns, Options() and
    // MaxFrameRate() agree.
    maxFrameRate_.store(options.maxFrameRate);
}

COndariumDoc* COndariumApp::OpenExample(int index)
{
    std::string error;
    std::unique_ptr<COndariumDoc> doc;
    // An empty result skips the load entirely and goes straight to the message below.
    std::vector<std::uint8_t> bytes = CExampleScenes::Bytes(index);
    if (!bytes.empty())
        doc = COndariumDoc::LoadBytes(std::move(bytes), &error);
    if (!doc) {
        CUserPrompts::Get().ShowMessage(MainFrame(), tr("Das Beispiel konnte nicht geladen werden."));
        // On failure the scene already open is returned, so the caller always gets whatever scene
        // is open afterwards.
        return Document();
    }
    return OpenUntitledDocument(std::move(doc));
}

void COndariumApp::ShowAbout()
{
    CAboutDlg dlg(MainFrame());
    dlg.exec();
}

void COndariumApp::ShowQuickGuide()
{
    // One window; F1 again brings it to the front.
    if (!help_)
        help_ = new CHelpWindow(MainFrame());
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void COndariumApp::ShowOptions()
{
    // Each time the dialog calls back, the options take effect at once and are also written to the
    // user's settings.
    COptionen dlg(Options(), [this](const AppOptions& o) {
        SetOptions(o);
        COptionsStore::Save(o);
    }, MainFrame());
    dlg.exec();
}

bool COndariumApp::OnUpdateCommand(CCmdUI& ui)
{
    // Handled here without touching ui, so these three keep whatever enabled state ui starts with.
    if (ui.id == cmd::AppAbout || ui.id == cmd::GlobalOptions || ui.id == cmd::HelpQuickGuide)
        return true;
    if (ui.id >= cmd::FileExample1 && ui.id <= cmd::FileExampleLast) {
        // Example: with 3 example entries, FileExample1 to FileExample1+2 are enabled and every
        // higher id up to FileExampleLast is greyed.
        ui.enabled = ui.id - cmd::FileExample1 < static_cast<int>(CExampleScenes::Entries().size());
        return true;
    }
    return CMSDIWinApp::OnUpdateCommand(ui);
}

bool COndariumApp::OnCommand(int id)
{
    if (id == cmd::AppAbout) {
        ShowAbout();
        return true;
    }
    if (id == cmd::GlobalOptions) {
        ShowOptions();
        return true;
    }
    if (id == cmd::HelpQuickGuide) {
        ShowQuickGuide();
        return true;
    }
    if (id >= cmd::FileExample1 && id <= cmd::FileExampleLast) {
        // The offset from FileExample1 is the example index passed to OpenExample.
        OpenExample(id - cmd::FileExample1);
        return true;
    }
    return CMSDIWinApp::OnCommand(id);
}

bool COndariumApp::EditPointExciter(COndariumDoc& doc, ErregerPunkt& exciter)
{
    CPunktEigenschaften dlg(doc, exciter, MainFrame());
    // True only when the dialog is closed with Accepted.
    return dlg.exec() == QDialog::Accepted;
}

bool COndariumApp::EditLineExciter(COndariumDoc& doc, ErregerLinie& exciter)
{
    CLinienEigenschaften dlg(doc, exciter, MainFrame());
    return dlg.exec() == QDialog::Accepted;
}

bool COndariumApp::EditSegmentExciter(COndariumDoc& doc, ErregerStrecke& exciter)
{
    CStreckenEigenschaften dlg(doc, exciter, MainFrame());
    return dlg.exec() == QDialog::Accepted;
}

bool COndariumApp::EditExcitersOnLine(COndariumDoc& doc, ErregerAufLinie& exciter)
{
    CAufLinieEigenschaften dlg(doc, exciter, MainFrame());
    return dlg.exec() == QDialog::Accepted;
}

bool COndariumApp::EditNGonExciter(COndariumDoc& doc, ErregerNEck& exciter)
{
    CNEckEigenschaften dlg(doc, exciter, MainFrame());
    return dlg.exec() == QDialog::Accepted;
}

void COndariumApp::EditCommonProperties(COndariumDoc& doc, float amplitude, float phaseShift)
{
    CEigenschaften dlg(doc, amplitude, phaseShift, MainFrame());
    // Nothing is reported back, because EditCommonProperties returns void.
    dlg.exec();
}

void COndariumApp::EditSettings(COndariumDoc& doc)
{
    CEinstellungen dlg(doc, MainFrame());
    dlg.exec();
}

void COndariumApp::OpenObserverView(COndariumDoc& doc, Beobachter* observer, ObserverViewKind kind)
{
    // The initial value covers a kind outside the four cases below.
    ViewClass view = ViewClass::View0D;
    switch (kind) {
    case ObserverViewKind::View0D: view = ViewClass::View0D; break;
    case ObserverViewKind::View1D: view = ViewClass::View1D; break;
    case ObserverViewKind::View2D: view = ViewClass::View2D; break;
    case ObserverViewKind::View3D: view = ViewClass::View3D; break;
    }
    CMSDIWinApp::OpenObserverView(view, doc, observer);
}

// Truncates toward zero and keeps at least 1: 49.9 gives 49 and 0.5 gives 1, so the cap is always
// a whole frame count of one or more.
int COndariumApp::MaxFrameRate() const { return std::max(1, static_cast<int>(maxFrameRate_.load())); }

// These getters read through Options(), so each call takes the lock and copies the whole option
// set.
int COndariumApp::ExcitersPerLine() const { return Options().excitersPerLine; }

int COndariumApp::NGonCorners() const { return Options().nGonCorners; }

bool COndariumApp::SnapToGrid() const { return Options().snapToGrid != 0; }

float COndariumApp::GridSpacing() const { return Options().gridSpacing; }

void COndariumApp::PublishFramesPerSecond(float fps)
{
    // Without a main frame (before it exists or after teardown) the value is dropped.
    if (CMainFrame* frame = MainFrame())
        frame->SetFramesPerSecondShown(fps);
}

void COndariumApp::ShowProgress(int percent)
{
    if (CMainFrame* frame = MainFrame())
        frame->ShowProgress(percent);
}

} // namespace ond
