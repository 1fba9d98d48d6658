#include "engine/Runtime.h"

#include <stdexcept>

#include "engine/Ads/LocalAdNetwork.h"

namespace Engine {

Runtime::Runtime(Options options) : options_(std::move(options)), random_(options_.seed) {
    if (options_.virtualClock) {
        auto clock = std::make_unique<Time::VirtualClock>(options_.clockStartMs);
        virtualClock_ = clock.get();
        clock_ = std::move(clock);
    } else {
        clock_ = std::make_unique<Time::RealClock>(options_.clockStartMs);
    }
    if (options_.virtualClock || options_.now)
        wallClock_ = Time::WallClock(options_.now.value_or(std::chrono::system_clock::now()));
    world_ = std::make_unique<Scene::World>();
    world_->SetRuntime(this);
    loader_ = std::make_unique<Scene::SceneLoader>(Scene::ComponentRegistry::Instance(), options_.assetsDir);
    scenes_ = std::make_unique<Scene::SceneManager>(*world_, *loader_);
    navigation_ = std::make_unique<Navigation::NavigationSystem>(*world_, scenes_.get());
    resources_ = std::make_unique<Resources>(*loader_);
    store_ = std::make_unique<Store::KeyValueStore>();
    tweens_ = std::make_unique<Tween::TweenRunner>();
    input_ = std::make_unique<UI::EventSystem>(*world_);
    lastFrameMs_ = clock_->TickCountMs();
}

Runtime::~Runtime() {
    // Components may still use the store and the tweens while they are destroyed.
    world_.reset();
    input_.reset();
    tweens_.reset();
    Shutdown();
}

Runtime& Runtime::Of(const Scene::Component& component) {
    Scene::World* world = component.GetWorld();
    if (!world || !world->GetRuntime()) throw std::logic_error("component is not in a running world");
    return *world->GetRuntime();
}

Ads::AdNetwork& Runtime::GetAdNetwork() {
    if (adNetwork_) return *adNetwork_;
    const std::filesystem::path file = options_.assetsDir / "AdsSettings.json";
    Ads::LocalAdNetworkSettings settings;
    if (std::filesystem::exists(file)) {
        const nlohmann::json record = resources_->LoadRecord("AdsSettings");
        const auto local = record.find("LocalNetwork");
        if (local != record.end()) settings = Ads::LocalAdNetworkSettings::FromJson(*local, file.string());
    }
    settings.CloseByItself = options_.virtualClock;
    // Its own generator: whether ads fill does not change what the rest of the run draws.
    adNetwork_ = std::make_unique<Ads::LocalAdNetwork>(std::move(settings), options_.seed ^ 0x9e3779b97f4a7c15ull);
    return *adNetwork_;
}

void Runtime::OpenStore() {
    if (options_.dataDir.empty()) return;
    store_->Open(options_.dataDir / "bellhop.sqlite");
}

Scene::Scene& Runtime::LoadEntryScene() {
    scenes_->LoadBuildList();
    return scenes_->LoadSceneNow(0);
}

void Runtime::RunFrame() {
    if (virtualClock_ && frames_ > 0) virtualClock_->Advance(options_.frameSeconds);
    ++frames_;
    scenes_->ProcessPending();
    world_->RunPendingStarts();

    // The counter wraps; the difference in unsigned arithmetic stays right across the wrap.
    const std::int32_t now = clock_->TickCountMs();
    const std::int32_t elapsed = static_cast<std::int32_t>(static_cast<std::uint32_t>(now) -
                                                           static_cast<std::uint32_t>(lastFrameMs_));
    lastFrameMs_ = now;
    frameDelta_ = elapsed > 0 ? static_cast<float>(elapsed) / 1000.0f : 0.0f;
    if (elapsed > 0) wallClock_.Advance(std::chrono::milliseconds(elapsed));

    // Fixed steps, at most a few per frame so that a stall cannot snowball.
    fixedAccumulator_ += frameDelta_;
    for (int steps = 0; fixedAccumulator_ >= options_.fixedSeconds && steps < 5; ++steps) {
        fixedAccumulator_ -= options_.fixedSeconds;
        world_->FixedUpdate();
    }
    if (fixedAccumulator_ > options_.fixedSeconds) fixedAccumulator_ = 0.0;

    // Ad results arrive between frames on this thread, on the unscaled clock: a paused game still
    // sees its ad end.
    if (adNetwork_) adNetwork_->Update(frameDelta_);
    navigation_->Update(frameDelta_);
    world_->Update();
    tweens_->Tick(frameDelta_);
    world_->LateUpdate();
    world_->FlushDestroyed();
    // The next frame's input starts fresh.
    input_->BeginFrame();
}

void Runtime::Shutdown() {
    // The game saves while it is torn down (a panel's reward, points still in flight): every scene
    // goes first, oldest first, and the store is closed last.
    if (world_) {
        // A run that ends by its frame or time limit quits as surely as a closed window: the game
        // hears it while it still stands.
        device_.ReportQuit();
        while (!world_->Scenes().empty()) world_->RemoveScene(*world_->Scenes().front());
    }
    if (store_ && store_->IsOpen()) store_->Close();
}

}  // namespace Engine
