/*
 * The main 2D view: COndariumView2D constructed with Kind::Main.
 */
#include "views/COndariumView2DH.h"

namespace ond {

COndariumView2DH::COndariumView2DH(COndariumDoc& document, ViewWindow& window)
    : COndariumView2D(document, window, Kind::Main)
{
}

} // namespace ond
