#pragma once

#include <type_traits>

#include "game/Core/Observer/IObserver.h"
#include "game/Core/Observer/Observable.h"
#include "game/UI/Core/BaseHud.h"

namespace Game::UI::Core {

// A screen view bound to one model (not owned): it redraws as soon as it is given a model and
// whenever that model signals a change. Unlike the level views it needs no start first: screens are
// handed their model while they are being shown.
template <class T>
class BaseHudWithModel : public BaseHud, public Game::Core::Observer::IObserver {
    static_assert(std::is_base_of_v<Game::Core::Observer::Observable, T>,
                  "the model of a screen must be an Observable");

public:
    ~BaseHudWithModel() override { Unbind(); }

    T* Model() const { return _model; }

    // None unbinds the view without a redraw.
    void SetModel(T* model) {
        Unbind();
        OnApplyModel(model);
        _model = model;
        if (_model) {
            _model->AddObserver(*this);
            OnModelChanged(_model);
        }
    }

    void OnObjectChanged(Game::Core::Observer::Observable& observable) override {
        T* changed = dynamic_cast<T*>(&observable);
        OnModelChanged(changed ? changed : _model);
    }

protected:
    // Redraws from the model.
    virtual void OnModelChanged(T* model) = 0;
    // Runs before a new model (or none) is stored, while the old one is still held.
    virtual void OnApplyModel(T* /*model*/) {}

    void OnDestroyed() override {
        BaseHud::OnDestroyed();
        Unbind();
        _model = nullptr;
    }

    T* _model = nullptr;

private:
    // A model freed while the view still shows it is simply forgotten.
    void OnObservableDestroyed(Game::Core::Observer::Observable& observable) final {
        if (static_cast<Game::Core::Observer::Observable*>(_model) == &observable) _model = nullptr;
    }

    void Unbind() {
        if (_model) _model->RemoveObserver(*this);
    }
};

}  // namespace Game::UI::Core
