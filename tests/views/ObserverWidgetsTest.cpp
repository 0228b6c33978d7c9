/*
 * Checks that adding an observer to the document opens its window through the installed Shell, and
 * that deleting that window takes the observer out of the scene. It also checks how the point and
 * segment windows react to a display-mode change. The fixture swaps in a WindowShell that keeps
 * the widget it was handed and restores the previous shell afterwards. The window frames are
 * produced away from the test's thread, so the tests pump the Qt event loop until a condition
 * holds or a time limit passes. Reads of the view's computed configuration happen under its
 * DrawLock.
 */
#include "engine/CAnimationView.h"
#include "model/BeobachterPunkt.h"
#include "model/BeobachterRechteck.h"
#include "model/BeobachterStrecke.h"
#include "model/BeobachterTeilkreis.h"
#include "model/COndariumDoc.h"
#include "model/ErregerPunkt.h"
#include "model/Konfiguration.h"
#include "model/Shell.h"
#include "views/ObserverViews.h"
#include "views/ViewHostWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace ond {
namespace {

// Made once and never destroyed: destroying it among the other statics at
// exit would outlive parts of Qt it needs.
QApplication& App()
{
    // QApplication keeps using argc and argv, so they must live as long as the application object;
    // making them static does that.
    static int argc = 1;
    static char name[] = "test_views";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Opens observer windows the way the application does: from AddObserver.
class WindowShell : public Shell {
public:
    // Keeps the widget instead of showing it. The fixture owns it and deletes it.
    void OpenObserverView(COndariumDoc& doc, Beobachter* observer, ObserverViewKind kind) override
    {
        opened = CreateObserverWidget(doc, observer, kind);
    }

    QWidget* opened = nullptr;
};

class ObserverWidgetFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application object must exist before any widget is created.
        App();
        // SetShell returns the shell it replaces, and TearDown puts that shell back.
        previous = SetShell(&shell);
        doc = std::make_unique<COndariumDoc>();
    }
    void TearDown() override
    {
        // The window goes before the document, because closing it removes its observer from that
        // document.
        delete shell.opened;
        doc.reset();
        SetShell(previous);
    }
    bool InScene(const Beobachter* o) const
    {
        // The observer list is read only under the scene lock.
        std::lock_guard lock(doc->SceneLock());
        const auto& list = doc->GetObservers();
        return std::find(list.begin(), list.end(), o) != list.end();
    }
    // Runs the event loop until `done` or a second has passed.
    static bool WaitFor(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        // Polls in 10 ms slices of event processing; the final check decides the result even when
        // time runs out.
        while (!done() && timer.elapsed() < 1000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }

    WindowShell shell;
    Shell* previous = nullptr;
    std::unique_ptr<COndariumDoc> doc;
};

TEST_F(ObserverWidgetFixture, EachObserverKindOpensItsWindowAndClosingItRemovesTheObserver)
{
    struct Case {
        const char* what;
        std::function<std::unique_ptr<Beobachter>()> make;
        ObserverViewKind kind;
    };
    const Case cases[] = {
        {"point", [] { return std::make_unique<BeobachterPunkt>(ScenePoint{1, 1}); }, ObserverViewKind::View0D},
        {"segment", [] { return std::make_unique<BeobachterStrecke>(ScenePoint{0, 0}, ScenePoint{2, 1}); },
         ObserverViewKind::View1D},
        {"half circle",
         [] { return std::make_unique<BeobachterTeilkreis>(ScenePoint{1, 1}, ScenePoint{1, 2}); },
         ObserverViewKind::View1D},
        {"3D", [] { return std::make_unique<BeobachterRechteck>(ScenePoint{0, 0}, ScenePoint{2, 2}); },
         ObserverViewKind::View3D},
    };
    for (const Case& c : cases) {
        // Reset first, so the assertion sees only a window opened by this AddObserver.
        shell.opened = nullptr;
        Beobachter* o = doc->AddObserver(c.make(), c.kind);
        ASSERT_NE(shell.opened, nullptr) << c.what;
        // ObserverViewOf gets the animation view inside the window; its observer must be the one
        // just added.
        CAnimationView* view = ObserverViewOf(shell.opened);
        ASSERT_NE(view, nullptr) << c.what;
        EXPECT_EQ(view->GetObserver(), o) << c.what;
        shell.opened->resize(80, 60);
        shell.opened->show();
        QApplication::processEvents();
        EXPECT_TRUE(InScene(o)) << c.what;

        // Deleting the window alone must remove the observer from the scene.
        delete shell.opened;
        shell.opened = nullptr;
        EXPECT_FALSE(InScene(o)) << c.what << ": closing the window removes the observer";
    }
    // A null observer, or an observer of the wrong kind for the requested view (here a point
    // observer asked for a 3D view), gives no widget.
    EXPECT_EQ(CreateObserverWidget(*doc, nullptr, ObserverViewKind::View0D), nullptr);
    BeobachterPunkt stray(ScenePoint{0, 0});
    EXPECT_EQ(CreateObserverWidget(*doc, &stray, ObserverViewKind::View3D), nullptr) << "wrong kind";
}

TEST_F(ObserverWidgetFixture, PointWindowShowsTheLiveBarAndRecomputesOnModeChange)
{
    // One point exciter, so the observed field is non-zero.
    doc->AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{0, 0}));
    doc->AddObserver(std::make_unique<BeobachterPunkt>(ScenePoint{0.3f, 0.2f}), ObserverViewKind::View0D);
    auto* host = qobject_cast<ViewHostWidget*>(shell.opened);
    ASSERT_NE(host, nullptr);
    host->resize(40, 100);
    host->show();
    CAnimationView* view = host->GetView();
    // Waits for the first paint before changing the mode.
    ASSERT_TRUE(WaitFor([&] { return view->IsPainted(); }));

    // The mode change wakes the worker, whose frame recomputes the sample.
    view->SetDisplayMode(DisplayAmplitude);
    // The computed configuration is read under DrawLock until it reports the new mode.
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard lock(view->DrawLock());
        return view->GetComputedConfig().displayMode == DisplayAmplitude;
    })) << "the 0D view recomputes";
    // Amplitude of a single non-zero sample: the bar fills the window.
    const auto blue = [&](int x, int y) {
        // Converts to RGB32 and masks off alpha before comparing the pixel with pure blue. A frame
        // of the wrong size never counts.
        const QImage frame = host->LastFrame().convertToFormat(QImage::Format_RGB32);
        return frame.size() == QSize(40, 100) && (frame.pixel(x, y) & 0xFFFFFF) == 0x0000FFu;
    };
    // The top and bottom rows at mid-width must both be blue, which means the bar spans the full
    // 100 pixels.
    EXPECT_TRUE(WaitFor([&] { return blue(20, 0) && blue(20, 99); }));
}

// The segment window recomputes nothing for a mode change. Its computed configuration keeps the
// mode of its last computation, DisplayState, while it still publishes a new frame.
TEST_F(ObserverWidgetFixture, LineWindowOnlyRepaintsOnModeChange)
{
    doc->AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{0, 0}));
    doc->AddObserver(std::make_unique<BeobachterStrecke>(ScenePoint{1, 0}, ScenePoint{3, 0}),
                     ObserverViewKind::View1D);
    auto* host = qobject_cast<ViewHostWidget*>(shell.opened);
    ASSERT_NE(host, nullptr);
    host->resize(64, 50);
    host->show();
    CAnimationView* view = host->GetView();
    ASSERT_TRUE(WaitFor([&] { return view->IsPainted(); }));
    // The published count is taken only after at least one frame, so the next increase can only
    // come from the mode change.
    ASSERT_TRUE(WaitFor([&] { return host->PublishedCount() > 0; }));
    const int published = host->PublishedCount();

    view->SetDisplayMode(DisplayPhase);
    ASSERT_TRUE(WaitFor([&] { return host->PublishedCount() > published; })) << "the mode change repaints";
    // The lock is held to the end of the test, for both reads.
    std::lock_guard lock(view->DrawLock());
    EXPECT_EQ(view->GetComputedConfig().displayMode, DisplayState) << "no recomputation for a mode change";
    EXPECT_EQ(view->GetComputedConfig().width, 64);
}

} // namespace
} // namespace ond
