/*
 * Builds a health bar out of bare scene objects and checks that the view follows its
 * HealthBarModel, both when the model is set and on each change notice.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Scene/GameObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/UI/Hud/HealthBarModel.h"
#include "game/UI/Hud/HealthBarView.h"

namespace Game::UI::Hud {
namespace {

TEST(HealthBarViewTest, ShowsOnlyBetweenEmptyAndFullInTheModelsColour) {
    Engine::Scene::GameObject bar("Bar");
    auto& holder = bar.AddChild(std::make_unique<Engine::Scene::GameObject>("Holder"));
    auto& fill = holder.AddChild(std::make_unique<Engine::Scene::GameObject>("Fill"))
                     .AddComponent<Engine::UI::Image>();
    auto& text =
        holder.AddChild(std::make_unique<Engine::Scene::GameObject>("Text")).AddComponent<Engine::UI::Text>();
    auto& view = bar.AddComponent<HealthBarView>();
    // The references a scene would supply are set by hand, before SetModel, because that call
    // draws at once.
    view._holder = &holder;
    view._fillImage = &fill;
    view._healthText = &text;

    HealthBarModel model;
    model.HealthNominal = 40;
    model.Health = 10;
    model.HealthBarColor = {0.9f, 0.2f, 0.2f, 1.0f};
    view.SetModel(&model);
    EXPECT_EQ(fill.Color(), model.HealthBarColor);
    EXPECT_TRUE(holder.ActiveSelf());
    // 10 of 40 is a quarter, drawn without any SetChanged call.
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.25f);
    EXPECT_EQ(text.GetText(), "10");

    const struct {
        int health;
        bool shown;
    } cases[] = {{0, false}, {1, true}, {39, true}, {40, false}};
    // Takes both sides of each limit: 0 and 40 hide the holder, 1 and 39 show it. The text follows
    // the health even while the holder is hidden.
    for (const auto& c : cases) {
        model.Health = c.health;
        model.SetChanged();
        EXPECT_EQ(holder.ActiveSelf(), c.shown) << c.health;
        EXPECT_EQ(text.GetText(), std::to_string(c.health));
    }
    // The model is declared after bar and so is destroyed before it. Detaching here keeps the view
    // from holding a pointer to a dead model.
    view.SetModel(nullptr);
}

}  // namespace
}  // namespace Game::UI::Hud
