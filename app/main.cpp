// Ondarium: start-up of the desktop program.

#include <QApplication>
#include <QSurfaceFormat>

#include "app/COndariumApp.h"
#include "app/InstallViews.h"

int main(int argc, char* argv[])
{
    // The 3D windows draw with the fixed-function pipeline; the format must be
    // the default before the first GL context can exist.
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(8);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);
    // One share group for every GL context, so that a 3D window's context and
    // the main window's composition work together without re-creating windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Ondarium"));
    QApplication::setApplicationName(QStringLiteral("Ondarium"));
    QApplication::setApplicationVersion(QStringLiteral("0.96"));

    ond::InstallViews();
    ond::COndariumApp app;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (!app.InitInstance(arguments))
        return 1;
    return QApplication::exec();
}
