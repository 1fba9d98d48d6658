#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "../UI/Hud/HudGame.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Entity/Area/AreaController.h"
#include "game/Modules/UINotificationModule/UINotificationModule.h"
#include "game/Modules/UINotificationModule/UINotificationView.h"
#include "game/UI/Hud/ScreenProjection.h"

namespace Game::Modules::UINotificationModule {
namespace {

using Testing::HudGame;
using UI::Hud::ScreenProjection;

TEST(ScreenProjectionTest, PointsInFrontShowAroundTheCentreAndPointsBehindAtIt) {
    // A camera 10 up and 10 back looking down at 45 degrees onto the origin, on a portrait canvas.
    Engine::Scene::GameObject camera("Camera");
    camera.GetTransform().SetPosition({0.0f, 10.0f, -10.0f});
    camera.GetTransform().SetEulerAngles({45.0f, 0.0f, 0.0f});
    const glm::vec2 canvas{1080.0f, 1920.0f};
    const auto at = [&](glm::vec3 world) {
        return ScreenProjection::WorldToCanvas(camera.GetTransform(), world, canvas);
    };

    const glm::vec2 centre = at({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(centre.x, 540.0f, 0.01f);
    EXPECT_NEAR(centre.y, 960.0f, 0.01f);
    EXPECT_GT(at({2.0f, 0.0f, 0.0f}).x, 540.0f);   // right is right
    EXPECT_LT(at({0.0f, 1.5f, 0.0f}).y, 960.0f);   // up is up (canvas y grows downward)
    EXPECT_LT(at({0.0f, 0.0f, 10.0f}).y, 960.0f);  // farther away shows higher
    // On the edge of the 60-degree view: half the field of view above the axis reaches the top.
    const float distance = glm::length(glm::vec3(0.0f, 10.0f, -10.0f));
    const glm::vec3 forward = camera.GetTransform().Forward(), up = camera.GetTransform().Up();
    const glm::vec3 top = camera.GetTransform().Position() + forward * distance +
                          up * (distance * std::tan(glm::radians(30.0f)));
    EXPECT_NEAR(at(top).y, 0.0f, 0.1f);
    EXPECT_EQ(at({0.0f, 10.0f, -20.0f}), canvas * 0.5f);  // behind the camera
}

class UINotificationModuleTest : public HudGame {
protected:
    Core::ComponentPoolFactory& Pool() { return At<Core::ComponentPoolFactory>("Game/Canvas/Notices"); }
    UINotificationModule& Notices() { return Module<UINotificationModule>(); }
};

TEST_F(UINotificationModuleTest, LockedSpotShowsTheLevelNeededThenGoesBackToThePool) {
    Start();
    const glm::vec3 spot{2.0f, 0.0f, 4.0f};
    Manager().FireNotificationNeedLvl(spot, 3);

    ASSERT_EQ(Notices().Notices().size(), 1u);
    UINotificationView& notice = *Notices().Notices()[0];
    EXPECT_EQ(notice.Owner().Parent(), &Object("Game/Canvas/Notices"));
    EXPECT_EQ(notice.Message(), "Reach Level 3 To Unlock");
    EXPECT_EQ(notice.LvlText(), "3");
    EXPECT_EQ(notice.GetTransform().LocalScale(), glm::vec3(UINotificationView::_initialScale));
    // Over the spot, 1.5 world units above it.
    const glm::vec2 expected =
        ScreenProjection::WorldToCanvas(View(), spot + glm::vec3(0.0f, 1.5f, 0.0f), Canvas());
    const glm::vec2 start = notice.Transform().PivotPosition();
    EXPECT_NEAR(start.x, expected.x, 0.01f);
    EXPECT_NEAR(start.y, expected.y, 0.01f);
    EXPECT_GT(start.y, 0.0f);
    EXPECT_LT(start.y, Canvas().Size().y);

    RunFrames(16);  // 0.27 s: grown to full size
    EXPECT_NEAR(notice.GetTransform().LocalScale().x, 1.0f, 1e-4f);
    RunFrames(130);  // just short of 2.5 s: risen, still showing
    const float rise = start.y - notice.Transform().PivotPosition().y;
    EXPECT_GE(rise, UINotificationView::kRiseMin - 1.0f);
    EXPECT_LE(rise, UINotificationView::kRiseMax);
    EXPECT_NEAR(notice.Transform().PivotPosition().x, start.x, 0.01f);
    EXPECT_TRUE(notice.Owner().ActiveSelf());
    EXPECT_EQ(Pool().CountInstances(), 1);

    RunFrames(10);
    EXPECT_FALSE(notice.Owner().ActiveSelf());
    EXPECT_EQ(Pool().CountInstances(), 0);
    EXPECT_TRUE(Notices().Notices().empty());
    EXPECT_EQ(notice.ON_REMOVE.Count(), 0);
}

TEST_F(UINotificationModuleTest, EveryStandMakesItsOwnNoticeAndLeavingTheHotelTakesThemAllBack) {
    Start();
    // As many as the pool warmed up, so that the next one must reuse one of them.
    const int warm = Pool().CountIdle();
    ASSERT_GT(warm, 1);
    Manager().FireNotificationNeedLvl({0.0f, 0.0f, 0.0f}, 2);
    RunFrames(30);
    for (int i = 1; i < warm; ++i) Manager().FireNotificationNeedLvl({0.0f, 0.0f, 0.0f}, 2);
    EXPECT_EQ(Pool().CountInstances(), warm);
    EXPECT_EQ(Notices().Notices().size(), static_cast<std::size_t>(warm));

    ChangeHotel();
    EXPECT_EQ(Pool().CountInstances(), 0);
    EXPECT_TRUE(Notices().Notices().empty());
    // A notice of the new hotel reuses a parked one; the old drift does not carry it off.
    Manager().FireNotificationNeedLvl({3.0f, 0.0f, 6.0f}, 3);
    ASSERT_EQ(Notices().Notices().size(), 1u);
    UINotificationView& notice = *Notices().Notices()[0];
    EXPECT_EQ(notice.LvlText(), "3");
    const glm::vec2 start = notice.Transform().PivotPosition();
    RunFrames(1);
    EXPECT_LT(start.y - notice.Transform().PivotPosition().y, 10.0f);
    EXPECT_GE(start.y - notice.Transform().PivotPosition().y, 0.0f);
    RunSeconds(2.5f);
    EXPECT_EQ(Pool().CountInstances(), 0);
}

TEST_F(UINotificationModuleTest, LockedAreaOfTheHotelAnnouncesItsLevel) {
    // Area 2 of the hotel opens at level 2; the player stands on its spot at level 1.
    Start();
    auto* area = Manager().FindArea(2);
    ASSERT_NE(area, nullptr);
    auto& spot = area->ItemBuyUpdate();
    spot.PLAYER_ON_ITEM.Invoke(&spot);
    ASSERT_EQ(Notices().Notices().size(), 1u);
    EXPECT_EQ(Notices().Notices()[0]->Message(), "Reach Level 2 To Unlock");
    EXPECT_EQ(Notices().Notices()[0]->LvlText(), "2");
}

}  // namespace
}  // namespace Game::Modules::UINotificationModule
