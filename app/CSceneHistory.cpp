/*
 * Keeps the scene as it stood after the last committed edit and turns each change of it into an
 * undo step. SceneEdited gathers notices until a zero timer, or the next Undo, Redo, MarkSaved or
 * selection notice, calls CommitPending, which pushes a Step holding both pictures. The stack's
 * undo and redo call Restore, which sets restoring_ so the notices raised by its own document
 * calls are ignored. After every push, undo and redo the modified flag is set again from the
 * stack's clean state.
 */
#include "app/CSceneHistory.h"

#include <QTimer>
#include <QUndoCommand>

#include <algorithm>
#include <memory>
#include <mutex>

#include "model/COndariumDoc.h"
#include "model/DocumentFile.h"
#include "model/Erreger.h"
#include "model/Objekt.h"
#include "platform/Archive.h"

namespace ond {

class CSceneHistory::Step : public QUndoCommand {
public:
    Step(CSceneHistory& history, Picture before, Picture after, const QString& label)
        : QUndoCommand(label), history_(history), before_(std::move(before)), after_(std::move(after))
    {
    }
    void undo() override { history_.Restore(before_); }
    void redo() override
    {
        // Pushed after the edit happened: the first redo has nothing to do.
        if (done_)
            history_.Restore(after_);
        done_ = true;
    }

private:
    CSceneHistory& history_;
    Picture before_;
    Picture after_;
    bool done_ = false;
};

CSceneHistory::CSceneHistory(COndariumDoc& doc, QObject* parent)
    : QObject(parent), doc_(doc), picture_(TakePicture(doc))
{
    // The history keeps every step of a session; a step is a few bytes per exciter.
    stack_.setUndoLimit(0);
    // Marks the empty stack as saved, so undoing back to the opening picture clears the modified
    // flag.
    stack_.setClean();
    // The destructor unregisters again, so the document keeps no pointer to a destroyed history.
    doc_.SetEditListener(this);
}

CSceneHistory::~CSceneHistory() { doc_.SetEditListener(nullptr); }

// Each exciter writes its own record under the scene lock, so two pictures compare equal only when
// every setting and every record byte matches, in the same order.
CSceneHistory::Picture CSceneHistory::TakePicture(const COndariumDoc& doc)
{
    Picture p;
    p.wavelength = doc.GetWavelength();
    p.frequency = doc.GetFrequency();
    p.damping = doc.GetDamping();
    std::lock_guard lock(doc.SceneLock());
    p.records.reserve(doc.GetExciters().size());
    for (Erreger* e : doc.GetExciters()) {
        Archive ar;
        e->Serialize(ar);
        p.records.push_back(ar.Data());
    }
    return p;
}

void CSceneHistory::SceneEdited(SceneEdit edit)
{
    if (restoring_)
        return;
    if (edit == SceneEdit::Selection) {
        // Not a step: the next step starts from the selection as it is now.
        CommitPending();
        picture_ = TakePicture(doc_);
        return;
    }
    // Only the first notice of an event arms the timer and picks the label; later ones join that
    // step, so Properties followed by Settings make one step labelled as a property change.
    if (!pending_) {
        pending_ = true;
        pendingEdit_ = edit;
        QTimer::singleShot(0, this, [this] { CommitPending(); });
    }
}

void CSceneHistory::CommitPending()
{
    if (!pending_)
        return;
    pending_ = false;
    Picture after = TakePicture(doc_);
    // An edit that left the scene as it was adds no step.
    if (after == picture_)
        return;
    // Taken before picture_ is replaced, since LabelOf compares the record count with the old
    // picture.
    const QString label = LabelOf(pendingEdit_, after);
    Picture before = std::move(picture_);
    picture_ = after;
    stack_.push(new Step(*this, std::move(before), std::move(after), label));
    FollowModifiedFlag();
}

QString CSceneHistory::LabelOf(SceneEdit edit, const Picture& after) const
{
    switch (edit) {
    case SceneEdit::Placed: {
        std::string name;
        // Only when the count grew is the last record read as the placed exciter, whose first
        // string names its kind; an unreadable one gives the point-exciter label.
        if (after.records.size() > picture_.records.size()) {
            try {
                Archive ar(after.records.back());
                name = ar.ReadString();
            } catch (const ArchiveError&) {
            }
        }
        if (name == "ErregerAufLinie")
            return tr("Punkterreger-Kette einfügen");
        if (name == "ErregerLinie")
            return tr("Linienerreger einfügen");
        if (name == "ErregerStrecke")
            return tr("Streckenerreger einfügen");
        if (name == "ErregerNEck")
            return tr("Erreger im N-Eck einfügen");
        return tr("Punkterreger einfügen");
    }
    case SceneEdit::Moved: return tr("Verschieben");
    case SceneEdit::Deleted: return tr("Löschen");
    case SceneEdit::Properties: return tr("Eigenschaften ändern");
    case SceneEdit::Settings: return tr("Einstellungen ändern");
    case SceneEdit::Selection: break;
    }
    return tr("Ändern");
}

// A gathered edit is undoable before it is pushed, and it hides redo because the push will drop
// the redo steps.
bool CSceneHistory::CanUndo() const { return pending_ || stack_.canUndo(); }

bool CSceneHistory::CanRedo() const { return !pending_ && stack_.canRedo(); }

QString CSceneHistory::UndoLabel() const
{
    if (pending_)
        return LabelOf(pendingEdit_, TakePicture(doc_));
    return stack_.undoText();
}

QString CSceneHistory::RedoLabel() const { return pending_ ? QString() : stack_.redoText(); }

void CSceneHistory::Undo()
{
    // If the gathered edit left the scene unchanged, no step is pushed and the step before it is
    // undone.
    CommitPending();
    if (!stack_.canUndo())
        return;
    stack_.undo();
    FollowModifiedFlag();
}

void CSceneHistory::Redo()
{
    CommitPending();
    if (!stack_.canRedo())
        return;
    stack_.redo();
    FollowModifiedFlag();
}

void CSceneHistory::MarkSaved()
{
    CommitPending();
    stack_.setClean();
}

void CSceneHistory::FollowModifiedFlag() { doc_.SetModified(!stack_.isClean()); }

void CSceneHistory::Restore(const Picture& target)
{
    // Example: now [A, B, C], target [A, C]: common is 1, B and C are deleted, then C is read back
    // from its target record and placed, giving [A, C].
    restoring_ = true;
    const Picture now = TakePicture(doc_);
    std::size_t common = 0;
    while (common < now.records.size() && common < target.records.size() &&
           now.records[common] == target.records[common])
        ++common;

    if (common < now.records.size()) {
        // Exactly the exciters after the common start are selected, then deleted;
        // the common ones keep their selection, so it is given back afterwards.
        std::vector<Erreger*> exciters;
        {
            std::lock_guard lock(doc_.SceneLock());
            exciters = doc_.GetExciters();
        }
        std::vector<Erreger*> reselect;
        for (std::size_t i = 0; i < exciters.size(); ++i) {
            const bool wanted = i >= common;
            bool selected;
            {
                std::lock_guard lock(doc_.SceneLock());
                selected = exciters[i]->selected != 0;
            }
            // Only exciters whose state differs from the wanted one get a SelectObject call;
            // selected ones in the common part are remembered and selected again after the
            // deletion.
            if (selected != wanted) {
                doc_.SelectObject(exciters[i], true);
                if (selected)
                    reselect.push_back(exciters[i]);
            }
        }
        doc_.DeleteSelection();
        for (Erreger* e : reselect)
            doc_.SelectObject(e, true);
    }
    if (common < target.records.size()) {
        std::vector<std::unique_ptr<Erreger>> missing;
        for (std::size_t i = common; i < target.records.size(); ++i) {
            // The records were written by the exciters themselves; one that
            // does not read back (it could not be saved either) is left out
            // rather than ending the program.
            try {
                Archive ar(target.records[i]);
                missing.push_back(DocumentFile::ReadExciter(ar));
            } catch (const ArchiveError&) {
            }
        }
        doc_.SetMovingExciters(std::move(missing));
        doc_.DropMovingExciters();
    }

    // Frequency is not tested here: a change of frequency alone is set without
    // NotifySettingsChanged.
    const bool fieldChanged = target.wavelength != doc_.GetWavelength() || target.damping != doc_.GetDamping();
    doc_.SetWavelength(target.wavelength);
    doc_.SetFrequency(target.frequency);
    doc_.SetDamping(target.damping);
    if (fieldChanged)
        doc_.NotifySettingsChanged();

    // Retaken rather than copied from target, so records that did not read back are absent from
    // it; restoring_ is cleared only afterwards.
    picture_ = TakePicture(doc_);
    restoring_ = false;
}

} // namespace ond
