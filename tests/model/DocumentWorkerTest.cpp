// The document's frame worker: time steps, frame cap, repaint per wake while
// stopped, and closing while it runs.

#include <gtest/gtest.h>

#include <cmath>

#include "DocumentTestFakes.h"

using namespace ond;
using namespace ond::test;
using namespace std::chrono_literals;

namespace {

std::vector<float> FrameTimes(const std::vector<Seen>& seen)
{
    std::vector<float> t;
    for (const Seen& s : seen)
        if (s.hint == HintFrame && s.onWorker)
            t.push_back(s.time);
    return t;
}

TEST(DocumentWorker, RunsBackwardsBelowZeroThenForwardsFromThere)
{
    FakeShell shell;
    auto doc = std::make_unique<COndariumDoc>();
    RecordingView view(*doc);
    doc->AddView(&view);
    doc->SetFrequency(2.0f); // more than one turn in the time below

    doc->RunBackward();
    std::this_thread::sleep_for(700ms);
    doc->StopAnimation();
    std::this_thread::sleep_for(50ms);
    const std::vector<float> back = FrameTimes(view.Take());
    ASSERT_GE(back.size(), 5u);
    for (float t : back) {
        EXPECT_LE(t, 0.0f);
        EXPECT_GT(t, -kTwoPi);
    }
    // The first frame advances by the (zero) duration of no previous frame.
    EXPECT_EQ(back.front(), 0.0f);
    EXPECT_LT(back[1], 0.0f);
    const float stoppedAt = doc->GetTime();
    EXPECT_EQ(stoppedAt, back.back());

    doc->RunForward();
    std::this_thread::sleep_for(200ms);
    doc->StopAnimation();
    const std::vector<float> fwd = FrameTimes(view.Take());
    ASSERT_GE(fwd.size(), 3u);
    // Counting up from the stopped time: the first step is the last frame's
    // duration, not the time spent stopped.
    EXPECT_GT(fwd[0], stoppedAt);
    EXPECT_LT(fwd[0] - stoppedAt, 2.0f * kTwoPi * 0.2f);
    for (std::size_t i = 1; i < fwd.size(); ++i) {
        EXPECT_GT(fwd[i], -kTwoPi);
        EXPECT_LT(fwd[i], kTwoPi);
    }
    EXPECT_GT(fwd[1], fwd[0]);
}

// Frames that cost less than the budget are padded to it; frames that cost
// more are not. Bands are wide: the machine is shared.
struct CapCase {
    int frameMs;
    float minFps;
    float maxFps;
};

class DocumentWorkerCap : public ::testing::TestWithParam<CapCase> {};

TEST_P(DocumentWorkerCap, FrameRate)
{
    const CapCase c = GetParam();
    FakeShell shell;
    shell.maxFrameRate = 50;
    auto doc = std::make_unique<COndariumDoc>();
    RecordingView view(*doc);
    view.frameCost = std::chrono::milliseconds(c.frameMs);
    doc->AddView(&view);

    doc->RunForward();
    std::this_thread::sleep_for(1000ms);
    doc->StopAnimation();
    const int frames = view.Count(HintFrame, true);
    EXPECT_EQ(shell.lastFps.load(), doc->GetFramesPerSecond());
    const float fps = shell.MedianFps();
    EXPECT_GE(fps, c.minFps);
    EXPECT_LE(fps, c.maxFps);
    EXPECT_GE(frames, static_cast<int>(c.minFps * 0.8f));
    EXPECT_LE(frames, static_cast<int>(c.maxFps * 1.1f) + 1);
}

INSTANTIATE_TEST_SUITE_P(Budget, DocumentWorkerCap,
                         ::testing::Values(CapCase{5, 35.0f, 56.0f},   // sleeps ~15 ms (truncated to whole ms)
                                           CapCase{30, 15.0f, 34.5f}), // no sleep
                         [](const auto& info) { return std::to_string(info.param.frameMs) + "ms"; });

TEST(DocumentWorker, OneRepaintPerWakeWhileStopped)
{
    FakeShell shell;
    auto doc = std::make_unique<COndariumDoc>();
    std::this_thread::sleep_for(50ms); // first pass, to no view
    RecordingView view(*doc);
    doc->AddView(&view);

    for (int wakes = 1; wakes <= 4; ++wakes) {
        doc->SelectNone();
        ASSERT_TRUE(view.WaitFor([&](const auto& s) { return CountHint(s, HintRedraw, true) >= wakes; }));
        std::this_thread::sleep_for(30ms);
        EXPECT_EQ(view.Count(HintRedraw, true), wakes);
    }
    EXPECT_EQ(view.Count(HintFrame, true), 0);
}

TEST(DocumentWorker, WakeBeforeTheWaitIsNotLost)
{
    // A wake that arrives while the worker is still in its pass (here: held in
    // the broadcast) must release the wait that follows.
    FakeShell shell;
    auto doc = std::make_unique<COndariumDoc>();
    RecordingView view(*doc);
    doc->AddView(&view);
    view.HoldWorker();
    doc->WakeEvent().Set();
    ASSERT_TRUE(view.WaitUntilHeld());
    const int before = view.Count(HintRedraw, true);
    doc->SelectNone(); // its wake lands before the worker reaches the wait
    view.Release();
    EXPECT_TRUE(view.WaitFor([&](const auto& s) { return CountHint(s, HintRedraw, true) > before; }));
}

TEST(DocumentWorker, ClosingWhileRunningEndsTheWorkerBeforeTheObjectsDie)
{
    FakeShell shell;
    g_objectDestroyed = false;
    RecordingView* seenBy = nullptr;
    {
        auto doc = std::make_unique<COndariumDoc>();
        auto view = std::make_unique<RecordingView>(*doc);
        view->frameCost = 5ms;
        doc->AddView(view.get());
        doc->AddExciter(std::make_unique<CountedPunkt>(0.0f, 0.0f));
        doc->AddObserver(std::make_unique<TestObserver>(), ObserverViewKind::View2D);
        doc->SetMovingExciters({});
        std::vector<std::unique_ptr<Erreger>> moving;
        moving.push_back(std::make_unique<CountedPunkt>(1.0f, 1.0f));
        doc->SetMovingExciters(std::move(moving));
        doc->RunForward();
        ASSERT_TRUE(view->WaitFor([](const auto& s) { return CountHint(s, HintFrame, true) >= 3; }));
        doc.reset(); // must return: the worker ends
        EXPECT_FALSE(view->workerAfterDestruction);
        seenBy = view.get();
        const int frames = seenBy->Count(HintFrame, true);
        std::this_thread::sleep_for(30ms);
        EXPECT_EQ(seenBy->Count(HintFrame, true), frames);
    }
    EXPECT_EQ(CountedPunkt::live, 0);
    EXPECT_EQ(TestObserver::live, 0);
}

TEST(DocumentWorker, ClosingAStoppedDocumentEndsTheWorker)
{
    FakeShell shell;
    for (int i = 0; i < 20; ++i) {
        COndariumDoc doc;
        if (i % 2)
            doc.RunForward();
    }
}

TEST(DocumentWorker, FrequencyChangeTakesEffectWithoutInterruptOrModified)
{
    FakeShell shell;
    auto doc = std::make_unique<COndariumDoc>();
    RecordingView view(*doc);
    doc->AddView(&view);
    doc->SetFrequency(0.0001f);
    doc->RunForward();
    std::this_thread::sleep_for(150ms);
    doc->SetFrequency(5.0f);
    std::this_thread::sleep_for(150ms);
    doc->StopAnimation();
    const auto times = FrameTimes(view.Take());
    ASSERT_GE(times.size(), 4u);
    EXPECT_GT(std::fabs(times.back() - times.front()), 0.5f);
    EXPECT_FALSE(doc->IsModified());
}

} // namespace
