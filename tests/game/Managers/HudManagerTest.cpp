/*
 * Checks how HudManager opens and closes screens by comparing lines in a shared journal. Views
 * write to it when they are switched on or off, and mediators when they are shown, hidden or
 * unmediated, so one comparison covers the order across both. The fixture installs the manager,
 * injector, game view and wallet in a context and applies the installation before a test opens a
 * screen. A single screen is replaced by the next one, while additional screens are kept in a list
 * of their own that may hold several of one type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"
#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/Injector.h"
#include "game/Managers/HudManager.h"
#include "game/UI/GameView.h"

namespace Game::Managers {
namespace {

using Engine::Scene::GameObject;
using UI::Core::BaseHud;
using UI::Core::Mediator;

// Everything the views and mediators do, as lines such as "A show" or "A#2 hide".
std::vector<std::string> journal;

// Signs its lines with the name of its GameObject, so the lower-case names given in the tests mark
// views and the upper-case ones mark mediators.
class LoggingHud : public BaseHud {
protected:
    void OnActivate() override { journal.push_back(Owner().Name() + " on"); }
    void OnDeactivate() override { journal.push_back(Owner().Name() + " off"); }
};
class ViewA : public LoggingHud {};
// Counts as a ViewA by inheritance only, which tells a lookup by exact type from one by cast.
class DerivedA : public ViewA {};
class ViewB : public LoggingHud {};
class ViewC : public LoggingHud {};

// Something only the context can hand out.
struct Wallet {
    int cash = 42;
};

template <class TView>
class LoggingMediator : public Mediator<TView> {
public:
    explicit LoggingMediator(std::string name) : _name(std::move(name)) {}
    // Logs first and then hands on to the base class, whose own work must still be done.
    void Unmediate() override {
        journal.push_back(_name + " unmediate");
        Mediator<TView>::Unmediate();
    }
    using Mediator<TView>::InternalHide;

protected:
    void Show() override { journal.push_back(_name + " show"); }
    void Hide() override { journal.push_back(_name + " hide"); }

    std::string _name;
};

class MediatorA final : public LoggingMediator<ViewA> {
public:
    explicit MediatorA(std::string name = "A") : LoggingMediator(std::move(name)) {}

    // Null until injected. Show reads it without a check, so injection has to come first.
    Wallet* _wallet = nullptr;
    BELLHOP_INJECT(Core::Inject::Injectable, &MediatorA::_wallet)

protected:
    // The injected fields are there by the time the screen shows.
    void Show() override { journal.push_back(_name + " show cash " + std::to_string(_wallet->cash)); }
};

class MediatorB final : public LoggingMediator<ViewB> {
public:
    MediatorB() : LoggingMediator("B") {}
};

class MediatorC final : public LoggingMediator<ViewC> {
public:
    MediatorC() : LoggingMediator("C") {}
};

class HudManagerTest : public ::testing::Test {
protected:
    using Journal = std::vector<std::string>;

    // These members are initialised in the order they are declared, and scene, root and gameView
    // are each made from the one before.
    Engine::Scene::World world;
    Engine::Scene::Scene& scene = world.CreateScene("Entry", 0);
    GameObject& root = scene.AddRoot(std::make_unique<GameObject>("Game"));
    UI::GameView& gameView = root.AddComponent<UI::GameView>();
    Core::Inject::Context context;
    Wallet wallet;
    HudManager& manager = context.InstallOwned(std::make_unique<HudManager>());

    HudManagerTest() {
        // The journal is global and would otherwise carry lines over from the previous test.
        journal.clear();
        context.InstallOwned(std::make_unique<Core::Inject::Injector>(context));
        context.Install(&gameView, &wallet);
        context.ApplyInstall();
    }

    // A hidden view, listed last in the GameView's screens.
    template <class T>
    T& AddView(const std::string& name) {
        GameObject& object = root.AddChild(std::make_unique<GameObject>(name));
        object.SetActive(false);
        T& view = object.AddComponent<T>();
        gameView.Huds.emplace_back(&view);
        return view;
    }

    // Hands over the lines written so far, so that each comparison covers only what happened since
    // the last call. The clear is needed because a moved-from vector has no guaranteed content.
    static Journal Take() {
        Journal taken = std::move(journal);
        journal.clear();
        return taken;
    }
};

TEST_F(HudManagerTest, ShowSingleClosesTheOpenSingleScreenFirst) {
    auto& viewA = AddView<ViewA>("a");
    auto& viewB = AddView<ViewB>("b");

    MediatorA& a = manager.ShowSingle<MediatorA>();
    EXPECT_EQ(a.View(), &viewA);
    EXPECT_EQ(manager.OpenedHud(), &a);
    EXPECT_EQ(Take(), (Journal{"a on", "A show cash 42"}));

    MediatorB& b = manager.ShowSingle<MediatorB>();
    // The old screen is closed completely, its view before its mediator, and only then is the new
    // view switched on.
    EXPECT_EQ(Take(), (Journal{"a off", "A hide", "A unmediate", "b on", "B show"}));
    EXPECT_EQ(manager.OpenedHud(), &b);
    EXPECT_FALSE(viewA.IsActive());
    EXPECT_TRUE(viewB.IsActive());

    manager.HideSingle();
    EXPECT_EQ(Take(), (Journal{"b off", "B hide", "B unmediate"}));
    EXPECT_EQ(manager.OpenedHud(), nullptr);
    manager.HideSingle();
    EXPECT_TRUE(Take().empty());
}

TEST_F(HudManagerTest, ShowSingleOfTheSameTypeMakesANewMediatorAfterClosingTheFirst) {
    auto& view = AddView<ViewA>("a");

    manager.ShowSingle<MediatorA>("A#1");
    Take();
    MediatorA& second = manager.ShowSingle<MediatorA>("A#2");
    // Both mediators use the same view, so it goes off and on again between them.
    EXPECT_EQ(Take(), (Journal{"a off", "A#1 hide", "A#1 unmediate", "a on", "A#2 show cash 42"}));
    EXPECT_EQ(manager.OpenedHud(), &second);
    EXPECT_EQ(second.View(), &view);
}

TEST_F(HudManagerTest, ASelfClosedSingleScreenIsHiddenAgainByTheNextShowSingle) {
    AddView<ViewA>("a");
    AddView<ViewB>("b");

    MediatorA& a = manager.ShowSingle<MediatorA>();
    // LoggingMediator makes InternalHide public so that a test can play a screen that closes
    // itself. The manager goes on holding the mediator as its opened screen.
    a.InternalHide();
    EXPECT_EQ(manager.OpenedHud(), &a);
    Take();

    manager.ShowSingle<MediatorB>();
    // The view is already inactive, so only the mediator's Hide runs again.
    EXPECT_EQ(Take(), (Journal{"A hide", "A unmediate", "b on", "B show"}));
}

TEST_F(HudManagerTest, AdditionalScreensStackAndCloseNewestFirst) {
    auto& viewA = AddView<ViewA>("a");
    AddView<ViewB>("b");

    MediatorA& first = manager.ShowAdditional<MediatorA>("A#1");
    manager.ShowAdditional<MediatorB>();
    MediatorA& second = manager.ShowAdditional<MediatorA>("A#2");
    EXPECT_EQ(first.View(), &viewA);
    EXPECT_EQ(second.View(), &viewA);
    EXPECT_EQ(manager.AdditionalHuds().size(), 3u);
    Take();

    // Nothing of a type that is not open; the others stay as they are.
    manager.HideAdditional<MediatorC>();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(manager.AdditionalHuds().size(), 3u);

    manager.HideAdditional<MediatorA>();
    // The line "a off" appears once because both mediators share the view: closing A#2 switches it
    // off, and A#1 finds it inactive. B was opened between them and is passed over.
    EXPECT_EQ(Take(), (Journal{"a off", "A#2 hide", "A#2 unmediate", "A#1 hide", "A#1 unmediate"}));
    ASSERT_EQ(manager.AdditionalHuds().size(), 1u);
    EXPECT_NE(dynamic_cast<MediatorB*>(manager.AdditionalHuds()[0].get()), nullptr);

    // Additional screens leave the single screen alone, and the other way round.
    manager.ShowSingle<MediatorA>();
    manager.HideSingle();
    EXPECT_EQ(manager.AdditionalHuds().size(), 1u);
}

TEST_F(HudManagerTest, ASelfClosedAdditionalScreenStaysUntilHideAdditional) {
    AddView<ViewA>("a");
    MediatorA& a = manager.ShowAdditional<MediatorA>();
    a.InternalHide();
    EXPECT_EQ(manager.AdditionalHuds().size(), 1u);
    Take();
    manager.HideAdditional<MediatorA>();
    // InternalHide has already switched the view off, so there is no "a off" here; the mediator's
    // own Hide runs a second time.
    EXPECT_EQ(Take(), (Journal{"A hide", "A unmediate"}));
    EXPECT_TRUE(manager.AdditionalHuds().empty());
}

TEST_F(HudManagerTest, ViewsAreFoundByTheirExactType) {
    // Listed first, so a lookup that accepted subclasses would stop here.
    auto& derived = AddView<DerivedA>("derived");
    auto& exact = AddView<ViewA>("a");
    EXPECT_EQ(manager.FindView(typeid(ViewA)), &exact);
    EXPECT_EQ(manager.ShowAdditional<MediatorA>().View(), &exact);
    EXPECT_FALSE(derived.IsActive());
}

TEST_F(HudManagerTest, AScreenWithoutAViewFailsToOpenAndIsNotKept) {
    // The only candidate for MediatorA is a subclass of ViewA, which does not count as a match.
    AddView<DerivedA>("derived");
    AddView<ViewB>("b");

    EXPECT_EQ(manager.FindView(typeid(ViewA)), nullptr);
    EXPECT_THROW(manager.ShowAdditional<MediatorA>(), std::logic_error);
    EXPECT_TRUE(manager.AdditionalHuds().empty());

    EXPECT_THROW(manager.ShowSingle<MediatorA>(), std::logic_error);
    EXPECT_EQ(manager.OpenedHud(), nullptr);
    // The failed screen does not block the next one.
    Take();
    manager.ShowSingle<MediatorB>();
    EXPECT_EQ(Take(), (Journal{"b on", "B show"}));
}

}  // namespace
}  // namespace Game::Managers
