/*
 * Covers callbacks in two forms: listeners on an event, and a queue that holds work until it is
 * drained. An Event hands out a Subscription that ends the listening when it dies, while a
 * CallbackList hands out ids and keeps a listener until it is removed. Posted work, timers
 * included, waits until Drain runs it in the calling thread. The queue is shared by the whole
 * process, so a check on Drain's count needs it empty beforehand.
 */
#include "engine/core/Event.h"
#include "engine/core/MainThreadQueue.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>

using engine::Event;
using engine::Subscription;

TEST(Event, SubscriptionUnsubscribesWhenItDies) {
    Event<int> e;
    int sum = 0;
    {
        Subscription s = e.Subscribe([&](int v) { sum += v; });
        e.Invoke(2);
        EXPECT_TRUE(e.HasSubscribers());
    }
    e.Invoke(5);
    EXPECT_EQ(sum, 2);
    EXPECT_FALSE(e.HasSubscribers());
}

TEST(Event, ChangesDuringDispatchAreSafe) {
    Event<> e;
    std::vector<std::string> calls;
    // Both are empty when the first handler captures them by reference and are filled later, so
    // they must be declared before it.
    std::optional<Subscription> second, added;
    Subscription first = e.Subscribe([&] {
        calls.push_back("first");
        second.reset(); // removed during dispatch: not called this time
        if (!added) added = e.Subscribe([&] { calls.push_back("added"); });
    });
    second = e.Subscribe([&] { calls.push_back("second"); });
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    // The handler added in the first round joins from the second on; the check on added keeps it
    // to a single copy.
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
}

// A handler that raises the same event again: the inner dispatch reaches every handler, the
// outer one then carries on with its own list, less what the inner one removed.
TEST(Event, ADispatchFromInsideAHandlerLeavesTheOuterOneWhole) {
    Event<int> e;
    std::vector<std::string> calls;
    std::optional<Subscription> third;
    Subscription first = e.Subscribe([&](int depth) {
        calls.push_back("first" + std::to_string(depth));
        if (depth == 0) e.Invoke(1);
    });
    Subscription second = e.Subscribe([&](int depth) {
        calls.push_back("second" + std::to_string(depth));
        if (depth == 1) third.reset();
    });
    third = e.Subscribe([&](int depth) { calls.push_back("third" + std::to_string(depth)); });
    e.Invoke(0);
    // second1 removes the third handler before either round has reached it, so neither calls it.
    EXPECT_EQ(calls, (std::vector<std::string>{"first0", "first1", "second1", "second0"}));
    calls.clear();
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first2", "second2"}));
}

TEST(Event, SubscriptionOutlivingItsEventIsHarmless) {
    Subscription s;
    {
        Event<> e;
        s = e.Subscribe([] {});
    }
    // The event is gone by now, so the subscription must not reach into it.
    s.Reset();
    EXPECT_FALSE(s.Active());
}

TEST(CallbackList, AddRemoveAndRemoveAll) {
    engine::CallbackList<> onClick;
    int a = 0, b = 0;
    int idA = onClick.AddListener([&] { ++a; });
    onClick.AddListener([&] { ++b; });
    onClick.Invoke();
    onClick.RemoveListener(idA);
    onClick.Invoke();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    onClick.RemoveAllListeners();
    onClick.Invoke();
    EXPECT_EQ(b, 2);
    EXPECT_EQ(onClick.GetListenerCount(), 0u);
}

TEST(MainThreadQueue, RunsPostedWorkOnDrainOnly) {
    int ran = 0;
    std::thread worker([&] { engine::MainThreadQueue::Post([&] { ++ran; }); });
    // After the join the post is complete, so a count of 0 shows that posting does not run the
    // work.
    worker.join();
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(engine::MainThreadQueue::Drain(), 1);
    EXPECT_EQ(ran, 1);
}

TEST(MainThreadQueue, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    int ran = 0;
    engine::MainThreadQueue::Post([&] {
        ++ran;
        engine::MainThreadQueue::Post([&] { ++ran; });
    });
    engine::MainThreadQueue::Drain();
    // Running new work in the same round would let a task that posts itself again keep Drain from
    // returning.
    EXPECT_EQ(ran, 1);
    engine::MainThreadQueue::Drain();
    EXPECT_EQ(ran, 2);
}

TEST(MainThreadQueue, TimerPostsAfterItsDelayAndCancelledTimerNever) {
    using namespace std::chrono_literals;
    int fired = 0, cancelled = 0;
    engine::MainThreadQueue::PostAfter(5ms, [&] { ++fired; });
    auto token = engine::MainThreadQueue::PostAfter(5ms, [&] { ++cancelled; });
    engine::MainThreadQueue::CancelTimer(token);
    // Allows at least 2 seconds in steps of 5 ms but stops at the first hit, so a slow machine has
    // time and a fast one does not wait.
    for (int i = 0; i < 400 && fired == 0; ++i) {
        std::this_thread::sleep_for(5ms);
        engine::MainThreadQueue::Drain();
    }
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
}
