#pragma once
// The state of one command as a handler on the route decides it: whether the
// item is enabled and whether it shows checked.

#include <string>

namespace ond {

struct CCmdUI {
    int id = 0;
    bool enabled = true;
    bool checked = false;
    // UTF-8 menu text for commands whose text changes (undo, redo); empty
    // keeps the catalogue's text.
    std::string text;
};

} // namespace ond
