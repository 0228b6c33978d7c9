#pragma once
// The state of one command as a handler on the route decides it: whether the
// item is enabled and whether it shows checked.

namespace ond {

struct CCmdUI {
    int id = 0;
    bool enabled = true;
    bool checked = false;
};

} // namespace ond
