#pragma once

#include <vector>

#include "game/Core/Observer/IObservable.h"
#include "game/Core/Observer/IObserver.h"

namespace Game::Core::Observer {

// Base of every model. Observers are held once each, in the order they were added, and follow the
// same rules as the listener lists: removal during a notification leaves an empty slot (compacted
// after it), removal outside one takes the slot away, and re-adding moves an observer to the end.
class Observable : public IObservable {
public:
    Observable() = default;
    // A copy is a new model: it starts with no observers and no pending change.
    Observable(const Observable& /*other*/) : Observable() {}
    Observable& operator=(const Observable& /*other*/) { return *this; }
    // Abstract: only concrete models are made.
    ~Observable() override = 0;

    bool IsChanged() const { return _isChanged; }

    // Marks the model changed and tells every observer, in order.
    void SetChanged() override;
    void Commit() { _isChanged = false; }
    void SetChangedAndCommit();

    void AddObserver(IObserver& observer) override;
    void RemoveObserver(IObserver& observer) override;
    void Clear();

    bool HasObserver(const IObserver& observer) const;
    int ObserverCount() const { return _count; }
    // Slots held, empty ones included.
    std::size_t SlotCount() const { return _observers.size(); }

protected:
    virtual void OnObserversChanged(int /*count*/) {}

private:
    void EmptySlot(std::size_t i);
    void Compact();

    std::vector<IObserver*> _observers;  // nullptr marks an empty slot
    int _count = 0;
    int _notifying = 0;  // depth of nested SetChanged calls
    bool _isChanged = false;
};

}  // namespace Game::Core::Observer
