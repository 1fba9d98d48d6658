#pragma once

#include <vector>

#include "engine/Scene/GameObject.h"
#include "game/Level/Core/ConstructionItemView.h"

namespace Game::Level::Core {

// Helpers of the views that gather pieces from below a holder object and show them by level.
class ViewCollect {
public:
    // Every T on the holder and below it, in the level's order (inactive ones too); none without
    // a holder.
    template <class T>
    static std::vector<T*> Below(const Engine::Scene::GameObject* holder) {
        std::vector<T*> found;
        if (holder) holder->GetComponentsInChildren(found);
        return found;
    }

    static void HideAll(const std::vector<ConstructionItemView*>& groups) {
        for (auto* group : groups) group->HideAllMeshes();
    }
    static void ShowLvl(const std::vector<ConstructionItemView*>& groups, int lvl) {
        for (auto* group : groups) group->MeshesVisibilityLvl(lvl);
    }
};

}  // namespace Game::Level::Core
