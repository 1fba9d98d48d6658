#include "engine/Runtime.h"

#include <stdexcept>

namespace Engine {

Runtime::Runtime(Options options) : options_(std::move(options)), random_(options_.seed) {
    if (options_.virtualClock) {
        auto clock = std::make_unique<Time::VirtualClock>(options_.clockStartMs);
        virtualClock_ = clock.get();
        clock_ = std::move(clock);
    } else {
        clock_ = std::make_unique<Time::RealClock>(options_.clockStartMs);
    }
    world_ = std::make_unique<Scene::World>();
    world_->SetRuntime(this);
    loader_ = std::make_unique<Scene::SceneLoader>(Scene::ComponentRegistry::Instance(), options_.assetsDir);
    scenes_ = std::make_unique<Scene::SceneManager>(*world_, *loader_);
    resources_ = std::make_unique<Resources>(*loader_);
    tweens_ = std::make_unique<Tween::TweenRunner>();
    store_ = std::make_unique<Store::KeyValueStore>();
    lastFixedMs_ = clock_->TickCountMs();
}

Runtime::~Runtime() {
    // Components may still use the store while they are destroyed.
    world_.reset();
    Shutdown();
}

Runtime& Runtime::Of(const Scene::Component& component) {
    Scene::World* world = component.GetWorld();
    if (!world || !world->GetRuntime()) throw std::logic_error("component is not in a running world");
    return *world->GetRuntime();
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

    // Fixed steps on the unscaled clock, at most a few per frame so a stall cannot snowball.
    const std::int32_t now = clock_->TickCountMs();
    const std::int32_t elapsed = static_cast<std::int32_t>(static_cast<std::uint32_t>(now) -
                                                           static_cast<std::uint32_t>(lastFixedMs_));
    lastFixedMs_ = now;
    if (elapsed > 0) fixedAccumulator_ += elapsed / 1000.0;
    for (int steps = 0; fixedAccumulator_ >= options_.fixedSeconds && steps < 5; ++steps) {
        fixedAccumulator_ -= options_.fixedSeconds;
        world_->FixedUpdate();
    }
    if (fixedAccumulator_ > options_.fixedSeconds) fixedAccumulator_ = 0.0;

    world_->Update();
    // Tweens move by the milliseconds the clock moved since the last frame.
    tweens_->Tick(elapsed > 0 ? static_cast<float>(elapsed / 1000.0) : 0.0f);
    world_->LateUpdate();
    world_->FlushDestroyed();
}

void Runtime::Shutdown() {
    if (store_ && store_->IsOpen()) store_->Close();
}

}  // namespace Engine
