#include "game/Managers/HudManager.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace Game::Managers {

HudManager::~HudManager() = default;

UI::Core::BaseHud* HudManager::FindView(std::type_index viewType) const {
    if (!_gameView) return nullptr;
    for (UI::Core::BaseHud* hud : _gameView->AllHuds()) {
        if (std::type_index(typeid(*hud)) == viewType) return hud;
    }
    return nullptr;
}

void HudManager::Open(UI::Core::Mediator<>& mediator) {
    if (!_injector) throw std::logic_error("HudManager used before it was injected");
    _injector->Inject(&mediator);
    mediator.Mediate(FindView(mediator.ViewType()));
    try {
        mediator.InternalShow();
    } catch (...) {
        mediator.Unmediate();
        throw;
    }
}

void HudManager::OpenSingle(UI::Core::Mediator<>& mediator) {
    try {
        Open(mediator);
    } catch (...) {
        // Kept, it would be hidden again by the next ShowSingle and fail there too.
        if (_openedHud.get() == &mediator) _openedHud.reset();
        throw;
    }
}

// The mediator leaves the manager before its Hide runs: a Hide that opens or closes screens then
// finds it gone instead of closing it a second time, and cannot free it under its own feet.
void HudManager::HideSingle() {
    if (!_openedHud) return;
    std::unique_ptr<UI::Core::Mediator<>> mediator = std::move(_openedHud);
    mediator->InternalHide();
    mediator->Unmediate();
}

void HudManager::Close(UI::Core::Mediator<>* mediator) {
    auto it = std::find_if(_additionalHuds.begin(), _additionalHuds.end(),
                           [mediator](const auto& held) { return held.get() == mediator; });
    if (it == _additionalHuds.end()) return;
    std::unique_ptr<UI::Core::Mediator<>> owned = std::move(*it);
    _additionalHuds.erase(it);
    owned->InternalHide();
    owned->Unmediate();
}

}  // namespace Game::Managers
