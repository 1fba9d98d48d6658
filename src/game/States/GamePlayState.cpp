#include "game/States/GamePlayState.h"

#include <stdexcept>

#include "engine/Scene/GameObject.h"
#include "game/Logger/Log.h"
#include "game/Modules/EntityModule/EntityModule.h"
#include "game/Modules/ReceptionModule/ReceptionModule.h"
#include "game/Modules/ReceptionModule/ReceptionModuleView.h"

namespace Game::States {

template <class T, class T1>
T& GamePlayState::AddModule(Engine::Scene::GameObject& object) {
    T1* view = object.GetComponent<T1>();
    if (!view) throw std::logic_error("object " + object.Path() + " has no view for its level module");
    auto module = std::make_unique<T>(view);
    T& ref = *module;
    _levelModules.push_back(std::move(module));
    _injector->Inject(&ref);
    ref.Initialize();
    return ref;
}

void GamePlayState::Initialize() {
    _gameManager = std::make_unique<Managers::GameManager>(*_config, _runtime->GetStore());
    _context->Install(_gameManager.get());
    InitLevelModules();
}

void GamePlayState::InitLevelModules() {
    Engine::Scene::GameObject& level = _levelView->Owner();
    // A hotel still being built may have no reception yet: it is played without guests.
    if (level.GetComponent<Modules::ReceptionModule::ReceptionModuleView>())
        AddModule<Modules::ReceptionModule::ReceptionModule, Modules::ReceptionModule::ReceptionModuleView>(level);
    else
        Logger::Log::Warning("hotel " + level.Path() + " has no reception; no guests will come");
    AddModule<Modules::EntityModule::EntityModule, Modules::EntityModule::EntityModuleView>(level);
}

void GamePlayState::DisposeLevelModules() {
    for (auto& module : _levelModules) module->Dispose();
    _levelModules.clear();
}

void GamePlayState::Dispose() {
    DisposeLevelModules();
    if (_gameManager) {
        _context->Uninstall(_gameManager.get());
        _gameManager.reset();
    }
}

}  // namespace Game::States
