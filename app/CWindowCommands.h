#pragma once
// The "Fenster" menu's commands on the route while a scene is open: arrange
// the windows overlapping or side by side, and close every observer window.

#include "app/CCommandTarget.h"

namespace ond {

class CMSDIWinApp;

class CWindowCommands : public CCommandTarget {
public:
    explicit CWindowCommands(CMSDIWinApp& app) : app_(app) {}

    bool OnUpdateCommand(CCmdUI& ui) override;
    bool OnCommand(int id) override;

private:
    CMSDIWinApp& app_;
};

} // namespace ond
