/*
 * Collects the state of a running game by finding the start-up component in the loaded scenes and
 * asking its context for the services. StateName returns just the name of the current state, while
 * Fill adds statistics, sounds, ads, hotel values, guests and the player's position to the JSON.
 * Sections whose source is absent are left out, so a reader must accept missing keys.
 */
#include "game/GameReport.h"

#include "engine/Runtime.h"
#include "engine/Scene/Transform.h"
#include "game/Core/TypeName.h"
#include "game/GameStartBehaviour.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/PlayerView.h"
#include "game/Level/Units/UnitView.h"
#include "game/Managers/Ads/AdsManager.h"
#include "game/Managers/GameManager.h"
#include "game/States/GameStateManager.h"
#include "game/Telemetry/RunStats.h"

namespace Game {
namespace {

// Looks at root objects only and returns the first match in scene order, or null when no root has
// the component.
GameStartBehaviour* FindEntry(Engine::Runtime& runtime) {
    for (const auto& scene : runtime.GetWorld().Scenes()) {
        for (const auto& root : scene->RootObjects()) {
            if (auto* entry = root->GetComponent<GameStartBehaviour>()) return entry;
        }
    }
    return nullptr;
}

}  // namespace

std::string GameReport::StateName(Engine::Runtime& runtime) {
    GameStartBehaviour* entry = FindEntry(runtime);
    Core::Inject::Context* context = entry ? entry->Context() : nullptr;
    auto* state = context ? context->Get<States::GameStateManager>().Current() : nullptr;
    // typeid on the dereferenced pointer names the concrete state class, not the base the pointer
    // is declared with.
    return state ? Core::TypeName(typeid(*state)) : "none";
}

void GameReport::Fill(Engine::Runtime& runtime, nlohmann::json& report) {
    GameStartBehaviour* entry = FindEntry(runtime);
    Core::Inject::Context* context = entry ? entry->Context() : nullptr;
    if (!context) return;
    if (auto* state = context->Get<States::GameStateManager>().Current()) {
        report["state"] = Core::TypeName(typeid(*state));
    }
    if (context->Has<Telemetry::RunStats>()) context->Get<Telemetry::RunStats>().Fill(report);
    report["sounds"] = nlohmann::json::object();
    for (const auto& [name, count] : runtime.GetAudio().Played()) report["sounds"][name] = count;
    if (context->Has<Managers::Ads::AdsManager>()) {
        const auto& ads = context->Get<Managers::Ads::AdsManager>();
        report["ads"] = {{"provider", std::string(ads.ProviderName())},
                         {"interstitial", ads.InterstitialsWatched()},
                         {"rewarded", ads.RewardedWatched()},
                         {"no_ads", ads.IsNoAds()}};
    }
    // The sections above are already written at this point, so a report made before the manager
    // exists still carries them, without the hotel, guest and player values.
    if (!context->Has<Managers::GameManager>()) return;
    auto& manager = context->Get<Managers::GameManager>();
    auto& model = manager.Model;
    report["hotel"] = model.Hotel;
    // These two reads can write to the store: a level or progress out of range is clamped and
    // saved back.
    report["hotel_level"] = model.LoadLvl();
    report["progress"] = model.LoadProgress();
    report["cash"] = model.Cash;
    report["player_index"] = model.Player;

    int guests = 0;
    for (const auto& scene : runtime.GetWorld().Scenes()) {
        for (const auto& root : scene->RootObjects()) {
            std::vector<Level::Units::UnitView*> views;
            root->GetComponentsInChildren(views, false);
            // The player's view is a UnitView too and is left out by the cast. The condition adds
            // 1 for a view that is active and enabled, otherwise 0.
            for (auto* view : views) guests += !dynamic_cast<Level::Player::PlayerView*>(view) && view->IsActiveAndEnabled();
        }
    }
    report["guests"] = guests;
    if (manager.Player) {
        const glm::vec3 at = manager.Player->Transform()->Position();
        report["player"] = {at.x, at.y, at.z};
    }
}

}  // namespace Game
