#include "app/InstallViews.h"

#include <QObject>
#include <QWidget>

#include "app/CToolbarIcons.h"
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
    auto* commands = new CViewCommands(*view, widget);
    QObject::connect(widget, &QObject::destroyed, [commands] { delete commands; });
    CreatedView created;
    created.widget = widget;
    created.commands = commands;
    return created;
}

CreatedView Create(ViewClass kind, COndariumDoc& doc, Beobachter* observer, QWidget* parent)
{
    switch (kind) {
    case ViewClass::View2DH: {
        View2DWidget* widget = View2DWidget::CreateMain(doc, parent);
        return WithCommands(widget, widget->View2D());
    }
    case ViewClass::View2D: {
        View2DWidget* widget = View2DWidget::CreateSection(doc, observer, parent);
        return WithCommands(widget, widget ? widget->View2D() : nullptr);
    }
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
