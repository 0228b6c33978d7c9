#pragma once
// The single-scene scheme: at most one scene is open at a time, and every
// new, opened, recent or dropped scene replaces the current one (asking to
// save it first; the current one closes only once the new one has loaded). Owns the document templates, the open scene with its windows,
// the recent-file list and the main window, and routes the commands.

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

#include "app/CCommandTarget.h"
#include "app/CDocTemplate.h"
#include "app/CMSDIFrame.h"
#include "app/CMSDIViewFrame.h"
#include "app/CRecentFileList.h"

class QMdiSubWindow;

namespace ond {

class Beobachter;
class CMainFrame;
class COndariumDoc;
class CSceneCommands;
class CWindowCommands;

class CMSDIWinApp : public QObject, public CCommandTarget {
    Q_OBJECT
public:
    CMSDIWinApp();
    ~CMSDIWinApp() override;

    CMainFrame* MainFrame() const { return mainFrame_.get(); }
    // The open scene, or nullptr.
    COndariumDoc* Document() const { return doc_.get(); }
    CMSDIFrame* SceneFrame() const { return sceneFrame_; }
    std::vector<CMSDIViewFrame*> ObserverFrames() const;

    void AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate);
    const std::vector<std::unique_ptr<CDocTemplate>>& Templates() const { return templates_; }
    // The first template with this view class.
    CDocTemplate* FindTemplate(ViewClass view) const;

    // Asks to save a modified scene; false if the user cancelled. Otherwise
    // closes the scene with all its windows and resets the untitled counter.
    bool CloseCurrentDocument();
    // Asks to save the current scene, opens the file (or makes a new scene for
    // an empty path) and only then closes the current scene. Returns the new
    // scene; the current one if the user cancelled; nullptr if the file did
    // not open (reported; the current scene stays open).
    COndariumDoc* OpenDocumentFile(const QString& path);
    // Closes the current scene (unless cancelled) and shows `doc` as a new,
    // untitled scene (an example scene). Returns the open scene afterwards.
    COndariumDoc* OpenUntitledDocument(std::unique_ptr<COndariumDoc> doc);
    // A new window of the view class for the observer; nullptr if none.
    QMdiSubWindow* OpenObserverView(ViewClass view, COndariumDoc& doc, Beobachter* observer);

    // Closes the observer windows (all, or those whose observer is selected);
    // each hands its observer back to the scene as it goes.
    void CloseObserverWindows(bool selectedOnly);

    // "Speichern" (asks for a name when the scene has none) and "Speichern unter".
    bool SaveDocument(bool askForName);

    CRecentFileList& RecentFiles() { return recent_; }

    // The command route: active view, document, main window, application.
    std::vector<CCommandTarget*> CommandRoute() const;
    CCmdUI QueryCommand(int id) const;
    // Runs the command on the first target that handles it; false if none did.
    bool ExecuteCommand(int id);

    bool OnUpdateCommand(CCmdUI& ui) override;
    bool OnCommand(int id) override;

protected:
    // Creates the main window (once).
    void CreateMainFrame();
    // Closes the scene without asking (end of the program).
    void DiscardScene() { DestroyScene(); }

private:
    enum class OpenOutcome { Opened, Cancelled, Failed };
    OpenOutcome OpenScene(const QString& path);
    void ResetUntitledCount();
    bool SaveModified();
    // The next "untitled" name of the main template.
    QString NextUntitledTitle();
    void DestroyScene();
    void ShowScene(std::unique_ptr<COndariumDoc> doc);
    void UpdateWindowTitles();
    void UpdateMenu();
    void OnFrameDestroyed(QObject* gone);
    // A view that reports the pointer's readout sends it to the bottom bar.
    void ConnectReadout(QWidget* view);
    void OpenRecentFile(int index);
    QMdiSubWindow* ActiveSceneFrame() const;

    std::vector<std::unique_ptr<CDocTemplate>> templates_;
    std::unique_ptr<CMainFrame> mainFrame_;
    std::unique_ptr<COndariumDoc> doc_;
    std::unique_ptr<CSceneCommands> docCommands_;
    std::unique_ptr<CWindowCommands> windowCommands_;
    QPointer<CMSDIFrame> sceneFrame_;
    // The living observer windows; each leaves the list as it is destroyed.
    struct ObserverFrame {
        QObject* object;
        CMSDIViewFrame* frame;
        Beobachter* observer;
    };
    std::vector<ObserverFrame> observerFrames_;
    CRecentFileList recent_;
};

} // namespace ond
