#include "game/Managers/ResourcesManager.h"

#include "engine/Runtime.h"
#include "engine/Scene/SceneLoadError.h"
#include "game/UI/Hud/PlayersHud/AttributeSlotView.h"
#include "game/UI/Hud/PlayersHud/PlayerSlotView.h"
#include "game/UI/Hud/PlayersHud/RawCameraView.h"

namespace Game::Managers {

template <class T>
T& ResourcesManager::Load(std::string_view path, std::string_view viewName) {
    auto it = _assets.find(path);
    if (it == _assets.end())
        it = _assets.emplace(std::string(path), _runtime->GetResources().LoadTemplate(path)).first;
    T* view = it->second->GetComponent<T>();
    if (!view) {
        const std::string file = std::string(path) + ".json";
        const std::string object = it->second->Name();
        _assets.erase(it);
        throw Engine::Scene::SceneLoadError(file, object, "", "the template has no " + std::string(viewName));
    }
    return *view;
}

UI::Hud::PlayersHud::PlayerSlotView& ResourcesManager::LoadPlayerSlot() {
    return Load<UI::Hud::PlayersHud::PlayerSlotView>(_playerSlotPath, "PlayerSlotView");
}

UI::Hud::PlayersHud::AttributeSlotView& ResourcesManager::LoadAttributeSlot() {
    return Load<UI::Hud::PlayersHud::AttributeSlotView>(_attributeSlotPath, "AttributeSlotView");
}

UI::Hud::PlayersHud::RawCameraView& ResourcesManager::LoadRawCameraPrefab() {
    return Load<UI::Hud::PlayersHud::RawCameraView>(_rawCameraPrefabPath, "RawCameraView");
}

void ResourcesManager::ReleaseAsset(const Engine::Scene::GameObject& asset) {
    std::erase_if(_assets, [&](const auto& entry) { return entry.second.get() == &asset; });
}

}  // namespace Game::Managers
