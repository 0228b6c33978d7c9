// Tests that need a real OpenGL context: they run on an X server (the test
// command runs under xvfb-run) and skip themselves without one.

#include "model/BeobachterRechteck.h"
#include "model/COndariumDoc.h"
#include "model/ErregerPunkt.h"
#include "views/CGLEnabledView.h"
#include "views/COndariumView3D.h"
#include "views/GLViewWidget.h"
#include "views/GlProbe.h"
#include "views/ObserverViews.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QSurfaceFormat>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>

namespace ond {
namespace {

// The application, on the X server when there is one. Made once: the
// surface format must be the default before it exists.
QApplication* GlApp()
{
    static QApplication* app = [] {
        if (std::getenv("DISPLAY") == nullptr)
            return static_cast<QApplication*>(nullptr);
        qputenv("QT_QPA_PLATFORM", "xcb");
        QSurfaceFormat::setDefaultFormat(CGLEnabledView::SurfaceFormatFor({}));
        static int argc = 1;
        static char name[] = "test_views_gl";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return app;
}

bool RunUntil(const std::function<bool()>& done, int ms, const std::function<void()>& each = {})
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        if (each)
            each();
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

class GLViewFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (GlApp() == nullptr || !GlProbe::Available())
            GTEST_SKIP() << "no X server with OpenGL";
        doc = std::make_unique<COndariumDoc>();
        doc->AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{0.5f, 0.0f}));
        observer = doc->AddObserver(std::make_unique<BeobachterRechteck>(ScenePoint{-2, -2}, ScenePoint{2, 2}),
                                    ObserverViewKind::View3D);
        widget = qobject_cast<GLViewWidget*>(CreateObserverWidget(*doc, observer, ObserverViewKind::View3D));
        ASSERT_NE(widget, nullptr);
        view = dynamic_cast<COndariumView3D*>(widget->GetView());
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override
    {
        delete widget;
        doc.reset();
    }

    std::unique_ptr<COndariumDoc> doc;
    Beobachter* observer = nullptr;
    GLViewWidget* widget = nullptr;
    COndariumView3D* view = nullptr;
};

TEST_F(GLViewFixture, RendersAOneExciterSceneIntoAPictureThatIsNotUniform)
{
    widget->resize(240, 180);
    widget->show();
    // Showing the window alone brings the first picture: the stopped worker
    // is woken again once the context exists.
    ASSERT_TRUE(RunUntil([&] { return view->PaintedFrames() > 0; }, 5000));
    EXPECT_TRUE(view->HasContext());
    EXPECT_DOUBLE_EQ(view->GetAspectRatio(), 240.0 / 180.0);

    const QImage picture = widget->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3)
            colours.insert(picture.pixel(x, y) & 0xFFFFFF);
    EXPECT_GT(colours.size(), 10u) << "a lit relief is not one colour";
    // Looking straight down, the relief covers the middle of the window.
    EXPECT_NE(picture.pixel(120, 90) & 0xFFFFFF, 0u);

    // Closing the window removes its observer from the scene.
    delete widget;
    widget = nullptr;
    std::lock_guard lock(doc->SceneLock());
    EXPECT_TRUE(doc->GetObservers().empty());
}

// Frame rate of a running 800 × 600 window; only when asked for
// (ONDARIUM_GL_FPS=1), as it takes seconds and depends on the machine.
TEST_F(GLViewFixture, FrameRateOfARunningWindow)
{
    if (std::getenv("ONDARIUM_GL_FPS") == nullptr)
        GTEST_SKIP() << "set ONDARIUM_GL_FPS=1 to measure";
    widget->resize(800, 600);
    widget->show();
    ASSERT_TRUE(RunUntil([&] { return view->PaintedFrames() > 0; }, 5000,
                         [&] { doc->UpdateAllViews(nullptr, HintRedraw); }));
    doc->RunForward();
    RunUntil([] { return false; }, 1000); // settle
    const int painted0 = view->PaintedFrames();
    const int built0 = view->BuiltFrames();
    QElapsedTimer timer;
    timer.start();
    RunUntil([] { return false; }, 4000);
    const double seconds = timer.elapsed() / 1000.0;
    doc->StopAnimation();
    const double paintedFps = (view->PaintedFrames() - painted0) / seconds;
    const double builtFps = (view->BuiltFrames() - built0) / seconds;
    std::printf("800x600 3D window: %.1f painted frames/s, %.1f built frames/s, worker reports %.1f fps\n",
                paintedFps, builtFps, static_cast<double>(doc->GetFramesPerSecond()));
    RecordProperty("painted_fps", static_cast<int>(paintedFps));
    EXPECT_GT(paintedFps, 0.0);
}

} // namespace
} // namespace ond
