/*
 * Loads and stores a two-point shape as four floats, x1, y1, x2, y2, in the same order both ways.
 */
#include "model/ObjektLinie.h"

#include "platform/Archive.h"

namespace ond {

ObjektLinie::ObjektLinie(ColorRef col, ColorRef selCol, Archive& ar) : Grafik(col, selCol)
{
    x1 = ar.ReadFloat();
    y1 = ar.ReadFloat();
    x2 = ar.ReadFloat();
    y2 = ar.ReadFloat();
}

void ObjektLinie::Serialize(Archive& ar)
{
    if (!ar.IsStoring())
        return;
    ar.WriteFloat(x1);
    ar.WriteFloat(y1);
    ar.WriteFloat(x2);
    ar.WriteFloat(y2);
}

} // namespace ond
