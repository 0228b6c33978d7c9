#pragma once
// The single-scene scheme: at most one scene is open at a time, and every
// new, opened, recent or dropped scene first closes the current one (asking
// to save it). Owns the document templates, the open scene with its windows,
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
    // Closes the current scene (unless cancelled) and opens the file, or makes
    // a new scene for an empty path. Returns the open scene afterwards.
    COndariumDoc* OpenDocumentFile(const QString& path);
    // Closes the current scene (unless cancelled) and shows `doc` as a new,
    // untitled scene (an example scene). Returns the open scene afterwards.
    COndariumDoc* OpenUntitledDocument(std::unique_ptr<COndariumDoc> doc);
    // A new window of the view class for the observer; nullptr if none.
    QMdiSubWindow* OpenObserverView(ViewClass view, COndariumDoc& doc, Beobachter* observer);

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
    bool SaveModified();
    // The next "untitled" name of the main template.
    QString NextUntitledTitle();
    void DestroyScene();
    void ShowScene(std::unique_ptr<COndariumDoc> doc);
    void UpdateWindowTitles();
    void UpdateMenu();
    void OnFrameDestroyed(QObject* gone);
    void OpenRecentFile(int index);
    QMdiSubWindow* ActiveSceneFrame() const;

    std::vector<std::unique_ptr<CDocTemplate>> templates_;
    std::unique_ptr<CMainFrame> mainFrame_;
    std::unique_ptr<COndariumDoc> doc_;
    std::unique_ptr<CSceneCommands> docCommands_;
    QPointer<CMSDIFrame> sceneFrame_;
    // The living observer windows; each leaves the list as it is destroyed.
    struct ObserverFrame {
        QObject* object;
        CMSDIViewFrame* frame;
    };
    std::vector<ObserverFrame> observerFrames_;
    CRecentFileList recent_;
};

} // namespace ond
