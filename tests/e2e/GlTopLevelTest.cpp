// The first 3D window must not make Qt re-create the main window: the main
// window keeps its native window, its place and its state.

#include <gtest/gtest.h>

#include <QMdiSubWindow>
#include <QWindow>

#include <memory>

#include "E2ETestSupport.h"
#include "app/CMainFrame.h"
#include "app/COndariumApp.h"
#include "model/BeobachterRechteck.h"
#include "model/COndariumDoc.h"
#include "views/COndariumView3D.h"
#include "views/GLViewWidget.h"
#include "views/GlProbe.h"

namespace ond {
namespace {

using namespace e2e;

// Skips without an X display or without OpenGL on it. Otherwise it records the main window's
// native id, its QWindow and its position, then checks that none of them changed after a 3D window
// has drawn.
TEST(GlTopLevel, TheFirst3DWindowKeepsTheMainWindowsNativeWindow)
{
    if (!EnsureXApplication())
        GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    if (!GlProbe::Available())
        GTEST_SKIP() << "no OpenGL on this display";
    auto app = std::make_unique<COndariumApp>();
    ASSERT_TRUE(app->InitInstance({}));
    QWidget* main = app->MainFrame();
    main->resize(900, 640);
    // The main window must be shown with its 2D view in place before its native window is
    // recorded.
    ASSERT_TRUE(WaitUntil([&] { return main->isVisible() && MainView(*app) != nullptr; }));
    Pause(200);
    const WId id = main->winId();
    const QWindow* handle = main->windowHandle();
    const QPoint place = main->pos();

    app->Document()->AddObserver(std::make_unique<BeobachterRechteck>(ScenePoint{1, 1}, ScenePoint{3, 2}),
                                 ObserverViewKind::View3D);
    ASSERT_EQ(app->ObserverFrames().size(), 1u);
    auto* gl = qobject_cast<GLViewWidget*>(app->ObserverFrames()[0]->widget());
    ASSERT_NE(gl, nullptr);
    auto* view = static_cast<COndariumView3D*>(gl->GetView());
    // Waiting for a painted frame ensures the 3D window's GL setup has really run before the main
    // window is compared.
    ASSERT_TRUE(WaitUntil([&] { return view->PaintedFrames() > 0; })) << "the 3D window draws";

    EXPECT_EQ(main->winId(), id);
    EXPECT_EQ(main->windowHandle(), handle);
    EXPECT_EQ(main->pos(), place);
    EXPECT_TRUE(main->isVisible());

    // The document is marked unmodified before the application is destroyed, and the following
    // processEvents handles whatever the teardown posted.
    app->Document()->SetModified(false);
    app.reset();
    QCoreApplication::processEvents();
}

} // namespace
} // namespace ond
