#pragma once
// Told by the document when a change of the scene is complete, so that a
// history of edits can be kept above the model. The notice comes after the
// operation's broadcasts, on the user-interface thread.

namespace ond {

enum class SceneEdit {
    Placed,     // new exciters joined the scene (end of a placement)
    Moved,      // a dragged selection was dropped
    Deleted,    // "Löschen"
    Properties, // a property dialog changed exciters in place
    Settings,   // wavelength, frequency or damping
    Selection,  // the selection changed (no scene change of its own)
};

class SceneEditListener {
public:
    virtual ~SceneEditListener() = default;
    virtual void SceneEdited(SceneEdit edit) = 0;
};

} // namespace ond
