/*
 * Runs the manager as a component inside a real Engine::Runtime and checks what it leaves behind:
 * log lines, records in analytics.jsonl, and the two process-wide pointers, its own instance and
 * GameAnalytics::Log(). The fixture gives each process its own data folder and one scene. Add
 * places managers in that scene, and the tests then call them directly or let frames run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"
#include "game/Pelk_SDK/Script/Pelk_FirebaseManager.h"
#include "game/Telemetry/GameAnalytics.h"

namespace Pelk_SDK::Script {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Pelk_FirebaseManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("bellhop-pelk-firebase-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Engine::Runtime::Options options;
        options.dataDir = folder_;
        runtime_ = std::make_unique<Engine::Runtime>(options);
        runtime_->OpenStore();
        scene_ = &runtime_->GetWorld().CreateScene("Entry", 0);
    }
    void TearDown() override {
        // The log file a test opens lies inside folder_, and so does the runtime's data, so both
        // are let go before the folder is deleted.
        Engine::Core::Log::CloseFile();
        runtime_.reset();
        fs::remove_all(folder_);
    }
    // The delay is set before the object joins the scene, so the manager never runs there with
    // another value. The scene owns the object; the returned reference is valid only as long as
    // the manager stays in it.
    Pelk_FirebaseManager& Add(const std::string& name, float delay) {
        auto object = std::make_unique<Engine::Scene::GameObject>(name);
        auto& manager = object->AddComponent<Pelk_FirebaseManager>();
        manager.firebaseInitDelay = delay;
        scene_->AddRoot(std::move(object));
        return manager;
    }

    fs::path folder_;
    std::unique_ptr<Engine::Runtime> runtime_;
    Engine::Scene::Scene* scene_ = nullptr;
};

TEST_F(Pelk_FirebaseManagerTest, KeepsIntegerAndFloatParametersAndWarnsOnceNamingTheBooleansKey) {
    Pelk_FirebaseManager& manager = Add("Publisher", 0.0f);
    ASSERT_EQ(Pelk_FirebaseManager::instance, &manager);
    EXPECT_EQ(Game::Telemetry::GameAnalytics::Log(), &manager);
    Engine::Core::Log::SetQuiet(false);
    Engine::Core::Log::OpenFile((folder_ / "log.txt").string());
    // The count is shared by the whole process, so only the difference is compared. Two are
    // expected: one for the boolean and one for the empty name.
    const int warnings = Engine::Core::Log::WarningCount();

    manager.FirebaseLogEvent("level_up", {{"level", 3}, {"ratio", 0.5f}, {"maxed", true}});
    manager.FirebaseLogEvent("", {{"level", 3}});

    EXPECT_EQ(Engine::Core::Log::WarningCount() - warnings, 2);
    Engine::Core::Log::CloseFile();
    const std::string log = Read(folder_ / "log.txt");
    EXPECT_NE(log.find("FirebaseLogEvent: Unsupported parameter type for key 'maxed'"), std::string::npos) << log;
    EXPECT_NE(log.find("FirebaseLogEvent: eventName cannot be empty."), std::string::npos) << log;
    EXPECT_NE(log.find("Firebase Event Logged: level_up with 2 parameters."), std::string::npos) << log;

    // Sent before the service has started: the event is not held back.
    std::ifstream in(folder_ / "analytics.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    const auto event = nlohmann::json::parse(line);
    EXPECT_EQ(event["event"], "level_up");
    // The boolean is dropped without losing the event, which leaves two parameters. 0.5 is exact
    // in binary, so the float compares equal to the double parsed from the file.
    EXPECT_EQ(event["parameters"], (nlohmann::json{{"level", 3}, {"ratio", 0.5}}));
    EXPECT_FALSE(std::getline(in, line)) << "the empty name sent nothing";
}

TEST_F(Pelk_FirebaseManagerTest, OneInstanceStartsTheServiceAfterItsDelayAndASecondRemovesItself) {
    Pelk_FirebaseManager& first = Add("Publisher", 0.5f);
    Add("Publisher again", 0.0f);
    runtime_->RunFrame();
    EXPECT_EQ(Pelk_FirebaseManager::instance, &first);
    ASSERT_EQ(scene_->RootObjects().size(), 1u) << "the second object is gone";

    for (int frame = 0; frame < 20; ++frame) runtime_->RunFrame();  // a third of a second
    EXPECT_EQ(first.app, nullptr);
    // With the 21 frames before, this makes 41, about 0.68 seconds at sixty a second, which is
    // past the 0.5 second delay.
    for (int frame = 0; frame < 20; ++frame) runtime_->RunFrame();
    EXPECT_EQ(first.app, &runtime_->GetAnalytics());

    // Removing the scene destroys the first manager, so from here on only the global pointers are
    // looked at, not the reference.
    runtime_->GetWorld().RemoveScene(*scene_);
    EXPECT_EQ(Pelk_FirebaseManager::instance, nullptr);
    EXPECT_EQ(Game::Telemetry::GameAnalytics::Log(), nullptr) << "the game sends nothing to a gone manager";
}

}  // namespace
}  // namespace Pelk_SDK::Script
