#pragma once
// The scene's history of edits for "Rückgängig" and "Wiederherstellen".
//
// The history listens to the document's edit notices. It keeps a picture of
// the scene as it stood after the last notice (settings and one file record
// per exciter); when an edit ends and the scene differs from that picture, the
// two pictures become one step. Notices that arrive while the same event is
// being handled (a dialog that changes several exciters, then the settings)
// make one step together.
//
// Undoing or redoing brings the scene to a picture through the document's own
// operations: the exciters after the longest common start of both lists are
// selected and deleted, the missing ones are placed and dropped, and the
// settings are set and announced. Views, hints and the frame worker see the
// same calls as for the user's own edits. Selection changes are not steps:
// they only refresh the picture, so an undone deletion brings the exciters
// back with the selection they had. Observers and view changes are not in the
// history.
//
// The modified flag follows the history: at the saved step it is clear.

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <cstdint>
#include <vector>

#include "model/SceneEditListener.h"

namespace ond {

class COndariumDoc;

class CSceneHistory : public QObject, public SceneEditListener {
    Q_OBJECT
public:
    // Starts with an empty history at the document's present state and
    // listens to it until destroyed.
    explicit CSceneHistory(COndariumDoc& doc, QObject* parent = nullptr);
    ~CSceneHistory() override;

    void SceneEdited(SceneEdit edit) override;

    // Makes the step from notices still gathered (also done by a zero timer).
    void CommitPending();

    bool CanUndo() const;
    bool CanRedo() const;
    // What the next undo or redo would do ("Punkterreger einfügen"); empty if none.
    QString UndoLabel() const;
    QString RedoLabel() const;
    void Undo();
    void Redo();
    // The document was saved: this is the state without changes.
    void MarkSaved();
    int Count() const { return stack_.count(); }

    // What a step restores: the settings and the exciters' records in order.
    struct Picture {
        float wavelength = 1.0f;
        float frequency = 0.5f;
        std::int32_t damping = 0;
        std::vector<std::vector<std::uint8_t>> records;
        bool operator==(const Picture&) const = default;
    };
    static Picture TakePicture(const COndariumDoc& doc);

private:
    class Step;
    void Restore(const Picture& target);
    QString LabelOf(SceneEdit edit, const Picture& after) const;
    void FollowModifiedFlag();

    COndariumDoc& doc_;
    QUndoStack stack_;
    Picture picture_;
    bool pending_ = false;
    SceneEdit pendingEdit_ = SceneEdit::Selection;
    bool restoring_ = false;
};

} // namespace ond
