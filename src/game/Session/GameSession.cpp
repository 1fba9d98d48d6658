/*
 * Binds the engine runtime to the run's statistics and hands most calls on to the runtime or to
 * the report, validation and lookup helpers. Its own logic lies in Step, which keeps the
 * statistics installed in the game's context, and in GameSeconds, which also serves as their
 * clock.
 */
#include "game/Session/GameSession.h"

#include "engine/Scene/ComponentRegistry.h"
#include "game/ComponentTypes.h"
#include "game/Core/Inject/Context.h"
#include "game/GameReport.h"
#include "game/Session/PlayObjects.h"
#include "game/Validation/AssetValidator.h"

namespace Game::Session {

GameSession::GameSession(Engine::Runtime::Options options) : _runtime(std::move(options)) {
    // The closure keeps `this`, which stays valid because a session can be neither copied nor
    // moved.
    _stats.SetClock([this] { return GameSeconds(); });
}

GameSession::~GameSession() = default;

void GameSession::RegisterTypes() {
    RegisterComponentTypes(Engine::Scene::ComponentRegistry::Instance());
}

std::vector<std::string> GameSession::Validate(bool navigation) {
    return Validation::AssetValidator(_runtime).Validate(navigation);
}

void GameSession::OpenSave() {
    _runtime.OpenStore();
}

void GameSession::Start() {
    _runtime.LoadEntryScene();
}

void GameSession::Step() {
    // The game counts what the run does once its root context holds the statistics; a restart of
    // the game makes a new context, which is given them again.
    Core::Inject::Context* context = RootContext();
    // Done before the frame, so that the game finds the statistics while it runs; the Has test
    // avoids a second install into the same context.
    if (context && !context->Has<Telemetry::RunStats>()) context->Install(&_stats);
    _runtime.RunFrame();
    _stats.SampleIfDue();
}

void GameSession::Report(nlohmann::json& report) {
    GameReport::Fill(_runtime, report);
}

std::string GameSession::StateName() {
    return GameReport::StateName(_runtime);
}

double GameSession::GameSeconds() {
    // The virtual clock wins when there is one; otherwise 1500 ticks give 1.5 seconds.
    if (const auto* clock = _runtime.GetVirtualClock()) return clock->Seconds();
    return static_cast<double>(_runtime.GetClock().TickCountMs()) / 1000.0;
}

void GameSession::Shutdown() {
    _runtime.Shutdown();
}

Core::Inject::Context* GameSession::RootContext() {
    return PlayObjects::RootContext(_runtime);
}

}  // namespace Game::Session
