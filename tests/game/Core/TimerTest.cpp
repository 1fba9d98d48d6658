/*
 * Checks how the game timer turns clock readings into delta times, running totals and tick events.
 * The tests build a Timer on a VirtualClock moved by hand, subscribe handlers, then call a step
 * and look at what was raised. FrameStep compares the clock with the previous reading, so the
 * clock has to be moved before the step.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Time/Clock.h"
#include "game/Core/Timer.h"

namespace Game::Core {
namespace {

struct Counter {
    int count = 0;
    void Hit() { ++count; }
};

TEST(TimerTest, OneSecondTickFiresWhenTheWholeSecondChanges) {
    struct Case {
        std::int64_t fromMs;
        std::int64_t toMs;
        int fires;
    };
    const Case cases[] = {
        {41980, 42010, 1},  // crosses 42
        {42010, 42990, 0},  // stays within 42
        {42500, 45500, 1},  // three whole seconds in one frame: once
        {42000, 42000, 0},  // no time passed
    };
    for (const Case& c : cases) {
        Engine::Time::VirtualClock clock(c.fromMs);
        Timer timer(clock);
        Counter seconds;
        timer.ONE_SECOND_TICK.Add({&seconds, &Counter::Hit});
        // The timer was built at fromMs, so this one move is the whole frame. What counts is the
        // change of the whole second, not the length: 41980 to 42010 lasts 30 ms and fires, 42010
        // to 42990 lasts 980 ms and does not.
        clock.SetMs(c.toMs);
        timer.FrameStep();
        EXPECT_EQ(seconds.count, c.fires) << c.fromMs << " -> " << c.toMs;
    }
}

TEST(TimerTest, TimeScaleScalesGameTimeOnly) {
    Engine::Time::VirtualClock clock(10'000);
    Timer timer(clock);
    Counter seconds;
    timer.ONE_SECOND_TICK.Add({&seconds, &Counter::Hit});

    timer.SetTimeScale(2.0f);
    clock.Advance(0.5);
    timer.FrameStep();
    EXPECT_FLOAT_EQ(timer.DeltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(timer.Time(), 1.0f);
    EXPECT_FLOAT_EQ(timer.UnscaladeTime(), 0.5f);

    // A negative scale is clamped to 0. Game time then stands still at 1.0, while unscaled time
    // goes on to 0.5 + 0.75 = 1.25 and the one-second tick, which follows the clock, still fires.
    timer.SetTimeScale(-3.0f);
    EXPECT_EQ(timer.TimeScale(), 0.0f);
    clock.Advance(0.75);  // 10.5 -> 11.25 crosses a second
    timer.FrameStep();
    EXPECT_EQ(timer.DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(timer.Time(), 1.0f);
    EXPECT_FLOAT_EQ(timer.UnscaladeTime(), 1.25f);
    EXPECT_EQ(seconds.count, 1);
    // GetTime is the clock's own reading in seconds, so it includes the 10 s the clock started
    // with.
    EXPECT_FLOAT_EQ(timer.GetTime(), 11.25f);
}

TEST(TimerTest, StepsRaiseTheirOwnLists) {
    Engine::Time::VirtualClock clock;
    Timer timer(clock);
    Counter tick, post, fixed;
    timer.TICK.Add({&tick, &Counter::Hit});
    timer.POST_TICK.Add({&post, &Counter::Hit});
    timer.FIXED_TICK.Add({&fixed, &Counter::Hit});
    timer.FixedStep();
    timer.FixedStep();
    timer.FrameStep();
    timer.LateStep();
    EXPECT_EQ(tick.count, 1);
    EXPECT_EQ(post.count, 1);
    EXPECT_EQ(fixed.count, 2);
    EXPECT_EQ(timer.DeltaTime(), 0.0f);  // only the frame step reads the clock, and it stood still
}

TEST(TimerTest, AHandlerRemovingItselfFromTickStopsWhileTheOthersRunInOrder) {
    Engine::Time::VirtualClock clock;
    Timer timer(clock);
    std::vector<std::string> calls;
    Observer::Handler<> first([&calls] { calls.push_back("first"); });
    // Declared empty first because the lambda needs the name. It captures the variable by
    // reference and reads it when it runs, after the real handler has been assigned.
    Observer::Handler<> once;
    once = Observer::Handler<>([&] {
        calls.push_back("once");
        timer.TICK.Remove(once);
    });
    Observer::Handler<> last([&calls] { calls.push_back("last"); });
    timer.TICK.Add(first);
    timer.TICK.Add(once);
    timer.TICK.Add(last);

    timer.FrameStep();
    timer.FrameStep();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "once", "last", "first", "last"}));
}

// The millisecond counter wraps from 2^31 - 1 to -2^31. Readings here are a quarter second apart
// at best, so deltas are compared loosely.
TEST(TimerTest, TheWrapOfTheMillisecondCounterIsAFrameWithoutTime) {
    // Starts 3.5 s before the wrap, so one-second frames end 2.5, 1.5 and 0.5 s before it and the
    // fourth crosses it, which is why wraps[3] is true.
    Engine::Time::VirtualClock clock((std::int64_t{1} << 31) - 3'500);
    Timer timer(clock);
    Counter seconds;
    timer.ONE_SECOND_TICK.Add({&seconds, &Counter::Hit});

    const bool wraps[] = {false, false, false, true, false, false};
    float lastTime = timer.Time();
    for (std::size_t i = 0; i < std::size(wraps); ++i) {
        clock.Advance(1.0);
        const int before = seconds.count;
        timer.FrameStep();
        if (wraps[i]) {
            EXPECT_LT(timer.GetTime(), 0.0f) << "frame " << i;
            EXPECT_EQ(timer.DeltaTime(), 0.0f) << "frame " << i;
            EXPECT_EQ(seconds.count, before) << "frame " << i;
        } else {
            EXPECT_NEAR(timer.DeltaTime(), 1.0f, 0.25f) << "frame " << i;
            EXPECT_EQ(seconds.count, before + 1) << "frame " << i;
        }
        EXPECT_GE(timer.Time(), lastTime);
        lastTime = timer.Time();
    }
    // Six frames ran and the wrapped one added nothing, which leaves about 5 s.
    EXPECT_NEAR(timer.Time(), 5.0f, 0.5f);
    EXPECT_FLOAT_EQ(timer.Time(), timer.UnscaladeTime());
}

}  // namespace
}  // namespace Game::Core
