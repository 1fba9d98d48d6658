#include "game/Core/Observer/Observable.h"

#include <algorithm>
#include <utility>

namespace Game::Core::Observer {

Observable::~Observable() {
    // Observers may remove themselves while hearing this; work on a detached copy.
    std::vector<IObserver*> observers = std::move(_observers);
    _observers.clear();
    _count = 0;
    for (IObserver* observer : observers) {
        if (observer) observer->OnObservableDestroyed(*this);
    }
}

void Observable::SetChanged() {
    _isChanged = true;
    if (_count == 0) return;
    {
        // Restores the depth even when an observer throws (the exception ends the notification).
        struct Depth {
            int& value;
            explicit Depth(int& v) : value(v) { ++value; }
            ~Depth() { --value; }
        } depth(_notifying);
        const std::size_t n = _observers.size();
        for (std::size_t i = 0; i < n && i < _observers.size(); ++i) {
            if (IObserver* observer = _observers[i]) observer->OnObjectChanged(*this);
        }
    }
    // A nested notification leaves compaction to the outer one, whose indices would shift.
    if (_notifying == 0) Compact();
}

void Observable::SetChangedAndCommit() {
    SetChanged();
    Commit();
}

void Observable::AddObserver(IObserver& observer) {
    for (std::size_t i = 0; i < _observers.size(); ++i) {
        if (_observers[i] == &observer) {
            if (_count == 1) return;
            EmptySlot(i);
            _observers.push_back(&observer);
            return;
        }
    }
    _observers.push_back(&observer);
    ++_count;
    OnObserversChanged(_count);
}

void Observable::RemoveObserver(IObserver& observer) {
    for (std::size_t i = 0; i < _observers.size(); ++i) {
        if (_observers[i] == &observer) {
            EmptySlot(i);
            --_count;
            OnObserversChanged(_count);
            return;
        }
    }
}

void Observable::Clear() {
    _observers.clear();
    _count = 0;
    OnObserversChanged(0);
}

bool Observable::HasObserver(const IObserver& observer) const {
    return std::find(_observers.begin(), _observers.end(), &observer) != _observers.end();
}

void Observable::EmptySlot(std::size_t i) {
    // Outside a notification nothing walks the slots, so a model that never changes again does not
    // keep the slots of observers that came and went.
    if (_notifying > 0) {
        _observers[i] = nullptr;
    } else {
        _observers.erase(_observers.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void Observable::Compact() {
    if (static_cast<std::size_t>(_count) == _observers.size()) return;
    std::erase(_observers, nullptr);
}

}  // namespace Game::Core::Observer
