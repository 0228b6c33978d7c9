// The application shell: command states along the route, the single-scene
// scheme with its save prompt, observer windows, recent files, the bottom bar.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QDropEvent>
#include <QUrl>
#include <QMdiArea>
#include <QMenuBar>
#include <QSettings>
#include <QToolBar>
#include <QToolButton>
#include <QMenu>
#include <QTimer>
#include <QDialog>

#include <set>
#include <thread>

#include "AppTestSupport.h"
#include "app/CCommandCatalogue.h"
#include "app/CMainFrame.h"
#include "app/COndariumApp.h"
#include "app/CommandIds.h"
#include "model/BeobachterPunkt.h"
#include "model/COndariumDoc.h"
#include "model/ErregerPunkt.h"

namespace ond {
namespace {

using test::ScriptedPrompts;
using Answer = CUserPrompts::Answer;

// Gives each test a freshly initialised application with one new scene and scripted prompts. The
// prompts are declared before the application, so they are destroyed after it and stay installed
// while it shuts down.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::EnsureApplication();
        // Each test starts with an empty recent-file list.
        QSettings(QStringLiteral("Ondarium"), QStringLiteral("Ondarium")).remove(QStringLiteral("Recent File List"));
        app = std::make_unique<COndariumApp>();
        // A fatal failure in SetUp skips the test body, so no test touches a document that never
        // came up.
        ASSERT_TRUE(app->InitInstance({}));
    }
    void TearDown() override
    {
        // Clears the modified flag so that shutting the application down raises no save question,
        // which an empty script would answer with Cancel.
        if (app->Document())
            app->Document()->SetModified(false);
        app.reset();
    }

    COndariumDoc& Doc() { return *app->Document(); }
    // Queries every command the main frame's catalogue lists and collects the enabled ids, so that
    // tests compare the whole enabled set at once.
    std::set<int> EnabledCommands()
    {
        std::set<int> enabled;
        for (int id : app->MainFrame()->Commands().Ids())
            if (app->QueryCommand(id).enabled)
                enabled.insert(id);
        return enabled;
    }
    QString SavePath(const QString& name) { return test::TempDir() + QLatin1Char('/') + name; }
    // Runs the pending events once, so queued closes and updates from other threads take effect
    // before the checks.
    void Flush() { QCoreApplication::processEvents(); }

    ScriptedPrompts prompts;
    std::unique_ptr<COndariumApp> app;
};

using namespace cmd;

TEST_F(ApplicationTest, StartsWithOneNewSceneNamedAfterTheMainTemplate)
{
    ASSERT_NE(app->Document(), nullptr);
    EXPECT_EQ(Doc().GetTitle(), "Didavu 2D1");
    EXPECT_NE(app->SceneFrame(), nullptr);
    EXPECT_EQ(app->SceneFrame()->windowTitle(), QStringLiteral("Didavu 2D1"));
    EXPECT_EQ(app->MainFrame()->CurrentMenuId(), 131);
    EXPECT_TRUE(app->MainFrame()->windowTitle().startsWith(QStringLiteral("Ondarium")));
    // Every new scene counts from 1 again because closing resets the counter.
    app->ExecuteCommand(FileNew);
    // The fresh scene is unmodified, so New asks nothing and the empty script is never consulted.
    EXPECT_EQ(Doc().GetTitle(), "Didavu 2D1");
}

TEST_F(ApplicationTest, WithoutASceneOnlyTheApplicationCommandsAreEnabled)
{
    // An unmodified scene closes without a question.
    ASSERT_TRUE(app->CloseCurrentDocument());
    EXPECT_EQ(app->Document(), nullptr);
    EXPECT_EQ(app->MainFrame()->CurrentMenuId(), 128);
    std::set<int> expected = {FileNew, FileOpen, AppExit, GlobalOptions, AppAbout, HelpQuickGuide, UpdateFps};
    // The example commands take consecutive ids from FileExample1, so the loop adds all eight.
    for (int i = 0; i < 8; ++i)
        expected.insert(FileExample1 + i);
    EXPECT_EQ(EnabledCommands(), expected);
    EXPECT_EQ(app->MainFrame()->windowTitle(), QStringLiteral("Ondarium"));
}

TEST_F(ApplicationTest, WithASceneTheDocumentCommandsFollowTheirRules)
{
    // The placeholder view handles neither display modes nor copying.
    std::set<int> always = {FileNew, FileOpen, FileSave, FileSaveAs, AppExit, AppAbout, UpdateFps,
                                  GlobalOptions, EditSettings, EditDelete, RunForward, Stop, RunBackward,
                                  ToolPointExciter, ToolExcitersOnLine, ToolLineExciter, ToolSegmentExciter,
                                  ToolNGonExciter, ToolPointObserver, ToolSegmentObserver, ToolHalfCircleScreen,
                                  Tool2DObserver, Tool3DObserver, ToolSelect, ToolPan, ToolZoom,
                                  HelpQuickGuide, WindowCascade, WindowTile};
    for (int i = 0; i < 8; ++i)
        always.insert(FileExample1 + i);
    // The sets are compared whole, so a command enabled by mistake fails the test just as a
    // missing one does.
    EXPECT_EQ(EnabledCommands(), always);
    EXPECT_TRUE(app->QueryCommand(ToolPointExciter).checked);
    EXPECT_FALSE(app->QueryCommand(ToolSelect).checked);
    EXPECT_FALSE(app->QueryCommand(Stop).checked) << "no check mark on a stopped scene without exciters";

    // One exciter makes selection possible but selects nothing, so Properties stays disabled until
    // Select All.
    Doc().AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{1, 1}));
    EXPECT_TRUE(app->QueryCommand(EditSelectAll).enabled);
    EXPECT_FALSE(app->QueryCommand(EditProperties).enabled);
    EXPECT_TRUE(app->QueryCommand(Stop).checked);

    EXPECT_TRUE(app->ExecuteCommand(EditSelectAll));
    EXPECT_TRUE(app->QueryCommand(EditProperties).enabled);

    // The three run commands act as one group: executing one checks it and clears the other two.
    EXPECT_TRUE(app->ExecuteCommand(RunBackward));
    EXPECT_TRUE(app->QueryCommand(RunBackward).checked);
    EXPECT_FALSE(app->QueryCommand(RunForward).checked);
    EXPECT_FALSE(app->QueryCommand(Stop).checked);
    EXPECT_TRUE(app->ExecuteCommand(RunForward));
    EXPECT_TRUE(app->QueryCommand(RunForward).checked);
    EXPECT_TRUE(app->ExecuteCommand(Stop));
    EXPECT_TRUE(app->QueryCommand(Stop).checked);

    EXPECT_TRUE(app->ExecuteCommand(ToolZoom));
    EXPECT_EQ(Doc().GetToolMode(), ZoomTool);
    EXPECT_TRUE(app->QueryCommand(ToolZoom).checked);
    EXPECT_FALSE(app->QueryCommand(ToolPointExciter).checked);

    // The actions follow the route on the next update.
    app->MainFrame()->UpdateCommandStates();
    EXPECT_TRUE(app->MainFrame()->Commands().Action(ToolZoom)->isChecked());
    // The actions carry the disabled states as well as the check marks.
    EXPECT_FALSE(app->MainFrame()->Commands().Action(cmd::DisplayState)->isEnabled());
}

TEST_F(ApplicationTest, SelectAllIsEnabledAsSoonAsAnObserverExists)
{
    // A fresh scene has nothing to select; one observer alone is enough to enable the command.
    EXPECT_FALSE(app->QueryCommand(EditSelectAll).enabled);
    Doc().AddObserver(std::make_unique<BeobachterPunkt>(ScenePoint{2, 2}), ObserverViewKind::View0D);
    EXPECT_TRUE(app->QueryCommand(EditSelectAll).enabled);
}

TEST_F(ApplicationTest, ObserverWindowsShareTheScenesToolAndLeaveWithTheirObserver)
{
    Doc().AddObserver(std::make_unique<BeobachterPunkt>(ScenePoint{1, 1}), ObserverViewKind::View0D);
    Doc().AddObserver(std::make_unique<BeobachterPunkt>(ScenePoint{2, 2}), ObserverViewKind::View0D);
    auto frames = app->ObserverFrames();
    ASSERT_EQ(frames.size(), 2u);
    {
        // Reads the observer list under the scene's own lock, as these tests do for every direct
        // look at the scene's lists.
        std::lock_guard lock(Doc().SceneLock());
        EXPECT_EQ(Doc().GetObservers().size(), 2u);
    }
    // With observers present, the scene window's title gains the number 1, and the observer
    // windows follow as 2 and 3.
    EXPECT_EQ(app->SceneFrame()->windowTitle(), QStringLiteral("Didavu 2D1:1"));
    EXPECT_EQ(frames[0]->windowTitle(), QStringLiteral("Didavu 0D:2"));
    EXPECT_EQ(frames[1]->windowTitle(), QStringLiteral("Didavu 0D:3"));

    // The 0D window brings its own menu bar; its tool commands reach the document.
    app->MainFrame()->MdiArea()->setActiveSubWindow(frames[0]);
    // The active window decides which menu bar the main frame shows.
    EXPECT_EQ(app->MainFrame()->CurrentMenuId(), 129);
    EXPECT_TRUE(app->ExecuteCommand(ToolPointObserver));
    EXPECT_EQ(Doc().GetToolMode(), PlacePointObserver);

    // Closing a 0D window keeps the scene and the other window.
    COndariumDoc* doc = app->Document();
    frames[0]->close();
    Flush();
    // Processing events does not run deferred deletions, so they are sent explicitly to destroy
    // the closed frame before the counts are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app->Document(), doc);
    ASSERT_EQ(app->ObserverFrames().size(), 1u);
    {
        std::lock_guard lock(Doc().SceneLock());
        EXPECT_EQ(Doc().GetObservers().size(), 1u);
    }
    // The remaining window is renumbered from 3 to 2 after the close.
    EXPECT_EQ(app->ObserverFrames()[0]->windowTitle(), QStringLiteral("Didavu 0D:2"));
}

TEST_F(ApplicationTest, NewOnAModifiedSceneAsksAndCancelKeepsIt)
{
    COndariumDoc* doc = app->Document();
    doc->SetModified();
    // With Cancel, New is still reported as handled, but the scene and its modified flag stay.
    prompts.answers = {Answer::Cancel};
    EXPECT_TRUE(app->ExecuteCommand(FileNew));
    ASSERT_EQ(prompts.questions.size(), 1);
    // The question names the scene by its title.
    EXPECT_EQ(prompts.questions[0], QStringLiteral("Änderungen in Didavu 2D1 speichern?"));
    EXPECT_EQ(app->Document(), doc);
    EXPECT_TRUE(doc->IsModified());

    // No discards the changes and New goes ahead, giving an unmodified scene. The second question
    // shows it asked again.
    prompts.answers = {Answer::No};
    app->ExecuteCommand(FileNew);
    EXPECT_NE(app->Document(), nullptr);
    EXPECT_FALSE(app->Document()->IsModified());
    EXPECT_EQ(prompts.questions.size(), 2);
}

TEST_F(ApplicationTest, YesSavesUnderANewNameBeforeClosing)
{
    Doc().SetModified();
    prompts.answers = {Answer::Yes};
    prompts.saveName = SavePath(QStringLiteral("saved-on-close"));
    // Removes any file left by an earlier run, so the existence check proves this save wrote it.
    // The name is given without an extension, and the file appears with .onx added.
    QFile::remove(prompts.saveName + QStringLiteral(".onx"));
    app->ExecuteCommand(FileNew);
    EXPECT_TRUE(QFile::exists(prompts.saveName + QStringLiteral(".onx")));
    EXPECT_FALSE(app->Document()->IsModified());
}

TEST_F(ApplicationTest, ClosingTheSceneWindowAsksAndCancelKeepsTheScene)
{
    COndariumDoc* doc = app->Document();
    doc->SetModified();
    prompts.answers = {Answer::Cancel};
    // Closing the window goes through the same save question as New; Cancel refuses the close.
    app->SceneFrame()->close();
    Flush();
    EXPECT_EQ(prompts.questions.size(), 1);
    EXPECT_EQ(app->Document(), doc);
    EXPECT_NE(app->SceneFrame(), nullptr);

    // With No, the scene closes and the main frame falls back to the menu it shows when no scene
    // is open, as in the test without a scene.
    prompts.answers = {Answer::No};
    app->SceneFrame()->close();
    Flush();
    EXPECT_EQ(app->Document(), nullptr);
    EXPECT_EQ(app->SceneFrame(), nullptr);
    EXPECT_EQ(app->MainFrame()->CurrentMenuId(), 128);
}

TEST_F(ApplicationTest, OpeningAFileClosesEveryWindowOfTheOldScene)
{
    const QString path = SavePath(QStringLiteral("scene.onx"));
    Doc().AddExciter(std::make_unique<ErregerPunkt>(1, 2.0f, 0.5f, ScenePoint{1, 2}));
    // The file is written before the observers are added, so it holds one exciter and no
    // observers.
    ASSERT_TRUE(Doc().SaveFile(path.toStdString(), nullptr));
    Doc().AddObserver(std::make_unique<BeobachterPunkt>(ScenePoint{1, 1}), ObserverViewKind::View0D);
    Doc().AddObserver(std::make_unique<BeobachterPunkt>(ScenePoint{2, 1}), ObserverViewKind::View1D);
    ASSERT_EQ(app->ObserverFrames().size(), 2u);

    prompts.answers = {Answer::No};
    prompts.openName = path;
    app->ExecuteCommand(FileOpen);
    ASSERT_NE(app->Document(), nullptr);
    EXPECT_EQ(Doc().GetTitle(), "scene.onx");
    // Every observer frame of the old scene has closed, leaving only the new scene's window in the
    // MDI area.
    EXPECT_TRUE(app->ObserverFrames().empty());
    EXPECT_EQ(app->MainFrame()->MdiArea()->subWindowList().size(), 1);
    std::lock_guard lock(Doc().SceneLock());
    ASSERT_EQ(Doc().GetExciters().size(), 1u);
    // The scene lock is held to the end of the test, and the loaded exciter is found selected.
    EXPECT_EQ(Doc().GetSelectedCount(), 1);
}

// A file that does not open is reported after the save question, and the
// scene that was open stays open, modified, with its windows; the file on
// disk is left as it was.
TEST_F(ApplicationTest, AFileThatDoesNotOpenLeavesTheOpenSceneAndTheFileAlone)
{
    const QString scene = SavePath(QStringLiteral("whole.onx"));
    COndariumDoc* doc = app->Document();
    Doc().AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{1, 2}));
    ASSERT_TRUE(Doc().SaveFile(scene.toStdString(), nullptr));
    QFile whole(scene);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray valid = whole.readAll();
    // The copy differs from the valid file in that single byte only.
    QByteArray laterVersion = valid;
    laterVersion[17] = 2;

    struct Foreign {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"wrong-magic.onx", QByteArray(valid).replace("OndariumDocument", "OndariumDocumenT")},
        {"version2.onx", laterVersion},
        {"text.onx", QByteArray("Einkaufsliste: Milch, Brot\n")},
        {"truncated.onx", valid.left(valid.size() - 5)},
    };
    // An observer window is opened first, so the checks can show that the open scene keeps its
    // windows after each failure.
    Doc().AddObserver(std::make_unique<BeobachterPunkt>(ScenePoint{1, 1}), ObserverViewKind::View0D);
    for (const Foreign& f : files) {
        SCOPED_TRACE(f.name);
        const QString path = SavePath(QString::fromLatin1(f.name));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(f.bytes);
        out.close();
        // The scene is marked modified each round, so every attempt has to ask the save question
        // once, and the No answer must not close it.
        Doc().SetModified();
        prompts.messages.clear();
        prompts.questions.clear();
        prompts.answers = {Answer::No};

        // A failed open returns null. The save question comes before reading, so it is asked even
        // though the scene survives.
        EXPECT_EQ(app->OpenDocumentFile(path), nullptr);
        EXPECT_EQ(prompts.questions.size(), 1) << "asked before reading";
        EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("Unerwartetes Dateiformat.")});
        ASSERT_EQ(app->Document(), doc);
        EXPECT_TRUE(Doc().IsModified());
        // The path still names the scene saved first, not the foreign file.
        EXPECT_EQ(Doc().GetPathName(), scene.toStdString());
        EXPECT_NE(app->SceneFrame(), nullptr);
        EXPECT_EQ(app->ObserverFrames().size(), 1u);
        EXPECT_FALSE(app->RecentFiles().Entries().contains(path));

        // Saving the open scene writes its own file only.
        EXPECT_TRUE(app->ExecuteCommand(FileSave));
        QFile back(path);
        ASSERT_TRUE(back.open(QIODevice::ReadOnly));
        EXPECT_EQ(back.readAll(), f.bytes);
    }
    // A file that does not open leaves the recent list.
    app->RecentFiles().Add(SavePath(QStringLiteral("text.onx")));
    // FileMru1 is the newest entry, the text file just added; opening it fails, and it drops out
    // of the list.
    app->ExecuteCommand(FileMru1);
    EXPECT_EQ(app->Document(), doc);
    EXPECT_FALSE(app->RecentFiles().Entries().contains(SavePath(QStringLiteral("text.onx"))));
}

TEST_F(ApplicationTest, RecentFileListKeepsTheNewestFour)
{
    QStringList paths;
    for (int i = 1; i <= 5; ++i) {
        paths.append(SavePath(QStringLiteral("recent%1.onx").arg(i)));
        prompts.saveName = paths.last();
        // Each Save As renames the scene and puts its path at the top of the list. Five saves
        // overflow the four places and drop the first path.
        ASSERT_TRUE(app->ExecuteCommand(FileSaveAs));
    }
    EXPECT_EQ(Doc().GetTitle(), "recent5.onx");
    const QStringList expected = {paths[4], paths[3], paths[2], paths[1]};
    EXPECT_EQ(app->RecentFiles().Entries(), expected);

    QSettings settings(QStringLiteral("Ondarium"), QStringLiteral("Ondarium"));
    settings.beginGroup(QStringLiteral("Recent File List"));
    // The list is stored as File1 for the newest through File4, with no fifth key.
    EXPECT_EQ(settings.value(QStringLiteral("File1")).toString(), paths[4]);
    EXPECT_EQ(settings.value(QStringLiteral("File4")).toString(), paths[1]);
    EXPECT_FALSE(settings.contains(QStringLiteral("File5")));

    // Choosing an entry closes the scene and opens it; it moves to the top.
    EXPECT_TRUE(app->QueryCommand(FileMru1 + 3).enabled);
    EXPECT_FALSE(app->QueryCommand(FileMru1 + 4).enabled);
    // The scene is unmodified after its last save, so opening another file needs no answer.
    app->ExecuteCommand(FileMru1 + 3);
    EXPECT_EQ(Doc().GetTitle(), "recent2.onx");
    EXPECT_EQ(app->RecentFiles().Entries().first(), paths[1]);
    // Reopening a listed path moves it to the top instead of adding it twice, so the size stays
    // four.
    EXPECT_EQ(app->RecentFiles().Entries().size(), 4);
}

TEST_F(ApplicationTest, AFileDroppedOnTheMainWindowOpensThroughTheSaveQuestion)
{
    const QString path = SavePath(QStringLiteral("dropped.onx"));
    ASSERT_TRUE(Doc().SaveFile(path.toStdString(), nullptr));
    // Marking the scene modified after saving makes the drop go through the save question.
    Doc().SetModified();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // The drop goes to the widget that accepted the drag.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(app->MainFrame(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    prompts.answers = {Answer::No};
    QCoreApplication::sendEvent(app->MainFrame(), &drop);
    // Lets any work the drop posted run before the checks.
    Flush();
    EXPECT_EQ(prompts.questions.size(), 1);
    ASSERT_NE(app->Document(), nullptr);
    EXPECT_EQ(Doc().GetTitle(), "dropped.onx");
}

TEST_F(ApplicationTest, EndingTheProgramAsksAndCancelKeepsItRunning)
{
    Doc().SetModified();
    prompts.answers = {Answer::Cancel};
    // close returns false when the close event is ignored, here because of the Cancel answer, and
    // the scene stays.
    EXPECT_FALSE(app->MainFrame()->close());
    EXPECT_NE(app->Document(), nullptr);
    prompts.answers = {Answer::No};
    EXPECT_TRUE(app->MainFrame()->close());
    EXPECT_EQ(app->Document(), nullptr);
}

TEST_F(ApplicationTest, AFailedSaveSaysWhyAndKeepsTheSceneModified)
{
    Doc().SetModified();
    // The folder does not exist, so the write fails. The unnamed scene asks for a name first and
    // gets this path.
    prompts.saveName = SavePath(QStringLiteral("no-such-folder/scene.onx"));
    EXPECT_TRUE(app->ExecuteCommand(FileSave));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_FALSE(prompts.messages[0].isEmpty());
    EXPECT_TRUE(Doc().IsModified());
    // The failed save neither renames the scene nor adds a recent entry.
    EXPECT_EQ(Doc().GetTitle(), "Didavu 2D1");
    EXPECT_TRUE(app->RecentFiles().Entries().isEmpty());

    // Closing asks, "Ja" tries to save, the failure cancels the close.
    prompts.answers = {Answer::Yes};
    COndariumDoc* doc = app->Document();
    EXPECT_FALSE(app->CloseCurrentDocument());
    EXPECT_EQ(app->Document(), doc);
}

TEST_F(ApplicationTest, ClosingARunningSceneEndsCleanly)
{
    Doc().AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{1, 1}));
    Doc().AddObserver(std::make_unique<BeobachterPunkt>(ScenePoint{2, 2}), ObserverViewKind::View0D);
    app->ExecuteCommand(RunForward);
    // Gives the run time to start, so the close has to end work that is in progress.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    prompts.answers = {Answer::No};
    EXPECT_TRUE(app->CloseCurrentDocument());
    EXPECT_EQ(app->Document(), nullptr);
}

TEST_F(ApplicationTest, FrameRateTextChangesOnlyOnRequest)
{
    CMainFrame* frame = app->MainFrame();
    // The bar shows a placeholder until the first request.
    EXPECT_EQ(frame->FrameRateText(), QStringLiteral("... fps"));
    app->ExecuteCommand(UpdateFps);
    // A request shows the rate published so far, which is zero before any publish.
    EXPECT_EQ(frame->FrameRateText(), QStringLiteral("0.0 fps"));
    app->PublishFramesPerSecond(49.96f);
    // Publishing alone does not change the text.
    EXPECT_EQ(frame->FrameRateText(), QStringLiteral("0.0 fps"));
    app->ExecuteCommand(UpdateFps);
    // 49.96 appears rounded to one decimal as 50.0.
    EXPECT_EQ(frame->FrameRateText(), QStringLiteral("50.0 fps"));
    app->PublishFramesPerSecond(123456.7f);
    app->ExecuteCommand(UpdateFps);
    // Large rates keep all their digits with one decimal rather than switching to exponent form.
    EXPECT_EQ(frame->FrameRateText(), QStringLiteral("123456.7 fps"));
}

TEST_F(ApplicationTest, ProgressFromAnotherThreadReachesTheIndicator)
{
    // ShowProgress is called from a worker thread, and events are run before the indicator is
    // read.
    std::thread worker([this] { app->ShowProgress(42); });
    worker.join();
    Flush();
    EXPECT_EQ(app->MainFrame()->ProgressValue(), 42);
}

TEST_F(ApplicationTest, ToolbarButtonsInOrderWithTheirTooltips)
{
    struct Button {
        int id;
        const char* tip;
    };
    const Button expected[] = {
        {FileNew, "Neu"}, {FileOpen, "Öffnen"}, {FileSave, "Speichern"},
        {EditUndo, "Rückgängig"}, {EditRedo, "Wiederherstellen"},
        {ToolSelect, "Selektion"}, {ToolPan, ""}, {ToolZoom, ""},
        {EditCopyPicture, ""},
        {ToolPointExciter, "Punkterreger"}, {ToolExcitersOnLine, "Punkterreger-Kette"},
        {ToolNGonExciter, "Punkterreger im n-Eck"}, {ToolLineExciter, "Linienerreger"}, {ToolSegmentExciter, ""},
        {ToolPointObserver, "Punktbeobachter"}, {ToolSegmentObserver, "Linienbeobachter"},
        {ToolHalfCircleScreen, "Halbkreisbeobachter"}, {Tool2DObserver, "2D-Beobachter (Ausschnitt)"},
        {Tool3DObserver, "3D-Ansicht"},
        {RunBackward, "Rückwärts"}, {Stop, "Stopp"}, {RunForward, "Vorwärts"},
        {cmd::DisplayState, "Zustand"}, {cmd::DisplayAmplitude, "Amplitude"}, {cmd::DisplayIntensity, "Intensität"},
        {cmd::DisplayPhase, "Phasenverschiebung"}, {cmd::DisplayPhasorDiagram, "Zeigerdiagramm"},
        {EditSettings, "Einstellungen"}, {GlobalOptions, "Globale Optionen..."},
        {AppAbout, "Info"}, {UpdateFps, "fps aktualisieren"},
    };
    const CCommandCatalogue& commands = app->MainFrame()->Commands();
    std::vector<int> ids;
    int gaps = 0;
    // Separators are only counted: the test checks that there are eight of them and checks the
    // order of the buttons around them.
    for (QAction* a : app->MainFrame()->ToolBar()->actions()) {
        if (a->isSeparator())
            ++gaps;
        else
            ids.push_back(a->data().toInt());
    }
    EXPECT_EQ(gaps, 8);
    ASSERT_EQ(ids.size(), std::size(expected));
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(ids[i], expected[i].id) << "button " << i;
        // An empty expected tip means the command has no tooltip, while its button still needs an
        // icon.
        EXPECT_EQ(commands.ToolTip(ids[i]), QString::fromUtf8(expected[i].tip)) << "button " << i;
        EXPECT_FALSE(commands.Action(ids[i])->icon().isNull()) << "button " << i;
    }
}

TEST_F(ApplicationTest, MenuBarsOfTheWindowKinds)
{
    auto menuTitles = [this] {
        QStringList titles;
        for (QAction* a : app->MainFrame()->menuBar()->actions())
            titles.append(a->text());
        return titles;
    };
    EXPECT_EQ(menuTitles(), (QStringList{"&Datei", "Bearbeiten", "&Ansicht", "&Fenster", "&?"}));
    EXPECT_EQ(app->MainFrame()->Commands().Action(AppExit)->text(), QStringLiteral("&Beenden\tAlt-F4"));
    app->CloseCurrentDocument();
    // Without a scene, the menu bar drops the view and window menus, and the exit item drops its
    // key text.
    EXPECT_EQ(menuTitles(), (QStringList{"&Datei", "Bearbeiten", "&?"}));
    EXPECT_EQ(app->MainFrame()->Commands().Action(AppExit)->text(), QStringLiteral("&Beenden"));
    // The set-up cleared the recent list, so the first recent-file item shows a fixed label and is
    // disabled.
    EXPECT_EQ(app->MainFrame()->Commands().Action(FileMru1)->text(), QStringLiteral("Letzte Datei"));
    EXPECT_FALSE(app->QueryCommand(FileMru1).enabled);
}

TEST_F(ApplicationTest, EditMenuOfTheWindowKindsAndTheKeys)
{
    auto editMenu = [this] {
        QStringList items;
        // Index 1 is the second menu, the edit menu, in both window kinds.
        for (QAction* a : app->MainFrame()->menuBar()->actions()[1]->menu()->actions())
            items.append(a->isSeparator() ? QStringLiteral("-") : a->text());
        return items;
    };
    const QStringList twoD = {"&Rückgängig\tStrg-Z", "&Wiederherstellen\tStrg-Y", "-", "Bild &kopieren\tStrg-C", "Löschen\tEntf", "-", "Selektion", "Alle selektieren\tStrg-A",
                              "-", "Punkterreger", "Erreger im N-Eck", "Linienerreger", "Streckenerreger", "-",
                              "Punktbeobachter", "Linienbeobachter", "Halbkreis-Schirm", "2D-Beobachter",
                              "3D-Beobachter", "-", "Eigenschaften...", "Einstellungen...", "Globale Optionen..."};
    EXPECT_EQ(editMenu(), twoD);
    Doc().AddObserver(std::make_unique<BeobachterPunkt>(ScenePoint{1, 1}), ObserverViewKind::View1D);
    // Adding a 1D observer switches the menu bar to that window kind's menus.
    EXPECT_EQ(app->MainFrame()->CurrentMenuId(), 130);
    // This menu moves the point and line observer items into a group of their own and has no
    // Properties item.
    const QStringList oneD = {"&Rückgängig\tStrg-Z", "&Wiederherstellen\tStrg-Y", "-", "Bild &kopieren\tStrg-C", "Löschen\tEntf", "-", "Selektion", "Alle selektieren\tStrg-A",
                              "-", "Punkterreger", "Erreger im N-Eck", "Linienerreger", "Streckenerreger", "-",
                              "Halbkreis-Schirm", "2D-Beobachter", "3D-Beobachter", "-", "Punktbeobachter",
                              "Linienbeobachter", "-", "Einstellungen...", "Globale Optionen..."};
    EXPECT_EQ(editMenu(), oneD);

    const CCommandCatalogue& commands = app->MainFrame()->Commands();
    EXPECT_EQ(commands.Action(FileNew)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(commands.Action(FileOpen)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(commands.Action(FileSave)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(commands.Action(EditSelectAll)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_EQ(commands.Action(EditDelete)->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(commands.Action(EditUndo)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Redo has two key sequences; the first matches the key shown in its menu text.
    EXPECT_EQ(commands.Action(EditRedo)->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
}

TEST_F(ApplicationTest, AboutBox)
{
    QString title, text;
    // The box is modal, so ExecuteCommand waits in its own event loop. A zero-delay timer runs
    // inside that loop, reads the dialog and accepts it, so the command can return.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        title = dlg->windowTitle();
        text = dlg->findChild<QLabel*>(QStringLiteral("version"))->text();
        dlg->accept();
    });
    EXPECT_TRUE(app->ExecuteCommand(AppAbout));
    EXPECT_EQ(title, QStringLiteral("Info über Ondarium"));
    // The version text is built from the compile-time version macro.
    EXPECT_EQ(text, QStringLiteral("Ondarium Version " ONDARIUM_VERSION " beta"));
}

TEST_F(ApplicationTest, OptionsReachTheScene)
{
    AppOptions o;
    o.maxFrameRate = 200.0f;
    o.nGonCorners = 7;
    // 0 turns grid snapping off.
    o.snapToGrid = 0;
    app->SetOptions(o);
    // The options reach the shell that the scene consults; a frame rate of 200.0 reads back as
    // 200.
    EXPECT_EQ(GetShell().MaxFrameRate(), 200);
    EXPECT_EQ(GetShell().NGonCorners(), 7);
    EXPECT_FALSE(GetShell().SnapToGrid());
}

} // namespace
} // namespace ond
