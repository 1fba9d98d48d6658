#pragma once

namespace Game::Core::Observer {

class Observable;

// Something that wants to hear when a model changes.
class IObserver {
public:
    virtual ~IObserver() = default;

    virtual void OnObjectChanged(Observable& observable) = 0;

    // The model is being destroyed while this observer is still registered with it. Models are
    // owned by controllers and views by the scene, so either can go first; an observer that keeps
    // a pointer to the model drops it here.
    virtual void OnObservableDestroyed(Observable& /*observable*/) {}
};

}  // namespace Game::Core::Observer
