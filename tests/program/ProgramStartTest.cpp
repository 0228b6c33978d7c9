// The real program started as a user starts it: build/bin/ondarium as a
// separate process on the X server, seen from outside through a grab of the
// whole screen. It must come up with a new scene whose main 2D window shows
// the empty field's mid blue. The suite runs alone (RUN_SERIAL), so no other
// test's window can be on the screen it looks at.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

namespace ond {
namespace {

// A GUI application on the X server (ctest sets the offscreen platform for
// every suite); null without a display. It lives to the end of the process:
// destroying it among the static destructors crashes in the platform plugin.
QGuiApplication* XApplication()
{
    static QGuiApplication* app = nullptr;
    if (!app && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        static int argc = 1;
        static char name[] = "test_program";
        static char* argv[] = {name, nullptr};
        app = new QGuiApplication(argc, argv);
    }
    return app;
}

bool WaitUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(100);
    }
    return true;
}

// Pixels of the undisturbed level in state mode, (128, 128, 255).
int MidBluePixels(const QImage& shot)
{
    const QImage img = shot.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((row[x] & 0xFFFFFF) == 0x8080FF)
                ++n;
    }
    return n;
}

TEST(ProgramStart, TheMainWindowShowsTheEmptyFieldInMidBlue)
{
    if (!XApplication())
        GTEST_SKIP() << "no X display";
    const QString program = QCoreApplication::applicationDirPath() + "/ondarium";
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();

    // Nothing of the desktop may show mid blue before the program does.
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const int before = MidBluePixels(screen->grabWindow(0).toImage());

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    QTemporaryDir config;
    env.insert("XDG_CONFIG_HOME", config.path());
    child.setProcessEnvironment(env);
    child.start(program, {});
    ASSERT_TRUE(child.waitForStarted(10000));

    // The first painted frame: a window-sized area of mid blue appears.
    int shown = 0;
    const bool painted = WaitUntil(
        [&] {
            shown = MidBluePixels(screen->grabWindow(0).toImage()) - before;
            return shown > 100 * 100 || child.state() == QProcess::NotRunning;
        },
        30000);
    const bool stillRunning = child.state() == QProcess::Running;

    child.terminate();
    if (!child.waitForFinished(10000)) {
        child.kill();
        child.waitForFinished(5000);
    }
    ASSERT_TRUE(stillRunning) << "the program ended by itself: " << child.readAllStandardError().toStdString();
    EXPECT_TRUE(painted);
    EXPECT_GT(shown, 100 * 100);
}

} // namespace
} // namespace ond
