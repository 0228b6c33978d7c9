/*
 * Adds ViewHome on top of the animated view's commands: it is always enabled and calls the
 * widget's ShowHome. Every other id falls through to CViewCommands, which is built on the widget's
 * View2D.
 */
#include "app/CView2DCommands.h"

#include "app/CommandIds.h"
#include "views/COndariumView2D.h"
#include "views/View2DWidget.h"

namespace ond {

CView2DCommands::CView2DCommands(View2DWidget& widget) : CViewCommands(*widget.View2D(), &widget), widget_(widget) {}

bool CView2DCommands::OnUpdateCommand(CCmdUI& ui)
{
    if (ui.id == cmd::ViewHome)
        return true;
    return CViewCommands::OnUpdateCommand(ui);
}

bool CView2DCommands::OnCommand(int id)
{
    if (id == cmd::ViewHome) {
        widget_.ShowHome();
        return true;
    }
    return CViewCommands::OnCommand(id);
}

} // namespace ond
