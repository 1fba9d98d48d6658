#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "game/Core/Inject/Inject.h"
#include "game/Core/Inject/Injectable.h"
#include "game/Core/Inject/Injector.h"
#include "game/UI/Core/BaseHud.h"
#include "game/UI/Core/Mediator.h"
#include "game/UI/GameView.h"

namespace Game::Managers {

// Opens and closes the game's screens. A screen is a mediator made for each opening, injected and
// given the one view of its view type from the GameView. At most one single screen is open at a
// time; additional screens stack on top and never close each other.
//
// A screen that closes itself (its own InternalHide) stays registered until the manager closes it,
// which hides it once more; every Hide therefore bears being run twice.
class HudManager final : public Core::Inject::Injectable {
public:
    HudManager() = default;
    HudManager(const HudManager&) = delete;
    HudManager& operator=(const HudManager&) = delete;
    ~HudManager() override;

    // Closes the open single screen, if any, then opens a new T made from args.
    template <class T, class... Args>
    T& ShowSingle(Args&&... args) {
        static_assert(std::is_base_of_v<UI::Core::Mediator<>, T>, "a screen is a Mediator");
        if (_openedHud) HideSingle();
        auto mediator = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *mediator;
        _openedHud = std::move(mediator);
        OpenSingle(result);
        return result;
    }

    void HideSingle();

    // Opens a new T made from args over whatever is open. Opening a screen that is already open
    // makes a second mediator on the same view.
    template <class T, class... Args>
    T& ShowAdditional(Args&&... args) {
        static_assert(std::is_base_of_v<UI::Core::Mediator<>, T>, "a screen is a Mediator");
        auto mediator = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *mediator;
        Open(result);
        _additionalHuds.push_back(std::move(mediator));
        return result;
    }

    // Closes every additional screen whose mediator is a T, newest first.
    template <class T>
    void HideAdditional() {
        std::vector<UI::Core::Mediator<>*> matching;
        for (auto it = _additionalHuds.rbegin(); it != _additionalHuds.rend(); ++it) {
            if (dynamic_cast<T*>(it->get())) matching.push_back(it->get());
        }
        for (UI::Core::Mediator<>* mediator : matching) Close(mediator);
    }

    // The open single screen; none when there is none.
    UI::Core::Mediator<>* OpenedHud() const { return _openedHud.get(); }
    // The open additional screens, oldest first.
    const std::vector<std::unique_ptr<UI::Core::Mediator<>>>& AdditionalHuds() const {
        return _additionalHuds;
    }

    // The first view of exactly the given type among the GameView's screens; none if there is none.
    UI::Core::BaseHud* FindView(std::type_index viewType) const;

private:
    // Injects, mediates and shows. A screen that fails to open leaves the view it took.
    void Open(UI::Core::Mediator<>& mediator);
    // As Open; a single screen that fails to open is forgotten, so that the next one can open.
    void OpenSingle(UI::Core::Mediator<>& mediator);
    // Hides, unmediates and drops one additional screen if it is still registered.
    void Close(UI::Core::Mediator<>* mediator);

    UI::GameView* _gameView = nullptr;
    Core::Inject::Injector* _injector = nullptr;
    BELLHOP_INJECT(Core::Inject::Injectable, &HudManager::_gameView, &HudManager::_injector)

    std::unique_ptr<UI::Core::Mediator<>> _openedHud;
    std::vector<std::unique_ptr<UI::Core::Mediator<>>> _additionalHuds;
};

}  // namespace Game::Managers
