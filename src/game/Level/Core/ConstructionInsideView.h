#pragma once

#include <string>
#include <vector>

#include "game/Level/Core/ConstructionItemView.h"

namespace Game::Level::Core {

// The inside look of a room: its meshes and, one per mesh, the picture the look screen offers.
class ConstructionInsideView : public ConstructionItemView {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    // Picture names, resolved by the renderer.
    const std::vector<std::string>& Icons() const { return _icons; }

    std::vector<std::string> _icons;
};

}  // namespace Game::Level::Core
