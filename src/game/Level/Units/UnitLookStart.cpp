/*
 * Activates one randomly drawn look when the component starts. The lists are checked first, and a
 * failed check logs an error and leaves _chosen at -1 with no look switched on.
 */
#include "game/Level/Units/UnitLookStart.h"

#include <algorithm>
#include <string>

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "game/Logger/Log.h"

namespace Game::Level::Units {

void UnitLookStart::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<UnitLookStart>("UnitLookStart")
        .Field("animator", &UnitLookStart::animator)
        .Required("units", &UnitLookStart::units)
        .Field("unitsAvatar", &UnitLookStart::unitsAvatar);
}

void UnitLookStart::OnStart() {
    const std::string where = "UnitLookStart on " + Owner().Path() + ": ";
    if (units.empty()) {
        Logger::Log::Error(where + "no looks to choose from");
        return;
    }
    // Looks and rigs are paired by index, so differing counts rule out the draw.
    if (unitsAvatar.size() != units.size()) {
        Logger::Log::Error(where + std::to_string(units.size()) + " looks but " +
                           std::to_string(unitsAvatar.size()) + " rigs");
        return;
    }
    // Checking the whole list up front makes a missing look show at every start, not just when it
    // is drawn.
    if (std::any_of(units.begin(), units.end(), [](const auto& unit) { return !unit; })) {
        Logger::Log::Error(where + "a look is missing");
        return;
    }
    // The result is used directly as an index, so three looks call for 0, 1 or 2.
    _chosen = Engine::Runtime::Of(*this).GetRandom().Range(0, static_cast<int>(units.size()));
    units[static_cast<std::size_t>(_chosen)]->SetActive(true);
}

}  // namespace Game::Level::Units
