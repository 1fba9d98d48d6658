#pragma once

#include <type_traits>

#include "game/Core/Observer/BehaviourComponent.h"
#include "game/Core/Observer/IBehaviourWithModel.h"
#include "game/Core/Observer/IObserver.h"
#include "game/Core/Observer/Observable.h"

namespace Game::Core::Observer {

// A view bound to one model: it redraws (OnModelChanged) when it starts with a model, when it is
// given a model after its start, and whenever that model signals a change. The model is not
// owned.
//
// Before the start a model given to the view is only stored; its changes are not passed on. The
// view still watches it for destruction, so a model freed before the view starts is dropped
// instead of being used at the start.
template <class T>
class BehaviourWithModel : public BehaviourComponent, public IObserver, public IBehaviourWithModel<T> {
    static_assert(std::is_base_of_v<Observable, T>, "the model of a view must be an Observable");

public:
    ~BehaviourWithModel() override { Unwatch(); }

    T* Model() const { return _model; }
    bool IsStarted() const { return _isStarted; }

    void SetModel(T* model) override {
        Unwatch();
        if (!_isStarted) {
            _model = model;
            Watch(model);
            return;
        }
        OnApplyModel(model);
        _model = model;
        if (model) {
            Watch(model);
            OnModelChanged(model);
        }
    }

    void OnObjectChanged(Observable& observable) override {
        if (!_isStarted) return;
        T* changed = dynamic_cast<T*>(&observable);
        OnModelChanged(changed ? changed : _model);
    }

protected:
    virtual void OnModelChanged(T* model) = 0;
    // Runs before a new model (or none) is stored, while the old one is still held.
    virtual void OnApplyModel(T* /*model*/) {}

    void OnStart() override {
        BehaviourComponent::OnStart();
        _isStarted = true;
        if (_model) SetModel(_model);
    }

    void OnDestroyed() override {
        if (_released) return;
        _released = true;
        OnReleaseResources();
        SetModel(nullptr);
    }

private:
    void OnObservableDestroyed(Observable& observable) final {
        if (&observable != _watched) return;
        _watched = nullptr;
        _model = nullptr;
    }

    void Watch(T* model) {
        if (!model) return;
        _watched = model;
        _watched->AddObserver(*this);
    }

    void Unwatch() {
        if (!_watched) return;
        _watched->RemoveObserver(*this);
        _watched = nullptr;
    }

    T* _model = nullptr;
    Observable* _watched = nullptr;  // the model this view is registered with
    bool _isStarted = false;
};

}  // namespace Game::Core::Observer
