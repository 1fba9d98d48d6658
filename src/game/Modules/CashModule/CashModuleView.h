#pragma once

#include "engine/Scene/ComponentRegistry.h"
#include "game/Core/ComponentPoolFactory.h"

namespace Game::Modules::CashModule {

// The pool of bill packs (CashView) that the cash module lends to its piles and flights.
class CashModuleView : public Core::ComponentPoolFactory {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);
};

}  // namespace Game::Modules::CashModule
