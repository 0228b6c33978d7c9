// The commands around the scene's pictures and history, with the real views:
// copying the active window's picture, exporting pictures and animations (on
// their own thread, cancellable), the example scenes and undo from the menu.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>

#include <thread>

#include "AppTestSupport.h"
#include "engine/GifFrames.h"
#include "app/CCommandCatalogue.h"
#include "app/CExportJob.h"
#include "app/CMainFrame.h"
#include "app/COndariumApp.h"
#include "app/CPictureExport.h"
#include "app/CViewFactory.h"
#include "app/CommandIds.h"
#include "app/InstallViews.h"
#include "app/dialogs/CAnimationExportDlg.h"
#include "engine/CFieldView2D.h"
#include "engine/FieldPicture2D.h"
#include "engine/StateAnimation.h"
#include "model/COndariumDoc.h"
#include "model/ErregerPunkt.h"
#include "views/COndariumView2D.h"
#include "views/View2DWidget.h"

namespace ond {
namespace {

// Every test gets a fresh app with the real views and an empty temporary folder. TearDown marks
// the document unmodified, destroys the app, and installs an empty view set, so later tests start
// without the real views.
class PicturesAndExamplesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::EnsureApplication();
        InstallViews();
        app = std::make_unique<COndariumApp>();
        ASSERT_TRUE(app->InitInstance({}));
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        // Document() may be null here, so it is checked first.
        if (app->Document())
            app->Document()->SetModified(false);
        app.reset();
        CViewFactory::Install({});
    }

    // Null when the scene frame's widget is not a View2DWidget.
    View2DWidget* MainWidget() const { return qobject_cast<View2DWidget*>(app->SceneFrame()->widget()); }

    // Waits until the main window has shown a frame.
    bool WaitForFrame()
    {
        // Polls for up to 20 s in 5 ms steps, processing events so the view can publish its first
        // frame.
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000) {
            QApplication::processEvents();
            if (MainWidget() && MainWidget()->PublishedCount() > 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // Lets a finished export report.
    void Finish(CExportJob* job)
    {
        ASSERT_NE(job, nullptr);
        // Wait returns once the work is done; events are then processed so the job's report
        // reaches this thread.
        job->Wait();
        QApplication::processEvents();
        QApplication::processEvents();
    }

    void PlacePoint(ScenePoint at)
    {
        // A point exciter is set as moving and then dropped, which puts it into the scene as one
        // step; the undo test names that step "Punkterreger einfügen".
        std::vector<std::unique_ptr<Erreger>> list;
        list.push_back(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, at));
        app->Document()->SetMovingExciters(std::move(list));
        app->Document()->DropMovingExciters();
        QApplication::processEvents();
    }

    // Hidden files are included so that leftovers of a cancelled export would also show.
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    // Declared first, so it is destroyed after app and dir.
    test::ScriptedPrompts prompts;
    std::unique_ptr<COndariumApp> app;
    QTemporaryDir dir;
};

TEST_F(PicturesAndExamplesTest, CopyPutsTheWindowsPictureOnTheClipboard)
{
    ASSERT_TRUE(WaitForFrame());
    // Cleared first so that an older clipboard image cannot pass.
    QApplication::clipboard()->clear();
    ASSERT_TRUE(app->QueryCommand(cmd::EditCopyPicture).enabled);
    EXPECT_TRUE(app->ExecuteCommand(cmd::EditCopyPicture));
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), MainWidget()->size());
    // Both images are compared in RGB32, since the clipboard and the view may hold different
    // formats.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), MainWidget()->LastFrame().convertToFormat(QImage::Format_RGB32));
}

TEST_F(PicturesAndExamplesTest, PictureExportRendersTheSameSectionAtTheChosenSize)
{
    PlacePoint({2.0f, 1.5f});
    ASSERT_TRUE(WaitForFrame());
    const QSize window = MainWidget()->size();
    prompts.exportName = dir.filePath("bild.png");
    prompts.exportChoice = 1; // 2×
    ASSERT_TRUE(app->ExecuteCommand(cmd::ExportPicture));
    // The export runs as a CExportJob owned by the main frame; exactly one must exist.
    auto jobs = app->MainFrame()->findChildren<CExportJob*>();
    ASSERT_EQ(jobs.size(), 1);
    Finish(jobs[0]);
    const QImage saved(prompts.exportName);
    ASSERT_FALSE(saved.isNull());
    // At 2× a window of 300×200 gives a 600×400 file.
    EXPECT_EQ(saved.size(), window * 2);

    // The same picture as the headless renderer makes of that section.
    const auto section = CPictureExport::SectionOf(*MainWidget()->View2D());
    ASSERT_TRUE(section);
    // The expected picture is rendered at twice the section's pixel size, over the same rectangle
    // and at the same time.
    FieldPicture2D expected(*app->Document(), section->width * 2, section->height * 2);
    expected.SetRectangle(section->x1, section->y1, section->x2, section->y2);
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
              expected.Render(section->time).convertToFormat(QImage::Format_RGB32));
}

TEST_F(PicturesAndExamplesTest, AnimationExportIsOnePeriodFrameByFrameAndCancelLeavesNoFile)
{
    PlacePoint({1.0f, 1.0f});
    ASSERT_TRUE(WaitForFrame());
    // 90×60 pixels over 4.5×3 units gives 20 pixels per unit on both axes.
    CPictureExport::Section section;
    section.width = 90;
    section.height = 60;
    section.x1 = 0.0f;
    section.y1 = 0.0f;
    section.x2 = 4.5f;
    section.y2 = 3.0f;
    const int frames = 8;

    const QString path = dir.filePath("welle.gif");
    auto* job = new CExportJob(*app->Document(), path, CPictureExport::AnimationWork(section, 1, frames),
                               app->MainFrame());
    bool written = false;
    // The written flag records the ok value that Finished carries.
    QObject::connect(job, &CExportJob::Finished, [&](bool ok, const QString&) { written = ok; });
    Finish(job);
    EXPECT_TRUE(written);
    const test::GifFrames gif = test::ReadGif(path);
    ASSERT_TRUE(gif.ok);
    EXPECT_TRUE(gif.loops);
    // The last 8 frames of the GIF must equal the renders at FrameTime(k, 8) for k from 0 to 7.
    const auto shown = test::LastFrames(gif, frames);
    ASSERT_EQ(static_cast<int>(shown.size()), frames);
    FieldPicture2D expected(*app->Document(), section.width, section.height);
    expected.SetRectangle(section.x1, section.y1, section.x2, section.y2);
    for (int k = 0; k < frames; ++k)
        EXPECT_EQ(shown[k], expected.Render(StateAnimation::FrameTime(k, frames)).convertToFormat(QImage::Format_RGB32))
            << "frame " << k;
    // The job is deleted here rather than left to the main frame that owns it.
    delete job;

    // Cancelled at once, and cancelled from the bar's button while it runs.
    const QStringList before = Files();
    for (bool byButton : {false, true}) {
        // 400×300 with 128 frames keeps the job running long enough for the button to be clicked.
        section.width = 400;
        section.height = 300;
        auto* cancelled = new CExportJob(*app->Document(), dir.filePath("nie.gif"),
                                         CPictureExport::AnimationWork(section, 2, 128), app->MainFrame());
        if (byButton) {
            auto* button = app->MainFrame()->findChild<QAbstractButton*>(QStringLiteral("exportCancel"));
            ASSERT_NE(button, nullptr);
            button->click();
        } else {
            cancelled->Cancel();
        }
        Finish(cancelled);
        delete cancelled;
        // A cancelled job leaves no file behind, not even a hidden one.
        EXPECT_EQ(Files(), before);
    }
    // Once no job runs, the bar's cancel button is gone.
    EXPECT_EQ(app->MainFrame()->findChild<QAbstractButton*>(QStringLiteral("exportCancel")), nullptr);
}

TEST_F(PicturesAndExamplesTest, ExamplesOpenAsNewUntitledScenesThatShowAField)
{
    const std::string firstTitle = app->Document()->GetTitle();
    // The first menu is the file menu; the examples submenu is found by its German text, which
    // relies on SetUp running in German.
    QMenu* file = app->MainFrame()->menuBar()->actions()[0]->menu();
    QMenu* examples = nullptr;
    for (QAction* a : file->actions())
        if (a->menu() && a->text() == QStringLiteral("&Beispiele"))
            examples = a->menu();
    ASSERT_NE(examples, nullptr);
    ASSERT_GE(examples->actions().size(), 8);

    for (int i = 0; i < examples->actions().size(); ++i) {
        SCOPED_TRACE(examples->actions()[i]->text().toStdString());
        // Each example's command id is kept in its action's data.
        const int id = examples->actions()[i]->data().toInt();
        ASSERT_TRUE(app->ExecuteCommand(id));
        COndariumDoc* doc = app->Document();
        ASSERT_NE(doc, nullptr);
        EXPECT_TRUE(doc->GetPathName().empty());
        EXPECT_FALSE(doc->IsModified());
        // Each example opens untitled with the same title the app started with, has no path, and
        // is unmodified.
        EXPECT_EQ(doc->GetTitle(), firstTitle);
        // The exciter list is read under the scene lock.
        std::lock_guard lock(doc->SceneLock());
        EXPECT_FALSE(doc->GetExciters().empty());
    }
    // "Speichern" asks for a name.
    prompts.saveName = dir.filePath("meins.onx");
    // The scene has no path, so saving asks for a name, which the prompts answer; the document
    // then takes that path.
    ASSERT_TRUE(app->ExecuteCommand(cmd::FileSave));
    EXPECT_TRUE(QFileInfo::exists(prompts.saveName));
    EXPECT_EQ(app->Document()->GetPathName(), prompts.saveName.toStdString());
}

TEST_F(PicturesAndExamplesTest, UndoFromTheMenuNamesTheStepAndANewSceneStartsWithoutHistory)
{
    const QAction* undo = app->MainFrame()->Commands().Action(cmd::EditUndo);
    // Command states are refreshed explicitly before the action is read.
    app->MainFrame()->UpdateCommandStates();
    EXPECT_FALSE(undo->isEnabled());
    // With nothing to undo, the text has no step name; the shortcut follows the tab.
    EXPECT_EQ(undo->text(), QStringLiteral("&Rückgängig\tStrg-Z"));

    PlacePoint({1.0f, 1.0f});
    app->MainFrame()->UpdateCommandStates();
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("&Rückgängig: Punkterreger einfügen\tStrg-Z"));
    EXPECT_TRUE(app->ExecuteCommand(cmd::EditUndo));
    // Undoing the only step returns the document to unmodified.
    EXPECT_FALSE(app->Document()->IsModified());
    {
        std::lock_guard lock(app->Document()->SceneLock());
        EXPECT_TRUE(app->Document()->GetExciters().empty());
    }
    EXPECT_EQ(app->MainFrame()->Commands().Action(cmd::EditRedo)->text(),
              QStringLiteral("&Wiederherstellen: Punkterreger einfügen\tStrg-Y"));
    EXPECT_TRUE(app->ExecuteCommand(cmd::EditRedo));
    EXPECT_TRUE(app->Document()->IsModified());

    app->Document()->SetModified(false);
    // An empty name opens a new scene, which starts with neither undo nor redo.
    ASSERT_NE(app->OpenDocumentFile(QString()), nullptr);
    EXPECT_FALSE(app->QueryCommand(cmd::EditUndo).enabled);
    EXPECT_FALSE(app->QueryCommand(cmd::EditRedo).enabled);
}

TEST(AnimationExportDialog, OffersEightTo128PicturesAndSaysHowFastTheGifRuns)
{
    test::EnsureApplication();
    const struct {
        float frequency;
        const char* says;
    } cases[] = {{0.5f, "eine Periode in 2,00 s"}, {4.0f, "eine Periode in 0,25 s"}, {0.2f, "unter 0,5 Hz"}};
    for (const auto& c : cases) {
        CAnimationExportDlg dlg(c.frequency);
        auto* frames = dlg.findChild<QSpinBox*>(QStringLiteral("frames"));
        ASSERT_NE(frames, nullptr);
        EXPECT_EQ(frames->minimum(), 8);
        EXPECT_EQ(frames->maximum(), 128);
        // The defaults of 32 frames at scale 1 hold for every frequency.
        EXPECT_EQ(dlg.Frames(), 32);
        EXPECT_EQ(dlg.Scale(), 1);
        EXPECT_TRUE(dlg.findChild<QLabel*>(QStringLiteral("note"))->text().contains(QString::fromUtf8(c.says)))
            << c.frequency;
    }
}

} // namespace
} // namespace ond
