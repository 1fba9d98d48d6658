/*
 * Checks a manager that switches between states: the new state is injected, the current one is
 * disposed, the new one is initialized and listeners are told. The fixture installs the services
 * and the manager itself in one context, so that a state can reach the manager and switch from
 * within its own calls. States write to a shared journal and the change listener writes to
 * reports, so the order of steps can be compared as plain text. States made by type are kept and
 * reused, until Dispose forgets them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/Inject.h"
#include "game/Core/Inject/Injector.h"
#include "game/Core/Observer/OneListener.h"
#include "game/Core/StateManager/State.h"
#include "game/Core/StateManager/StateManager.h"

namespace StateFixtures {

using Game::Core::Inject::Context;
using Game::Core::Inject::Injectable;
using Game::Core::StateManager::State;
using Game::Core::StateManager::StateManager;

using Journal = std::vector<std::string>;

// Stands in for a service such as the level view, replaced between switches.
struct Marker {
    int id = 0;
};

// Stands in for the timer's tick list.
struct Ticker {
    Game::Core::Observer::OneListener<> TICK;
};

// Declared ahead because the state holds a pointer to a manager whose type names the state.
class TestState;
using TestStateManager = StateManager<TestState>;

// Common base that logs both ends of a state's life. Its fields are injected before Initialize
// runs, which is why Initialize may use the journal.
class TestState : public State {
public:
    void Initialize() override { _journal->push_back("init " + Name()); }
    void Dispose() override { _journal->push_back("dispose " + Name()); }
    virtual std::string Name() const = 0;

protected:
    Journal* _journal = nullptr;
    TestStateManager* _manager = nullptr;
    BELLHOP_INJECT(Injectable, &TestState::_journal, &TestState::_manager)
};

class IdleState final : public TestState {
public:
    // Counts constructions across the whole program run, so tests compare it with a value taken
    // earlier and not with a fixed number.
    IdleState() { ++Made; }
    std::string Name() const override { return "idle"; }
    Marker* _marker = nullptr;
    static inline int Made = 0;

private:
    BELLHOP_INJECT(TestState, &IdleState::_marker)
};

class WorkState final : public TestState {
public:
    std::string Name() const override { return "work"; }
};

// Switches on in its own Initialize, as the game's initialize state does, and keeps using itself
// after the inner switch has returned.
class HandOffState final : public TestState {
public:
    std::string Name() const override { return "handoff"; }
    void Initialize() override {
        TestState::Initialize();
        // This disposes the present state and initializes the next one before returning. The
        // object must stay alive after that, because the following line still uses its members.
        _manager->SwitchToState(std::make_unique<WorkState>());
        _journal->push_back(Name() + " initialize returns");
    }
};

// Switches away from its own tick handler and then still touches itself.
class TickingState final : public TestState {
public:
    std::string Name() const override { return "ticking"; }
    void Initialize() override {
        TestState::Initialize();
        _ticker->TICK.Add({this, &TickingState::OnTick});
    }
    void Dispose() override {
        // Names the same object and method as Add did, so that the right subscription is taken
        // away. Otherwise the ticker would go on calling a replaced state.
        _ticker->TICK.Remove({this, &TickingState::OnTick});
        TestState::Dispose();
    }

private:
    void OnTick() {
        // The manager disposes this state, and so changes the tick listeners, while the ticker is
        // still calling this handler.
        _manager->SwitchToState(std::make_unique<WorkState>());
        _journal->push_back(Name() + " tick returns");
    }
    Ticker* _ticker = nullptr;
    BELLHOP_INJECT(TestState, &TickingState::_ticker)
};

}  // namespace StateFixtures

namespace Game::Core::StateManager {
namespace {

using namespace StateFixtures;

class StateManagerTest : public ::testing::Test {
protected:
    // The members below are initialized before this body runs, although they are declared after
    // it, so their addresses can be installed here.
    StateManagerTest() {
        context.Install(&injector, &journal, &marker, &ticker, &manager);
        // Injects the manager too; switching with a manager that was not injected throws.
        context.ApplyInstall();
        manager.IsSendLogs = false;
        manager.CHANGE_STATE.Add(Observer::Handler<TestState*>(
            [this](TestState* state) { reports.push_back(state ? state->Name() : "none"); }));
    }

    // Declared before the injector, which is constructed from it.
    Inject::Context context;
    Inject::Injector injector{context};
    Journal journal;
    Marker marker{1};
    Ticker ticker;
    TestStateManager manager;
    std::vector<std::string> reports;
};

TEST_F(StateManagerTest, SwitchingByTypeReusesOneInstanceAndInjectsItEachTime) {
    const int madeBefore = IdleState::Made;
    manager.SwitchToState<IdleState>();
    auto* idle = dynamic_cast<IdleState*>(manager.Current());
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->_marker, &marker);

    manager.SwitchToState<WorkState>();
    Marker newer{2};
    // Takes the place of the first marker under the same class. The kept idle state still points
    // at the old one until the next switch injects it again.
    context.Install(&newer);  // the next hotel's view
    manager.SwitchToState<IdleState>();

    EXPECT_EQ(manager.Current(), idle);
    // Three switches, two of them to the idle state, made just one idle object.
    EXPECT_EQ(IdleState::Made, madeBefore + 1);
    EXPECT_EQ(idle->_marker, &newer);
    EXPECT_EQ(journal, (Journal{"init idle", "dispose idle", "init work", "dispose work", "init idle"}));
    EXPECT_EQ(reports, (std::vector<std::string>{"idle", "work", "idle"}));
}

TEST_F(StateManagerTest, AStateThatSwitchesInItsInitializeIsDisposedFirstAndBothReportsNameTheNewest) {
    manager.SwitchToState(std::make_unique<HandOffState>());

    EXPECT_EQ(manager.Current()->Name(), "work");
    EXPECT_EQ(journal,
              (Journal{"init handoff", "dispose handoff", "init work", "handoff initialize returns"}));
    // The inner switch reports first. The outer one reports after it has returned and names the
    // state current by then, so "handoff" is never reported.
    EXPECT_EQ(reports, (std::vector<std::string>{"work", "work"}));
}

TEST_F(StateManagerTest, AStateMaySwitchAwayFromItsOwnTickHandler) {
    manager.SwitchToState(std::make_unique<TickingState>());
    ticker.TICK.Invoke();  // the ticking state is replaced while its handler runs
    ticker.TICK.Invoke();  // and no longer subscribed

    EXPECT_EQ(manager.Current()->Name(), "work");
    // The handler finished once, after its state had been disposed; the second tick added nothing.
    EXPECT_EQ(journal, (Journal{"init ticking", "dispose ticking", "init work", "ticking tick returns"}));
    manager.SwitchToState<IdleState>();  // frees the ticking state
    EXPECT_EQ(manager.Current()->Name(), "idle");
}

TEST_F(StateManagerTest, DisposeForgetsEveryStateButKeepsTheSubscriptions) {
    manager.SwitchToState<IdleState>();
    IdleState* first = dynamic_cast<IdleState*>(manager.Current());
    const int madeBefore = IdleState::Made;

    manager.Dispose();
    EXPECT_EQ(manager.Current(), nullptr);
    EXPECT_EQ(journal, (Journal{"init idle", "dispose idle"}));
    manager.Dispose();  // nothing current: nothing to dispose
    EXPECT_EQ(journal.size(), 2u);

    manager.SwitchToState<IdleState>();
    // The count was taken while the first idle state existed, so one more means that the kept
    // instance was dropped and a new one made.
    EXPECT_EQ(IdleState::Made, madeBefore + 1);
    EXPECT_NE(manager.Current(), nullptr);
    // Disposing reported nothing, and the second "idle" shows that the listener is still
    // subscribed.
    EXPECT_EQ(reports, (std::vector<std::string>{"idle", "idle"}));
    (void)first;
}

TEST_F(StateManagerTest, AFailedInjectionLeavesTheCurrentStateInPlace) {
    manager.SwitchToState<WorkState>();
    // Without the ticker the lookup for the ticking state fails. Injection comes before the
    // current state is disposed, so "work" stays current with no dispose line.
    context.Uninstall(&ticker);

    EXPECT_THROW(manager.SwitchToState(std::make_unique<TickingState>()), std::out_of_range);
    EXPECT_EQ(manager.Current()->Name(), "work");
    EXPECT_EQ(journal, (Journal{"init work"}));

    TestStateManager uninjected;
    // This check also accepts types derived from std::logic_error, and std::out_of_range is one of
    // them.
    EXPECT_THROW(uninjected.SwitchToState<WorkState>(), std::logic_error);
}

// Reads the whole file into a string. A file that cannot be opened gives an empty one, so the
// search for the expected line then fails.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(StateManagerTest, EachChangeWritesTheFullTypeNameWhileLogsAreSent) {
    const auto path = std::filesystem::temp_directory_path() / "bellhop_state_manager_test.log";
    // Clears away a file left by an earlier run, whose lines could otherwise satisfy the search.
    std::filesystem::remove(path);
    Engine::Core::Log::SetQuiet(false);
    ASSERT_TRUE(Engine::Core::Log::OpenFile(path.string()));

    manager.IsSendLogs = true;
    manager.SwitchToState<IdleState>();
    manager.IsSendLogs = false;
    manager.SwitchToState<WorkState>();
    // Closed before reading, so that no written text is still held in a buffer.
    Engine::Core::Log::CloseFile();

    const std::string written = ReadFile(path);
    EXPECT_NE(written.find("Change state StateFixtures::IdleState\n"), std::string::npos) << written;
    // The switch to the work state was made with logging off, so its name must not appear anywhere
    // in the file.
    EXPECT_EQ(written.find("WorkState"), std::string::npos) << written;
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace Game::Core::StateManager
