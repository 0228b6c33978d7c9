// The pictures of the README, taken from the running program: a scene with
// two point sources (the interference pattern of the classroom) in each
// display mode, and a window of each observer kind. Runs only when
// ONDARIUM_SCREENSHOT_DIR names the folder for the pictures (see
// scripts/screenshots.sh); skipped otherwise.

#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSettings>

#include <memory>

#include "E2ETestSupport.h"
#include "app/CMainFrame.h"
#include "app/COndariumApp.h"
#include "app/CUserPrompts.h"
#include "app/CommandIds.h"
#include "model/BeobachterPunkt.h"
#include "model/BeobachterRechteck.h"
#include "model/BeobachterStrecke.h"
#include "model/BeobachterTeilkreis.h"
#include "model/COndariumDoc.h"
#include "model/ErregerPunkt.h"
#include "views/View2DWidget.h"

namespace ond {
namespace {

using namespace e2e;

// Fixture that starts a fresh program for each test and leaves its main frame and scene window at
// fixed places and sizes, so that each run's pictures come out with the same size and layout; the
// pictures go to the folder in dir.
class Screenshots : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = qEnvironmentVariable("ONDARIUM_SCREENSHOT_DIR");
        if (dir.isEmpty())
            GTEST_SKIP() << "set ONDARIUM_SCREENSHOT_DIR to take the README's pictures";
        if (!EnsureXApplication())
            GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        QDir().mkpath(dir);
        // Clears the stored recent-file list, so every run starts from the same settings whatever
        // earlier sessions saved.
        QSettings(QStringLiteral("Ondarium"), QStringLiteral("Ondarium")).remove(QStringLiteral("Recent File List"));
        app = std::make_unique<COndariumApp>();
        ASSERT_TRUE(app->InitInstance({}));
        // The main frame at the screen's origin and 980×700, so that each grab of it has the same
        // size in every run.
        app->MainFrame()->move(0, 0);
        app->MainFrame()->resize(980, 700);
        // Resizing the scene window below needs the main view to exist, so this waits until the
        // frame is shown and MainView finds the view.
        ASSERT_TRUE(WaitUntil([&] { return app->MainFrame()->isVisible() && MainView(*app); }));
        app->SceneFrame()->move(0, 0);
        app->SceneFrame()->resize(800, 540);
    }
    void TearDown() override
    {
        // Clears the modified flag before the program goes, so destroying it does not meet an
        // unsaved scene.
        if (app && app->Document())
            app->Document()->SetModified(false);
        app.reset();
        // Runs whatever events destroying the program left queued.
        QCoreApplication::processEvents();
    }

    // What the screen shows of the widget (GL windows included).
    void Save(QWidget* w, const QString& name)
    {
        // Gives the views time to draw a few frames before the grab.
        Pause(400);
        QWidget* top = w->window();
        // The widget's rectangle in its top-level window's coordinates; grabbing the top-level's
        // native window and cutting this rectangle out takes what the screen shows.
        const QRect r(w->mapTo(top, QPoint(0, 0)), w->size());
        const QPixmap shot = top->screen()->grabWindow(top->winId(), r.x(), r.y(), r.width(), r.height());
        EXPECT_TRUE(shot.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"))) << name.toStdString();
    }

    // The last entry of ObserverFrames, used as the window that the preceding AddObserver opened;
    // nullptr when there is none.
    QMdiSubWindow* LastObserverWindow()
    {
        const auto frames = app->ObserverFrames();
        return frames.empty() ? nullptr : frames.back();
    }

    QString dir;
    std::unique_ptr<COndariumApp> app;
};

TEST_F(Screenshots, MainWindowInEachDisplayModeAndEveryObserverWindow)
{
    COndariumDoc& doc = *app->Document();
    // Two sources with amplitude 1 and phase 0, 2 units apart on the line y = 5, that is 2.5
    // wavelengths of 0.8.
    doc.SetWavelength(0.8f);
    doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{7.0f, 5.0f}));
    doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{9.0f, 5.0f}));
    doc.NotifySettingsChanged();
    doc.SetModified(false);
    // Runs for 700 ms so the waves have spread over the scene, then stops, so the four mode
    // pictures show one moment.
    app->ExecuteCommand(cmd::RunForward);
    Pause(700);
    app->ExecuteCommand(cmd::Stop);

    const struct {
        int command;
        const char* name;
    } modes[] = {{cmd::DisplayState, "main-zustand"},
                 {cmd::DisplayAmplitude, "main-amplitude"},
                 {cmd::DisplayIntensity, "main-intensitaet"},
                 {cmd::DisplayPhase, "main-phasenverschiebung"}};
    for (const auto& m : modes) {
        // The scene window is made active first, because the display-mode command acts on the
        // active window.
        app->MainFrame()->MdiArea()->setActiveSubWindow(app->SceneFrame());
        app->ExecuteCommand(m.command);
        SettledFrame(MainView(*app));
        Save(app->MainFrame(), QString::fromLatin1(m.name));
    }
    // Back to "Zustand", so the main view beside each observer window shows the state.
    app->ExecuteCommand(cmd::DisplayState);

    // One observer window at a time, beside the main view.
    const struct {
        const char* name;
        ObserverViewKind kind;
        std::function<std::unique_ptr<Beobachter>()> make;
    } observers[] = {
        {"observer-0d", ObserverViewKind::View0D, [] { return std::make_unique<BeobachterPunkt>(ScenePoint{8.0f, 8.0f}); }},
        {"observer-1d", ObserverViewKind::View1D,
         [] { return std::make_unique<BeobachterStrecke>(ScenePoint{2.0f, 8.5f}, ScenePoint{14.0f, 8.5f}); }},
        {"observer-halbkreis", ObserverViewKind::View1D,
         [] { return std::make_unique<BeobachterTeilkreis>(ScenePoint{8.0f, 5.0f}, ScenePoint{8.0f, 9.0f}); }},
        {"observer-2d", ObserverViewKind::View2D,
         [] { return std::make_unique<BeobachterRechteck>(ScenePoint{6.0f, 3.5f}, ScenePoint{10.0f, 6.5f}); }},
        {"observer-3d", ObserverViewKind::View3D,
         [] { return std::make_unique<BeobachterRechteck>(ScenePoint{4.0f, 2.0f}, ScenePoint{12.0f, 8.0f}); }},
    };
    // The scene keeps running while each observer window is pictured, so the windows show moving
    // fields.
    app->ExecuteCommand(cmd::RunForward);
    for (const auto& o : observers) {
        const std::size_t before = app->ObserverFrames().size();
        doc.AddObserver(o.make(), o.kind);
        ASSERT_TRUE(WaitUntil([&] { return app->ObserverFrames().size() == before + 1; })) << o.name;
        QMdiSubWindow* frame = LastObserverWindow();
        // A 2D window keeps the size it opened with; the others all get 420×320.
        if (o.kind != ObserverViewKind::View2D)
            frame->resize(420, 320);
        // Wholly inside the MDI area (a section window has its rectangle's aspect).
        const QSize area = app->MainFrame()->MdiArea()->viewport()->size();
        // At most (540, 290), pulled left or up until the window fits; e.g. a viewport 700 wide
        // and a frame 420 wide give x = min(540, 280) = 280, and max(0, …) keeps it off negative
        // values.
        frame->move(std::max(0, std::min(540, area.width() - frame->width())),
                    std::max(0, std::min(290, area.height() - frame->height())));
        Pause(1200);
        Save(frame, QString::fromLatin1(o.name));
        if (o.kind == ObserverViewKind::View3D)
            Save(app->MainFrame(), QStringLiteral("main-with-3d"));
        // Closing posts the window's deletion; the wait sends the deferred deletions until the
        // count is back to where it was before this observer.
        frame->close();
        WaitUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return app->ObserverFrames().size() == before;
        });
    }

    // The point window taken apart into its two sources' phasors.
    const std::size_t before = app->ObserverFrames().size();
    // A single point observer at (8.6, 7), used for the phasor diagram of the two sources.
    doc.AddObserver(std::make_unique<BeobachterPunkt>(ScenePoint{8.6f, 7.0f}), ObserverViewKind::View0D);
    ASSERT_TRUE(WaitUntil([&] { return app->ObserverFrames().size() == before + 1; }));
    QMdiSubWindow* frame = LastObserverWindow();
    frame->resize(420, 380);
    frame->move(540, 250);
    app->ExecuteCommand(cmd::DisplayPhasorDiagram);
    Pause(1200);
    Save(frame, QStringLiteral("observer-0d-zeigerdiagramm"));
    // Stops the animation that was started for the observer pictures.
    app->ExecuteCommand(cmd::Stop);
}

} // namespace
} // namespace ond
