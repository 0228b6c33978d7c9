#include "views/COndariumView2D.h"

namespace ond {

COndariumView2D::COndariumView2D(COndariumDoc& document, ViewWindow& window)
    : COndariumView2D(document, window, Kind::Section)
{
}

COndariumView2D::COndariumView2D(COndariumDoc& document, ViewWindow& window, Kind kind)
    : CFieldView2D(document, window, kind), interaction(*this)
{
}

COndariumView2D::~COndariumView2D()
{
    // No frame may run into a half-destroyed view: the teardown (which waits
    // for a running frame) happens before this class's members go.
    OnDestroy();
}

} // namespace ond
