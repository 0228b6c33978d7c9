#pragma once
// Document/view base: a document with a modified flag, a title and path, a list
// of attached views and a synchronous broadcast of update hints to them.
//
// The broadcast runs on the calling thread (the user-interface thread or the
// frame worker). Several broadcasts may run at once. A broadcast walks a copy
// of the view list and holds no lock while a view handles a hint, so a long
// hint (a frame that recomputes the field) keeps nobody else waiting:
// attaching a view never waits, and detaching one waits only for the hints
// that are inside that very view at the moment (the view makes them end
// early). A view detached during a broadcast gets no further hint of it.
// Never detach a view from inside its own OnUpdate.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace ond {

class Archive;
class View;

class Document {
public:
    Document() = default;
    virtual ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    bool IsModified() const { return modified_.load(); }
    void SetModified(bool modified = true) { modified_.store(modified); }

    const std::string& GetTitle() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }
    const std::string& GetPathName() const { return pathName_; }
    void SetPathName(std::string path) { pathName_ = std::move(path); }

    void AddView(View* view);
    void RemoveView(View* view);
    std::vector<View*> GetViews() const;

    // Calls OnUpdate(sender, hint, object) of every attached view except the sender.
    void UpdateAllViews(View* sender, int hint, void* object = nullptr);

    virtual void Serialize(Archive& archive) = 0;

private:
    std::atomic<bool> modified_{false};
    std::string title_;
    std::string pathName_;
    mutable std::mutex viewsMutex_;
    std::condition_variable viewLeft_;
    std::vector<View*> views_;
};

class View {
public:
    virtual ~View() = default;
    Document* GetDocument() const { return document_; }
    // Called with the document's broadcasts, on the broadcasting thread.
    virtual void OnUpdate(View* sender, int hint, void* object) = 0;

protected:
    friend class Document;
    Document* document_ = nullptr;

private:
    int hintsInside_ = 0; // guarded by the document's view list lock
};

} // namespace ond
