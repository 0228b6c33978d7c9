#include "app/InstallViews.h"

#include <QObject>
#include <QWidget>

#include "app/CToolbarIcons.h"
#include "app/CView2DCommands.h"
#include "app/CViewCommands.h"
#include "app/CViewFactory.h"
#include "model/Types.h"
#include "views/COndariumView2D.h"
#include "views/ObserverViews.h"
#include "views/View2DWidget.h"

namespace ond {

namespace {

// The view's stop on the command route lives exactly as long as its widget.
CreatedView WithCommands(QWidget* widget, CAnimationView* view)
{
    if (widget == nullptr || view == nullptr)
        return {widget, nullptr};
    auto* commands = new CViewCommands(*view);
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
