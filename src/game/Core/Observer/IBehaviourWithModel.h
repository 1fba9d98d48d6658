#pragma once

namespace Game::Core::Observer {

// The model setter of a bound view, for code that only hands models out.
template <class T>
class IBehaviourWithModel {
public:
    virtual ~IBehaviourWithModel() = default;
    virtual void SetModel(T* model) = 0;
};

}  // namespace Game::Core::Observer
