/*
 * Caches templates by path, reading each through the runtime only on a miss.
 */
#include "game/Managers/ResourcesManager.h"

#include "engine/Runtime.h"

namespace Game::Managers {

const Engine::Scene::GameObject& ResourcesManager::Load(std::string_view path) {
    auto it = _assets.find(path);
    if (it == _assets.end())
        it = _assets.emplace(std::string(path), _runtime->GetResources().LoadTemplate(path)).first;
    return *it->second;
}

// Matches by address, so a copy of a template releases nothing; after a match the reference passed
// in dangles.
void ResourcesManager::ReleaseAsset(const Engine::Scene::GameObject& asset) {
    std::erase_if(_assets, [&](const auto& entry) { return entry.second.get() == &asset; });
}

}  // namespace Game::Managers
