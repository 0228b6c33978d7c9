// Ondarium: start-up of the desktop program.

#include <QApplication>
#include <QSurfaceFormat>

#include "app/COndariumApp.h"
#include "app/CQtTranslations.h"
#include "app/CStartOptions.h"
#include "app/InstallViews.h"
#include "platform/Language.h"

int main(int argc, char* argv[])
{
    if (const auto status = ond::CStartOptions::AnswerWithoutWindow(argc, argv))
        return *status;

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
    QApplication::setApplicationVersion(QStringLiteral(ONDARIUM_VERSION));

    const auto start = ond::CStartOptions::Parse(QApplication::arguments().mid(1));
    // A bad command line was answered above, before any window existed.
    start.ApplyLanguage();
    // Qt's standard dialogs speak the program's language; English is Qt's own.
    if (ond::Language::Current() == QLatin1String("de"))
        ond::CQtTranslations::InstallGerman(application);

    ond::InstallViews();
    ond::COndariumApp app;
    if (!app.InitInstance(start.files))
        return 1;
    return QApplication::exec();
}
