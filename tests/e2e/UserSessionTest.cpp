// One session of a user, from placing sources to reopening the saved scene
// from the recent-file list. See E2ETestSupport.h for how the program is
// driven and why.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <memory>

#include "E2ETestSupport.h"
#include "app/CCommandCatalogue.h"
#include "app/CMainFrame.h"
#include "app/COndariumApp.h"
#include "app/CUserPrompts.h"
#include "app/CommandIds.h"
#include "engine/CAnimationView.h"
#include "model/COndariumDoc.h"
#include "views/View2DWidget.h"

namespace ond {
namespace {

using namespace cmd;
using namespace e2e;

// The file dialogs: answered by the test, every question recorded.
class FileNamePrompts : public CUserPrompts {
public:
    FileNamePrompts() { previous_ = Install(this); }
    ~FileNamePrompts() override { Install(previous_); }
    Answer AskYesNoCancel(QWidget*, const QString& text) override
    {
        questions.append(text);
        return Answer::No;
    }
    void ShowMessage(QWidget*, const QString& text) override { messages.append(text); }
    QString GetOpenFileName(QWidget*, const QString&, const QString&) override { return {}; }
    QString GetSaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return saveName; }

    QString saveName;
    QStringList questions;
    QStringList messages;

private:
    CUserPrompts* previous_ = nullptr;
};

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::size_t ExciterCount(COndariumDoc& doc)
{
    std::lock_guard lock(doc.SceneLock());
    return doc.GetExciters().size();
}

std::size_t ObserverCount(COndariumDoc& doc)
{
    std::lock_guard lock(doc.SceneLock());
    return doc.GetObservers().size();
}

class UserSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!EnsureXApplication())
            GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        QSettings(QStringLiteral("Ondarium"), QStringLiteral("Ondarium")).remove(QStringLiteral("Recent File List"));
        app = std::make_unique<COndariumApp>();
        ASSERT_TRUE(app->InitInstance({}));
        app->MainFrame()->resize(1100, 760);
        ASSERT_TRUE(WaitUntil([&] { return app->MainFrame()->isVisible() && MainView(*app); }));
        // A known size for the scene window, so that the reopened scene's
        // window (which takes the same size) shows the same pixels.
        app->SceneFrame()->resize(620, 440);
        ASSERT_TRUE(WaitUntil([&] { return MainView(*app)->PublishedCount() > 0; }));
    }
    void TearDown() override
    {
        if (app && app->Document())
            app->Document()->SetModified(false);
        app.reset();
        QCoreApplication::processEvents();
    }

    COndariumDoc& Doc() { return *app->Document(); }
    View2DWidget* View() { return MainView(*app); }
    void ActivateScene() { app->MainFrame()->MdiArea()->setActiveSubWindow(app->SceneFrame()); }
    // Uses the tool of the toolbar button on the main view.
    void Place(int tool, QPoint from, QPoint to)
    {
        ClickToolbar(*app, tool);
        ASSERT_EQ(Doc().GetToolMode(), ToolModeOf(tool));
        if (from == to)
            Click(View(), from);
        else
            DragMouse(View(), from, to);
    }

    FileNamePrompts prompts;
    std::unique_ptr<COndariumApp> app;
};

TEST_F(UserSession, PlaceRunObserveSaveNewAndReopenFromTheRecentList)
{
    // Three sources with the mouse.
    Place(ToolPointExciter, {150, 150}, {150, 150});
    Place(ToolLineExciter, {60, 330}, {520, 360});
    Place(ToolNGonExciter, {400, 140}, {440, 160});
    ASSERT_EQ(ExciterCount(Doc()), 3u);
    EXPECT_TRUE(Doc().IsModified());

    // Running forwards: the clock moves and the view keeps drawing.
    ClickToolbar(*app, RunForward);
    EXPECT_FALSE(Doc().IsStopped());
    const int before = View()->PublishedCount();
    EXPECT_TRUE(WaitUntil([&] { return View()->PublishedCount() > before + 5 && Doc().GetTime() != 0.0f; }));

    // The four display modes of the main window, each with its own picture.
    const int modes[] = {cmd::DisplayAmplitude, cmd::DisplayIntensity, cmd::DisplayPhase, cmd::DisplayState};
    const unsigned values[] = {1, 2, 3, 0};
    QImage amplitude;
    for (int i = 0; i < 4; ++i) {
        ActivateScene();
        // Counted before the click: the new mode's frame may be published
        // while the click is still being handled.
        const int n = View()->PublishedCount();
        ClickToolbar(*app, modes[i]);
        EXPECT_EQ(View()->GetView()->GetDisplayMode(), values[i]);
        ASSERT_TRUE(WaitUntil([&] { return View()->PublishedCount() > n; })) << "mode " << values[i];
        const QImage shown = View()->LastFrame();
        if (i == 0) {
            amplitude = shown;
        } else if (i < 3) {
            EXPECT_NE(shown, amplitude) << "mode " << values[i] << " looks like Amplitude";
        }
    }

    // One observer of each kind, each with its window.
    struct ObserverCase {
        int tool;
        QPoint from, to;
    };
    const ObserverCase observers[] = {
        {ToolPointObserver, {250, 250}, {250, 250}},
        {ToolSegmentObserver, {80, 80}, {300, 100}},
        {ToolHalfCircleScreen, {300, 250}, {360, 250}},
        {Tool2DObserver, {100, 200}, {260, 300}},
        {Tool3DObserver, {300, 200}, {460, 300}},
    };
    std::size_t windows = 0;
    for (const ObserverCase& c : observers) {
        ActivateScene();
        Place(c.tool, c.from, c.to);
        ++windows;
        EXPECT_TRUE(WaitUntil([&] { return app->ObserverFrames().size() == windows; })) << "tool " << c.tool;
        EXPECT_EQ(ObserverCount(Doc()), windows) << "tool " << c.tool;
    }
    Pause(300); // every observer window draws a few frames while the scene runs

    // The wavelength through the settings dialog, typed in and confirmed.
    // The dialog is modal: a timer acts in its loop once it is up.
    bool dialogSeen = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* dlg = QApplication::activeModalWidget();
        if (!dlg || dialogSeen)
            return;
        dialogSeen = true;
        poll.stop();
        if (QWidget* field = dlg->findChild<QWidget*>(QStringLiteral("c1003")))
            TypeInto(field, QStringLiteral("0.7"));
        if (auto* ok = dlg->findChild<QPushButton*>(QStringLiteral("ok")))
            Click(ok, ok->rect().center());
        if (QApplication::activeModalWidget() == dlg)
            dlg->close(); // the field was refused: leave the loop
    });
    poll.start();
    ActivateScene();
    ClickToolbar(*app, EditSettings);
    EXPECT_TRUE(dialogSeen);
    EXPECT_FLOAT_EQ(Doc().GetWavelength(), 0.7f);

    // Closing the observer windows takes their observers out of the scene
    // (observers are not saved, and the main view draws them).
    for (auto* frame : app->ObserverFrames())
        frame->close();
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return app->ObserverFrames().empty() && ObserverCount(Doc()) == 0;
    }));

    // Stopped, in "Zustand": the picture that the file must bring back.
    ActivateScene();
    ClickToolbar(*app, Stop);
    EXPECT_TRUE(Doc().IsStopped());
    const QImage saved = SettledFrame(View(), 1000);
    ASSERT_FALSE(saved.isNull());
    const QSize savedSize = View()->size();

    const QString path = TempDir() + QStringLiteral("/session.onx");
    prompts.saveName = path;
    ClickToolbar(*app, FileSave);
    ASSERT_TRUE(QFile::exists(path)) << prompts.messages.join(QStringLiteral("; ")).toStdString();
    EXPECT_FALSE(Doc().IsModified());
    ASSERT_FALSE(app->RecentFiles().Entries().isEmpty());
    EXPECT_EQ(app->RecentFiles().Entries().first(), path);
    const QByteArray savedBytes = FileBytes(path);

    // "Neu" gives an empty scene without asking (nothing is unsaved).
    ClickToolbar(*app, FileNew);
    ASSERT_NE(app->Document(), nullptr);
    EXPECT_EQ(ExciterCount(Doc()), 0u);
    EXPECT_TRUE(prompts.questions.isEmpty()) << prompts.questions.join(QStringLiteral("; ")).toStdString();

    // The first entry of the recent list, as chosen from the "Datei" menu.
    QAction* recent = app->MainFrame()->Commands().Action(FileMru1);
    ASSERT_NE(recent, nullptr);
    app->MainFrame()->UpdateCommandStates();
    ASSERT_TRUE(recent->isEnabled());
    recent->trigger();
    ASSERT_TRUE(WaitUntil([&] { return app->Document() && ExciterCount(Doc()) == 3u && View(); }));
    EXPECT_FLOAT_EQ(Doc().GetWavelength(), 0.7f);
    EXPECT_TRUE(Doc().IsStopped());
    EXPECT_FALSE(Doc().IsModified());

    // The same pixels in a window of the same size.
    app->SceneFrame()->resize(620, 440);
    ASSERT_TRUE(WaitUntil([&] { return View()->size() == savedSize; })) << "scene window keeps its size";
    const QImage reopened = SettledFrame(View(), 1000);
    ASSERT_FALSE(reopened.isNull());
    EXPECT_EQ(reopened.size(), saved.size());
    EXPECT_TRUE(reopened == saved) << "the reopened scene shows what was saved";

    // Saved again under another name: the same bytes.
    const QString again = TempDir() + QStringLiteral("/again.onx");
    prompts.saveName = again;
    app->MainFrame()->Commands().Action(FileSaveAs)->trigger();
    ASSERT_TRUE(QFile::exists(again));
    EXPECT_EQ(FileBytes(again), savedBytes);
}

} // namespace
} // namespace ond
