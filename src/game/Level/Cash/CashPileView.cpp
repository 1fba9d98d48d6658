/*
 * Turns an amount of money into a number of visible packs and asks for the difference. A model
 * change reaches UpdatePile, which compares the wanted count with the packs now listed and raises
 * one event per pack to add or remove. Slot positions come from a cache that is rebuilt only when
 * it is too short.
 */
#include "game/Level/Cash/CashPileView.h"

#include "engine/Render/Bills.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace Game::Level::Cash {

void CashPileView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<CashPileView>("CashPileView")
        .Field("_marker", &CashPileView::_marker)
        .Field("_packsPerPile", &CashPileView::_packsPerPile);
}

void CashPileView::Awake() {
    if (_marker) _marker->SetActive(false);
    // A Bills already on the object is kept as it is; only an added one gets the Pile kind.
    if (!Owner().GetComponent<Engine::Render::Bills>())
        Owner().AddComponent<Engine::Render::Bills>().kind = Engine::Render::Bills::Kind::Pile;
}

void CashPileView::OnModelChanged(Core::EntityModel* model) {
    if (model) UpdatePile(model->Cash);
}

glm::vec3 CashPileView::FirstPlacePos() const {
    // Centres the grid of three by two on the origin: columns at x -0.41, 0 and 0.41, rows at z
    // -0.33 and 0.33.
    return GetTransform().Position() + glm::vec3(-_packSizeX, _packSizeY * 0.5f, -_packSizeZ * 0.5f);
}

void CashPileView::GeneratePackPosition(int packs) {
    _packPositions.clear();
    const glm::vec3 first = FirstPlacePos();
    glm::vec3 p = first;
    float step = _packSizeX;
    constexpr int perLayer = _packsCountX * _packsCountZ;
    for (int i = 0; i < packs; ++i) {
        // The first pack keeps the start position. Column offsets then run 0, 1, 2, 2, 1, 0 for
        // packs 0 to 5, and pack 6 opens the next layer above pack 0.
        if (i == 0) {
        } else if (i % perLayer == 0) {
            p.x = first.x;
            p.z = first.z;
            p.y += _packSizeY;
            step = _packSizeX;
        } else if (i % _packsCountX == 0) {
            // Next row, walked back the other way.
            p.z += _packSizeZ;
            step = -step;
        } else {
            p.x += step;
        }
        _packPositions.push_back(p);
    }
}

void CashPileView::UpdatePile(std::int64_t newCash) {
    if (newCash == _cash) return;
    if (auto* bills = Owner().GetComponent<Engine::Render::Bills>()) bills->amount = newCash;
    // An odd dollar shows no pack: 7 dollars give 3 packs. With the default limit of 15 the pile
    // stops growing at 30 dollars.
    int target = static_cast<int>(static_cast<float>(newCash) * (1.0f / _dollarsPerPack));
    if (target > _packsPerPile) target = _packsPerPile;
    if (target < 0) target = 0;
    _cash = newCash;
    if (static_cast<int>(_packPositions.size()) < target) GeneratePackPosition(target);
    // Counted before any event is raised, so listeners that change the list do not shift the loop
    // bounds.
    const int current = static_cast<int>(_cashes.size());
    for (int i = current; i < target; ++i)
        CASH_FLY_TO_PILE.Invoke(this, _packPositions[static_cast<std::size_t>(i)]);
    // The newest pack leaves first.
    for (int i = current - 1; i >= target; --i) CASH_FLY_TO_PLAYER.Invoke(this, i);
}

}  // namespace Game::Level::Cash
