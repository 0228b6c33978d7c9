/*
 * Gives an observer a blank window of at least 160×120 whose destruction removes that observer
 * from the scene.
 */
#include "app/CPlaceholderView.h"

#include "model/Beobachter.h"
#include "model/COndariumDoc.h"

namespace ond {

CPlaceholderView::CPlaceholderView(COndariumDoc& doc, Beobachter* observer, QWidget* parent)
    : QWidget(parent), doc_(doc), observer_(observer)
{
    setAutoFillBackground(true);
    setMinimumSize(160, 120);
}

CPlaceholderView::~CPlaceholderView()
{
    // A null observer leaves nothing to remove.
    if (observer_)
        doc_.RemoveObject(observer_);
}

} // namespace ond
