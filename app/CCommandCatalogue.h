#pragma once
// One QAction per command id with its menu text, accelerator, toolbar image
// and tooltip. Triggering an action emits Triggered(id); whoever routes the
// commands connects to it. Enabling and checking are set from outside.

#include <QObject>
#include <QString>

#include <map>
#include <vector>

class QAction;
class QToolBar;

namespace ond {

class CCommandCatalogue : public QObject {
    Q_OBJECT
public:
    struct Entry {
        int id;
        const char* menuText;  // UTF-8, with '&' mnemonic and "\t" key text
        const char* toolTip;   // nullptr: the button has no tooltip
        int shortcut;          // Qt key combination or 0
        bool checkable;
    };

    explicit CCommandCatalogue(QObject* parent);

    QAction* Action(int id) const;
    const std::vector<int>& Ids() const { return ids_; }
    // Empty when the command has no tooltip.
    QString ToolTip(int id) const;

    // Toolbar buttons left to right; 0 stands for a gap.
    static const std::vector<int>& ToolbarLayout();
    // Fills the toolbar in that order (buttons without tooltip stay silent).
    void FillToolbar(QToolBar* toolbar) const;

    // Recent-file entries shown in the File menus (first four of 57616..57631).
    static constexpr int kRecentShown = 4;
    void SetRecentFiles(const QStringList& paths);
    // Exit shows its key text only while a scene is open.
    void SetSceneOpen(bool open);

signals:
    void Triggered(int id);

private:
    std::map<int, QAction*> actions_;
    std::map<int, QString> toolTips_;
    std::vector<int> ids_;
};

} // namespace ond
