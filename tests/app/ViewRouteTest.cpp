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
#include "model/COndariumDoc.h"

namespace ond {
namespace {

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

    test::ScriptedPrompts prompts;
    std::unique_ptr<COndariumApp> app;
};

TEST_F(ViewRouteTest, DisplayModesBelongToTheActiveWindow)
{
    const int modes[] = {cmd::DisplayState, cmd::DisplayAmplitude, cmd::DisplayIntensity, cmd::DisplayPhase};
    for (int id : modes)
        EXPECT_TRUE(app->QueryCommand(id).enabled) << id;
    EXPECT_TRUE(app->QueryCommand(cmd::DisplayState).checked);
    EXPECT_FALSE(app->QueryCommand(cmd::EditCopyPicture).enabled);

    EXPECT_TRUE(app->ExecuteCommand(cmd::DisplayIntensity));
    EXPECT_TRUE(app->QueryCommand(cmd::DisplayIntensity).checked);
    EXPECT_FALSE(app->QueryCommand(cmd::DisplayState).checked);

    // A new 0D window is active and has its own mode; the 2D window keeps its.
    app->Document()->AddObserver(std::make_unique<BeobachterPunkt>(ScenePoint{1, 1}), ObserverViewKind::View0D);
    ASSERT_EQ(app->ObserverFrames().size(), 1u);
    EXPECT_EQ(app->MainFrame()->CurrentMenuId(), 129);
    EXPECT_TRUE(app->QueryCommand(cmd::DisplayState).checked);
    app->MainFrame()->MdiArea()->setActiveSubWindow(app->SceneFrame());
    EXPECT_TRUE(app->QueryCommand(cmd::DisplayIntensity).checked);
    EXPECT_EQ(app->MainFrame()->CurrentMenuId(), 131);

    // Closing the observer's window takes its observer out of the scene.
    delete app->ObserverFrames()[0];
    std::lock_guard lock(app->Document()->SceneLock());
    EXPECT_TRUE(app->Document()->GetObservers().empty());
}

// "Zeigerdiagramm" is offered by the point window only: in its "Ansicht"
// menu, and enabled on the toolbar while it is active.
TEST_F(ViewRouteTest, PhasorDiagramBelongsToThePointWindow)
{
    QAction* action = app->MainFrame()->Commands().Action(cmd::DisplayPhasorDiagram);
    ASSERT_NE(action, nullptr);
    auto viewMenuHasIt = [&] {
        return app->MainFrame()->menuBar()->actions()[2]->menu()->actions().contains(action);
    };
    EXPECT_FALSE(app->QueryCommand(cmd::DisplayPhasorDiagram).enabled);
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
