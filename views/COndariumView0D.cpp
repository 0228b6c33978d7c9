/*
 * The window of a point observer paints either the bar of its single sample or the phasor diagram
 * of the exciters. The diagram has no pass of its own: OnFieldStep resets it as each recomputation
 * pass begins, and OnExciterAdded adds one phasor per exciter during that pass. PaintSamples then
 * reads the selection flags under the scene lock and paints.
 */
#include "views/COndariumView0D.h"

#include "model/BeobachterPunkt.h"
#include "model/COndariumDoc.h"
#include "model/Erreger.h"
#include "model/Konfiguration.h"
#include "views/PhasorDiagramPainter.h"

#include <mutex>

namespace ond {

COndariumView0D::COndariumView0D(COndariumDoc& document, ViewWindow& win)
    : CProfileView(document, win, std::make_unique<Konfiguration0D>(), std::make_unique<Konfiguration0D>())
{
}

COndariumView0D::~COndariumView0D() { OnDestroy(); }

bool COndariumView0D::Accepts(Beobachter* object) const { return dynamic_cast<BeobachterPunkt*>(object) != nullptr; }

void COndariumView0D::OnFieldStep(FieldStep step)
{
    // A full pass rebuilds every phasor, a moving pass redoes only the moving exciters, and the
    // commit step keeps them.
    switch (step) {
    case FieldStep::FullPass: phasors.Clear(); break;
    case FieldStep::MovingPass: phasors.ClearMoving(); break;
    case FieldStep::MovingCommitted: phasors.CommitMoving(); break;
    }
}

void COndariumView0D::OnExciterAdded(Erreger& exciter, const Konfiguration& config, bool moving)
{
    // The cast holds because the constructor gives this view Konfiguration0D objects; their x and
    // y are the observed point.
    const auto& point = static_cast<const Konfiguration0D&>(config);
    phasors.Add(exciter, config, {point.x, point.y}, moving);
}

void COndariumView0D::PaintSamples(Canvas& canvas, const ObserverPainter::Frame& frame)
{
    if (frame.mode == DisplayPhasorDiagram) {
        {
            std::lock_guard lock(doc.SceneLock());
            // Rebuilt at each paint, so selecting an exciter shows without recomputing: fixed
            // exciters first, then moving ones.
            selection.clear();
            for (const Erreger* e : doc.GetExciters())
                selection.push_back(e->selected ? 1 : 0);
            for (const Erreger* e : doc.GetMovingExciters())
                selection.push_back(e->selected ? 1 : 0);
        }
        const std::span<const Phasor> total = GetTotalField();
        // Without a computed total, the diagram's own sum of the phasors stands in as the
        // resulting value.
        const Phasor value = total.empty() ? phasors.Sum() : total.front();
        PhasorDiagramPainter::Paint(canvas, frame.width, frame.height, frame.time, phasors, value, selection);
        return;
    }
    const DisplaySample* sample = displaySamples.empty() ? nullptr : &displaySamples.front();
    ObserverPainter::Paint0D(canvas, frame, sample, *sineTable);
}

} // namespace ond
