/*
 * Keeps a list of type-to-object entries, searched linearly, from which the injector fills fields.
 * Set and Remove change the list, while Find and IndexOf read it. ApplyInstall needs an Injector
 * installed beforehand, and Dispose empties the list while owned objects live on until
 * destruction.
 */
#include "game/Core/Inject/Context.h"

#include <stdexcept>
#include <string>

#include "game/Core/Inject/Injector.h"
#include "game/Core/TypeName.h"

namespace Game::Core::Inject {

Context::Context() {
    _objectsMap.reserve(100);
    Install(this);
}

// The copied entries are bare pointers and ownership stays with the parent, so objects the parent
// owns must outlive their use through the child. Install then overwrites the copied Context entry
// in place.
Context::Context(Context& parent) : _objectsMap(parent._objectsMap) {
    Install(this);
}

// Popping from the back fixes the order: with A then B installed as owned, B is freed first, so
// its destructor may still use A.
Context::~Context() {
    while (!_owned.empty()) _owned.pop_back();
}

void Context::Set(std::type_index type, void* object, Capability capability) {
    const int index = IndexOf(type);
    if (index >= 0) {
        // Replacing keeps the entry's position, so injection and disposal order do not change.
        _objectsMap[static_cast<std::size_t>(index)].object = object;
        _objectsMap[static_cast<std::size_t>(index)].capability = capability;
    } else {
        _objectsMap.push_back(Entry{type, object, capability});
    }
}

void Context::Remove(std::type_index type) {
    const int index = IndexOf(type);
    if (index >= 0) _objectsMap.erase(_objectsMap.begin() + index);
}

int Context::IndexOf(std::type_index type) const {
    for (std::size_t i = 0; i < _objectsMap.size(); ++i) {
        if (_objectsMap[i].type == type) return static_cast<int>(i);
    }
    return -1;
}

void* Context::Find(std::type_index type) const {
    const int index = IndexOf(type);
    if (index < 0) throw std::out_of_range("key not found: " + TypeName(type));
    return _objectsMap[static_cast<std::size_t>(index)].object;
}

// Both walks go by the types present when they start and look each one up again: the objects
// they call may install or uninstall (a disposed game state uninstalls the game manager), and an
// uninstalled object may already be gone.
void Context::ApplyInstall() {
    Injector& injector = Get<Injector>();
    std::vector<std::type_index> types;
    types.reserve(_objectsMap.size());
    for (const Entry& entry : _objectsMap) types.push_back(entry.type);
    for (const std::type_index& type : types) {
        const int index = IndexOf(type);
        if (index < 0) continue;
        injector.Inject(_objectsMap[static_cast<std::size_t>(index)].capability.injectable);
    }
}

void Context::Dispose() {
    std::vector<std::type_index> types;
    types.reserve(_objectsMap.size());
    for (const Entry& entry : _objectsMap) types.push_back(entry.type);
    for (const std::type_index& type : types) {
        const int index = IndexOf(type);
        if (index < 0) continue;
        IDisposable* disposable = _objectsMap[static_cast<std::size_t>(index)].capability.disposable;
        // Skipping this context stops Dispose from calling itself without end.
        if (disposable != nullptr && disposable != this) disposable->Dispose();
    }
    _objectsMap.clear();
}

}  // namespace Game::Core::Inject
