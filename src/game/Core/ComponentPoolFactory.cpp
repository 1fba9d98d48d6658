#include "game/Core/ComponentPoolFactory.h"

#include <algorithm>
#include <utility>

#include "engine/Scene/Scene.h"
#include "engine/Scene/World.h"
#include "game/Logger/Log.h"

namespace Game::Core {

using Engine::Scene::GameObject;

void ComponentPoolFactory::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<ComponentPoolFactory>("ComponentPoolFactory")
        .Field("_template", &ComponentPoolFactory::_template)
        .Field("_count", &ComponentPoolFactory::_count)
        .Field("_content", &ComponentPoolFactory::_content)
        .Field("_poolStorage", &ComponentPoolFactory::_poolStorage);
}

void ComponentPoolFactory::Configure(GameObject* templateObject, int count, GameObject* content,
                                     GameObject* poolStorage) {
    _template = templateObject;
    _count = count;
    _content = content;
    _poolStorage = poolStorage;
    if (_awake) WarmUp();
}

void ComponentPoolFactory::Awake() {
    _awake = true;
    WarmUp();
}

void ComponentPoolFactory::WarmUp() {
    // Without a template there is nothing to make yet; a later Configure warms up.
    if (_warmedUp || !_template) return;
    _warmedUp = true;
    if (!_instances.empty()) return;
    for (int i = 0; i < _count; ++i) {
        if (!Get<Engine::Scene::Transform>()) break;
    }
    ReleaseAllInstances();
}

GameObject* ComponentPoolFactory::CloneTemplate() {
    if (!_template) {
        Logger::Log::Error("ComponentPoolFactory " + Owner().Path() + ": no template to clone");
        return nullptr;
    }
    if (_content) return &_content->AddChild(_template->Clone());
    Engine::Scene::Scene* scene = Owner().GetScene();
    if (!scene) {
        Logger::Log::Error("ComponentPoolFactory " + Owner().Path() +
                           ": no content and no scene for a clone");
        return nullptr;
    }
    return &scene->AddRoot(_template->Clone());
}

GameObject* ComponentPoolFactory::TakeObject(int sublingIndex, Accepts accepts) {
    const bool fresh = _pool.empty();
    if (fresh) {
        GameObject* clone = CloneTemplate();
        if (!clone) return nullptr;
        _pool.push_back(clone);
    }
    GameObject* object = _pool.front();
    _pool.pop_front();
    // An object without the asked component leaves the pool: kept, it would stand first in line and
    // fail every later call. It goes from the scene too, so that repeated asks pile nothing up.
    if (!accepts(*object)) {
        DestroyObject(*object);
        return nullptr;
    }

    GameObject* content = _content.Get();
    const bool moveToContent = fresh || (_poolStorage && _poolStorage.Get() != content);
    if (moveToContent && object->Parent() != content) object->SetParent(content, false);
    _instances.push_back(object);
    if (!object->ActiveSelf()) object->SetActive(true);
    if (object->SiblingIndex() != sublingIndex) object->SetSiblingIndex(sublingIndex);
    return object;
}

void ComponentPoolFactory::Park(GameObject& object) {
    object.SetActive(false);
    if (_poolStorage && object.Parent() != _poolStorage.Get()) object.SetParent(_poolStorage.Get(), false);
}

void ComponentPoolFactory::ReleaseObject(GameObject& object) {
    auto it = std::find(_instances.begin(), _instances.end(), &object);
    if (it == _instances.end()) return;
    // Out of the set first and into the pool last: a hook that runs while the object is parked
    // can neither release it a second time nor be handed it half-parked.
    _instances.erase(it);
    Park(object);
    _pool.push_back(&object);
}

void ComponentPoolFactory::ReleaseAllInstances() {
    std::vector<GameObject*> released = std::move(_instances);
    _instances.clear();
    for (GameObject* object : released) {
        Park(*object);
        _pool.push_back(object);
    }
}

void ComponentPoolFactory::DestroyObject(GameObject& object) {
    if (Engine::Scene::World* world = object.GetWorld()) {
        world->Destroy(object);
    } else if (GameObject* parent = object.Parent()) {
        parent->DetachChild(object);  // the detached tree is freed here
    }
}

void ComponentPoolFactory::Dispose() {
    ReleaseAllInstances();
    std::deque<GameObject*> idle = std::move(_pool);
    _pool.clear();
    for (GameObject* object : idle) DestroyObject(*object);
}

void ComponentPoolFactory::OnReleaseResources() {
    // The scene is destroying the pooled objects with this one; forget them without touching them.
    _instances.clear();
    _pool.clear();
}

}  // namespace Game::Core
