#include "game/GameReport.h"

namespace Game {

void GameReport::Fill(Engine::Runtime&, nlohmann::json&) {}

}  // namespace Game
