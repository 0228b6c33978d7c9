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
    std::lock_guard lock(viewsMutex_);
    if (std::find(views_.begin(), views_.end(), view) == views_.end())
        views_.push_back(view);
    view->document_ = this;
}

void Document::RemoveView(View* view)
{
    std::unique_lock lock(viewsMutex_);
    views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
    view->document_ = nullptr;
    // Only the hints inside this view are waited for; the others may take as
    // long as they like.
    viewLeft_.wait(lock, [view] { return view->hintsInside_ == 0; });
}

std::vector<View*> Document::GetViews() const
{
    std::lock_guard lock(viewsMutex_);
    return views_;
}

void Document::UpdateAllViews(View* sender, int hint, void* object)
{
    std::vector<View*> snapshot = GetViews();
    for (View* v : snapshot) {
        if (v == sender)
            continue;
        {
            std::lock_guard lock(viewsMutex_);
            // Detached since the copy was taken: it may be going away.
            if (std::find(views_.begin(), views_.end(), v) == views_.end())
                continue;
            ++v->hintsInside_;
        }
        // Leaves the view even when OnUpdate throws, so its detaching cannot hang.
        struct Leave {
            Document& doc;
            View* view;
            ~Leave()
            {
                std::lock_guard lock(doc.viewsMutex_);
                if (--view->hintsInside_ == 0)
                    doc.viewLeft_.notify_all();
            }
        } leave{*this, v};
        v->OnUpdate(sender, hint, object);
    }
}

} // namespace ond
