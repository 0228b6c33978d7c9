// Random use of the whole program with every kind of window: the commands of
// the menus and toolbar, every tool's gesture on the main view with the
// mouse, property and settings dialogs confirmed with random values,
// observer windows of each kind opened by placing observers and closed again,
// windows resized, display modes switched in whichever window is active, and
// the animation run forwards, backwards and stopped, all while the frame
// worker draws. Now and then the scene is saved and the file must reload to
// the same bytes; at a random moment "Neu" closes the scene with all its
// windows, and the next scene carries on.
//
// Meant for the AddressSanitizer build (the engine-level stress test covers
// the threads under ThreadSanitizer). Seeded and bounded:
// ONDARIUM_STRESS_SEED and ONDARIUM_STRESS_OPS override seed and length.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "E2ETestSupport.h"
#include "app/CCommandCatalogue.h"
#include "app/CMainFrame.h"
#include "app/COndariumApp.h"
#include "app/CUserPrompts.h"
#include "app/CommandIds.h"
#include "model/COndariumDoc.h"
#include "views/View2DWidget.h"

namespace ond {
namespace {

using namespace e2e;

int EnvInt(const char* name, int fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// Never keeps anything: every question is answered "Nein".
class QuietPrompts : public CUserPrompts {
public:
    QuietPrompts() { previous_ = Install(this); }
    ~QuietPrompts() override { Install(previous_); }
    Answer AskYesNoCancel(QWidget*, const QString&) override { return Answer::No; }
    void ShowMessage(QWidget*, const QString& text) override { messages.append(text); }
    QString GetOpenFileName(QWidget*, const QString&, const QString&) override { return {}; }
    QString GetSaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return saveName; }
    QString saveName;
    QStringList messages;

private:
    CUserPrompts* previous_ = nullptr;
};

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class StressSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!EnsureXApplication())
            GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        QSettings(QStringLiteral("Ondarium"), QStringLiteral("Ondarium")).remove(QStringLiteral("Recent File List"));
        app = std::make_unique<COndariumApp>();
        ASSERT_TRUE(app->InitInstance({}));
        app->MainFrame()->resize(1000, 700);
        ASSERT_TRUE(WaitUntil([&] { return app->MainFrame()->isVisible() && MainView(*app); }));
        // Any modal dialog that comes up gets random numbers in its first
        // field and is confirmed (or closed when it refuses them).
        dialogs.setInterval(15);
        QObject::connect(&dialogs, &QTimer::timeout, [this] { AnswerDialog(); });
        dialogs.start();
    }
    void TearDown() override
    {
        dialogs.stop();
        if (app && app->Document())
            app->Document()->SetModified(false);
        app.reset();
        QCoreApplication::processEvents();
    }

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    void AnswerDialog()
    {
        QWidget* dlg = QApplication::activeModalWidget();
        if (!dlg)
            return;
        const auto fields = dlg->findChildren<QLineEdit*>();
        if (!fields.isEmpty()) {
            QLineEdit* field = fields[static_cast<int>(Uniform(0, static_cast<int>(fields.size()) - 1))];
            // Numbers in range most of the time; the validation refuses the rest.
            const char* values[] = {"0.5", "1.3", "2", "0.25", "7", "-1", "abc", "0"};
            TypeInto(field, QString::fromLatin1(values[Uniform(0, 7)]));
        }
        if (auto* ok = dlg->findChild<QPushButton*>(QStringLiteral("ok")); ok && Uniform(0, 3) != 0)
            Click(ok, ok->rect().center());
        // A refused value shows a message box over the dialog; both go.
        for (int i = 0; i < 3 && QApplication::activeModalWidget(); ++i)
            QApplication::activeModalWidget()->close();
    }

    QPoint AnyPoint(QWidget* w) { return {Uniform(0, std::max(1, w->width() - 1)), Uniform(0, std::max(1, w->height() - 1))}; }

    void Gesture()
    {
        View2DWidget* view = MainView(*app);
        if (!view)
            return;
        const int tools[] = {cmd::ToolPointExciter,   cmd::ToolExcitersOnLine, cmd::ToolLineExciter,
                             cmd::ToolSegmentExciter, cmd::ToolNGonExciter,    cmd::ToolPointObserver,
                             cmd::ToolSegmentObserver, cmd::ToolHalfCircleScreen, cmd::Tool2DObserver,
                             cmd::Tool3DObserver,     cmd::ToolSelect,         cmd::ToolPan,
                             cmd::ToolZoom,           cmd::ToolSelect,         cmd::ToolSelect};
        int tool = tools[Uniform(0, 14)];
        // Observer windows are costly: a few at a time.
        const bool placesObserver = tool == cmd::ToolPointObserver || tool == cmd::ToolSegmentObserver ||
                                    tool == cmd::ToolHalfCircleScreen || tool == cmd::Tool2DObserver ||
                                    tool == cmd::Tool3DObserver;
        if (placesObserver && app->ObserverFrames().size() >= 4)
            tool = cmd::ToolSelect;
        app->ExecuteCommand(tool);
        const Qt::MouseButton button = Uniform(0, 7) == 0 ? Qt::RightButton : Qt::LeftButton;
        const QPoint from = AnyPoint(view);
        Press(view, from, button);
        for (int k = Uniform(0, 5); k > 0; --k)
            MoveHeld(view, AnyPoint(view), button);
        if (Uniform(0, 30) != 0)
            Release(view, AnyPoint(view), button);
    }

    void ActivateAnyWindow()
    {
        const auto windows = app->MainFrame()->MdiArea()->subWindowList();
        if (!windows.isEmpty())
            app->MainFrame()->MdiArea()->setActiveSubWindow(windows[Uniform(0, static_cast<int>(windows.size()) - 1)]);
    }

    void CloseObserverWindow()
    {
        auto frames = app->ObserverFrames();
        if (!frames.empty())
            frames[static_cast<std::size_t>(Uniform(0, static_cast<int>(frames.size()) - 1))]->close();
    }

    void ResizeAnyWindow()
    {
        const auto windows = app->MainFrame()->MdiArea()->subWindowList();
        if (!windows.isEmpty())
            windows[Uniform(0, static_cast<int>(windows.size()) - 1)]->resize(Uniform(60, 700), Uniform(60, 500));
    }

    void CheckSaveAndReload()
    {
        if (!app->Document())
            return;
        const QString first = TempDir() + QStringLiteral("/stress%1.onx").arg(saves);
        prompts.saveName = first;
        ASSERT_TRUE(app->ExecuteCommand(cmd::FileSaveAs));
        ASSERT_TRUE(QFile::exists(first)) << prompts.messages.join(QStringLiteral("; ")).toStdString();
        std::string error;
        auto reloaded = COndariumDoc::LoadFile(first.toStdString(), &error);
        ASSERT_NE(reloaded, nullptr) << error;
        const QString second = TempDir() + QStringLiteral("/again%1.onx").arg(saves);
        ASSERT_TRUE(reloaded->SaveFile(second.toStdString(), &error)) << error;
        EXPECT_EQ(FileBytes(first), FileBytes(second)) << "a saved scene reloads to the same file";
        ++saves;
    }

    void Step()
    {
        switch (Uniform(0, 13)) {
        case 0:
        case 1:
        case 2:
        case 3: Gesture(); break;
        case 4: app->ExecuteCommand(Uniform(0, 1) ? cmd::EditSelectAll : cmd::EditDelete); break;
        case 5: app->ExecuteCommand(cmd::EditProperties); break;
        case 6: app->ExecuteCommand(cmd::EditSettings); break;
        case 7: CloseObserverWindow(); break;
        case 8: ResizeAnyWindow(); break;
        case 9: ActivateAnyWindow(); break;
        case 10: {
            const int modes[] = {cmd::DisplayState, cmd::DisplayAmplitude, cmd::DisplayIntensity, cmd::DisplayPhase};
            app->ExecuteCommand(modes[Uniform(0, 3)]);
            break;
        }
        case 11: {
            const int runs[] = {cmd::RunForward, cmd::RunBackward, cmd::Stop};
            app->ExecuteCommand(runs[Uniform(0, 2)]);
            break;
        }
        case 12: app->ExecuteCommand(cmd::DisplayState); break;
        default: Pause(Uniform(1, 20)); break;
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QuietPrompts prompts;
    std::unique_ptr<COndariumApp> app;
    QTimer dialogs;
    std::mt19937 rng;
    int saves = 0;
};

TEST_F(StressSession, RandomUseOfEveryWindowThenNewAtARandomMoment)
{
    const unsigned seed = static_cast<unsigned>(EnvInt("ONDARIUM_STRESS_SEED", 4711));
    const int ops = EnvInt("ONDARIUM_STRESS_OPS", 400);
    rng.seed(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    const int closeAt = Uniform(ops / 3, ops - 1);
    for (int i = 0; i < ops; ++i) {
        Step();
        if (i % 100 == 99)
            CheckSaveAndReload();
        if (i == closeAt) {
            // The scene goes with every window, the animation possibly running
            // and a gesture possibly half done.
            app->ExecuteCommand(cmd::FileNew);
            ASSERT_NE(app->Document(), nullptr);
            EXPECT_TRUE(app->ObserverFrames().empty());
        }
        if (HasFatalFailure())
            return;
    }
    CheckSaveAndReload();
}

} // namespace
} // namespace ond
