#include "views/COndariumView0D.h"

#include "model/BeobachterPunkt.h"
#include "model/Konfiguration.h"

namespace ond {

COndariumView0D::COndariumView0D(COndariumDoc& document, ViewWindow& win)
    : CProfileView(document, win, std::make_unique<Konfiguration0D>(), std::make_unique<Konfiguration0D>())
{
}

COndariumView0D::~COndariumView0D() { OnDestroy(); }

bool COndariumView0D::Accepts(Beobachter* object) const { return dynamic_cast<BeobachterPunkt*>(object) != nullptr; }

void COndariumView0D::PaintSamples(Canvas& canvas, const ObserverPainter::Frame& frame)
{
    const DisplaySample* sample = displaySamples.empty() ? nullptr : &displaySamples.front();
    ObserverPainter::Paint0D(canvas, frame, sample, *sineTable);
}

} // namespace ond
