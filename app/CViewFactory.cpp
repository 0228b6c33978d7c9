/*
 * Keeps one installed factory in a function-local static and calls it on every Create. When it is
 * empty or returns no widget, a CPlaceholderView is made instead, with no command target.
 */
#include "app/CViewFactory.h"

#include "app/CPlaceholderView.h"

namespace ond {

namespace {
CViewFactory::Function& Installed()
{
    static CViewFactory::Function factory;
    return factory;
}
} // namespace

void CViewFactory::Install(Function factory) { Installed() = std::move(factory); }

CreatedView CViewFactory::Create(ViewClass kind, COndariumDoc& doc, Beobachter* observer, QWidget* parent)
{
    if (Installed()) {
        CreatedView view = Installed()(kind, doc, observer, parent);
        if (view.widget)
            return view;
    }
    return {new CPlaceholderView(doc, observer, parent), nullptr};
}

} // namespace ond
