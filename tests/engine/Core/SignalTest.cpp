/*
 * Pins down how Signal orders, drops and reclaims its subscribers, above all when the list changes
 * while it is being invoked. Recorders put their names into one shared log, so the order of the
 * log is the order of the calls. Their extra hook changes the signal from inside a running
 * handler. Count tells the live subscribers and Slots the entries actually held, which shows
 * whether removed ones are cleared away.
 */
#include "engine/Core/Signal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Core::Delegate;
using Engine::Core::Signal;

// Delegates hold the recorder's address, so it must not move while subscribed. The log belongs to
// the test.
struct Recorder {
    Recorder(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
    std::vector<std::string>* log;
    std::string name;
    // Runs after the name is logged, so a handler that removes itself or others still shows in the
    // log. Left empty it is skipped, as calling an empty std::function throws.
    std::function<void()> extra;
    void Run() {
        log->push_back(name);
        if (extra) extra();
    }
    // A second method on the same object, to tell delegates apart by method alone.
    void Other() { log->push_back(name + "!"); }
};

TEST(DelegateTest, EqualWhenSameObjectAndMethod) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    EXPECT_EQ(Delegate<void()>(&a, &Recorder::Run), Delegate<void()>(&a, &Recorder::Run));
    EXPECT_FALSE(Delegate<void()>(&a, &Recorder::Run) == Delegate<void()>(&b, &Recorder::Run));
    EXPECT_FALSE(Delegate<void()>(&a, &Recorder::Run) == Delegate<void()>(&a, &Recorder::Other));
    Delegate<void()> lambda([] {});
    EXPECT_EQ(lambda, lambda);
    // Two lambdas with the same body are still different, so a subscriber cannot be named again by
    // writing its lambda out a second time.
    EXPECT_FALSE(lambda == Delegate<void()>([] {}));
}

TEST(SignalTest, AddingTwiceKeepsOneAndReAddMovesToEnd) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    Signal<> s;
    s.Add({&a, &Recorder::Run});
    s.Add({&a, &Recorder::Run});
    EXPECT_EQ(s.Count(), 1);
    s.Add({&b, &Recorder::Run});
    // Adding a again drops its earlier place: the order a, b becomes b, a, and the count stays at
    // two.
    s.Add({&a, &Recorder::Run});
    s.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    s.Remove({&b, &Recorder::Other});  // never added: nothing changes
    EXPECT_EQ(s.Count(), 2);
}

TEST(SignalTest, RemoveDuringInvokeSkipsAndCompacts) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"}, c{&log, "c"};
    Signal<> s;
    // Takes b out before its turn in the same Invoke. Its slot may only be emptied then, not
    // erased under the running loop; the size of 2 below shows it is gone once the loop is over.
    a.extra = [&] { s.Remove({&b, &Recorder::Run}); };
    s.Add({&a, &Recorder::Run});
    s.Add({&b, &Recorder::Run});
    s.Add({&c, &Recorder::Run});
    s.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(s.Slots().size(), 2u);
}

TEST(SignalTest, AddDuringInvokeRunsFromNextInvoke) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"}, d{&log, "d"};
    Signal<> s;
    bool added = false;
    a.extra = [&] {
        // The flag limits this to the first Invoke. Adding d again in the second would move it
        // within the list that is being run.
        if (!added) s.Add({&d, &Recorder::Run});
        added = true;
    };
    s.Add({&a, &Recorder::Run});
    s.Add({&b, &Recorder::Run});
    s.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    log.clear();
    s.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "d"}));
}

TEST(SignalTest, HandlerRemovingItselfDoesNotRunAgain) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    Signal<> s;
    a.extra = [&] { s.Remove({&a, &Recorder::Run}); };
    s.Add({&a, &Recorder::Run});
    s.Add({&b, &Recorder::Run});
    s.Invoke();
    s.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b"}));
}

TEST(SignalTest, SilentListDoesNotGrowWithSubscriptionsComingAndGoing) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"}, c{&log, "c"};
    Signal<> s;
    s.Add({&c, &Recorder::Run});
    for (int i = 0; i < 10000; ++i) {
        s.Add({&a, &Recorder::Run});
        s.Add({&b, &Recorder::Run});
        s.Add({&a, &Recorder::Run});  // moves behind b
        s.Remove({&a, &Recorder::Run});
        s.Remove({&b, &Recorder::Run});
    }
    // After 10000 rounds only c is left, so emptied slots are reclaimed even though nothing was
    // invoked in between.
    EXPECT_EQ(s.Slots().size(), 1u);
    EXPECT_EQ(s.Count(), 1);

    // A nested invocation leaves the slot emptied in it to the outer one, which still skips it.
    bool nested = false;
    c.extra = [&] {
        if (nested) return;
        // Set before the inner Invoke, which calls c again; otherwise c would call itself without
        // end.
        nested = true;
        s.Remove({&b, &Recorder::Run});
        s.Invoke();
    };
    s.Add({&b, &Recorder::Run});
    s.Add({&a, &Recorder::Run});
    log.clear();
    s.Invoke();
    // The outer call logs c, which removes b and invokes again: the inner call logs c and a, then
    // the outer one passes over b's empty slot and logs a.
    EXPECT_EQ(log, (std::vector<std::string>{"c", "c", "a", "a"}));
    EXPECT_EQ(s.Slots().size(), 2u);
}

}  // namespace
