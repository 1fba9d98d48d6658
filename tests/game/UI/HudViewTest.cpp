/*
 * Checks how a HUD view, the model bound to it and the mediator that shows it drive one another.
 * The test view and mediator write a word to one shared journal from their hooks, so an assertion
 * covers both which hooks ran and in what order. A test acts on the view, the model or the
 * mediator, then calls Take, which returns the entries and empties the journal for the next step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"
#include "game/UI/Core/BaseHud.h"
#include "game/UI/Core/BaseHudWithModel.h"
#include "game/UI/Core/Mediator.h"

namespace Game::UI::Core {
namespace {

using Engine::Scene::GameObject;

std::vector<std::string> journal;

struct CashModel : Game::Core::Observer::Observable {
    int cash = 0;
};
// Both types exist for the type check in OnObjectChanged: a BonusModel is a CashModel by
// inheritance, an OtherModel is observable but unrelated.
struct BonusModel : CashModel {};
struct OtherModel : Game::Core::Observer::Observable {};

class CashView final : public BaseHudWithModel<CashModel> {
protected:
    void OnActivate() override { journal.push_back("on"); }
    void OnDeactivate() override { journal.push_back("off"); }
    void OnModelChanged(CashModel* model) override {
        journal.push_back("draw " + (model ? std::to_string(model->cash) : std::string("none")));
    }
    void OnApplyModel(CashModel* model) override {
        journal.push_back("apply " + (model ? std::to_string(model->cash) : std::string("none")));
    }
};

class PlainView final : public BaseHud {
protected:
    void OnActivate() override {}
    void OnDeactivate() override {}
};

class CashMediator final : public Mediator<CashView> {
protected:
    void Show() override { journal.push_back("show"); }
    void Hide() override { journal.push_back("hide"); }
};

class HudViewTest : public ::testing::Test {
protected:
    using Journal = std::vector<std::string>;

    Engine::Scene::World world;
    Engine::Scene::Scene& scene = world.CreateScene("Entry", 0);
    GameObject& parent = scene.AddRoot(std::make_unique<GameObject>("Canvas"));
    GameObject& object = parent.AddChild(std::make_unique<GameObject>("Cash"));
    // Members initialise in declaration order, so world, scene, parent and object must stay above
    // this line. The comma expression empties the journal left by an earlier test before the
    // component is added.
    CashView& view = (journal.clear(), object.AddComponent<CashView>());
    // Declared after world, so the models are destroyed before the view that may still be bound to
    // them.
    CashModel first, second;

    HudViewTest() {
        first.cash = 1;
        second.cash = 2;
        // Drops whatever adding the component logged, so a test starts from an empty journal with
        // an active view.
        journal.clear();
    }

    static Journal Take() {
        Journal taken = std::move(journal);
        // A moved-from vector has unspecified contents; clearing makes it surely empty.
        journal.clear();
        return taken;
    }
};

TEST_F(HudViewTest, IsActiveIsTheViewsOwnFlagAndDrivesTheHooks) {
    view.SetActive(false);
    EXPECT_FALSE(view.IsActive());
    EXPECT_EQ(Take(), (Journal{"off"}));

    // A view switched on under a hidden parent counts as active, though its hook waits for the parent.
    parent.SetActive(false);
    view.SetActive(true);
    EXPECT_TRUE(view.IsActive());
    EXPECT_TRUE(Take().empty());
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Journal{"on"}));
    EXPECT_EQ(&view.Object(), &object);
}

TEST_F(HudViewTest, ModelBinding) {
    view.SetModel(&first);
    EXPECT_EQ(Take(), (Journal{"apply 1", "draw 1"}));

    first.cash = 5;
    // cash is a plain field, so writing it notifies nobody; SetChanged is what reaches the view.
    first.SetChanged();
    EXPECT_EQ(Take(), (Journal{"draw 5"}));

    // A new model takes over; the old one no longer reaches the view.
    view.SetModel(&second);
    EXPECT_EQ(Take(), (Journal{"apply 2", "draw 2"}));
    first.SetChanged();
    EXPECT_TRUE(Take().empty());

    // None unbinds without a redraw.
    view.SetModel(nullptr);
    EXPECT_EQ(Take(), (Journal{"apply none"}));
    EXPECT_EQ(view.Model(), nullptr);
    // Asks the model's side too: the view has to leave the observer list, not merely ignore the
    // calls.
    EXPECT_FALSE(second.HasObserver(view));
    second.SetChanged();
    EXPECT_TRUE(Take().empty());
}

TEST_F(HudViewTest, ChangesOfAnotherObservableRedrawTheStoredModel) {
    BonusModel bonus;
    bonus.cash = 9;
    OtherModel other;
    view.SetModel(&first);
    // Discards the "apply 1" and "draw 1" of the binding, leaving only the redraws under test.
    Take();

    // A model of the view's type is passed on as it is; anything else redraws the view's own model.
    view.OnObjectChanged(bonus);
    view.OnObjectChanged(other);
    EXPECT_EQ(Take(), (Journal{"draw 9", "draw 1"}));
}

TEST_F(HudViewTest, AModelFreedWhileBoundIsForgotten) {
    auto model = std::make_unique<CashModel>();
    view.SetModel(model.get());
    // The view still points at this model when it dies, so Model() must turn null and the next
    // SetModel must not reach for the old one.
    model.reset();
    EXPECT_EQ(view.Model(), nullptr);
    Take();
    view.SetModel(&first);
    EXPECT_EQ(Take(), (Journal{"apply 1", "draw 1"}));
}

TEST_F(HudViewTest, MediatorShowsAndHidesItsView) {
    CashMediator mediator;
    EXPECT_EQ(mediator.ViewType(), std::type_index(typeid(CashView)));
    // Starts hidden so that InternalShow causes a real switch and logs "on".
    view.SetActive(false);
    Take();

    mediator.Mediate(&view);
    EXPECT_EQ(mediator.View(), &view);
    mediator.InternalShow();
    EXPECT_TRUE(view.IsActive());
    mediator.InternalHide();
    mediator.InternalHide();
    EXPECT_FALSE(view.IsActive());
    // The view is switched before the mediator's own hook runs. The second InternalHide still
    // calls Hide, but the view is already off and logs no second "off".
    EXPECT_EQ(Take(), (Journal{"on", "show", "off", "hide", "hide"}));

    mediator.Unmediate();
    EXPECT_EQ(mediator.View(), nullptr);
    EXPECT_THROW(mediator.InternalShow(), std::logic_error);
}

TEST_F(HudViewTest, MediateWithAViewOfAnotherTypeIsAnInvalidCast) {
    GameObject& otherObject = parent.AddChild(std::make_unique<GameObject>("Plain"));
    PlainView& plain = otherObject.AddComponent<PlainView>();
    CashMediator mediator;
    mediator.Mediate(&view);
    try {
        // Any BaseHud compiles here, so the mismatch can only be found at run time.
        mediator.Mediate(&plain);
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("invalid cast"), std::string::npos) << error.what();
    }
    // No view at all is allowed: the game simply has none of that type.
    mediator.Mediate(nullptr);
    EXPECT_EQ(mediator.View(), nullptr);
}

}  // namespace
}  // namespace Game::UI::Core
