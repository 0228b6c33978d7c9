// Attaching and detaching views while a broadcast is inside a long hint.

#include "platform/Document.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace ond {
namespace {

class PlainDocument : public Document {
public:
    void Serialize(Archive&) override {}
};

// Blocks inside its first hint until released, like a frame that recomputes.
class BlockingView : public View {
public:
    void OnUpdate(View*, int, void*) override
    {
        ++hints;
        inside.set_value();
        release.get_future().wait();
        finished = true;
    }
    std::promise<void> inside;
    std::promise<void> release;
    std::atomic<int> hints{0};
    std::atomic<bool> finished{false};
};

class CountingView : public View {
public:
    void OnUpdate(View*, int, void*) override { ++hints; }
    std::atomic<int> hints{0};
};

constexpr auto kPatience = std::chrono::seconds(20);

TEST(DocumentViewList, AttachingAndDetachingOtherViewsNeverWaitsForARunningHint)
{
    PlainDocument doc;
    BlockingView busy;
    CountingView later;
    CountingView other;
    doc.AddView(&busy);
    doc.AddView(&later);
    std::future<void> insideBusy = busy.inside.get_future();
    std::thread broadcaster([&] { doc.UpdateAllViews(nullptr, 2); });
    insideBusy.wait();

    // While the broadcast is inside `busy`: a new view comes and goes, and a
    // view the broadcast has not reached yet is detached.
    auto change = std::async(std::launch::async, [&] {
        doc.AddView(&other);
        doc.RemoveView(&other);
        doc.RemoveView(&later);
    });
    const bool done = change.wait_for(kPatience) == std::future_status::ready;
    busy.release.set_value();
    broadcaster.join();
    EXPECT_TRUE(done) << "attaching or detaching waited for another view's hint";
    EXPECT_EQ(later.hints.load(), 0) << "a detached view gets no further hint";
    EXPECT_EQ(other.hints.load(), 0);
    EXPECT_EQ(later.GetDocument(), nullptr);
    // The views end before the document.
    doc.RemoveView(&busy);
}

TEST(DocumentViewList, DetachingAViewWaitsForTheHintInsideIt)
{
    PlainDocument doc;
    BlockingView busy;
    doc.AddView(&busy);
    std::future<void> insideBusy = busy.inside.get_future();
    std::thread broadcaster([&] { doc.UpdateAllViews(nullptr, 2); });
    insideBusy.wait();

    std::atomic<bool> finishedWhenDetached{false};
    std::thread detacher([&] {
        doc.RemoveView(&busy);
        finishedWhenDetached = busy.finished.load();
    });
    busy.release.set_value();
    detacher.join();
    broadcaster.join();
    EXPECT_TRUE(finishedWhenDetached.load()) << "the view could go while its hint was still running";
    EXPECT_TRUE(doc.GetViews().empty());
}

} // namespace
} // namespace ond
