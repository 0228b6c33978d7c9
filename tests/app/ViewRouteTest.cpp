// The views' stop on the command route, with the real views plugged in.

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

#include "AppTestSupport.h"
#include "app/CCommandCatalogue.h"
#include "app/CMainFrame.h"
#include "app/COndariumApp.h"
#include "app/CViewFactory.h"
#include "app/CommandIds.h"
#include "app/InstallViews.h"
#include "model/BeobachterPunkt.h"
#include "model/BeobachterRechteck.h"
#include "model/COndariumDoc.h"
#include "model/ObjektRechteck.h"
#include "views/COndariumView2D.h"
#include "views/ObserverViews.h"
#include "views/View2DWidget.h"

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>

namespace ond {
namespace {

// SetUp installs the real views and starts the application with no arguments. TearDown clears the
// modified flag before destroying the application, then installs an empty set into CViewFactory,
// so the next test starts without the views.
class ViewRouteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::EnsureApplication();
        InstallViews();
        app = std::make_unique<COndariumApp>();
        ASSERT_TRUE(app->InitInstance({}));
    }
    void TearDown() override
    {
        if (app->Document())
            app->Document()->SetModified(false);
        app.reset();
        CViewFactory::Install({});
    }

    // Declared before app, so it is destroyed after it. The 3D test reads its messages list to see
    // what the program told the user.
    test::ScriptedPrompts prompts;
    std::unique_ptr<COndariumApp> app;
};

TEST_F(ViewRouteTest, DisplayModesBelongToTheActiveWindow)
{
    // All four display modes are enabled for the 2D scene window, and the state mode is the one
    // checked at start.
    const int modes[] = {cmd::DisplayState, cmd::DisplayAmplitude, cmd::DisplayIntensity, cmd::DisplayPhase};
    for (int id : modes)
        EXPECT_TRUE(app->QueryCommand(id).enabled) << id;
    EXPECT_TRUE(app->QueryCommand(cmd::DisplayState).checked);
    EXPECT_TRUE(app->QueryCommand(cmd::EditCopyPicture).enabled);

    EXPECT_TRUE(app->ExecuteCommand(cmd::DisplayIntensity));
    EXPECT_TRUE(app->QueryCommand(cmd::DisplayIntensity).checked);
    EXPECT_FALSE(app->QueryCommand(cmd::DisplayState).checked);

    // A new 0D window is active and has its own mode; the 2D window keeps its.
    app->Document()->AddObserver(std::make_unique<BeobachterPunkt>(ScenePoint{1, 1}), ObserverViewKind::View0D);
    // Adding a 0D observer opens exactly one observer window and makes it active. Its fresh mode
    // is the state mode, while the 2D window keeps intensity, as the checks after reactivating it
    // show.
    ASSERT_EQ(app->ObserverFrames().size(), 1u);
    EXPECT_EQ(app->MainFrame()->CurrentMenuId(), 129);
    EXPECT_TRUE(app->QueryCommand(cmd::DisplayState).checked);
    app->MainFrame()->MdiArea()->setActiveSubWindow(app->SceneFrame());
    EXPECT_TRUE(app->QueryCommand(cmd::DisplayIntensity).checked);
    EXPECT_EQ(app->MainFrame()->CurrentMenuId(), 131);

    // Closing the observer's window takes its observer out of the scene.
    delete app->ObserverFrames()[0];
    // Deleting the sub-window has already removed the observer. The lock then stays held until the
    // end of the test.
    std::lock_guard lock(app->Document()->SceneLock());
    EXPECT_TRUE(app->Document()->GetObservers().empty());
}

TEST_F(ViewRouteTest, ASectionWindowOpensWithOneScaleAcrossAndDown)
{
    // The rectangles a drag places (normalised, 2:1) and a click places (the
    // main view's own rectangle).
    for (const bool clicked : {false, true}) {
        SCOPED_TRACE(clicked ? "clicked" : "dragged");
        // The dragged rectangle spans 4 by 2 scene units, an aspect of 2:1. The clicked case
        // replaces it with the corners of the main 2D view's own mapping.
        auto rect = std::make_unique<BeobachterRechteck>(ScenePoint{1, 1}, ScenePoint{5, 3});
        if (clicked) {
            auto* main = qobject_cast<View2DWidget*>(app->SceneFrame()->widget());
            ASSERT_NE(main, nullptr);
            const Konfiguration2D c = main->View2D()->MappingConfig();
            rect = std::make_unique<BeobachterRechteck>(ScenePoint{c.x1, c.y1}, ScenePoint{c.x2, c.y2});
        }
        const float x2 = rect->x2;
        const float y2 = rect->y2;
        Beobachter* placed = app->Document()->AddObserver(std::move(rect), ObserverViewKind::View2D);
        ASSERT_EQ(app->ObserverFrames().size(), 1u);
        // Lets the new window lay itself out before its mapping is read.
        QApplication::processEvents();
        auto* section = qobject_cast<View2DWidget*>(app->ObserverFrames()[0]->widget());
        ASSERT_NE(section, nullptr);
        const Konfiguration2D shown = section->View2D()->MappingConfig();
        // Pixels per scene unit on each axis. For example, a 4 by 2 rectangle shown in a 400 by
        // 200 area gives 100 across and 100 down, a ratio of 1.
        const double across = shown.width / (static_cast<double>(shown.x2) - shown.x1);
        const double down = shown.height / (static_cast<double>(shown.y2) - shown.y1);
        EXPECT_NEAR(across / down, 1.0, 0.01) << across << " px/unit across, " << down << " down";
        // Opened at the rectangle's aspect: the placed rectangle is shown as it is.
        const auto* r = dynamic_cast<const ObjektRechteck*>(placed);
        EXPECT_NEAR(r->x2, x2, 0.02f);
        EXPECT_NEAR(r->y2, y2, 0.02f);
        // Closing the window before the next pass lets the size check again find exactly one
        // observer window.
        delete app->ObserverFrames()[0];
    }
}

TEST_F(ViewRouteTest, A3DWindowWithoutOpenGlSaysSoInsideAndOnceInAMessage)
{
    // The test platform has no OpenGL.
    for (int i = 0; i < 2; ++i) {
        // Two 3D windows are opened. Each must show the no-OpenGL note as a label inside itself,
        // but the prompt list must hold the message only once.
        app->Document()->AddObserver(std::make_unique<BeobachterRechteck>(ScenePoint{1, 1}, ScenePoint{3, 2}),
                                     ObserverViewKind::View3D);
        QApplication::processEvents();
    }
    ASSERT_EQ(app->ObserverFrames().size(), 2u);
    for (QMdiSubWindow* frame : app->ObserverFrames()) {
        const auto* note = frame->widget()->findChild<QLabel*>();
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text(), NoOpenGlMessage());
    }
    EXPECT_EQ(prompts.messages, QStringList{NoOpenGlMessage()});
}

// "Zeigerdiagramm" is offered by the point window only: in its "Ansicht"
// menu, and enabled on the toolbar while it is active.
TEST_F(ViewRouteTest, PhasorDiagramBelongsToThePointWindow)
{
    // The command's QAction from the catalogue is compared by pointer with the actions of the menu
    // bar's third menu, the "Ansicht" menu.
    QAction* action = app->MainFrame()->Commands().Action(cmd::DisplayPhasorDiagram);
    ASSERT_NE(action, nullptr);
    auto viewMenuHasIt = [&] {
        return app->MainFrame()->menuBar()->actions()[2]->menu()->actions().contains(action);
    };
    EXPECT_FALSE(app->QueryCommand(cmd::DisplayPhasorDiagram).enabled);
    // While the 2D window is active, the disabled command does not execute and does not change
    // that window's checked mode.
    EXPECT_FALSE(app->ExecuteCommand(cmd::DisplayPhasorDiagram));
    EXPECT_TRUE(app->QueryCommand(cmd::DisplayState).checked) << "the 2D window keeps its mode";
    EXPECT_FALSE(viewMenuHasIt());

    app->Document()->AddObserver(std::make_unique<BeobachterPunkt>(ScenePoint{1, 1}), ObserverViewKind::View0D);
    EXPECT_TRUE(viewMenuHasIt());
    EXPECT_TRUE(app->QueryCommand(cmd::DisplayPhasorDiagram).enabled);
    EXPECT_FALSE(app->QueryCommand(cmd::DisplayPhasorDiagram).checked);
    EXPECT_TRUE(app->ExecuteCommand(cmd::DisplayPhasorDiagram));
    EXPECT_TRUE(app->QueryCommand(cmd::DisplayPhasorDiagram).checked);
    EXPECT_FALSE(app->QueryCommand(cmd::DisplayState).checked);
    // Display modes exclude each other, so choosing amplitude unchecks the phasor diagram.
    EXPECT_TRUE(app->ExecuteCommand(cmd::DisplayAmplitude));
    EXPECT_FALSE(app->QueryCommand(cmd::DisplayPhasorDiagram).checked);

    // A line window does not offer it.
    app->Document()->AddObserver(std::make_unique<BeobachterPunkt>(ScenePoint{2, 1}), ObserverViewKind::View1D);
    EXPECT_EQ(app->MainFrame()->CurrentMenuId(), 130);
    EXPECT_FALSE(viewMenuHasIt());
    EXPECT_FALSE(app->QueryCommand(cmd::DisplayPhasorDiagram).enabled);
}

} // namespace
} // namespace ond
