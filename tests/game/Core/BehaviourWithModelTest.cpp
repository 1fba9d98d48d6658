/*
 * Checks when a view bound to an observable model applies it, redraws it and lets go of it. The
 * tests drive a TestView through SetModel, SetChanged and the world's start and destroy calls, and
 * the view's overridden hooks append text to one record shared by the whole program. Take hands
 * that record over and empties it, so an expectation covers just the calls made since the last
 * Take.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"
#include "game/Core/Observer/BehaviourWithModel.h"

namespace Game::Core::Observer {
namespace {

using Engine::Scene::GameObject;

struct TestModel : Observable {
    int value = 0;
};
struct OtherModel : Observable {};

// Records every hook as a line such as "changed 1" (the model's value) or "apply none", into a
// record that outlives the view.
std::vector<std::string> calls;

class TestView : public BehaviourWithModel<TestModel> {
public:
    void OnEnable() override { calls.push_back("enable"); }
    void OnDisable() override { calls.push_back("disable"); }

protected:
    void OnStart() override {
        // Recorded ahead of the base call, because the base start is what draws a model set
        // earlier: "start" must come before "apply 1".
        calls.push_back("start");
        BehaviourWithModel::OnStart();
    }
    void OnModelChanged(TestModel* model) override { calls.push_back("changed " + Describe(model)); }
    void OnApplyModel(TestModel* model) override { calls.push_back("apply " + Describe(model)); }
    void OnReleaseResources() override { calls.push_back("release"); }

private:
    static std::string Describe(const TestModel* model) {
        return model ? std::to_string(model->value) : "none";
    }
};

class BehaviourWithModelTest : public ::testing::Test {
protected:
    using Calls = std::vector<std::string>;

    Engine::Scene::World world;
    Engine::Scene::Scene& scene = world.CreateScene("t", 0);
    GameObject& object = scene.AddRoot(std::make_unique<GameObject>("x"));
    // The comma empties the shared record before the component is added, since adding it already
    // records "enable". Clearing in the constructor body would lose that line.
    TestView& view = (calls.clear(), object.AddComponent<TestView>());
    // Declared after the world and so destroyed before it: at teardown a view that is still bound
    // outlives its model.
    TestModel first, second;

    BehaviourWithModelTest() {
        first.value = 1;
        second.value = 2;
    }

    static Calls Take() {
        Calls taken = std::move(calls);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly.
        calls.clear();
        return taken;
    }
};

TEST_F(BehaviourWithModelTest, ModelGivenBeforeStartIsDrawnOnceAtStart) {
    EXPECT_EQ(Take(), Calls{"enable"});
    view.SetModel(&first);
    first.SetChanged();  // not seen: the view has not started
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(view.Model(), &first);

    world.RunPendingStarts();
    EXPECT_EQ(Take(), (Calls{"start", "apply 1", "changed 1"}));
    EXPECT_TRUE(view.IsStarted());

    first.SetChanged();
    EXPECT_EQ(Take(), Calls{"changed 1"});
}

TEST_F(BehaviourWithModelTest, ReplacingTheModelStopsTheOldOnesNotifications) {
    world.RunPendingStarts();
    Take();
    view.SetModel(&first);
    view.SetModel(&second);
    // Going straight from one model to the next gives no "apply none" in between.
    EXPECT_EQ(Take(), (Calls{"apply 1", "changed 1", "apply 2", "changed 2"}));

    first.SetChanged();
    EXPECT_TRUE(Take().empty());
    second.SetChanged();
    EXPECT_EQ(Take(), Calls{"changed 2"});
    EXPECT_EQ(first.ObserverCount(), 0);
    EXPECT_EQ(second.ObserverCount(), 1);

    view.SetModel(nullptr);
    // Clearing the model applies null once but draws nothing, hence no "changed none".
    EXPECT_EQ(Take(), Calls{"apply none"});
    EXPECT_EQ(second.ObserverCount(), 0);
}

TEST_F(BehaviourWithModelTest, ChangeOfAnotherObservableRedrawsTheHeldModel) {
    world.RunPendingStarts();
    view.SetModel(&first);
    Take();
    OtherModel other;
    other.AddObserver(view);
    other.SetChanged();
    // The hook receives the held model, value 1, and not the observable that sent the
    // notification.
    EXPECT_EQ(Take(), Calls{"changed 1"});
    other.RemoveObserver(view);
}

TEST_F(BehaviourWithModelTest, DestructionReleasesOnceAndUnbinds) {
    world.RunPendingStarts();
    view.SetModel(&first);
    object.SetActive(false);
    object.SetActive(true);
    // Switching the object off and on neither starts the view again nor applies the model again.
    EXPECT_EQ(Take(), (Calls{"enable", "start", "apply 1", "changed 1", "disable", "enable"}));

    world.DestroyImmediate(object);
    EXPECT_EQ(Take(), (Calls{"disable", "release", "apply none"}));
    EXPECT_EQ(first.ObserverCount(), 0);
    first.SetChanged();  // must not reach the freed view
    EXPECT_TRUE(Take().empty());
}

TEST_F(BehaviourWithModelTest, ModelDestroyedFirstIsDropped) {
    auto owned = std::make_unique<TestModel>();
    view.SetModel(owned.get());
    owned.reset();  // before the start
    world.RunPendingStarts();
    // The start finds no model, so neither "apply" nor "changed" follows it.
    EXPECT_EQ(Take(), (Calls{"enable", "start"}));
    EXPECT_EQ(view.Model(), nullptr);

    owned = std::make_unique<TestModel>();
    view.SetModel(owned.get());
    owned.reset();  // after the start
    EXPECT_EQ(view.Model(), nullptr);
    world.DestroyImmediate(object);  // unbinding must not touch the freed model
}

}  // namespace
}  // namespace Game::Core::Observer
