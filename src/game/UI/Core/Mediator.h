#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "game/Core/Inject/Injectable.h"
#include "game/Core/TypeName.h"
#include "game/UI/Core/BaseHud.h"

namespace Game::UI::Core {

// The logic of one screen, made each time the screen opens. The HUD manager injects it, hands it
// its view (Mediate), shows it (InternalShow) and at the end hides it and lets the view go.
// Mediator<> is the base the manager holds; Mediator<TView> drives views of type TView.
template <class TView = void>
class Mediator;

template <>
class Mediator<void> : public Game::Core::Inject::Injectable {
public:
    // The type of view this mediator drives; views are matched by exactly this type.
    virtual std::type_index ViewType() const = 0;
    // Takes the view (none when the game has no view of ViewType).
    virtual void Mediate(BaseHud* view) = 0;
    virtual void Unmediate() = 0;
    // Activates the view, then runs the screen's Show.
    virtual void InternalShow() = 0;
    // Deactivates the view, then runs the screen's Hide. May run more than once.
    virtual void InternalHide() = 0;
};

template <class TView>
class Mediator : public Mediator<> {
    static_assert(std::is_base_of_v<BaseHud, TView>, "a mediator drives a screen view");

public:
    std::type_index ViewType() const override { return typeid(TView); }

    void Mediate(BaseHud* view) override {
        TView* typed = dynamic_cast<TView*>(view);
        if (view && !typed) {
            throw std::logic_error("invalid cast: a " + Game::Core::TypeName(typeid(*view)) + " is not a " +
                                   Game::Core::TypeName<TView>());
        }
        _view = typed;
    }

    void Unmediate() override { _view = nullptr; }

    void InternalShow() override {
        RequireView().SetActive(true);
        Show();
    }

    void InternalHide() override {
        RequireView().SetActive(false);
        Hide();
    }

    TView* View() const { return _view; }

protected:
    // Binds the view's widgets to the screen's handlers.
    virtual void Show() = 0;
    // Undoes what Show did; harmless when run twice.
    virtual void Hide() = 0;

    TView* _view = nullptr;

private:
    TView& RequireView() const {
        if (!_view) {
            throw std::logic_error("no view of type " + Game::Core::TypeName<TView>() +
                                   " for this screen: add one to the Huds of the GameView");
        }
        return *_view;
    }
};

}  // namespace Game::UI::Core
