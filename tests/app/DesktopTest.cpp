// How the program behaves on the desktop: where windows open and what is kept
// across sessions, the "Fenster" menu, the start-up with a bad file, Qt's own
// German texts and the quick guide. Runs with the real views.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QStatusTipEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>

#include <mutex>
#include <set>

#include "AppTestSupport.h"
#include "app/CCommandCatalogue.h"
#include "app/CHelpWindow.h"
#include "app/CMainFrame.h"
#include "app/COndariumApp.h"
#include "app/COptionsStore.h"
#include "app/CQtTranslations.h"
#include "app/CViewFactory.h"
#include "app/CWindowMenu.h"
#include "app/CWindowPlacement.h"
#include "app/CommandIds.h"
#include "app/InstallViews.h"
#include "model/BeobachterPunkt.h"
#include "model/BeobachterRechteck.h"
#include "model/BeobachterStrecke.h"
#include "model/BeobachterTeilkreis.h"
#include "model/COndariumDoc.h"
#include "model/ErregerPunkt.h"
#include "views/COndariumView2D.h"
#include "views/View2DWidget.h"

namespace ond {
namespace {

QSettings Settings() { return QSettings(QStringLiteral("Ondarium"), QStringLiteral("Ondarium")); }

// Checks FirstMainRect against several work areas. The first main window gets 1024×768 where that
// fits, and is smaller otherwise. In every case it stays inside the area once the frame margin is
// added.
TEST(WindowPlacement, MainWindowFitsTheAvailableArea)
{
    struct Case {
        const char* what;
        QRect available;
        QSize expected;
    };
    // The "just enough" area, 1040×816, is exactly 1024+16 wide and 768+48 high, so the full size
    // still fits with its frame. "small screen", 800×560, gives 784×512, which is the area less 16
    // and 48. The "second screen" area begins at x 1920, so the result must follow the area's
    // origin, not just its size.
    const Case cases[] = {
        {"large screen", QRect(0, 0, 1920, 1050), QSize(1024, 768)},
        {"just enough", QRect(0, 0, 1040, 816), QSize(1024, 768)},
        {"small screen", QRect(0, 0, 800, 560), QSize(784, 512)},
        // 1600×1000 pixels at 200 %: 800×500 logical, less a panel.
        {"200 percent", QRect(0, 0, 800, 470), QSize(784, 422)},
        {"second screen", QRect(1920, 0, 1280, 1024), QSize(1024, 768)},
    };
    for (const Case& c : cases) {
        const QRect r = CWindowPlacement::FirstMainRect(c.available);
        EXPECT_EQ(r.size(), c.expected) << c.what;
        // The frame margin grows the rectangle by 8 pixels left, right and down and by 40 pixels
        // up. Testing containment of this larger rectangle is what makes the 16 and 48 pixel
        // reductions above necessary.
        const QRect withFrame = r.adjusted(-8, -40, 8, 8);
        EXPECT_TRUE(c.available.contains(withFrame)) << c.what << ": frame included";
    }
}

TEST(WindowPlacement, RestoredWindowIsPulledOntoAScreenThatExists)
{
    // The two screens lie side by side: the first spans x 0 to 1280 and y 0 to 1000, and the
    // second spans x 1280 to 2304 and y 0 to 740. Traced cases: 4000 is past both screens, so x
    // becomes 1280−800 = 480. In the last case, 700+400 = 1100 passes the bottom at 1000, so y
    // becomes 1000−400 = 600.
    const QList<QRect> screens = {QRect(0, 0, 1280, 1000), QRect(1280, 0, 1024, 740)};
    // Fits: unchanged.
    EXPECT_EQ(CWindowPlacement::ClampToScreens(QRect(100, 100, 800, 600), screens), QRect(100, 100, 800, 600));
    // Left on a screen that is gone (far right): onto the first, whole, at its nearest edge.
    EXPECT_EQ(CWindowPlacement::ClampToScreens(QRect(4000, 300, 800, 600), screens), QRect(480, 300, 800, 600));
    // Too large for the screen it is on: shrunk into it.
    EXPECT_EQ(CWindowPlacement::ClampToScreens(QRect(1300, -50, 2048, 1536), screens), QRect(1280, 0, 1024, 740));
    // Hanging over the bottom of the first screen: moved up.
    EXPECT_EQ(CWindowPlacement::ClampToScreens(QRect(10, 700, 400, 400), screens), QRect(10, 600, 400, 400));
}

// ObserverRect takes a window index, a preferred size and the size of the MDI area. For twelve
// indices, each result must keep 480×360 and stay inside a 700×400 area. The first two must start
// at different corners, and index 0 must not start at (0,0).
TEST(WindowPlacement, ObserverWindowsCascadeInsideTheArea)
{
    const QRect area(0, 0, 700, 400);
    QList<QRect> rects;
    for (int n = 0; n < 12; ++n) {
        const QRect r = CWindowPlacement::ObserverRect(n, QSize(480, 360), area.size());
        EXPECT_TRUE(area.contains(r)) << n;
        EXPECT_EQ(r.size(), QSize(480, 360)) << n;
        rects.append(r);
    }
    EXPECT_NE(rects[0].topLeft(), rects[1].topLeft()) << "cascading";
    EXPECT_NE(rects[0].topLeft(), QPoint(0, 0)) << "the scene's own window is at the corner";
    // An area smaller than the window: the window shrinks to it.
    EXPECT_EQ(CWindowPlacement::ObserverRect(3, QSize(480, 360), QSize(300, 200)), QRect(0, 0, 300, 200));
    // Too low to step down (200 % on a small screen): the windows still step sideways.
    const QRect a = CWindowPlacement::ObserverRect(0, QSize(480, 360), QSize(640, 330));
    const QRect b = CWindowPlacement::ObserverRect(1, QSize(480, 360), QSize(640, 330));
    // The area is only 330 high, below the 360 wanted, so the height is cut to 330. With no room
    // left to step down, the x check shows the cascade still steps sideways.
    EXPECT_EQ(a.size(), QSize(480, 330));
    EXPECT_NE(a.x(), b.x());
    EXPECT_TRUE(QRect(0, 0, 640, 330).contains(a) && QRect(0, 0, 640, 330).contains(b));
}

// Builds a fully initialised application for each test. The "Hauptfenster" and "Globale Optionen"
// settings groups are removed both before and after. As a result, a placement or option saved by
// one test cannot reach the next.
class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application object must exist before InstallViews and before the main frame creates
        // any widget.
        test::EnsureApplication();
        Settings().remove(QStringLiteral("Hauptfenster"));
        Settings().remove(QStringLiteral("Globale Optionen"));
        // Registers the real view factories before the application is built. TearDown undoes this
        // by installing an empty set.
        InstallViews();
        app = std::make_unique<COndariumApp>();
        ASSERT_TRUE(app->InitInstance({}));
    }
    void TearDown() override
    {
        // Clears the changed flag before the application is destroyed, so the document is not left
        // marked as changed at shutdown.
        if (app && app->Document())
            app->Document()->SetModified(false);
        app.reset();
        CViewFactory::Install({});
        Settings().remove(QStringLiteral("Hauptfenster"));
        Settings().remove(QStringLiteral("Globale Optionen"));
    }

    // Dereferences without a check, so it is valid only while the application holds a document.
    // StartingWithAFileThatDoesNotOpenFails leaves none.
    COndariumDoc& Doc() { return *app->Document(); }
    QMdiArea* Area() { return app->MainFrame()->MdiArea(); }

    // Collects the messages the application shows to the user, which the start-up test counts.
    test::ScriptedPrompts prompts;
    std::unique_ptr<COndariumApp> app;
};

// Runs three sessions by destroying and rebuilding the application. The settings are not cleared
// between sessions, so what SavePlacement writes in one session is what InitInstance reads in the
// next.
TEST_F(DesktopTest, MainWindowFitsTheScreenAndComesBackWhereItWas)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    CMainFrame* frame = app->MainFrame();
    EXPECT_TRUE(screen->availableGeometry().contains(frame->geometry()));
    EXPECT_LE(frame->width(), CWindowPlacement::kMainPreferred.width());

    frame->setGeometry(QRect(40, 50, 500, 380));
    frame->SavePlacement();
    app.reset();
    app = std::make_unique<COndariumApp>();
    ASSERT_TRUE(app->InitInstance({}));
    EXPECT_EQ(app->MainFrame()->geometry(), QRect(40, 50, 500, 380));

    // Saved on a larger screen than this one: clamped into it.
    app->MainFrame()->setGeometry(QRect(2500, 1800, 3000, 2000));
    app->MainFrame()->SavePlacement();
    app.reset();
    app = std::make_unique<COndariumApp>();
    ASSERT_TRUE(app->InitInstance({}));
    EXPECT_TRUE(screen->availableGeometry().contains(app->MainFrame()->geometry()))
        << app->MainFrame()->geometry().x() << "," << app->MainFrame()->geometry().y() << " "
        << app->MainFrame()->geometry().width() << "x" << app->MainFrame()->geometry().height();
}

TEST_F(DesktopTest, ObserverWindowsOfEveryKindOpenInsideTheVisibleArea)
{
    struct Kind {
        const char* what;
        std::unique_ptr<Beobachter> (*make)();
        ObserverViewKind view;
    };
    const Kind kinds[] = {
        {"point", [] { return std::unique_ptr<Beobachter>(new BeobachterPunkt({1, 1})); }, ObserverViewKind::View0D},
        {"segment", [] { return std::unique_ptr<Beobachter>(new BeobachterStrecke({1, 1}, {3, 2})); },
         ObserverViewKind::View1D},
        {"half circle", [] { return std::unique_ptr<Beobachter>(new BeobachterTeilkreis({2, 2}, {2, 1})); },
         ObserverViewKind::View1D},
        {"2D", [] { return std::unique_ptr<Beobachter>(new BeobachterRechteck({1, 1}, {5, 3})); },
         ObserverViewKind::View2D},
        {"3D", [] { return std::unique_ptr<Beobachter>(new BeobachterRechteck({1, 1}, {5, 3})); },
         ObserverViewKind::View3D},
    };
    // Twice round, so the later windows cascade further.
    for (int round = 0; round < 2; ++round)
        for (const Kind& k : kinds)
            Doc().AddObserver(k.make(), k.view);
    // Ten frames: five kinds added in each of two rounds, with one observer frame opened for each
    // AddObserver call.
    ASSERT_EQ(app->ObserverFrames().size(), 10u);
    // Compares frame geometries with the MDI viewport's rectangle, since subwindow positions are
    // relative to that viewport.
    const QRect visible = Area()->viewport()->rect();
    ASSERT_FALSE(visible.isEmpty());
    std::set<std::pair<int, int>> corners;
    int i = 0;
    for (CMSDIViewFrame* f : app->ObserverFrames()) {
        // The message finds the kind with i % 5, which matches the order the observers were added
        // in.
        EXPECT_TRUE(visible.contains(f->geometry())) << kinds[i % 5].what << " #" << i;
        EXPECT_TRUE(f->isVisible()) << i;
        corners.insert({f->x(), f->y()});
        ++i;
    }
    // More than three distinct top-left corners among ten windows shows that the placement spreads
    // them out.
    EXPECT_GT(corners.size(), 3u) << "the windows do not all open on top of each other";
    EXPECT_TRUE(visible.contains(app->SceneFrame()->geometry()));
}

TEST_F(DesktopTest, WindowMenuArrangesListsAndClosesTheObservers)
{
    // Adds two observers to the scene window, which makes three subwindows in the window list.
    Doc().AddObserver(std::make_unique<BeobachterPunkt>(ScenePoint{1, 1}), ObserverViewKind::View0D);
    Doc().AddObserver(std::make_unique<BeobachterStrecke>(ScenePoint{1, 1}, ScenePoint{2, 2}),
                      ObserverViewKind::View1D);
    QStringList titles;
    for (QAction* a : app->MainFrame()->menuBar()->actions())
        titles << a->text();
    // The ampersand marks the mnemonic letter. "Bearbeiten" has none.
    EXPECT_EQ(titles, (QStringList{"&Datei", "Bearbeiten", "&Ansicht", "&Fenster", "&?"}));

    // Index 3 is "&Fenster" in the order checked above.
    QMenu* window = app->MainFrame()->menuBar()->actions()[3]->menu();
    auto* list = window->findChild<CWindowMenu*>();
    ASSERT_NE(list, nullptr);
    // Rebuild is called here so the list shows the two frames just added before its actions are
    // read.
    list->Rebuild();
    QStringList items;
    for (QAction* a : window->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // Three fixed commands and a separator come first. Then comes one numbered entry per
    // subwindow, with the scene window first and the observers in the order added.
    EXPECT_EQ(items, (QStringList{"Ü&berlappend", "&Nebeneinander", "Alle Beobachter &schließen", "-",
                                  "&1 Didavu 2D1:1", "&2 Didavu 0D:2", "&3 Didavu 1D:3"}));
    // Entry index 2 is the third subwindow, the segment observer, which was added last.
    EXPECT_TRUE(list->WindowEntries()[2]->isChecked()) << "the newest window is the active one";
    // Triggering the first entry must activate the scene window, even though an observer was
    // active before.
    list->WindowEntries()[0]->trigger();
    EXPECT_EQ(Area()->activeSubWindow(), app->SceneFrame());

    EXPECT_TRUE(app->ExecuteCommand(cmd::WindowTile));
    for (QMdiSubWindow* w : Area()->subWindowList())
        EXPECT_TRUE(Area()->viewport()->rect().contains(w->geometry()));
    EXPECT_TRUE(app->ExecuteCommand(cmd::WindowCascade));

    // Only the observer frames close; the scene frame stays. With no observers left, the
    // document's list is empty and the command is disabled.
    EXPECT_TRUE(app->ExecuteCommand(cmd::WindowCloseObservers));
    EXPECT_TRUE(app->ObserverFrames().empty());
    EXPECT_NE(app->SceneFrame(), nullptr);
    // The document's observer list is read under SceneLock. The guard holds the lock until the
    // test ends.
    std::lock_guard lock(Doc().SceneLock());
    EXPECT_TRUE(Doc().GetObservers().empty());
    EXPECT_FALSE(app->QueryCommand(cmd::WindowCloseObservers).enabled);
}

TEST_F(DesktopTest, DeleteRemovesSelectedObserversWithTheirWindows)
{
    // One observer stays unselected. The other observer and the exciter are selected, and Delete
    // must remove exactly those two and nothing else.
    Beobachter* kept = Doc().AddObserver(std::make_unique<BeobachterPunkt>(ScenePoint{1, 1}), ObserverViewKind::View0D);
    Beobachter* gone = Doc().AddObserver(std::make_unique<BeobachterPunkt>(ScenePoint{2, 1}), ObserverViewKind::View0D);
    Doc().AddExciter(std::make_unique<ErregerPunkt>(1, 1.0f, 0.0f, ScenePoint{3, 3}));
    Doc().SelectObject(gone, false);
    // The second call passes true. As the result below shows, this adds the exciter to the
    // selection rather than replacing the observer.
    Doc().SelectObject(Doc().GetExciters().front(), true);
    ASSERT_EQ(app->ObserverFrames().size(), 2u);

    EXPECT_TRUE(app->ExecuteCommand(cmd::EditDelete));
    ASSERT_EQ(app->ObserverFrames().size(), 1u);
    std::lock_guard lock(Doc().SceneLock());
    EXPECT_EQ(Doc().GetObservers(), std::vector<Beobachter*>{kept});
    // The exciter disappears along with the deleted observer's frame, and nothing stays selected
    // afterwards.
    EXPECT_TRUE(Doc().GetExciters().empty());
    EXPECT_EQ(Doc().GetSelectedCount(), 0);
}

TEST_F(DesktopTest, BackToTheStartAfterZoomAndPan)
{
    auto* widget = qobject_cast<View2DWidget*>(app->SceneFrame()->widget());
    ASSERT_NE(widget, nullptr);
    const QSize size = widget->size();
    ASSERT_FALSE(size.isEmpty());
    // Pans the view to 3,−2 and zooms it to 200 pixels per unit. A 400×300 widget would then show
    // 2×1.5 units.
    widget->View2D()->SetShownRectangle(3, -2, 3 + size.width() / 200.0f, -2 + size.height() / 200.0f);
    EXPECT_TRUE(app->QueryCommand(cmd::ViewHome).enabled);
    EXPECT_EQ(app->MainFrame()->Commands().Action(cmd::ViewHome)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    // After Home the view starts at 0,0 with 50 pixels per unit. The top edge follows from the
    // height, so a 300 pixel high widget shows y up to 6.
    EXPECT_TRUE(app->ExecuteCommand(cmd::ViewHome));
    const Konfiguration2D shown = widget->View2D()->MappingConfig();
    EXPECT_FLOAT_EQ(shown.x1, 0.0f);
    EXPECT_FLOAT_EQ(shown.y1, 0.0f);
    EXPECT_FLOAT_EQ(shown.PixelsPerUnit(), 50.0f);
    EXPECT_FLOAT_EQ(shown.y2, size.height() / 50.0f);

    // A section goes back to the rectangle it was placed with.
    Doc().AddObserver(std::make_unique<BeobachterRechteck>(ScenePoint{1, 1}, ScenePoint{5, 3}),
                      ObserverViewKind::View2D);
    auto* section = qobject_cast<View2DWidget*>(app->ObserverFrames().back()->widget());
    ASSERT_NE(section, nullptr);
    // A new section's mapping is captured right after it opens, because that is the rectangle Home
    // must return to.
    const Konfiguration2D placed = section->View2D()->MappingConfig();
    section->View2D()->SetShownRectangle(-4, 7, -3, 8);
    EXPECT_TRUE(app->ExecuteCommand(cmd::ViewHome));
    const Konfiguration2D back = section->View2D()->MappingConfig();
    EXPECT_FLOAT_EQ(back.x1, placed.x1);
    EXPECT_FLOAT_EQ(back.y1, placed.y1);
    EXPECT_FLOAT_EQ(back.x2, placed.x2);
    EXPECT_FLOAT_EQ(back.PixelsPerUnit(), placed.PixelsPerUnit());

    // Not a 2D window: nothing to go back to.
    Doc().AddObserver(std::make_unique<BeobachterPunkt>(ScenePoint{1, 1}), ObserverViewKind::View0D);
    // The point observer was added last and is the active window. It has no 2D mapping, so Home is
    // disabled.
    EXPECT_FALSE(app->QueryCommand(cmd::ViewHome).enabled);
}

TEST_F(DesktopTest, OptionsAreKeptAcrossSessions)
{
    // Each field is set away from the values shown as defaults elsewhere in these tests, so
    // equality after reloading proves the values were stored.
    AppOptions o;
    o.excitersPerLine = 17;
    o.nGonCorners = 9;
    o.snapToGrid = 0;
    o.maxFrameRate = 12.5f;
    o.gridSpacing = 0.25f;
    COptionsStore::Save(o);
    app.reset();
    app = std::make_unique<COndariumApp>();
    ASSERT_TRUE(app->InitInstance({}));
    EXPECT_EQ(app->Options(), o);
    // The loaded corner count also reaches the shell, not just the application's option set.
    EXPECT_EQ(GetShell().NGonCorners(), 9);

    // A damaged value falls back to its default, the others stay.
    {
        // The scope destroys this QSettings object before Load runs, so the written values are
        // synced to the store first.
        QSettings s = Settings();
        s.setValue(QStringLiteral("Globale Optionen/nGonCorners"), 2);
        s.setValue(QStringLiteral("Globale Optionen/maxFrameRate"), QStringLiteral("schnell"));
    }
    const AppOptions loaded = COptionsStore::Load();
    // Worked numbers: 2 corners is below the accepted range and falls back to 3. "schnell" is not
    // a number and falls back to 50. The untouched entries come back as saved.
    EXPECT_EQ(loaded.nGonCorners, 3);
    EXPECT_EQ(loaded.maxFrameRate, 50.0f);
    EXPECT_EQ(loaded.excitersPerLine, 17);
    EXPECT_EQ(loaded.gridSpacing, 0.25f);
}

TEST_F(DesktopTest, StartingWithAFileThatDoesNotOpenFails)
{
    const QString bad = test::TempDir() + QStringLiteral("/kaputt.onx");
    {
        // Writes a file with the scene extension but content that is not a scene.
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kein Szenenformat");
    }
    app.reset();
    app = std::make_unique<COndariumApp>();
    // Passing the file as a start-up argument makes InitInstance fail. Exactly one message is
    // shown, and no document is kept.
    EXPECT_FALSE(app->InitInstance({bad}));
    EXPECT_EQ(prompts.messages.size(), 1) << "the user is told why";
    EXPECT_EQ(app->Document(), nullptr);
}

TEST_F(DesktopTest, QuickGuideOpensFromTheHelpMenuWithF1)
{
    // The shortcut is read from the command catalogue action, the same action the help menu holds.
    EXPECT_EQ(app->MainFrame()->Commands().Action(cmd::HelpQuickGuide)->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_TRUE(app->QueryCommand(cmd::HelpQuickGuide).enabled);
    EXPECT_TRUE(app->ExecuteCommand(cmd::HelpQuickGuide));
    CHelpWindow* help = app->QuickGuide();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // The guide must not be modal, so the user can keep working while it is open.
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Kurzanleitung"));
    const QString text = help->PlainText();
    for (const char* topic : {"Erste Schritte", "Werkzeuge", "Beobachter", "Darstellungen", "Punkterreger",
                              "Intensität", "Strg+0"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;
    EXPECT_FALSE(text.contains(QStringLiteral("fehlt")));
    // F1 again: the same window.
    EXPECT_TRUE(app->ExecuteCommand(cmd::HelpQuickGuide));
    // A second F1 reuses the existing window instead of opening another.
    EXPECT_EQ(app->QuickGuide(), help);
}

TEST_F(DesktopTest, EveryCommandHasAGermanStatusTip)
{
    const CCommandCatalogue& commands = app->MainFrame()->Commands();
    for (int id : commands.Ids()) {
        // The numbered recent-file entries from FileMru1 to FileMruLast are skipped by this check.
        if (id >= cmd::FileMru1 && id <= cmd::FileMruLast)
            continue;
        const QString tip = commands.Action(id)->statusTip();
        EXPECT_FALSE(tip.isEmpty()) << id;
        // A status tip must contain neither a mnemonic ampersand nor a tab, so menu label text
        // cannot leak into the bottom bar.
        EXPECT_FALSE(tip.contains(QLatin1Char('&')) || tip.contains(QLatin1Char('\t'))) << id;
    }
    // Shown in the bottom bar while the pointer rests on the item, then the readout again.
    app->MainFrame()->ShowReadout(QStringLiteral("x: 1,00  y: 2,00"));
    // Qt sends a QStatusTipEvent while the pointer rests on an action. The main frame shows its
    // text in the "readout" label, and an empty tip restores the readout set just before.
    QStatusTipEvent tip(commands.Action(cmd::EditDelete)->statusTip());
    QApplication::sendEvent(app->MainFrame(), &tip);
    auto* label = app->MainFrame()->findChild<QLabel*>(QStringLiteral("readout"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Löscht die selektierten Erreger und Beobachter."));
    QStatusTipEvent none{QString()};
    QApplication::sendEvent(app->MainFrame(), &none);
    EXPECT_EQ(label->text(), QStringLiteral("x: 1,00  y: 2,00"));
}

TEST(QtTranslations, StandardButtonsSpeakGerman)
{
    test::EnsureApplication();
    // InstallGerman returns false when Qt's German translation files cannot be loaded, and the
    // test is then skipped rather than failed.
    if (!CQtTranslations::InstallGerman(*QCoreApplication::instance()))
        GTEST_SKIP() << "Qt's German translations are not installed";
    // QDialogButtonBox takes its standard button texts from the installed translator, so the three
    // labels show whether the translation is active.
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Save | QDialogButtonBox::Open);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(box.button(QDialogButtonBox::Save)->text(), QStringLiteral("Speichern"));
    EXPECT_EQ(box.button(QDialogButtonBox::Open)->text(), QStringLiteral("Öffnen"));
}

} // namespace
} // namespace ond
