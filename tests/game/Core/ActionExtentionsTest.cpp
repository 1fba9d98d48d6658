/*
 * Checks SafeInvoke, which calls a callback if there is one and does nothing if it is empty. It is
 * tried with delegates, std::function, function pointers and lambdas. With an exception action as
 * the last argument, what the callback throws goes to that action; without one it reaches the
 * caller.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/Core/Delegate.h"
#include "game/Core/Observer/ActionExtentions.h"

namespace Game::Core::Observer {
namespace {

using Engine::Core::Delegate;

// Gives the delegate a member function to bind to; the sum of 1, 2, 3 and 4 shows that the four
// arguments arrive.
struct Target {
    int sum = 0;
    void Add(int a, int b, int c, int d) { sum += a + b + c + d; }
};

TEST(ActionExtentionsTest, CallsPresentCallbacksAndSkipsEmptyOnes) {
    Target target;
    ActionExtentions::SafeInvoke(Delegate<void(int, int, int, int)>(&target, &Target::Add), 1, 2, 3, 4);
    EXPECT_EQ(target.sum, 10);

    ActionExtentions::SafeInvoke(Delegate<void()>{});
    ActionExtentions::SafeInvoke(std::function<void(int)>{}, 1);
    void (*none)(const std::string&) = nullptr;
    ActionExtentions::SafeInvoke(none, "x");

    std::string seen;
    ActionExtentions::SafeInvoke([&](const std::string& text) { seen = text; }, "lambda");
    EXPECT_EQ(seen, "lambda");

    const std::function<void()> throws = [] { throw std::runtime_error("out"); };
    EXPECT_THROW(ActionExtentions::SafeInvoke(throws), std::runtime_error);
}

TEST(ActionExtentionsTest, ExceptionActionReceivesWhatTheCallbackRaised) {
    std::string caught;
    const auto onException = [&](const std::exception& e) { caught = e.what(); };

    const Delegate<void(int, int, int)> three([](int a, int, int) {
        if (a) throw std::runtime_error("three");
    });
    ActionExtentions::SafeInvoke(three, 1, 2, 3, onException);
    EXPECT_EQ(caught, "three");

    caught.clear();
    // An int is no std::exception, yet the action takes one, so it must still be called and be
    // given some text.
    const std::function<void(int)> one = [](int) { throw 42; };
    ActionExtentions::SafeInvoke(one, 1, onException);
    EXPECT_FALSE(caught.empty());

    caught.clear();
    int calls = 0;
    ActionExtentions::SafeInvoke(Delegate<void(int, int)>([&](int, int) { ++calls; }), 1, 2, onException);
    // An empty callback is no error and must not reach the action.
    ActionExtentions::SafeInvoke(Delegate<void()>{}, onException);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(caught.empty());

    // An empty callback is skipped, but an empty exception action is refused, even though this
    // callback would not have thrown.
    EXPECT_THROW(ActionExtentions::SafeInvoke(Delegate<void()>([] {}), ActionExtentions::ExceptionAction{}),
                 std::invalid_argument);
}

}  // namespace
}  // namespace Game::Core::Observer
