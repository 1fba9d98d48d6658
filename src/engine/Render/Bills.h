#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/Scene/ComponentRegistry.h"

namespace Engine::Render {

// Money lying or moving in the world, at its object's place: a pile with the amount it shows, or
// one pack of bills (on the node that carries the pack's picture) and whether it is flying. The
// shapes draw the bills; this tells the window what they are, so that a run can report where the
// money showed.
class Bills : public Scene::Component {
public:
    static void Register(Scene::ComponentRegistry& registry);

    enum class Kind { Pile, Pack };

    // Copied without the registry (see Figure).
    std::unique_ptr<Scene::Component> Clone() const override;

    Kind kind = Kind::Pack;
    std::int64_t amount = 0;  // piles: the money shown
    bool flying = false;      // packs: on the way to a pile, the player or a sign
};

void from_json(const nlohmann::json& json, Bills::Kind& out);

}  // namespace Engine::Render
