#include "game/UI/GameView.h"

namespace Game::UI {

void GameView::Register(Engine::Scene::ComponentRegistry& registry) { registry.Register<GameView>("GameView"); }

}  // namespace Game::UI
