#pragma once

namespace Engine::Scene {
class GameObject;
}
namespace Game::Level::Core {
class EntityModel;
}
namespace Game::Level::Entity::Area {
class AreaController;
}
namespace Game::Managers {
class GameManager;
}

namespace Game::Modules::EntityModule {

// The show of a purchase: a bought room, toilet block or elevator scales in with a bounce and a
// puff of dust, a new area rises a little, and an upgraded place bounces lightly. Only the picture
// moves (Engine::Render::Pop); nothing of the game changes.
class PurchaseEffects {
public:
    PurchaseEffects() = default;
    ~PurchaseEffects();
    PurchaseEffects(const PurchaseEffects&) = delete;
    PurchaseEffects& operator=(const PurchaseEffects&) = delete;

    void Attach(Managers::GameManager& gameManager);
    void Detach();

    // Plays the show on `object`: `from` is the size it starts at, `puff` the dust ring's radius
    // (0: none).
    static void Play(Engine::Scene::GameObject& object, float from, float puff);

private:
    void OnPurchased(Level::Core::EntityModel* model);
    void OnUpgraded(Level::Core::EntityModel* model);
    void OnAreaPurchased(Level::Entity::Area::AreaController* area);
    // The scene object of the place whose model this is; none for staff and unknown models.
    Engine::Scene::GameObject* PlaceOf(const Level::Core::EntityModel* model) const;

    Managers::GameManager* _gameManager = nullptr;
};

}  // namespace Game::Modules::EntityModule
