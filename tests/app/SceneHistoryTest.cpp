// The undo history: every kind of scene change is one step that undoes to the
// bytes the scene file had before it and redoes to the bytes after it.

#include <gtest/gtest.h>

#include <functional>
#include <mutex>

#include "AppTestSupport.h"
#include "app/CSceneHistory.h"
#include "model/COndariumDoc.h"
#include "model/ErregerAufLinie.h"
#include "model/ErregerLinie.h"
#include "model/ErregerNEck.h"
#include "model/ErregerPunkt.h"
#include "model/ErregerStrecke.h"
#include "platform/Archive.h"

namespace ond {
namespace {

// Serializes the whole document into a fresh Archive and returns its bytes. The tests treat two
// scene states as equal only when these byte vectors match exactly, so an undo or redo has to
// restore every serialized field, not just the visible geometry.
std::vector<std::uint8_t> Bytes(COndariumDoc& doc)
{
    Archive ar;
    doc.Serialize(ar);
    return ar.Data();
}

// Inserts an exciter the way an interactive placement does: it becomes the document's moving set,
// is moved by (0.25, 0.5) and is dropped. Each insert case therefore goes through the same route
// as a drag, not through AddExciter.
void Place(COndariumDoc& doc, std::unique_ptr<Erreger> e)
{
    std::vector<std::unique_ptr<Erreger>> list;
    list.push_back(std::move(e));
    doc.SetMovingExciters(std::move(list));
    doc.MoveMovingExciters(0.25f, 0.5f);
    doc.DropMovingExciters();
}

// The scene lock is held only while the list is read, and the returned pointer is used after the
// lock is released. at(i) throws std::out_of_range past the end; with the three exciters built for
// each case, i can be 0, 1 or 2.
Erreger* Nth(COndariumDoc& doc, std::size_t i)
{
    std::lock_guard lock(doc.SceneLock());
    return doc.GetExciters().at(i);
}

// A property dialog's way of changing an exciter.
void SetAmplitude(COndariumDoc& doc, Erreger* e, float amplitude)
{
    // The clone is taken before the change so that ReplaceExciter receives the old state and the
    // new one. Cloning after the assignment would hand it two equal exciters.
    std::unique_ptr<Erreger> old = e->Clone();
    {
        std::lock_guard lock(doc.SceneLock());
        // The write is made under the scene lock, like every other access to the scene's exciters
        // in these tests.
        e->amplitude = amplitude;
    }
    doc.ReplaceExciter(*old, *e);
}

// The fixture's scene holds, in list order, a point, a line whose first constructor argument is 1
// (the selected one) and a segment.
class SceneHistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::EnsureApplication();
        // A small scene: a point, a selected line and a segment.
        doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{1, 1}));
        doc.AddExciter(std::make_unique<ErregerLinie>(1, 0.5f, 0.3f, ScenePoint{0, 2}, ScenePoint{4, 2}));
        doc.AddExciter(std::make_unique<ErregerStrecke>(0, 2.0f, 0.0f, ScenePoint{3, 0}, ScenePoint{3, 3}, 10));
    }
    COndariumDoc doc;
};

TEST_F(SceneHistoryTest, EveryKindOfChangeUndoesAndRedoesToTheSameBytes)
{
    // Each case pairs a change to a document with the label the history must show for it as both
    // its undo and its redo step.
    struct Case {
        const char* label;
        std::function<void(COndariumDoc&)> change;
    };
    const Case cases[] = {
        {"Punkterreger einfügen",
         [](COndariumDoc& d) { Place(d, std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{2, 2})); }},
        {"Punkterreger-Kette einfügen",
         [](COndariumDoc& d) {
             Place(d, std::make_unique<ErregerAufLinie>(0, 1.0f, 0.0f, ScenePoint{0, 0}, ScenePoint{1, 0}, 10));
         }},
        {"Linienerreger einfügen",
         [](COndariumDoc& d) {
             Place(d, std::make_unique<ErregerLinie>(0, 1.0f, 0.0f, ScenePoint{0, 0}, ScenePoint{1, 1}));
         }},
        {"Streckenerreger einfügen",
         [](COndariumDoc& d) {
             Place(d, std::make_unique<ErregerStrecke>(0, 1.0f, 0.0f, ScenePoint{0, 0}, ScenePoint{1, 1}, 50));
         }},
        {"Erreger im N-Eck einfügen",
         [](COndariumDoc& d) {
             Place(d, std::make_unique<ErregerNEck>(0, 1.0f, 0.0f, ScenePoint{2, 2}, ScenePoint{3, 2}, 5));
         }},
        // The selected line, in the middle of the list.
        {"Löschen", [](COndariumDoc& d) { d.DeleteSelection(); }},
        // A drag of the selected line: one step for lift, moves and drop,
        // which put the line at the end of the list.
        {"Verschieben",
         [](COndariumDoc& d) {
             d.LiftSelection(0.1f, 0.0f);
             d.MoveMovingExciters(0.2f, 0.1f);
             d.MoveMovingExciters(0.2f, 0.1f);
             d.DropMovingExciters();
         }},
        {"Eigenschaften ändern", [](COndariumDoc& d) { SetAmplitude(d, Nth(d, 2), 0.25f); }},
        // The common dialog: several exciters, then the settings notice.
        {"Eigenschaften ändern",
         [](COndariumDoc& d) {
             SetAmplitude(d, Nth(d, 0), 3.0f);
             SetAmplitude(d, Nth(d, 1), 3.0f);
             d.NotifySettingsChanged();
         }},
        {"Einstellungen ändern",
         [](COndariumDoc& d) {
             // Both settings cases produce one "Einstellungen ändern" step. This one uses setters
             // and then NotifySettingsChanged; the next uses SetModified and then
             // NotifyEdited(SceneEdit::Settings).
             d.SetWavelength(2.5f);
             d.SetDamping(1);
             d.NotifySettingsChanged();
         }},
        {"Einstellungen ändern",
         [](COndariumDoc& d) {
             d.SetFrequency(3.0f);
             d.SetModified();
             d.NotifyEdited(SceneEdit::Settings);
         }},
    };
    // Each case rebuilds the fixture's three-exciter scene in a fresh document so that no change
    // carries into the next case. The history is created after the scene is built, so building it
    // is not a step, as the CanUndo check below confirms.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        COndariumDoc d;
        d.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{1, 1}));
        d.AddExciter(std::make_unique<ErregerLinie>(1, 0.5f, 0.3f, ScenePoint{0, 2}, ScenePoint{4, 2}));
        d.AddExciter(std::make_unique<ErregerStrecke>(0, 2.0f, 0.0f, ScenePoint{3, 0}, ScenePoint{3, 3}, 10));
        CSceneHistory history(d);
        EXPECT_FALSE(history.CanUndo());
        const auto before = Bytes(d);
        c.change(d);
        // CommitPending gathers everything done since the last commit into one step. Multi-call
        // changes such as the drag's lift, two moves and drop must therefore still count as
        // exactly one step.
        history.CommitPending();
        const auto after = Bytes(d);
        // If the change left the bytes unchanged, the undo and redo comparisons would pass
        // trivially, so the case stops here.
        ASSERT_NE(before, after);
        EXPECT_EQ(history.Count(), 1);
        EXPECT_EQ(history.UndoLabel(), QString::fromUtf8(c.label));

        history.Undo();
        EXPECT_EQ(Bytes(d), before);
        // The history was created on this state, so undoing back to it must clear the modified
        // flag, and redoing must set it again.
        EXPECT_FALSE(d.IsModified());
        EXPECT_EQ(history.RedoLabel(), QString::fromUtf8(c.label));
        history.Redo();
        EXPECT_EQ(Bytes(d), after);
        EXPECT_TRUE(d.IsModified());
        // The document's own selected count must agree with a count of the objects whose selected
        // flag is nonzero, taken under the scene lock. This checks that redo restores the flags
        // and the count together.
        EXPECT_EQ(d.GetSelectedCount(), [&] {
            std::lock_guard lock(d.SceneLock());
            int n = 0;
            for (const Objekt* o : d.GetObjects())
                n += o->selected != 0;
            return n;
        }());
    }
}

TEST_F(SceneHistoryTest, ModifiedFlagFollowsTheHistoryAroundTheSavedStep)
{
    CSceneHistory history(doc);
    Place(doc, std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{2, 2}));
    history.CommitPending();
    // Saved here.
    doc.SetModified(false);
    // The step just committed becomes the saved one. From here on, the modified flag should be
    // clear exactly when the history stands on this step.
    history.MarkSaved();
    const auto saved = Bytes(doc);

    SetAmplitude(doc, Nth(doc, 0), 0.5f);
    history.CommitPending();
    EXPECT_TRUE(doc.IsModified());
    history.Undo();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(Bytes(doc), saved);
    // One undo more goes behind the saved step, back to the scene before the placement.
    history.Undo(); // before the saved step
    EXPECT_TRUE(doc.IsModified());
    history.Redo();
    EXPECT_FALSE(doc.IsModified());
    history.Redo();
    EXPECT_TRUE(doc.IsModified());

    // A new step after undoing past the saved one makes it unreachable.
    history.Undo();
    // Two undos go back behind the saved step. DeleteSelection then removes the line selected in
    // SetUp, and committing it drops every redo step, including the saved one. The flag stays set,
    // and nothing is left to redo.
    history.Undo();
    doc.DeleteSelection();
    history.CommitPending();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(history.CanRedo());
}

TEST_F(SceneHistoryTest, SelectionIsNoStepButAnUndoneDeletionComesBackSelected)
{
    CSceneHistory history(doc);
    // Selecting all, selecting none and selecting one object change only the selection, so
    // committing afterwards must record no step.
    doc.SelectAll();
    doc.SelectNone();
    doc.SelectObject(Nth(doc, 0), false);
    history.CommitPending();
    EXPECT_EQ(history.Count(), 0);
    // Deleting nothing is no step either.
    doc.SelectNone();
    // With nothing selected, DeleteSelection changes nothing, and no step is recorded.
    doc.DeleteSelection();
    history.CommitPending();
    EXPECT_EQ(history.Count(), 0);

    // Only the segment is selected here. Deleting and then undoing must bring back both its bytes
    // and its selection, so the selected count returns to 1.
    doc.SelectObject(Nth(doc, 2), false);
    const auto before = Bytes(doc);
    doc.DeleteSelection();
    history.CommitPending();
    history.Undo();
    EXPECT_EQ(Bytes(doc), before);
    EXPECT_EQ(doc.GetSelectedCount(), 1);
}

} // namespace
} // namespace ond
