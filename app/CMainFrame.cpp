/*
 * Builds the main window and keeps its controls in step with the application. The constructor
 * makes the MDI client area, the command catalogue whose actions are shared by the toolbar and
 * every menu bar, the bottom bar and one menu set per menu id, then restores the last placement.
 * Action states are not stored here: UpdateCommandStates asks the application's command route for
 * each id, both just before any menu opens and on a 200 ms timer for the toolbar. Closing the
 * window first asks the application to close the scene, and the placement is written only when
 * that succeeds. A dropped file is opened by the application once the drop handler has returned.
 */
#include "app/CMainFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QSettings>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

#include "app/CCommandCatalogue.h"
#include "app/CMSDIWinApp.h"
#include "app/CMenuSet.h"
#include "app/CToolbarIcons.h"
#include "app/CWindowMenu.h"
#include "app/CWindowPlacement.h"
#include "app/CommandIds.h"

namespace ond {

CMainFrame::CMainFrame(CMSDIWinApp& app) : app_(app)
{
    setObjectName(QStringLiteral("CMainFrame"));
    setWindowTitle(QStringLiteral("Ondarium"));
    setWindowIcon(CToolbarIcons::ApplicationIcon());
    setAcceptDrops(true);

    mdi_ = new QMdiArea(this);
    setCentralWidget(mdi_);

    commands_ = new CCommandCatalogue(this);
    // Actions belong to the window so that their keys work in every child window.
    for (int id : commands_->Ids())
        addAction(commands_->Action(id));

    toolbar_ = new QToolBar(tr("Symbolleiste"), this);
    // saveState and restoreState identify toolbars by their object names, so each bar gets a fixed
    // name.
    toolbar_->setObjectName(QStringLiteral("toolbar128"));
    toolbar_->setIconSize(QSize(CToolbarIcons::kWidth, CToolbarIcons::kHeight));
    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    commands_->FillToolbar(toolbar_);
    addToolBar(Qt::TopToolBarArea, toolbar_);

    CreateFrameRateBar();

    menus_ = std::make_unique<CMenuSet>(*commands_, this);
    // Every top-level menu of every bar refreshes the action states before it opens.
    for (int id : {128, 129, 130, 131, 132})
        for (QMenu* m : menus_->Menus(id))
            connect(m, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
    // Only the scene bars carry a menu named "windowMenu"; each of those gets a CWindowMenu over
    // the MDI area.
    for (int id : {129, 130, 131, 132})
        for (QMenu* m : menus_->Menus(id))
            if (m->objectName() == QStringLiteral("windowMenu"))
                new CWindowMenu(m, mdi_);
    // menuId_ starts at 0, so this call is never skipped as a repeat; it shows the no-scene bar
    // and marks no scene as open.
    ShowMenu(128);

    // The toolbar has no "about to show": its states follow on a short idle timer.
    idle_ = new QTimer(this);
    idle_->setInterval(200);
    connect(idle_, &QTimer::timeout, this, &CMainFrame::UpdateCommandStates);
    idle_->start();

    // This runs after both toolbars exist, so restoreState can match them by name.
    RestorePlacement();
}

CMainFrame::~CMainFrame()
{
    // The menus are ours; the menu bar only shows them.
    menuBar()->clear();
}

void CMainFrame::CreateFrameRateBar()
{
    auto* bar = new QToolBar(tr("Bildwiederholrate"), this);
    bar->setObjectName(QStringLiteral("framerateBar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    auto* content = new QWidget(bar);
    auto* layout = new QHBoxLayout(content);
    layout->setContentsMargins(4, 2, 4, 2);
    progress_ = new QProgressBar(content);
    progress_->setObjectName(QStringLiteral("c1014"));
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    progress_->setFixedSize(110, 13);
    frameRate_ = new QLabel(QStringLiteral("... fps"), content);
    frameRate_->setObjectName(QStringLiteral("c1019"));
    frameRate_->setMinimumWidth(70);
    layout->addWidget(progress_);
    // The fixed spacing and the minimum label widths keep the frame-rate text from shifting as its
    // digits change.
    layout->addSpacing(55);
    layout->addWidget(frameRate_);
    readout_ = new QLabel(content);
    readout_->setObjectName(QStringLiteral("readout"));
    readout_->setTextFormat(Qt::PlainText);
    readout_->setMinimumWidth(200);
    // Stretch factor 1 gives the readout all the width left over in the bar.
    layout->addWidget(readout_, 1);
    bar->addWidget(content);
    addToolBar(Qt::BottomToolBarArea, bar);
}

void CMainFrame::ShowProgress(int percent)
{
    QProgressBar* bar = progress_;
    // For example, 130 becomes 100 and -5 becomes 0.
    const int value = std::clamp(percent, 0, 100);
    // Both lambda captures are copies. Because bar is the context object, the queued call runs on
    // the bar's thread and is dropped if the bar is gone.
    QMetaObject::invokeMethod(bar, [bar, value] { bar->setValue(value); }, Qt::QueuedConnection);
}

int CMainFrame::ProgressValue() const { return progress_->value(); }

QString CMainFrame::FrameRateText() const { return frameRate_->text(); }

void CMainFrame::ShowReadout(const QString& text)
{
    // The text is also kept apart from the label so it can come back after a status tip has
    // covered it.
    readoutText_ = text;
    readout_->setText(text);
}

QString CMainFrame::ReadoutText() const { return readoutText_; }

bool CMainFrame::event(QEvent* event)
{
    // There is no status bar: the explanations of menu items and buttons go
    // to the bottom bar's readout while the pointer rests on them.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        // An empty tip, sent when the pointer leaves the item, restores the stored readout.
        readout_->setText(tip.isEmpty() ? readoutText_ : tip);
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::ShowMenu(int menuId)
{
    // Any id that is not a menu id falls back to the no-scene bar.
    if (!CMenuSet::IsMenuId(menuId))
        menuId = 128;
    if (menuId == menuId_)
        return;
    menuId_ = menuId;
    QMenuBar* bar = menuBar();
    // Clearing only detaches the menus from the bar; CMenuSet keeps them and puts them back on a
    // later switch.
    bar->clear();
    for (QMenu* m : menus_->Menus(menuId))
        bar->addMenu(m);
    // Any bar other than 128 counts as a scene being open.
    commands_->SetSceneOpen(menuId != 128);
}

void CMainFrame::UpdateCommandStates()
{
    for (int id : commands_->Ids()) {
        const CCmdUI ui = app_.QueryCommand(id);
        QAction* a = commands_->Action(id);
        // Properties are set only when they differ, so the 200 ms timer does not emit change
        // signals for nothing.
        if (a->isEnabled() != ui.enabled)
            a->setEnabled(ui.enabled);
        if (a->isCheckable() && a->isChecked() != ui.checked)
            a->setChecked(ui.checked);
        // An empty text from the route leaves the action's current text unchanged.
        if (!ui.text.empty() && a->text() != QString::fromStdString(ui.text))
            a->setText(QString::fromStdString(ui.text));
    }
}

void CMainFrame::UpdateFrameTitle(const QString& documentTitle)
{
    const QString title = documentTitle.isEmpty() ? QStringLiteral("Ondarium")
                                                  : QStringLiteral("Ondarium - %1").arg(documentTitle);
    if (title != windowTitle())
        setWindowTitle(title);
}

// Claims only UpdateFps and leaves the rest of ui as the caller filled it.
bool CMainFrame::OnUpdateCommand(CCmdUI& ui) { return ui.id == cmd::UpdateFps; }

bool CMainFrame::OnCommand(int id)
{
    if (id != cmd::UpdateFps)
        return false;
    // For example, a stored 59.94 is shown as "59.9 fps".
    frameRate_->setText(QString::asprintf("%.1f fps", static_cast<double>(FramesPerSecondShown())));
    return true;
}

namespace {
const QString kPlacementGroup = QStringLiteral("Hauptfenster");
}

void CMainFrame::RestorePlacement()
{
    QSettings settings(QStringLiteral("Ondarium"), QStringLiteral("Ondarium"));
    settings.beginGroup(kPlacementGroup);
    QList<QRect> areas;
    for (QScreen* s : QGuiApplication::screens())
        areas.append(s->availableGeometry());
    const QByteArray saved = settings.value(QStringLiteral("geometry")).toByteArray();
    // An empty value, or geometry that Qt cannot restore, falls through to the first-start
    // placement below.
    if (!saved.isEmpty() && restoreGeometry(saved)) {
        restoreState(settings.value(QStringLiteral("state")).toByteArray());
        if (!isMaximized() && !isFullScreen()) {
            // The frame is not known before the window is shown: clamp the
            // client rectangle with room for it.
            const QMargins frame = CWindowPlacement::FrameMargins();
            // Adding the margins and then removing them fits the whole outer window on the
            // screens. A window partly off a screen that no longer exists is pulled back inside.
            const QRect clamped = CWindowPlacement::ClampToScreens(geometry().marginsAdded(frame), areas);
            setGeometry(clamped.marginsRemoved(frame));
        }
        return;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1024×768 area at the origin stands in as the available area.
    setGeometry(CWindowPlacement::FirstMainRect(screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768)));
}

void CMainFrame::SavePlacement() const
{
    QSettings settings(QStringLiteral("Ondarium"), QStringLiteral("Ondarium"));
    settings.beginGroup(kPlacementGroup);
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.setValue(QStringLiteral("state"), saveState());
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // If the user cancels the save question, the close is ignored and the placement is not
    // written.
    if (app_.CloseCurrentDocument()) {
        SavePlacement();
        event->accept();
    } else {
        event->ignore();
    }
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag is accepted only if it carries at least one local file. Anything else is left
    // unaccepted, so the drop is refused.
    if (event->mimeData()->hasUrls())
        for (const QUrl& url : event->mimeData()->urls())
            if (url.isLocalFile()) {
                event->acceptProposedAction();
                return;
            }
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    // One scene at a time: the first local file of the drop is opened.
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            event->acceptProposedAction();
            const QString path = url.toLocalFile();
            CMSDIWinApp* app = &app_;
            // Leave the drop handler before the scene's windows change.
            QTimer::singleShot(0, app, [app, path] { app->OpenDocumentFile(path); });
            return;
        }
    }
}

} // namespace ond
