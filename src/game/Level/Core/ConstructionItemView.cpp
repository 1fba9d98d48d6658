/*
 * Hiding, choosing by look and choosing by level all end in one loop that compares each mesh's
 * index with the wanted one. Unset entries are skipped but still take up an index.
 */
#include "game/Level/Core/ConstructionItemView.h"

#include <algorithm>

namespace Game::Level::Core {

void ConstructionItemView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<ConstructionItemView>("ConstructionItemView")
        .Field("_meshes", &ConstructionItemView::_meshes);
}

void ConstructionItemView::HideAllMeshes() {
    MeshesVisibilityIndex(-1);
}

void ConstructionItemView::MeshesVisibilityIndex(int visualIndex) {
    for (std::size_t i = 0; i < _meshes.size(); ++i) {
        if (_meshes[i]) _meshes[i]->SetActive(static_cast<int>(i) == visualIndex);
    }
}

void ConstructionItemView::MeshesVisibilityLvl(int lvl) {
    const int count = static_cast<int>(_meshes.size());
    // With three meshes, level 2 gives index 1, level 5 is cut to 3 and gives index 2, and level 0
    // gives -1, which matches no mesh.
    MeshesVisibilityIndex(std::min(lvl, count) - 1);
}

}  // namespace Game::Level::Core
