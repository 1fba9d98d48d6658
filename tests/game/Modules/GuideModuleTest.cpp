#include <gtest/gtest.h>

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <random>

#include "engine/Render/GuideArrow.h"
#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/ComponentTypes.h"
#include "game/Core/Inject/Context.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Entity/Reception/ItemReceptionController.h"
#include "game/Level/Entity/Reception/ReceptionController.h"
#include "game/Level/Entity/Room/RoomController.h"
#include "game/Level/Player/PlayerView.h"
#include "game/Managers/GameManager.h"
#include "game/Modules/GuideModule/GuideModule.h"
#include "game/Session/PlayObjects.h"
#include "game/States/GamePlayState.h"
#include "game/States/GameStateManager.h"

namespace {

namespace fs = std::filesystem;
using Game::Modules::GuideModule::GuideModule;
using Step = GuideModule::Step;

// The shipped hotel from a new save.
class GuideModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        data_ = fs::temp_directory_path() / ("bellhop-guide-" + std::to_string(rd()));
        Game::RegisterComponentTypes(Engine::Scene::ComponentRegistry::Instance());
        Start();
    }
    void TearDown() override {
        runtime_.reset();
        fs::remove_all(data_);
    }
    // `done`: the steps the save says were done, none for a new save.
    void Start(int done = -1) {
        runtime_.reset();
        Engine::Runtime::Options options;
        options.assetsDir = BELLHOP_ASSETS_DIR;
        options.dataDir = data_;
        runtime_ = std::make_unique<Engine::Runtime>(options);
        runtime_->OpenStore();
        if (done >= 0) runtime_->GetStore().SetInt(GuideModule::kDoneKey, done);
        runtime_->LoadEntryScene();
        for (int i = 0; i < 10; ++i) runtime_->RunFrame();
    }
    Game::Managers::GameManager& Manager() {
        Game::Session::PlayObjects play;
        if (!Game::Session::PlayObjects::Find(*runtime_, play)) throw std::logic_error("no hotel in play");
        return *play.manager;
    }
    GuideModule& Guide() {
        auto* context = Game::Session::PlayObjects::RootContext(*runtime_);
        auto* play = dynamic_cast<Game::States::GamePlayState*>(
            context->Get<Game::States::GameStateManager>().Current());
        for (const auto& module : play->LevelModules())
            if (auto* guide = dynamic_cast<GuideModule*>(module.get())) return *guide;
        throw std::logic_error("no guide");
    }
    const Engine::Render::GuideArrow* ShownArrow() {
        for (const auto& scene : runtime_->GetWorld().Scenes())
            for (const auto& root : scene->RootObjects())
                if (auto* arrowObject = root->Find("GuideArrow"))
                    if (auto* arrow = arrowObject->GetComponent<Engine::Render::GuideArrow>();
                        arrow && arrow->Enabled() && arrowObject->ActiveInHierarchy())
                        return arrow;
        return nullptr;
    }

    fs::path data_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

// A new player is led from the desk to the cash, a sign and a dirty room, one step after the
// other, and the arrow stays away once every step has been done, also in the next game.
TEST_F(GuideModuleTest, LeadsThroughTheFirstMomentsOnceAndRemembersThem) {
    GuideModule& guide = Guide();
    auto& manager = Manager();
    ASSERT_EQ(guide.Current(), Step::Desk);
    const glm::vec3 desk = manager.Reception->Items().front()->Transform()->Position();
    ASSERT_TRUE(guide.Target());
    EXPECT_LT(glm::distance(*guide.Target(), desk), 1e-3f);
    const auto* arrow = ShownArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_LT(glm::distance(arrow->GetTransform().Position(), desk), 1e-3f);

    // The player starts on the desk: the first guest is checked in and pays into the desk's pile.
    for (int i = 0; i < 60 * 40 && !guide.IsDone(Step::Desk); ++i) runtime_->RunFrame();
    ASSERT_TRUE(guide.IsDone(Step::Desk));
    for (int i = 0; i < 60 * 5 && guide.Current() != Step::Cash; ++i) runtime_->RunFrame();
    ASSERT_EQ(guide.Current(), Step::Cash);
    const glm::vec3 pile = manager.Reception->ItemCashPile().Transform()->Position();
    EXPECT_LT(glm::distance(*guide.Target(), pile), 1e-3f);

    // Walking onto the pile collects it; the next step points at a buy sign.
    manager.Player->View().SetPosition(pile);
    for (int i = 0; i < 30 && !guide.IsDone(Step::Cash); ++i) runtime_->RunFrame();
    ASSERT_TRUE(guide.IsDone(Step::Cash));
    manager.Model.Cash = 10000;
    guide.FindTarget();
    ASSERT_EQ(guide.Current(), Step::Sign);
    Game::Level::Core::ItemController* sign = nullptr;
    for (auto* item : manager.Items())
        if (item->Type() == Game::Domain::ItemType::BuyUpdate &&
            glm::distance(item->Transform()->Position(), *guide.Target()) < 1e-3f)
            sign = item;
    ASSERT_NE(sign, nullptr) << "the arrow is not over a buy spot";

    // Paying for what the sign offers and cleaning a room end the last two steps.
    for (int i = 0; i < 200 && !guide.IsDone(Step::Sign); ++i) sign->FirePlayerOnItem();
    ASSERT_TRUE(guide.IsDone(Step::Sign));
    auto* room = manager.Rooms.front();
    room->ON_CLEANED.Invoke(room);
    EXPECT_TRUE(guide.IsDone(Step::Clean));
    EXPECT_FALSE(guide.Current());
    EXPECT_EQ(ShownArrow(), nullptr);

    Start();
    EXPECT_FALSE(Guide().Current());
    EXPECT_EQ(ShownArrow(), nullptr);
}

// A step that cannot be done now is passed over: with no cash lying anywhere and a wallet too
// thin for any sign the arrow shows no sign; a sign once the wallet can pay one; the cash as soon
// as some lies in a pile.
TEST_F(GuideModuleTest, AStepThatCannotBeDoneNowIsPassedOver) {
    Start(1 << static_cast<int>(Step::Desk));
    GuideModule& guide = Guide();
    auto& manager = Manager();
    manager.Model.Cash = 0;
    guide.FindTarget();
    EXPECT_NE(guide.Current(), Step::Sign);
    manager.Model.Cash = 10000;
    guide.FindTarget();
    EXPECT_EQ(guide.Current(), Step::Sign);
    manager.Reception->Model().Cash = 4;
    guide.FindTarget();
    EXPECT_EQ(guide.Current(), Step::Cash);
}

// The desk counts as a place to go while a room is ready or held for the guest being served: on a
// new save the desk has already taken the only ready room for the first guest, and the arrow is
// over the desk, not passed over to a later step.
TEST_F(GuideModuleTest, TheDeskIsShownWhileItHoldsARoomForTheGuest) {
    GuideModule& guide = Guide();
    auto& manager = Manager();
    bool anyReady = false;
    for (auto* room : manager.Rooms) anyReady = anyReady || room->IsAvailable();
    ASSERT_FALSE(anyReady) << "the desk should be holding the first room by now";
    EXPECT_EQ(guide.Current(), Step::Desk);
}

}  // namespace
