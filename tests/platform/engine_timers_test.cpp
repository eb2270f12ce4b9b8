// Delayed calls, routines and the random source.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/core/world.h"

namespace rl {
namespace {

// The routines here log a step after each wait they pass. The tests start them, push the world
// forward by whole frames and read the log to learn when a wait ended. Tests of delayed calls use
// the same component but count in captured locals. The fixture resets the world and makes a new
// host before its tests, while the random source test at the end needs no world.
class Host : public Behaviour<Host> {
public:
    int calls = 0;
    std::vector<std::string> steps;
    Routine Sequence() {
        steps.push_back("begin");
        co_await NextFrame{};
        steps.push_back("frame");
        co_await WaitForSeconds{0.5f};
        steps.push_back("scaled");
        // The parent sleeps until Child has run to its end, so "child" is logged before
        // "after-child".
        co_await Child();
        steps.push_back("after-child");
        co_await WaitForFixedUpdate{};
        steps.push_back("fixed");
        co_await WaitForEndOfFrame{};
        steps.push_back("end-of-frame");
    }
    Routine Child() {
        co_await WaitUntil{[this] { return calls > 0; }};
        steps.push_back("child");
    }
    // A predicate too big for std::function's inline room lives on the heap: the compiler's double
    // destruction of co_await temporaries freed it twice.
    Routine WaitOnThree(const int& a, const int& b, const int& c) {
        // The lambda holds references to the caller's variables, so these must outlive the
        // routine; in return the test can change them while it waits.
        co_await WaitUntil{[&a, &b, &c] { return a + b + c == 3; }};
        steps.push_back("three");
    }
    Routine Realtime() {
        co_await WaitForSecondsRealtime{0.5f};
        steps.push_back("realtime");
    }
    Routine Scaled() {
        co_await WaitForSeconds{0.5f};
        steps.push_back("scaled");
    }
};

class EngineTimers : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) World::Get().Frame(dt);
    }
    Host* host = nullptr;
};

TEST_F(EngineTimers, InvokeRunsOnceAfterDelayAndRepeatingKeepsPeriod) {
    int once = 0, rep = 0;
    host->Invoke("Once", 0.1f, [&] { ++once; });
    host->InvokeRepeating("Rep", 0.0f, 0.25f, [&] { ++rep; });
    Frames(5, 0.02);  // 0.1 s
    EXPECT_EQ(once, 1);
    Frames(50, 0.02);  // 1.1 s in all: calls at 0, .25, .5, .75, 1.0
    EXPECT_EQ(once, 1);
    EXPECT_EQ(rep, 5);
    EXPECT_TRUE(host->IsInvoking("Rep"));
    host->CancelInvoke("Rep");
    EXPECT_FALSE(host->IsInvoking("Rep"));
    // A further second would hold four more periods if the cancel had not worked.
    Frames(50, 0.02);
    EXPECT_EQ(rep, 5);
}

TEST_F(EngineTimers, CancelInvokeWithoutNameCancelsAllOfThatComponentOnly) {
    Host* other = GameObject::Create("other")->AddComponent<Host>();
    int a = 0, b = 0;
    host->Invoke("A", 0.1f, [&] { ++a; });
    host->Invoke("B", 0.1f, [&] { ++a; });
    // The same name on another component: the nameless cancel on host must leave it alone.
    other->Invoke("A", 0.1f, [&] { ++b; });
    host->CancelInvoke();
    Frames(10);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(EngineTimers, DelayedCallsAndRoutinesOfDestroyedComponentNeverRun) {
    int fired = 0;
    host->Invoke("Later", 0.2f, [&] { ++fired; });
    host->StartCoroutine(host->Scaled());
    Destroy(host->gameObject());
    // One second passes both the 0.2 s call and the 0.5 s wait, so silence means they were dropped
    // and are not merely late.
    Frames(60);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(World::Get().routineCount(), 0u);
}

TEST_F(EngineTimers, ClockRateZeroStopsScaledWaitsButNotRealtime) {
    int fired = 0;
    host->Invoke("Later", 0.2f, [&] { ++fired; });
    host->StartCoroutine(host->Scaled());
    host->StartCoroutine(host->Realtime());
    Time::SetTimeScale(0.0f);
    // Real time still advances by 1 s here, enough for the 0.5 s realtime wait, while scaled time
    // gains nothing.
    Frames(60);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(host->steps, std::vector<std::string>{"realtime"});
    Time::SetTimeScale(1.0f);
    // 31 frames are about 0.517 s, one frame more than 0.5 s needs, so rounding cannot leave the
    // scaled wait short.
    Frames(31);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"realtime", "scaled"}));
}

TEST_F(EngineTimers, RoutineWaitsResumeInTheirPhases) {
    host->StartCoroutine(host->Sequence());
    EXPECT_EQ(host->steps, std::vector<std::string>{"begin"});  // runs at once up to its first wait
    Frames(1);
    EXPECT_EQ(host->steps.back(), "frame");
    Frames(31);
    EXPECT_EQ(host->steps.back(), "scaled");
    Frames(5);
    EXPECT_EQ(host->steps.back(), "scaled");  // the child waits for its predicate
    host->calls = 1;
    // One frame releases Child and then its parent, but the fixed-update wait that follows is
    // still pending when the frame ends.
    Frames(1);
    EXPECT_EQ(host->steps.back(), "after-child");
    Frames(2, 0.02);
    EXPECT_EQ(host->steps.back(), "end-of-frame");
    EXPECT_EQ(World::Get().routineCount(), 0u);
}

TEST_F(EngineTimers, APredicateWaitOwnsItsPredicateOnceWhetherItEndsOrIsStopped) {
    int a = 0, b = 0, c = 0;
    host->StartCoroutine(host->WaitOnThree(a, b, c));
    const RoutineId stopped = host->StartCoroutine(host->WaitOnThree(a, b, c));
    Frames(3);
    EXPECT_TRUE(host->steps.empty());
    // Stopped while its predicate is still false, so of the two routines just the first can log
    // "three" once the sum is 3.
    host->StopCoroutine(stopped);
    a = b = c = 1;
    Frames(2);
    EXPECT_EQ(host->steps, std::vector<std::string>{"three"});
    EXPECT_EQ(World::Get().routineCount(), 0u);
}

TEST_F(EngineTimers, StopCoroutineAndDeactivationEndRoutines) {
    const RoutineId id = host->StartCoroutine(host->Scaled());
    host->StopCoroutine(id);
    host->StartCoroutine(host->Realtime());
    host->gameObject()->SetActive(false);  // deactivating the object stops its routines
    Frames(60);
    EXPECT_TRUE(host->steps.empty());
    EXPECT_EQ(host->StartCoroutine(host->Scaled()), 0u);  // none start on an inactive object
}

TEST(RandomSource, RangesAndRounding) {
    Random r(42);
    std::set<int> seen;
    // Integer ranges leave out the upper bound, while float ranges may reach it. In 2000 draws
    // each of 0 to 4 should turn up, and the fixed seed keeps the result repeatable.
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(0, 5);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
        seen.insert(v);
        const float f = r.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(r.Range(3, 3), 3);
    Random a(7), b(7);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Next(), b.Next());
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.51 is past the half
    // and goes up.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(RoundToInt(-2.5), -2);
    EXPECT_EQ(RoundToInt(2.51), 3);
}

}  // namespace
}  // namespace rl
