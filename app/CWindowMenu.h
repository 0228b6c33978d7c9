#pragma once
// The list of open windows at the end of a "Fenster" menu, as multi-window
// programs have it: one entry per window of the scene area in the order they
// were opened, the active one checked; choosing an entry brings that window
// to the front. The list is rebuilt each time the menu opens.

#include <QList>
#include <QObject>

class QAction;
class QMdiArea;
class QMenu;

namespace ond {

class CWindowMenu : public QObject {
    Q_OBJECT
public:
    // Lives as long as the menu.
    CWindowMenu(QMenu* menu, QMdiArea* area);

    // Puts the current windows into the menu (also done as it opens).
    void Rebuild();
    const QList<QAction*>& WindowEntries() const { return entries_; }

private:
    QMenu* menu_;
    QMdiArea* area_;
    QList<QAction*> entries_;
    QAction* separator_ = nullptr;
};

} // namespace ond
