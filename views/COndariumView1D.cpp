/*
 * The window of a segment or half-circle observer: it takes only those two observer kinds and
 * hands every display sample to the one-dimensional painter.
 */
#include "views/COndariumView1D.h"

#include "model/BeobachterStrecke.h"
#include "model/BeobachterTeilkreis.h"
#include "model/Konfiguration.h"

namespace ond {

COndariumView1D::COndariumView1D(COndariumDoc& document, ViewWindow& win)
    : CProfileView(document, win, std::make_unique<Konfiguration1D>(), std::make_unique<Konfiguration1D>())
{
}

COndariumView1D::~COndariumView1D() { OnDestroy(); }

bool COndariumView1D::Accepts(Beobachter* object) const
{
    // Any other observer kind, such as a point or a rectangle, is refused by this view.
    return dynamic_cast<BeobachterStrecke*>(object) != nullptr || dynamic_cast<BeobachterTeilkreis*>(object) != nullptr;
}

void COndariumView1D::PaintSamples(Canvas& canvas, const ObserverPainter::Frame& frame)
{
    ObserverPainter::Paint1D(canvas, frame, displaySamples, *sineTable);
}

} // namespace ond
