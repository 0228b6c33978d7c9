#pragma once
// The document's stop on the command route: tools, animation, selection,
// deleting, the property and settings dialogs, saving.

#include <QCoreApplication>
#include "app/CCommandTarget.h"
#include "app/CSceneHistory.h"

namespace ond {

class CMSDIWinApp;
class COndariumDoc;

class CSceneCommands : public CCommandTarget {
    Q_DECLARE_TR_FUNCTIONS(CSceneCommands)
public:
    CSceneCommands(COndariumDoc& doc, CMSDIWinApp& app) : doc_(doc), app_(app), history_(doc) {}

    bool OnUpdateCommand(CCmdUI& ui) override;
    bool OnCommand(int id) override;

    CSceneHistory& History() { return history_; }

private:
    bool UpdateHistoryCommand(CCmdUI& ui);

    COndariumDoc& doc_;
    CMSDIWinApp& app_;
    // The scene's undo history, as long as the scene is open.
    CSceneHistory history_;
};

} // namespace ond
