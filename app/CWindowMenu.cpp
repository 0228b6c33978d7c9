/*
 * Rebuilds a menu's window list each time aboutToShow fires. The old entries and their separator
 * are deleted first, then one checkable action per MDI subwindow is appended in creation order.
 * The object is parented to the menu, so it is deleted along with it.
 */
#include "app/CWindowMenu.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

namespace ond {

CWindowMenu::CWindowMenu(QMenu* menu, QMdiArea* area) : QObject(menu), menu_(menu), area_(area)
{
    connect(menu_, &QMenu::aboutToShow, this, &CWindowMenu::Rebuild);
}

void CWindowMenu::Rebuild()
{
    // Only the actions this object added are removed, so the menu's fixed commands stay in place.
    for (QAction* a : entries_) {
        menu_->removeAction(a);
        delete a;
    }
    entries_.clear();
    delete separator_;
    separator_ = nullptr;

    const QList<QMdiSubWindow*> windows = area_->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    separator_ = menu_->addSeparator();
    QMdiSubWindow* active = area_->currentSubWindow();
    int n = 1;
    for (QMdiSubWindow* w : windows) {
        QString title = w->windowTitle();
        // Ampersands are doubled so that a title such as "A&B" shows as written instead of
        // becoming a mnemonic.
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Mnemonics 1 to 9 as usual; further windows have none.
        const QString text = n <= 9 ? QStringLiteral("&%1 %2").arg(n).arg(title) : title;
        auto* a = menu_->addAction(text);
        a->setCheckable(true);
        a->setChecked(w == active);
        // QPointer lets an entry outlive its window: once the window is closed, the lambda does
        // nothing.
        QPointer<QMdiSubWindow> target(w);
        QMdiArea* area = area_;
        connect(a, &QAction::triggered, this, [area, target] {
            if (target)
                area->setActiveSubWindow(target);
        });
        entries_.append(a);
        ++n;
    }
}

} // namespace ond
