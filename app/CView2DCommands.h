#pragma once
// A 2D view's stop on the command route: the animated view's commands plus
// "Ursprünglicher Ausschnitt", which brings back the first section and scale.

#include "app/CViewCommands.h"

namespace ond {

class View2DWidget;

class CView2DCommands : public CViewCommands {
public:
    explicit CView2DCommands(View2DWidget& widget);

    bool OnUpdateCommand(CCmdUI& ui) override;
    bool OnCommand(int id) override;

private:
    View2DWidget& widget_;
};

} // namespace ond
