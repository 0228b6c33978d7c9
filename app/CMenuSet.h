#pragma once
// The five menu bars: 128 without a scene, 131 for the scene's 2D windows,
// 129 for 0D, 130 for 1D and 132 for 3D windows. The menus share the
// catalogue's actions; only the arrangement differs.

#include <QCoreApplication>
#include <QList>

#include <map>

class QMenu;
class QWidget;

namespace ond {

class CCommandCatalogue;

class CMenuSet {
    Q_DECLARE_TR_FUNCTIONS(CMenuSet)
public:
    CMenuSet(const CCommandCatalogue& commands, QWidget* parent);

    // The top-level menus of a menu bar id (128..132); an unknown id gives 128's.
    const QList<QMenu*>& Menus(int menuId) const;
    static bool IsMenuId(int menuId) { return menuId >= 128 && menuId <= 132; }

private:
    QList<QMenu*> BuildNoScene();
    QList<QMenu*> BuildScene(int menuId);
    QMenu* NewMenu(const QString& title);
    void Add(QMenu* menu, std::initializer_list<int> ids);
    // The submenu of the example scenes.
    void AddExamples(QMenu* file);

    const CCommandCatalogue& commands_;
    QWidget* parent_;
    std::map<int, QList<QMenu*>> menus_;
};

} // namespace ond
