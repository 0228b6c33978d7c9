// The views' stop on the command route, with the real views plugged in.

#include <gtest/gtest.h>

#include <QMdiArea>

#include "AppTestSupport.h"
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
    EXPECT_TRUE(app->QueryCommand(cmd::EditCopyPicture).enabled);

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

} // namespace
} // namespace ond
