#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/Ads/AdNetwork.h"
#include "engine/Core/Device.h"
#include "engine/Core/Random.h"
#include "engine/Navigation/NavigationSystem.h"
#include "engine/Resources.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/SceneLoader.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/World.h"
#include "engine/Store/KeyValueStore.h"
#include "engine/Time/Clock.h"
#include "engine/Time/WallClock.h"
#include "engine/Tween/TweenRunner.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/VirtualStick.h"

namespace Engine {

// The engine of one run: clock, scenes, store, random generator, device facts and the frame loop.
// Components reach it through their world.
class Runtime {
public:
    struct Options {
        std::filesystem::path assetsDir;
        // Profile folder; the store file lives inside it. Empty: no store is opened.
        std::filesystem::path dataDir;
        std::uint64_t seed = 1;
        // Headless runs use a virtual clock advanced by frameSeconds each frame.
        bool virtualClock = true;
        double frameSeconds = 1.0 / 60.0;
        double fixedSeconds = 0.02;
        std::int64_t clockStartMs = 0;
        // Where the wall clock starts; none: the system's time. Headless runs always move their
        // wall clock with the virtual clock, a window run only when a start is given.
        std::optional<std::chrono::system_clock::time_point> now;
    };

    explicit Runtime(Options options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Of(const Scene::Component& component);

    const Options& GetOptions() const { return options_; }
    Time::Clock& GetClock() { return *clock_; }
    // None when the run uses the real clock.
    Time::VirtualClock* GetVirtualClock() { return virtualClock_; }
    // Now on the wall clock: dates that outlive the run (login days, cool-downs).
    Time::WallClock& GetWallClock() { return wallClock_; }
    Scene::World& GetWorld() { return *world_; }
    Scene::SceneLoader& GetLoader() { return *loader_; }
    Scene::SceneManager& GetScenes() { return *scenes_; }
    Resources& GetResources() { return *resources_; }
    Store::KeyValueStore& GetStore() { return *store_; }
    Core::Random& GetRandom() { return random_; }
    // The ad network: the local one serving house ads, made on first use from the record
    // "AdsSettings" (its member "LocalNetwork"; defaults without the file) and seeded by the run's
    // seed. Throws Scene::SceneLoadError naming the file and the field of a bad record.
    Ads::AdNetwork& GetAdNetwork();
    Core::Device& GetDevice() { return device_; }
    Tween::TweenRunner& GetTweens() { return *tweens_; }
    UI::EventSystem& GetInput() { return *input_; }
    Navigation::NavigationSystem& GetNavigation() { return *navigation_; }
    // The keyboard's walking direction, written by the window front end before each frame.
    UI::VirtualStick& GetVirtualStick() { return virtualStick_; }
    // Seconds since the previous frame on the run's clock (0 in the first frame).
    float FrameDeltaSeconds() const { return frameDelta_; }

    // Opens the store in the profile folder; throws Store::StoreError naming the folder.
    void OpenStore();
    // Reads the build list and loads the entry scene (index 0) at once.
    Scene::Scene& LoadEntryScene();

    // One frame: advance the virtual clock (when used), complete scene requests, run the starts,
    // the fixed steps due, the navigation crowd, the frame hooks, the tweens and the late hooks, then destroy
    // what was destroyed. Input for the frame is given to GetInput() before this call.
    void RunFrame();
    std::uint64_t FrameCount() const { return frames_; }

    // What the game asks of the platform's frame pacing; the window front end honours it.
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetVSync(bool on) { vsync_ = on; }
    bool VSync() const { return vsync_; }
    void SetRunInBackground(bool on) { runInBackground_ = on; }
    bool RunInBackground() const { return runInBackground_; }

    void RequestQuit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }
    // Tears every scene down, then flushes and closes the store. Safe to call twice.
    void Shutdown();

private:
    Options options_;
    std::unique_ptr<Time::Clock> clock_;
    Time::VirtualClock* virtualClock_ = nullptr;
    Time::WallClock wallClock_;
    std::unique_ptr<Scene::World> world_;
    std::unique_ptr<Scene::SceneLoader> loader_;
    std::unique_ptr<Scene::SceneManager> scenes_;
    std::unique_ptr<Navigation::NavigationSystem> navigation_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Store::KeyValueStore> store_;
    std::unique_ptr<Tween::TweenRunner> tweens_;
    std::unique_ptr<UI::EventSystem> input_;
    UI::VirtualStick virtualStick_;
    Core::Random random_;
    std::unique_ptr<Ads::AdNetwork> adNetwork_;
    Core::Device device_;
    std::uint64_t frames_ = 0;
    double fixedAccumulator_ = 0.0;
    std::int32_t lastFrameMs_ = 0;
    float frameDelta_ = 0.0f;
    bool quit_ = false;
    int targetFrameRate_ = 60;
    bool vsync_ = false;
    bool runInBackground_ = true;
};

}  // namespace Engine
