#include "platform/Document.h"

#include <algorithm>
#include <mutex>

namespace ond {

Document::~Document()
{
    std::unique_lock lock(viewsMutex_);
    for (View* v : views_)
        v->document_ = nullptr;
}

void Document::AddView(View* view)
{
    std::unique_lock lock(viewsMutex_);
    if (std::find(views_.begin(), views_.end(), view) == views_.end())
        views_.push_back(view);
    view->document_ = this;
}

void Document::RemoveView(View* view)
{
    std::unique_lock lock(viewsMutex_);
    views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
    view->document_ = nullptr;
}

std::vector<View*> Document::GetViews() const
{
    std::shared_lock lock(viewsMutex_);
    return views_;
}

void Document::UpdateAllViews(View* sender, int hint, void* object)
{
    std::shared_lock lock(viewsMutex_);
    for (View* v : views_)
        if (v != sender)
            v->OnUpdate(sender, hint, object);
}

} // namespace ond
