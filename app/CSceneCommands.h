#pragma once
// The document's stop on the command route: tools, animation, selection,
// deleting, the property and settings dialogs, saving.

#include "app/CCommandTarget.h"

namespace ond {

class CMSDIWinApp;
class COndariumDoc;

class CSceneCommands : public CCommandTarget {
public:
    CSceneCommands(COndariumDoc& doc, CMSDIWinApp& app) : doc_(doc), app_(app) {}

    bool OnUpdateCommand(CCmdUI& ui) override;
    bool OnCommand(int id) override;

private:
    COndariumDoc& doc_;
    CMSDIWinApp& app_;
};

} // namespace ond
