/*
 * Starts the game and takes it down again. StartUp creates the timer, fills a context with the
 * managers, the sibling components and the engine services, then switches to the initialize state.
 * The engine's update callbacks drive the timer, and Reload runs TearDown and StartUp in a row.
 * TearDown undoes the set-up with the timer last, because the context holds a plain pointer to it.
 */
#include "game/GameStartBehaviour.h"

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "game/Core/Inject/Injector.h"
#include "game/Managers/HotelTravel.h"
#include "game/Managers/Ads/AdsManager.h"
#include "game/Managers/HudManager.h"
#include "game/Managers/LoginManager.h"
#include "game/Managers/ResourcesManager.h"
#include "game/States/GameInitializeState.h"
#include "game/States/GameStateManager.h"
#include "game/Telemetry/GameAnalytics.h"

namespace Game {

GameStartBehaviour::GameStartBehaviour() { WantUpdates(kUpdate | kLateUpdate | kFixedUpdate); }

GameStartBehaviour::~GameStartBehaviour() = default;

void GameStartBehaviour::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<GameStartBehaviour>("GameStartBehaviour");
}

void GameStartBehaviour::OnStart() { StartUp(); }

void GameStartBehaviour::OnReleaseResources() { TearDown(); }

void GameStartBehaviour::StartUp() {
    Engine::Runtime& runtime = Engine::Runtime::Of(*this);
    _timer = std::make_unique<Core::Timer>(runtime.GetClock());

    runtime.SetTargetFrameRate(60);
    runtime.SetVSync(false);
    runtime.SetRunInBackground(true);

    auto context = std::make_unique<Core::Inject::Context>();
    context->InstallOwned(std::make_unique<Core::Inject::Injector>(*context));
    context->InstallOwned(std::make_unique<States::GameStateManager>());
    context->InstallOwned(std::make_unique<Managers::HudManager>());
    context->InstallOwned(std::make_unique<Managers::Ads::AdsManager>());
    context->InstallOwned(std::make_unique<Managers::ResourcesManager>());
    context->InstallOwned(std::make_unique<Managers::LoginManager>());
    context->InstallOwned(std::make_unique<Managers::HotelTravel>());
    for (const auto& component : Owner().Components()) context->Install(component.get());
    context->Install(_timer.get());
    // The engine's services (store, scenes, random, device) reach the game through the context too.
    context->Install(&runtime);
    context->Install(&runtime.GetScenes());
    context->Install(&runtime.GetWallClock());
    // Comes after the last install, so the whole set of services is registered when it runs.
    context->ApplyInstall();

    // The member takes over the context before the first state is switched to, while _contextView
    // is set only once that switch has returned.
    _context = std::move(context);
    _context->Get<States::GameStateManager>().SwitchToState<States::GameInitializeState>();
    _contextView = _context.get();
}

void GameStartBehaviour::TearDown() {
    // Makes a second call harmless, such as a release of resources after the game was already
    // taken down.
    if (!_context) return;
    // Needs the timer, so it must run before the reset below.
    Telemetry::GameAnalytics::GameEnded(_timer->UnscaladeTime());
    _contextView = nullptr;
    // The state manager belongs to the context, so it has to be disposed while the context still
    // exists.
    _context->Get<States::GameStateManager>().Dispose();
    _context->Dispose();
    _context.reset();
    _timer.reset();
}

void GameStartBehaviour::Reload() {
    TearDown();
    StartUp();
}

void GameStartBehaviour::Update() {
    // The timer is null before StartUp and after TearDown, and the engine may still call the
    // update methods then.
    if (_timer) _timer->FrameStep();
}

void GameStartBehaviour::LateUpdate() {
    if (_timer) _timer->LateStep();
}

void GameStartBehaviour::FixedUpdate() {
    if (_timer) _timer->FixedStep();
}

}  // namespace Game
