#pragma once
// One stop on the command route (active view -> document -> main frame ->
// application). The first target that knows a command handles it and decides
// its state; a command that no target knows is disabled.

#include "app/CCmdUI.h"

namespace ond {

class CCommandTarget {
public:
    virtual ~CCommandTarget() = default;
    // Returns false if this target has no handler for ui.id; otherwise sets
    // enabled and checked (both already preset to enabled, unchecked).
    virtual bool OnUpdateCommand(CCmdUI& ui) = 0;
    // Runs the command; false if this target has no handler for it.
    virtual bool OnCommand(int id) = 0;
};

} // namespace ond
