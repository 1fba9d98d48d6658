#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "game/Core/Observer/BehaviourWithModel.h"
#include "game/Core/Observer/OneListener.h"
#include "game/Level/Core/EntityModel.h"

namespace Game::Level::Cash {

class CashController;

// The takings of a place shown as bill packs stacked in a small grid, two dollars a pack. It only
// asks for packs to fly in or out; the cash module makes and moves them.
class CashPileView : public Game::Core::Observer::BehaviourWithModel<Core::EntityModel> {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    // A new pack is wanted in the slot at this world position.
    Game::Core::Observer::OneListener<CashPileView*, glm::vec3> CASH_FLY_TO_PILE;
    // The pack at this index of Cashes is to fly to the player.
    Game::Core::Observer::OneListener<CashPileView*, int> CASH_FLY_TO_PLAYER;

    // The packs lying in the pile or flying into it; pack i takes slot i.
    std::vector<CashController*>& Cashes() { return _cashes; }

    void UpdatePile(std::int64_t newCash);
    // Fills the slot cache with `packs` positions along a serpentine path, layer by layer.
    void GeneratePackPosition(int packs);
    glm::vec3 GetPackPosition(int index) const { return _packPositions.at(static_cast<std::size_t>(index)); }
    // The centre of the first cell, half a pack above the pile's origin.
    glm::vec3 FirstPlacePos() const;
    std::int64_t ShownCash() const { return _cash; }

    // Hides the marker and gives the pile its Engine::Render::Bills, which carry the amount shown.
    void Awake() override;

    // Scene values.
    Engine::Scene::Ref<Engine::Scene::GameObject> _marker;
    int _packsPerPile = 15;

protected:
    void OnModelChanged(Core::EntityModel* model) override;

private:
    static constexpr int _dollarsPerPack = 2;
    static constexpr float _packSizeX = 0.41f;
    static constexpr float _packSizeY = 0.26f;
    static constexpr float _packSizeZ = 0.66f;
    static constexpr int _packsCountX = 3;
    static constexpr int _packsCountZ = 2;

    std::vector<glm::vec3> _packPositions;
    std::vector<CashController*> _cashes;
    std::int64_t _cash = 0;
};

}  // namespace Game::Level::Cash
