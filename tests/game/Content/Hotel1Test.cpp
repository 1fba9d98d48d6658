#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <random>

#include "engine/Runtime.h"
#include "game/ComponentTypes.h"
#include "game/GameStartBehaviour.h"
#include "game/Level/Entity/Reception/LineController.h"
#include "game/Level/Entity/Reception/ReceptionController.h"
#include "game/Level/Units/UnitController.h"
#include "game/Level/Units/UnitView.h"
#include "game/Managers/GameManager.h"

namespace {

namespace fs = std::filesystem;

// The shipped hotel from a new save, played with nobody at the desk.
class Hotel1Test : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        data_ = fs::temp_directory_path() / ("bellhop-hotel1-" + std::to_string(rd()));
        Game::RegisterComponentTypes(Engine::Scene::ComponentRegistry::Instance());
        Engine::Runtime::Options options;
        options.assetsDir = BELLHOP_ASSETS_DIR;
        options.dataDir = data_;
        runtime_ = std::make_unique<Engine::Runtime>(options);
        runtime_->OpenStore();
        runtime_->LoadEntryScene();
    }
    void TearDown() override {
        runtime_.reset();
        fs::remove_all(data_);
    }
    Game::Managers::GameManager& Manager() {
        for (const auto& scene : runtime_->GetWorld().Scenes())
            for (const auto& root : scene->RootObjects())
                if (auto* entry = root->GetComponent<Game::GameStartBehaviour>())
                    return entry->Context()->Get<Game::Managers::GameManager>();
        throw std::logic_error("no game");
    }

    fs::path data_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

TEST_F(Hotel1Test, GuestsWalkFromTheStreetAndWaitInEveryQueuePlace) {
    for (int i = 0; i < 60 * 60; ++i) runtime_->RunFrame();
    auto* reception = Manager().Reception;
    ASSERT_NE(reception, nullptr);
    const auto& places = reception->Line().PlaceUnitMap();
    ASSERT_GE(places.size(), 5u);
    for (const auto& [place, unit] : places) {
        ASSERT_NE(unit, nullptr) << "a queue place is empty";
        const glm::vec3 at = unit->View().GetTransform().Position();
        EXPECT_LT(glm::distance(at, place->Position()), 0.1f) << "a guest is not standing at its place";
    }
    EXPECT_EQ(Manager().Model.Cash, 0);  // nobody served, nothing earned
}

}  // namespace
