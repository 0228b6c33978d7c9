#include "app/InstallViews.h"

#include <QObject>
#include <QTimer>
#include <QWidget>

#include "app/CToolbarIcons.h"
#include "app/CView2DCommands.h"
#include "app/CUserPrompts.h"
#include "app/CViewCommands.h"
#include "app/CViewFactory.h"
#include "model/Types.h"
#include "views/COndariumView2D.h"
#include "views/GlProbe.h"
#include "views/ObserverViews.h"
#include "views/View2DWidget.h"

namespace ond {

namespace {

// The view's stop on the command route lives exactly as long as its widget.
CreatedView WithCommands(QWidget* widget, CAnimationView* view)
{
    if (widget == nullptr || view == nullptr)
        return {widget, nullptr};
    auto* commands = new CViewCommands(*view, widget);
    QObject::connect(widget, &QObject::destroyed, [commands] { delete commands; });
    CreatedView created;
    created.widget = widget;
    created.commands = commands;
    return created;
}

// The 2D views add "Ursprünglicher Ausschnitt" to the view's commands.
CreatedView With2DCommands(View2DWidget* widget)
{
    if (widget == nullptr || widget->View2D() == nullptr)
        return {widget, nullptr};
    auto* commands = new CView2DCommands(*widget);
    QObject::connect(widget, &QObject::destroyed, [commands] { delete commands; });
    return {widget, commands};
}

CreatedView Create(ViewClass kind, COndariumDoc& doc, Beobachter* observer, QWidget* parent)
{
    switch (kind) {
    case ViewClass::View2DH:
        return With2DCommands(View2DWidget::CreateMain(doc, parent));
    case ViewClass::View2D:
        return With2DCommands(View2DWidget::CreateSection(doc, observer, parent));
    case ViewClass::View0D:
    case ViewClass::View1D:
    case ViewClass::View3D: {
        const ObserverViewKind observerKind = kind == ViewClass::View0D   ? ObserverViewKind::View0D
                                              : kind == ViewClass::View1D ? ObserverViewKind::View1D
                                                                          : ObserverViewKind::View3D;
        QWidget* widget = CreateObserverWidget(doc, observer, observerKind, parent);
        if (widget != nullptr && kind == ViewClass::View3D && !GlProbe::Available()) {
            // Said in the window itself every time, and once in a message,
            // shown after the window opened rather than in the middle of it.
            static bool told = false;
            if (!told) {
                told = true;
                QTimer::singleShot(0, [] { CUserPrompts::Get().ShowMessage(nullptr, NoOpenGlMessage()); });
            }
        }
        return WithCommands(widget, ObserverViewOf(widget));
    }
    }
    return {};
}

} // namespace

void InstallViews()
{
    View2DWidget::SetZoomCursor(CToolbarIcons::ZoomCursor());
    CViewFactory::Install(&Create);
}

} // namespace ond
