#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Scene/GameObject.h"
#include "game/Core/Inject/IDisposable.h"
#include "game/Core/Inject/Inject.h"
#include "game/Core/Inject/Injectable.h"

namespace Engine {
class Runtime;
}

namespace Game::Managers {

// The templates the players gallery clones, loaded from the assets by path. A template is read once
// and kept until it is released.
class ResourcesManager final : public Core::Inject::Injectable, public Core::Inject::IDisposable {
public:
    static constexpr std::string_view _playerSlotPath = "Prefabs/PlayerSlot";
    static constexpr std::string_view _attributeSlotPath = "Prefabs/AttributeSlot";
    static constexpr std::string_view _rawCameraPrefabPath = "Prefabs/RawCameraPrefab";

    // Each answers the template's top object; throws Engine::Scene::SceneLoadError naming the file
    // when it cannot be read.
    const Engine::Scene::GameObject& LoadPlayerSlot() { return Load(_playerSlotPath); }
    const Engine::Scene::GameObject& LoadAttributeSlot() { return Load(_attributeSlotPath); }
    const Engine::Scene::GameObject& LoadRawCameraPrefab() { return Load(_rawCameraPrefabPath); }
    // Forgets a loaded template; the next load reads its file again.
    void ReleaseAsset(const Engine::Scene::GameObject& asset);
    bool IsLoaded(std::string_view path) const { return _assets.find(path) != _assets.end(); }

    void Dispose() override {}

private:
    const Engine::Scene::GameObject& Load(std::string_view path);

    Engine::Runtime* _runtime = nullptr;
    BELLHOP_INJECT(Core::Inject::Injectable, &ResourcesManager::_runtime)

    std::map<std::string, std::unique_ptr<Engine::Scene::GameObject>, std::less<>> _assets;
};

}  // namespace Game::Managers
