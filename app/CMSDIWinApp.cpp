/*
 * Keeps at most one open scene: the document, its command handler, the scene's 2D window and any
 * observer windows in the main frame's MDI area. New, open and close all ask SaveModified first.
 * DestroyScene removes every view before the document. Commands take a route built afresh each
 * time: active view, document commands, window commands, main frame, then this application. The
 * first target that claims an id decides its state and runs it. Window titles and the menu bar are
 * recomputed after every change of scene or windows, including when a window is destroyed.
 */
#include "app/CMSDIWinApp.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <exception>
#include <mutex>

#include "app/CCommandCatalogue.h"
#include "app/CMSDIFrame.h"
#include "app/CMSDIViewFrame.h"
#include "app/CMainFrame.h"
#include "app/CSceneCommands.h"
#include "app/CUserPrompts.h"
#include "app/CViewFactory.h"
#include "app/CWindowCommands.h"
#include "app/CWindowPlacement.h"
#include "app/CommandIds.h"
#include "model/Beobachter.h"
#include "model/COndariumDoc.h"

namespace ond {

namespace {
// The dialog filter used for both Open and Save As.
const QString kFilter = QStringLiteral("Ondarium Document (*.onx)");
} // namespace

CMSDIWinApp::CMSDIWinApp() : windowCommands_(std::make_unique<CWindowCommands>(*this)), recent_(4)
{
    recent_.ReadList();
}

CMSDIWinApp::~CMSDIWinApp()
{
    // DestroyScene still calls into the main frame (readout, titles, menu), so the frame is reset
    // only after it.
    DestroyScene();
    mainFrame_.reset();
}

void CMSDIWinApp::CreateMainFrame()
{
    // Calling it again does nothing.
    if (mainFrame_)
        return;
    mainFrame_ = std::make_unique<CMainFrame>(*this);
    // Every action trigger enters ExecuteCommand, and activating another window switches the menu
    // bar.
    connect(&mainFrame_->Commands(), &CCommandCatalogue::Triggered, this, [this](int id) { ExecuteCommand(id); });
    connect(mainFrame_->MdiArea(), &QMdiArea::subWindowActivated, this, [this] { UpdateMenu(); });
    mainFrame_->Commands().SetRecentFiles(recent_.Entries());
    UpdateMenu();
    mainFrame_->UpdateCommandStates();
}

std::vector<CMSDIViewFrame*> CMSDIWinApp::ObserverFrames() const
{
    std::vector<CMSDIViewFrame*> frames;
    // Opening order is kept; UpdateWindowTitles numbers the windows by it.
    for (const ObserverFrame& f : observerFrames_)
        frames.push_back(f.frame);
    return frames;
}

void CMSDIWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate)
{
    templates_.push_back(std::move(docTemplate));
}

CDocTemplate* CMSDIWinApp::FindTemplate(ViewClass view) const
{
    // The first template with that view class; nullptr if none was added.
    for (const auto& t : templates_)
        if (t->View() == view)
            return t.get();
    return nullptr;
}

bool CMSDIWinApp::SaveModified()
{
    // Without a scene or unsaved changes there is nothing to ask, and the caller may go on.
    if (!doc_ || !doc_->IsModified())
        return true;
    const QString text =
        tr("Änderungen in %1 speichern?").arg(QString::fromStdString(doc_->GetTitle()));
    switch (CUserPrompts::Get().AskYesNoCancel(mainFrame_.get(), text)) {
    case CUserPrompts::Answer::Yes:
        // The caller may go on only if the save succeeds; a cancelled name dialog or a failed
        // write stops it.
        return SaveDocument(false);
    case CUserPrompts::Answer::No:
        return true;
    case CUserPrompts::Answer::Cancel:
        break;
    }
    return false;
}

bool CMSDIWinApp::CloseCurrentDocument()
{
    if (!SaveModified())
        return false;
    DestroyScene();
    // After a close, untitled numbering starts again at 1.
    ResetUntitledCount();
    return true;
}

void CMSDIWinApp::ResetUntitledCount()
{
    // Only the first template that makes the main frame counts, the same one NextUntitledTitle
    // uses.
    for (const auto& t : templates_)
        if (t->MakesMainFrame()) {
            t->ResetUntitledCount();
            break;
        }
}

void CMSDIWinApp::DestroyScene()
{
    if (!doc_)
        return;
    // Every view goes before the document: the observer views hand their
    // observers back to it as they die, and the document's worker must not
    // broadcast to a view that no longer exists.
    std::vector<ObserverFrame> observers = std::move(observerFrames_);
    observerFrames_.clear();
    for (const ObserverFrame& f : observers)
        delete f.frame;
    if (CMSDIFrame* frame = sceneFrame_.data()) {
        // Cleared before the delete so that title and menu updates during destruction no longer
        // see the window. AllowClose makes the window accept a close instead of routing it back to
        // CloseCurrentDocument.
        sceneFrame_ = nullptr;
        frame->AllowClose();
        delete frame;
    }
    // The command handler holds the document, so it goes first.
    docCommands_.reset();
    doc_.reset();
    if (mainFrame_)
        mainFrame_->ShowReadout(QString());
    UpdateWindowTitles();
    UpdateMenu();
}

COndariumDoc* CMSDIWinApp::OpenDocumentFile(const QString& path)
{
    // Cancelled returns the scene that stayed open, which may be nullptr; only Failed always gives
    // nullptr.
    switch (OpenScene(path)) {
    case OpenOutcome::Opened:
    case OpenOutcome::Cancelled:
        return doc_.get();
    case OpenOutcome::Failed:
        break;
    }
    return nullptr;
}

CMSDIWinApp::OpenOutcome CMSDIWinApp::OpenScene(const QString& path)
{
    // The open scene is asked about first, but it closes only once the new
    // one is there: a file that does not open leaves it as it was.
    if (!SaveModified())
        return OpenOutcome::Cancelled;

    std::unique_ptr<COndariumDoc> doc;
    // An empty path makes a new blank scene.
    if (path.isEmpty()) {
        try {
            doc = std::make_unique<COndariumDoc>();
        } catch (const std::exception&) {
            CUserPrompts::Get().ShowMessage(mainFrame_.get(), tr("Das Dokument konnte nicht erstellt werden."));
            return OpenOutcome::Failed;
        }
    } else {
        std::string error;
        try {
            doc = COndariumDoc::LoadFile(path.toStdString(), &error);
        } catch (const std::exception&) {
            doc.reset();
        }
        if (!doc) {
            CUserPrompts::Get().ShowMessage(mainFrame_.get(),
                                            error.empty() ? tr("Unerwartetes Dateiformat.") : QString::fromStdString(error));
            return OpenOutcome::Failed;
        }
    }

    // The old scene goes only now, after the new document exists.
    DestroyScene();
    ResetUntitledCount();
    if (path.isEmpty()) {
        // The untitled title is the main template's document name plus the counter, which is 1
        // right after the reset above.
        doc->SetTitle(NextUntitledTitle().toStdString());
    } else {
        doc->SetTitle(QFileInfo(path).fileName().toStdString());
        // Only scenes from files enter the recent list.
        recent_.Add(path);
        if (mainFrame_)
            mainFrame_->Commands().SetRecentFiles(recent_.Entries());
    }
    ShowScene(std::move(doc));
    return OpenOutcome::Opened;
}

QString CMSDIWinApp::NextUntitledTitle()
{
    for (const auto& t : templates_)
        if (t->MakesMainFrame())
            return t->GetDocString(CDocTemplate::DocName) + QString::number(t->NextUntitledNumber());
    // Used only when no template makes the main frame.
    return tr("Unbenannt");
}

COndariumDoc* CMSDIWinApp::OpenUntitledDocument(std::unique_ptr<COndariumDoc> doc)
{
    // A null document or a refused close leaves the current scene and returns it.
    if (!doc || !CloseCurrentDocument())
        return doc_.get();
    doc->SetTitle(NextUntitledTitle().toStdString());
    // With no path, a later Save asks for a name.
    doc->SetPathName(std::string());
    doc->SetModified(false);
    ShowScene(std::move(doc));
    return doc_.get();
}

void CMSDIWinApp::ShowScene(std::unique_ptr<COndariumDoc> doc)
{
    doc_ = std::move(doc);
    docCommands_ = std::make_unique<CSceneCommands>(*doc_, *this);
    // The scene's own view is View2DH and has no observer.
    CreatedView view = CViewFactory::Create(ViewClass::View2DH, *doc_, nullptr, nullptr);
    ConnectReadout(view.widget);
    auto* frame = new CMSDIFrame(*this, view.widget, view.commands);
    frame->setWindowIcon(mainFrame_ ? mainFrame_->windowIcon() : QIcon());
    sceneFrame_ = frame;
    // The destroyed signal refreshes titles and menu when the window goes.
    connect(frame, &QObject::destroyed, this, [this](QObject* gone) { OnFrameDestroyed(gone); });
    if (mainFrame_) {
        mainFrame_->MdiArea()->addSubWindow(frame);
        // Top-left, no larger than the area it lives in.
        const QSize area = mainFrame_->MdiArea()->viewport()->size();
        // The size is capped by the viewport: 500x400 stays 500x400, and 1000x800 gives 640x480.
        // expandedTo keeps the cap at least 1x1 when the viewport has no size yet.
        frame->setGeometry(QRect(QPoint(0, 0), QSize(640, 480).boundedTo(area.expandedTo(QSize(1, 1)))));
        frame->show();
        mainFrame_->MdiArea()->setActiveSubWindow(frame);
    }
    UpdateWindowTitles();
    UpdateMenu();
}

QMdiSubWindow* CMSDIWinApp::OpenObserverView(ViewClass view, COndariumDoc& doc, Beobachter* observer)
{
    CDocTemplate* t = FindTemplate(view);
    // Without a template for that view class or without a main frame, no window is made and the
    // caller gets nullptr.
    if (!t || !mainFrame_)
        return nullptr;
    CreatedView created = CViewFactory::Create(view, doc, observer, nullptr);
    ConnectReadout(created.widget);
    auto* frame = new CMSDIViewFrame(*t, created.widget, created.commands);
    frame->setWindowIcon(mainFrame_->windowIcon());
    // The QObject address is stored too, because OnFrameDestroyed sees only that part of the dying
    // window.
    observerFrames_.push_back({frame, frame, observer});
    connect(frame, &QObject::destroyed, this, [this](QObject* gone) { OnFrameDestroyed(gone); });
    mainFrame_->MdiArea()->addSubWindow(frame);
    // A section's picture has its rectangle's aspect (its widget asks for it).
    const bool sizedByView = view == ViewClass::View2D && created.widget->sizeHint().width() >= 200;
    // 0D and 1D windows get 360x240. A 2D observer whose view hints at least 200 pixels wide takes
    // the frame's size hint. All others get 480x360.
    const QSize wanted = view == ViewClass::View0D || view == ViewClass::View1D ? QSize(360, 240)
                         : sizedByView                                          ? frame->sizeHint()
                                                                                : QSize(480, 360);
    // Wholly inside the visible area, cascading from the scene's window.
    frame->setGeometry(CWindowPlacement::ObserverRect(static_cast<int>(observerFrames_.size()) - 1, wanted,
                                                      mainFrame_->MdiArea()->viewport()->size()));
    frame->show();
    // A new observer window comes to the front, bringing its menu bar.
    mainFrame_->MdiArea()->setActiveSubWindow(frame);
    UpdateWindowTitles();
    return frame;
}

void CMSDIWinApp::CloseObserverWindows(bool selectedOnly)
{
    if (!doc_)
        return;
    std::vector<CMSDIViewFrame*> closing;
    {
        // The selected flags are read under the scene's lock; the frames are deleted only after
        // the lock is released.
        std::lock_guard lock(doc_->SceneLock());
        for (const ObserverFrame& f : observerFrames_)
            if (!selectedOnly || (f.observer && f.observer->selected))
                closing.push_back(f.frame);
    }
    // As the close box does: the view goes with its window and hands its
    // observer back to the scene.
    for (CMSDIViewFrame* frame : closing)
        delete frame;
}

void CMSDIWinApp::ConnectReadout(QWidget* view)
{
    // Connected only if the view's class declares ReadoutChanged(QString); the string-based
    // connect works without knowing the view's type.
    if (mainFrame_ && view && view->metaObject()->indexOfSignal("ReadoutChanged(QString)") >= 0)
        connect(view, SIGNAL(ReadoutChanged(QString)), mainFrame_.get(), SLOT(ShowReadout(QString)));
}

void CMSDIWinApp::OnFrameDestroyed(QObject* gone)
{
    // Only the QObject part of a dying window is left: compare addresses as
    // QObjects, taken while the window was whole.
    std::erase_if(observerFrames_, [gone](const ObserverFrame& f) { return f.object == gone; });
    UpdateWindowTitles();
    UpdateMenu();
}

void CMSDIWinApp::UpdateWindowTitles()
{
    if (!mainFrame_)
        return;
    if (!doc_) {
        mainFrame_->UpdateFrameTitle(QString());
        return;
    }
    const QString title = QString::fromStdString(doc_->GetTitle());
    std::vector<CMSDIViewFrame*> observers = ObserverFrames();
    // Numbering starts only with observers present. For a scene "a.onx" with two observers, the
    // scene window reads "a.onx:1" and the observer titles end in ":2" and ":3".
    const bool numbered = !observers.empty();
    if (sceneFrame_) {
        const QString caption = numbered ? QStringLiteral("%1:1").arg(title) : title;
        if (sceneFrame_->windowTitle() != caption)
            sceneFrame_->setWindowTitle(caption);
    }
    int n = 2;
    for (CMSDIViewFrame* f : observers)
        f->UpdateFrameTitle(numbered ? n++ : 0);
    // The main frame always gets the plain title.
    mainFrame_->UpdateFrameTitle(title);
}

QMdiSubWindow* CMSDIWinApp::ActiveSceneFrame() const
{
    if (!doc_ || !mainFrame_)
        return nullptr;
    // The current subwindow counts only if it belongs to this scene; otherwise the scene's own
    // window is taken.
    QMdiSubWindow* current = mainFrame_->MdiArea()->currentSubWindow();
    if (current && (current == sceneFrame_.data() ||
                    std::any_of(observerFrames_.begin(), observerFrames_.end(),
                                [current](const ObserverFrame& f) { return f.frame == current; })))
        return current;
    return sceneFrame_.data();
}

void CMSDIWinApp::UpdateMenu()
{
    if (!mainFrame_)
        return;
    // 128 without a scene, 131 for the scene's window, and for an observer the id of its template.
    int menuId = 128;
    if (doc_) {
        QMdiSubWindow* active = ActiveSceneFrame();
        if (auto* v = qobject_cast<CMSDIViewFrame*>(active))
            menuId = v->MenuId();
        else
            menuId = 131;
    }
    mainFrame_->ShowMenu(menuId);
}

bool CMSDIWinApp::SaveDocument(bool askForName)
{
    if (!doc_)
        return false;
    QString path = QString::fromStdString(doc_->GetPathName());
    // A name is asked for on Save As and on the first save. The suggestion is the title or the
    // path, with ".onx" added, e.g. "Scene1" becomes "Scene1.onx".
    if (askForName || path.isEmpty()) {
        QString suggestion = path.isEmpty() ? QString::fromStdString(doc_->GetTitle()) : path;
        if (!suggestion.endsWith(QStringLiteral(".onx"), Qt::CaseInsensitive))
            suggestion += QStringLiteral(".onx");
        path = CUserPrompts::Get().GetSaveFileName(mainFrame_.get(), tr("Speichern unter"), kFilter,
                                                   suggestion);
        if (path.isEmpty())
            return false;
        // ".onx" is added only when the chosen name has no suffix, so "x.txt" stays as it is.
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".onx");
    }
    std::string error;
    if (!doc_->SaveFile(path.toStdString(), &error)) {
        CUserPrompts::Get().ShowMessage(mainFrame_.get(), QString::fromStdString(error));
        return false;
    }
    doc_->SetTitle(QFileInfo(path).fileName().toStdString());
    if (docCommands_)
        docCommands_->History().MarkSaved();
    recent_.Add(path);
    if (mainFrame_)
        mainFrame_->Commands().SetRecentFiles(recent_.Entries());
    UpdateWindowTitles();
    return true;
}

void CMSDIWinApp::OpenRecentFile(int index)
{
    // An index without an entry is ignored; this covers the placeholder slot when the list is
    // empty.
    if (index < 0 || index >= recent_.Entries().size())
        return;
    const QString path = recent_.Entries()[index];
    // A cancelled open keeps the entry; only a failure removes it.
    if (OpenScene(path) == OpenOutcome::Failed) {
        // A file that no longer opens leaves the list.
        recent_.Remove(path);
        if (mainFrame_)
            mainFrame_->Commands().SetRecentFiles(recent_.Entries());
    }
}

std::vector<CCommandTarget*> CMSDIWinApp::CommandRoute() const
{
    // Document and window commands join only while a scene is open, the view only when an active
    // frame has one, and the application is always last.
    std::vector<CCommandTarget*> route;
    if (doc_) {
        QMdiSubWindow* active = ActiveSceneFrame();
        CCommandTarget* view = nullptr;
        if (auto* f = qobject_cast<CMSDIFrame*>(active))
            view = f->ViewCommands();
        else if (auto* v = qobject_cast<CMSDIViewFrame*>(active))
            view = v->ViewCommands();
        if (view)
            route.push_back(view);
        route.push_back(docCommands_.get());
        route.push_back(windowCommands_.get());
    }
    if (mainFrame_)
        route.push_back(mainFrame_.get());
    route.push_back(const_cast<CMSDIWinApp*>(this));
    return route;
}

CCmdUI CMSDIWinApp::QueryCommand(int id) const
{
    for (CCommandTarget* t : CommandRoute()) {
        // Each target gets a fresh preset, so one target's changes never carry over to the next.
        CCmdUI ui{id, true, false};
        if (t->OnUpdateCommand(ui))
            return ui;
    }
    // No target claims the id, so the command shows disabled.
    return CCmdUI{id, false, false};
}

bool CMSDIWinApp::ExecuteCommand(int id)
{
    for (CCommandTarget* t : CommandRoute()) {
        CCmdUI ui{id, true, false};
        if (!t->OnUpdateCommand(ui))
            continue;
        // A disabled command does nothing, whichever way it arrives.
        if (!ui.enabled)
            return false;
        const bool handled = t->OnCommand(id);
        // Every executed command refreshes the states of all actions.
        if (mainFrame_)
            mainFrame_->UpdateCommandStates();
        return handled;
    }
    return false;
}

bool CMSDIWinApp::OnUpdateCommand(CCmdUI& ui)
{
    switch (ui.id) {
    case cmd::FileNew:
    case cmd::FileOpen:
    case cmd::AppExit:
        return true;
    default:
        break;
    }
    if (ui.id >= cmd::FileMru1 && ui.id <= cmd::FileMruLast) {
        // A slot is enabled only if its entry exists: with two recent files, slots 1 and 2 are
        // enabled, and the placeholder of an empty list is disabled.
        ui.enabled = ui.id - cmd::FileMru1 < recent_.Entries().size();
        return true;
    }
    return false;
}

bool CMSDIWinApp::OnCommand(int id)
{
    switch (id) {
    case cmd::FileNew:
        OpenDocumentFile(QString());
        return true;
    case cmd::FileOpen: {
        const QString path =
            CUserPrompts::Get().GetOpenFileName(mainFrame_.get(), tr("Öffnen"), kFilter);
        // An empty path, as from a cancelled dialog, opens nothing.
        if (!path.isEmpty())
            OpenDocumentFile(path);
        return true;
    }
    case cmd::AppExit:
        if (mainFrame_)
            mainFrame_->close();
        return true;
    default:
        break;
    }
    if (id >= cmd::FileMru1 && id <= cmd::FileMruLast) {
        // The id's offset from FileMru1 is the index into the recent list.
        OpenRecentFile(id - cmd::FileMru1);
        return true;
    }
    return false;
}

} // namespace ond
