/*
 * Pins down whom a model notifies and in what order, above all when the list of observers changes
 * during a notification. A probe writes its name to a log shared by the fixture and then runs an
 * optional action, through which the tests add, remove, throw or notify again from inside the
 * callback. Notify returns the log of one SetChanged, so its result is the exact order of calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Core/Observer/Observable.h"

namespace Game::Core::Observer {
namespace {

class CountingModel : public Observable {
public:
    std::vector<int> counts;  // every OnObserversChanged call

protected:
    void OnObserversChanged(int count) override { counts.push_back(count); }
};

struct Probe : IObserver {
    Probe(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
    void OnObjectChanged(Observable& /*observable*/) override {
        // Logged before the action, so a probe that throws or starts a nested notification still
        // appears at its own place in the order.
        log.push_back(name);
        if (action) action();
    }
    void OnObservableDestroyed(Observable& /*observable*/) override { log.push_back(name + " gone"); }
    std::string name;
    std::vector<std::string>& log;
    std::function<void()> action;
};

class ObservableTest : public ::testing::Test {
protected:
    // Declared before the probes, which hold a reference to it and write to it when the model
    // dies.
    std::vector<std::string> log;
    Probe a{"A", log}, b{"B", log}, c{"C", log}, d{"D", log};
    CountingModel model;  // after the probes: it goes first and tells those still registered

    std::vector<std::string> Notify() {
        log.clear();
        // Nothing commits in between, so a second call also shows that a model already marked as
        // changed notifies again.
        model.SetChanged();
        return log;
    }
    using Names = std::vector<std::string>;
};

TEST_F(ObservableTest, AddingTwiceKeepsOneAndReAddingMovesToTheEnd) {
    model.AddObserver(a);
    model.AddObserver(a);
    EXPECT_EQ(model.ObserverCount(), 1);
    EXPECT_EQ(Notify(), Names{"A"});

    model.AddObserver(b);
    model.AddObserver(a);
    EXPECT_EQ(model.ObserverCount(), 2);
    EXPECT_EQ(Notify(), (Names{"B", "A"}));
    // Only appending or emptying a slot changes the number of observers.
    EXPECT_EQ(model.counts, (std::vector<int>{1, 2}));
}

TEST_F(ObservableTest, ModelThatNeverChangesDoesNotGrowWithObserversComingAndGoing) {
    // This observer stays throughout, so the list never becomes empty and cannot be tidied by
    // simply resetting it.
    model.AddObserver(c);
    for (int i = 0; i < 10000; ++i) {
        model.AddObserver(a);
        model.AddObserver(b);
        model.AddObserver(a);
        model.RemoveObserver(a);
        model.RemoveObserver(b);
    }
    // No notification has run yet, so emptied slots must be reclaimed while adding and removing;
    // otherwise thousands would be left.
    EXPECT_EQ(model.SlotCount(), 1u);
    EXPECT_EQ(Notify(), Names{"C"});
}

TEST_F(ObservableTest, RemovalDuringNotificationSkipsThatObserver) {
    model.AddObserver(a);
    model.AddObserver(b);
    model.AddObserver(c);
    // B is removed after the pass has begun but before its turn, and must not be called any more.
    a.action = [&] { model.RemoveObserver(b); };
    EXPECT_EQ(Notify(), (Names{"A", "C"}));
    a.action = nullptr;
    EXPECT_EQ(Notify(), (Names{"A", "C"}));
    EXPECT_EQ(model.ObserverCount(), 2);
}

TEST_F(ObservableTest, ObserverAddedDuringNotificationHearsTheNextOne) {
    model.AddObserver(a);
    model.AddObserver(b);
    a.action = [&] { model.AddObserver(d); };
    EXPECT_EQ(Notify(), (Names{"A", "B"}));
    a.action = nullptr;
    EXPECT_EQ(Notify(), (Names{"A", "B", "D"}));
}

TEST_F(ObservableTest, ReAddingItselfDuringNotificationIsNotCalledTwice) {
    model.AddObserver(a);
    model.AddObserver(b);
    // This moves A behind B while the pass is running; its new place must not be visited in the
    // same pass.
    a.action = [&] { model.AddObserver(a); };
    EXPECT_EQ(Notify(), (Names{"A", "B"}));
    a.action = nullptr;
    EXPECT_EQ(Notify(), (Names{"B", "A"}));
}

TEST_F(ObservableTest, NestedNotificationDoesNotMakeTheOuterOneSkipObservers) {
    model.AddObserver(a);
    model.AddObserver(b);
    model.AddObserver(c);
    bool nested = false;
    b.action = [&] {
        // B is called again by the nested pass, and without this guard it would recurse endlessly.
        if (nested) return;
        nested = true;
        // Empties a slot in front of the outer pass's position. Closing that gap at once would
        // shift C forward and the outer pass would miss it.
        model.RemoveObserver(a);
        model.SetChanged();
    };
    // Outer: A, B -> nested: B, C; the outer one still reaches C.
    EXPECT_EQ(Notify(), (Names{"A", "B", "B", "C", "C"}));
    b.action = nullptr;
    EXPECT_EQ(Notify(), (Names{"B", "C"}));
}

TEST_F(ObservableTest, ThrowingObserverEndsTheNotificationButNotTheModel) {
    model.AddObserver(a);
    model.AddObserver(b);
    model.AddObserver(c);
    // A empties a slot before B throws, so the pass is cut short with that slot still to be
    // tidied. The next notification must run normally.
    a.action = [&] { model.RemoveObserver(c); };
    b.action = [] { throw std::runtime_error("boom"); };
    EXPECT_THROW(model.SetChanged(), std::runtime_error);
    b.action = nullptr;
    a.action = nullptr;
    EXPECT_EQ(Notify(), (Names{"A", "B"}));
    EXPECT_EQ(model.ObserverCount(), 2);
}

TEST_F(ObservableTest, RemoveOfAnUnknownObserverAndClear) {
    model.AddObserver(a);
    model.RemoveObserver(b);
    EXPECT_EQ(model.ObserverCount(), 1);
    EXPECT_EQ(Notify(), Names{"A"});

    model.AddObserver(b);
    model.Clear();
    EXPECT_EQ(model.ObserverCount(), 0);
    EXPECT_FALSE(model.HasObserver(a));
    // One, two and zero come from adding A, adding B and clearing; removing the unknown B reports
    // nothing.
    EXPECT_EQ(model.counts, (std::vector<int>{1, 2, 0}));
}

TEST_F(ObservableTest, ChangedFlagFollowsSetChangedAndCommit) {
    EXPECT_FALSE(model.IsChanged());
    model.SetChanged();  // no observers: only the flag
    EXPECT_TRUE(model.IsChanged());
    EXPECT_TRUE(model.counts.empty());
    model.Commit();
    EXPECT_FALSE(model.IsChanged());

    bool sawChanged = false;
    model.AddObserver(a);
    // Observers must see the flag raised during the call, so the commit may come only after them.
    a.action = [&] { sawChanged = model.IsChanged(); };
    model.SetChangedAndCommit();
    EXPECT_TRUE(sawChanged);
    EXPECT_FALSE(model.IsChanged());
}

TEST_F(ObservableTest, CopyStartsWithoutObserversAndDestructionIsAnnounced) {
    // A separate model, so that the test decides when it dies.
    auto owned = std::make_unique<CountingModel>();
    owned->AddObserver(a);
    owned->AddObserver(b);
    owned->RemoveObserver(a);
    // Raises the flag on the source, otherwise an unchanged copy would prove nothing.
    owned->SetChanged();

    CountingModel copy(*owned);
    EXPECT_EQ(copy.ObserverCount(), 0);
    EXPECT_FALSE(copy.IsChanged());
    copy = *owned;
    EXPECT_EQ(copy.ObserverCount(), 0);

    log.clear();
    owned.reset();
    EXPECT_EQ(log, Names{"B gone"});
}

}  // namespace
}  // namespace Game::Core::Observer
