/*
 * Builds and applies the dialogs for exciters given by two points. The constructor lays out the
 * four coordinate fields, optionally in two titled groups. Next comes an optional count field
 * bound to a member of the exciter, then the amplitude and phase fields from the base. Apply reads
 * all fields in that order and returns without committing when nothing changed. Otherwise it
 * writes points, count, amplitude and phase inside one Commit.
 */
#include "app/dialogs/CLineExciterDialog.h"

#include "app/dialogs/CFieldValidator.h"
#include "app/dialogs/CNumberEdit.h"
#include "model/Erreger.h"
#include "model/Gerade.h"

namespace ond {

CLineExciterDialog::CLineExciterDialog(const QString& title, COndariumDoc& doc, Erreger& exciter, Gerade& line,
                                       const Labels& labels, std::optional<Count> count, QWidget* parent)
    : CExciterDialog(title, doc, exciter, parent), line_(line)
{
    const bool grouped = !labels.firstGroup.isEmpty();
    if (grouped)
        BeginGroup(labels.firstGroup);
    x1_ = AddField(1011, labels.x1);
    y1_ = AddField(1012, labels.y1);
    if (grouped) {
        EndGroup();
        BeginGroup(labels.secondGroup);
    }
    x2_ = AddField(1009, labels.x2);
    y2_ = AddField(1010, labels.y2);
    if (grouped)
        EndGroup();
    if (count) {
        count_ = AddField(count->controlId, count->label);
        countValue_ = count->value;
        countMin_ = count->minimum;
        countMax_ = count->maximum;
        count_->SetInt(*countValue_);
    }
    x1_->SetFloat(line.x1);
    y1_->SetFloat(line.y1);
    x2_->SetFloat(line.x2);
    y2_->SetFloat(line.y2);
    AddAmplitudeAndPhase();
}

bool CLineExciterDialog::Apply()
{
    CFieldValidator v(this);
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, amplitude = 0, degrees = 0;
    int count = 0;
    // With no count field the middle term is true, so the chain goes straight on to amplitude and
    // phase.
    if (!(v.Float(x1_, x1) && v.Float(y1_, y1) && v.Float(x2_, x2) && v.Float(y2_, y2) &&
          (!count_ || v.Int(count_, count, countMin_, countMax_)) && ReadAmplitudeAndPhase(v, amplitude, degrees)))
        return false;
    const bool countSame = !count_ || count == *countValue_;
    if (x1 == line_.x1 && y1 == line_.y1 && x2 == line_.x2 && y2 == line_.y2 && countSame &&
        amplitude == exciter_.amplitude && PhaseUnchanged(degrees))
        return true;
    const float phase = PhaseRadians(degrees);
    // All writes happen inside the lambda so that Commit runs them under the scene lock, between
    // the clone and ReplaceExciter.
    Commit([&] {
        line_.x1 = x1;
        line_.y1 = y1;
        line_.x2 = x2;
        line_.y2 = y2;
        if (count_)
            *countValue_ = count;
        exciter_.amplitude = amplitude;
        exciter_.phaseShift = phase;
    });
    return true;
}

} // namespace ond
