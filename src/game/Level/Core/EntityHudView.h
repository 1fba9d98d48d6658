#pragma once

#include <string>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Text.h"
#include "game/Core/Observer/BehaviourWithModel.h"
#include "game/Level/Core/EntityModel.h"
#include "game/Domain/EntityType.h"

namespace Game::Level::Core {

// The sign above an entity: what it costs and which step it waits for. Bound to the entity's model,
// it rewrites its texts on every change of it.
class EntityHudView : public Game::Core::Observer::BehaviourWithModel<EntityModel> {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    // The values of an entity model that the sign shows.
    struct Values {
        Domain::EntityType Type = Domain::EntityType::None;
        bool IsLocked = false;
        bool IsPurchased = false;
        int TargetPurchaseValue = 0;
        int PricePurchase = 0;
        int PriceUpdate = 0;
        int LvlNext = 0;

        static Values Of(const EntityModel& model);
    };

    // Exactly one of the three icons is shown.
    void Locked();
    void ReadyToPuchase();
    void ReadyToUpdate();

    // Recomputes the two texts from the entity's values and writes them into the text widgets.
    void Redraw(const Values& values);
    static std::string InfoText(const Values& values);
    static std::string PriceText(const Values& values);

    const std::string& Info() const { return _info; }
    const std::string& Price() const { return _price; }

    Engine::Scene::Ref<Engine::Scene::GameObject> _lockedIcon;
    Engine::Scene::Ref<Engine::Scene::GameObject> _purchaseIcon;
    Engine::Scene::Ref<Engine::Scene::GameObject> _updateIcon;
    Engine::Scene::Ref<Engine::UI::Text> _infoText;
    Engine::Scene::Ref<Engine::UI::Text> _priceText;

protected:
    void OnModelChanged(EntityModel* model) override;

private:
    void ShowIcons(bool locked, bool purchase, bool update);

    std::string _info;
    std::string _price;
};

}  // namespace Game::Level::Core
