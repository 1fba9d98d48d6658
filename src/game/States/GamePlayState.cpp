#include "game/States/GamePlayState.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/Level/Entity/Area/AreaController.h"
#include "game/Level/Entity/Reception/ItemReceptionController.h"
#include "game/Camera/CameraController.h"
#include "game/Level/Player/PlayerModel.h"
#include "game/Level/Player/PlayerView.h"
#include "game/Level/Player/States/PlayerIdleState.h"
#include "game/Logger/Log.h"
#include "game/Managers/Ads/AdsManager.h"
#include "game/Managers/HotelTravel.h"
#include "game/Modules/CashModule/CashModule.h"
#include "game/Modules/CashModule/CashModuleView.h"
#include "game/Modules/EntityModule/EntityModule.h"
#include "game/Modules/EntityModule/PurchaseEffects.h"
#include "game/Modules/GuideModule/GuideModule.h"
#include "game/Modules/GuideModule/GuideModuleView.h"
#include "game/Modules/ReceptionModule/ReceptionModule.h"
#include "game/Modules/ReceptionModule/ReceptionModuleView.h"
#include "game/Modules/ToiletModule/ToiletModule.h"
#include "game/Modules/ToiletModule/ToiletModuleView.h"
#include "game/Modules/UINotificationModule/UINotificationModule.h"
#include "game/Modules/UINotificationModule/UINotificationModuleView.h"
#include "game/Modules/UISpritesModule/UISpritesModule.h"
#include "game/Modules/UISpritesModule/UISpritesModuleView.h"
#include "game/Modules/UtilityModule/UtilityModule.h"
#include "game/Modules/UtilityModule/UtilityModuleView.h"
#include "game/Plugins/Joystick/Joystick.h"
#include "game/Sound/HotelSounds.h"
#include "game/States/GameLoadLevelState.h"
#include "game/States/GameStateManager.h"
#include "game/Telemetry/GameAnalytics.h"
#include "game/Telemetry/RunStats.h"
#include "game/UI/Hud/GamePlayHudMediator.h"
#include "game/UI/Hud/PlayersHud/PlayersHudMediator.h"
#include "game/UI/Hud/RoomUpgradeHudMediator.h"

namespace Game::States {

// The module is stored before it is injected and initialized, so if either step throws,
// DisposeLevelModules still reaches it. The returned reference stays valid as the vector grows,
// because it names the heap object and not the vector's slot.
template <class T, class T1>
T& GamePlayState::AddModule(Engine::Scene::GameObject& object) {
    T1* view = object.GetComponent<T1>();
    // A missing view is an error here, so callers with an optional module test for the view before
    // calling.
    if (!view) throw std::logic_error("object " + object.Path() + " has no view for its level module");
    auto module = std::make_unique<T>(view);
    T& ref = *module;
    _levelModules.push_back(std::move(module));
    _injector->Inject(&ref);
    ref.Initialize();
    return ref;
}

namespace {

// The entry scene's objects that play needs; without them no hotel can be played.
template <class T>
T& Required(const Engine::Scene::Ref<Engine::Scene::GameObject>& object, const char* what) {
    // An unset reference and an object lacking the component both end in the exception below.
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (!component) throw std::logic_error(std::string("the game view has no ") + what);
    return *component;
}

}  // namespace

GamePlayState::GamePlayState() = default;
GamePlayState::~GamePlayState() = default;

template <class T>
T* GamePlayState::FindLevelModule() const {
    for (const auto& module : _levelModules)
        if (auto* found = dynamic_cast<T*>(module.get())) return found;
    return nullptr;
}

// With entries 0 and 2, player 2 gets entry 2 and player 5 falls back to entry 0; with only entry
// 2, player 5 gets null. The result points into the map, so it lasts only as long as that entry.
const Config::PlayerConfig::PlayerConfig* GamePlayState::ChoosePlayerConfig(
    const std::map<int, Config::PlayerConfig::PlayerConfig>& playersMap, int player) {
    auto it = playersMap.find(player);
    if (it == playersMap.end()) it = playersMap.find(0);
    return it != playersMap.end() ? &it->second : nullptr;
}

void GamePlayState::Initialize() {
    _gameManager = std::make_unique<Managers::GameManager>(*_config, _runtime->GetStore());
    _context->Install(_gameManager.get());
    InitPlayer();
    InitLevelModules();
    PutNewPlayerAtTheDesk();
    // The areas have shown or hidden their floors and walls by now.
    _runtime->GetNavigation().RequestRebake();
    _gameManager->AREA_PURCHASED.Add({this, &GamePlayState::OnAreaPurchased});
    FrameTheHotel(true);
    _gameManager->ON_ROOM_UPGRADED.Add({this, &GamePlayState::OnRoomUpgraded});
    if (_context->Has<Managers::HotelTravel>())
        _context->Get<Managers::HotelTravel>().ON_TRAVEL.Add({this, &GamePlayState::OnTravel});
    _hudManager->ShowAdditional<UI::Hud::GamePlayHudMediator>();
    auto& joystick = Required<Controls::Joystick>(_gameView->_joystick, "joystick");
    joystick.JoystickVisibility(_gameManager->Model.JoystickVisibility);
    joystick.SetEnabled(true);
    _player->SwitchToState(std::make_unique<Level::Player::States::PlayerIdleState>());
    AttachRunStats();
    _sounds = std::make_unique<Sound::HotelSounds>(_runtime->GetAudio(), _runtime->GetClock());
    _sounds->Attach(*_gameManager, FindLevelModule<Modules::CashModule::CashModule>());
    _analytics = std::make_unique<Telemetry::GameAnalytics>();
    _analytics->Attach(*_gameManager, _context->Has<Managers::Ads::AdsManager>()
                                          ? &_context->Get<Managers::Ads::AdsManager>()
                                          : nullptr);
    _effects = std::make_unique<Modules::EntityModule::PurchaseEffects>();
    _effects->Attach(*_gameManager);
    if (_context->Has<Managers::Ads::AdsManager>()) {
        _gameManager->ON_TRY_SHOW_INTERSTITIAL.Add({this, &GamePlayState::OnTryShowInterstitial});
        _context->Get<Managers::Ads::AdsManager>().ON_REWARDED_WATCHED.Add({this, &GamePlayState::OnRewardedWatched});
    }
}

void GamePlayState::OnTryShowInterstitial() {
    _context->Get<Managers::Ads::AdsManager>().ShowInterstitial();
}

void GamePlayState::OnRewardedWatched() {
    // Every rewarded ad watched to the end counts, whoever asked for it.
    if (_gameManager) _gameManager->Model.SaveWatchAdsTimes();
}

void GamePlayState::AttachRunStats() {
    // The program gives the game its statistics; a game made without them counts nothing.
    if (!_context->Has<Telemetry::RunStats>()) return;
    Modules::ReceptionModule::ReceptionModule* reception = nullptr;
    Modules::CashModule::CashModule* cash = nullptr;
    Modules::EntityModule::EntityModule* entities = nullptr;
    Modules::UtilityModule::UtilityModule* supplies = nullptr;
    // The modules are held by their base type, so each is recognised by a cast. A pointer stays
    // null when the hotel has no such module, as can happen with the reception and the supplies,
    // and Attach accepts that.
    for (const auto& module : _levelModules) {
        if (auto* found = dynamic_cast<Modules::ReceptionModule::ReceptionModule*>(module.get()))
            reception = found;
        if (auto* found = dynamic_cast<Modules::CashModule::CashModule*>(module.get())) cash = found;
        if (auto* found = dynamic_cast<Modules::EntityModule::EntityModule*>(module.get())) entities = found;
        if (auto* found = dynamic_cast<Modules::UtilityModule::UtilityModule*>(module.get()))
            supplies = found;
    }
    _context->Get<Telemetry::RunStats>().Attach(*_gameManager, reception, cash, entities, supplies);
}

void GamePlayState::InitPlayer() {
    const auto* playerConfig = ChoosePlayerConfig(_config->PlayersMap, _gameManager->Model.Player);
    if (!playerConfig) throw std::logic_error("the configuration has no character 0");
    auto& view = Required<Level::Player::PlayerView>(_gameView->_playerView, "player view");
    _player = std::make_unique<Level::Player::PlayerController>(
        &view, std::make_unique<Level::Player::PlayerModel>(*playerConfig, *_config, *_gameManager),
        *_context);
    _gameManager->Player = _player.get();
    // Every hotel starts the player where the entry scene placed it, not where the last hotel left it.
    if (!_playerStart) _playerStart = view.GetTransform().Position();
    view.GetTransform().SetPosition(*_playerStart);
    view.GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    auto& camera = Required<Camera::CameraController>(_gameView->_cameraController, "camera controller");
    camera.SetTarget(&view.GetTransform());
    camera.SetEnabled(true);
}

// A hotel not played yet starts with the player on the reception's first desk spot, where the
// first guests are checked in, instead of wherever the entry scene left the character.
void GamePlayState::PutNewPlayerAtTheDesk() {
    if (_gameManager->Model.LoadProgress() > 0) return;
    const Level::Entity::Reception::ReceptionController* reception = _gameManager->Reception;
    if (!reception || reception->Items().empty()) return;
    const Engine::Scene::Transform* spot = reception->Items().front()->Transform();
    if (spot) _player->View().SetPosition(spot->Position());
}

void GamePlayState::InitLevelModules() {
    Engine::Scene::GameObject& level = _levelView->Owner();
    // A hotel still being built may have no reception yet: it is played without guests.
    if (level.GetComponent<Modules::ReceptionModule::ReceptionModuleView>())
        AddModule<Modules::ReceptionModule::ReceptionModule, Modules::ReceptionModule::ReceptionModuleView>(
            level);
    else
        Logger::Log::Warning("hotel " + level.Path() + " has no reception; no guests will come");
    AddModule<Modules::EntityModule::EntityModule, Modules::EntityModule::EntityModuleView>(level);
    // A hotel without toilet blocks has no view for them; its guests leave after their stay.
    if (level.GetComponent<Modules::ToiletModule::ToiletModuleView>())
        AddModule<Modules::ToiletModule::ToiletModule, Modules::ToiletModule::ToiletModuleView>(level);
    // A hotel without a supply store has no supplies to carry.
    if (level.GetComponent<Modules::UtilityModule::UtilityModuleView>())
        AddModule<Modules::UtilityModule::UtilityModule, Modules::UtilityModule::UtilityModuleView>(level);
    else
        Logger::Log::Warning("hotel " + level.Path() + " has no supply module; nothing can be fetched");
    // The entity, toilet and supply modules come first: the cash module looks for their places.
    AddModule<Modules::CashModule::CashModule, Modules::CashModule::CashModuleView>(_gameView->Owner());
    AddModule<Modules::UISpritesModule::UISpritesModule, Modules::UISpritesModule::UISpritesModuleView>(
        _gameView->Owner());
    AddModule<Modules::UINotificationModule::UINotificationModule,
              Modules::UINotificationModule::UINotificationModuleView>(_gameView->Owner());
    // An entry scene without the arrow plays without guidance.
    if (_gameView->Owner().GetComponent<Modules::GuideModule::GuideModuleView>()) {
        auto& guide = AddModule<Modules::GuideModule::GuideModule, Modules::GuideModule::GuideModuleView>(
            _gameView->Owner());
        guide.Attach(FindLevelModule<Modules::ReceptionModule::ReceptionModule>(),
                     FindLevelModule<Modules::CashModule::CashModule>());
    }
}

void GamePlayState::OnAreaPurchased(Level::Entity::Area::AreaController*) {
    // Several handlers change walls and floors for one purchase; the bake runs once after them.
    _runtime->GetNavigation().RequestRebake();
    FrameTheHotel(false);
}

void GamePlayState::FrameTheHotel(bool atOnce) {
    int bought = 0;
    for (const auto& [lvl, area] : _gameManager->AreasMap)
        if (area && area->Model().IsPurchased) ++bought;
    auto* camera = _gameView->_cameraController
                       ? _gameView->_cameraController->GetComponent<Camera::CameraController>()
                       : nullptr;
    // One area: the editor distance; each area more 0.06 further, up to 1.24.
    if (camera)
        camera->SetFraming(std::min(1.0f + 0.06f * static_cast<float>(std::max(bought - 1, 0)), 1.24f), atOnce);
}

void GamePlayState::OnRoomUpgraded(Level::Entity::Room::RoomController* room) {
    _hudManager->ShowAdditional<UI::Hud::RoomUpgradeHudMediator>(room);
}

void GamePlayState::OnTravel(int hotelSceneIndex) {
    // Ends this state; the hotel being left saves what it owes under its own index first.
    _context->Get<GameStateManager>().SwitchToState(std::make_unique<GameLoadLevelState>(hotelSceneIndex));
}

// Every module is disposed before the first is destroyed, so one that refers to another while
// shutting down still finds the object there. Disposal runs in order of creation, not in reverse.
void GamePlayState::DisposeLevelModules() {
    for (auto& module : _levelModules) module->Dispose();
    _levelModules.clear();
}

void GamePlayState::Dispose() {
    _sounds.reset();
    _analytics.reset();
    _effects.reset();
    if (_context && _context->Has<Telemetry::RunStats>()) _context->Get<Telemetry::RunStats>().Detach();
    if (auto* camera = _gameView->_cameraController
                           ? _gameView->_cameraController->GetComponent<Camera::CameraController>()
                           : nullptr)
        camera->SetEnabled(false);
    if (_gameManager) {
        _gameManager->AREA_PURCHASED.Remove({this, &GamePlayState::OnAreaPurchased});
        _gameManager->ON_ROOM_UPGRADED.Remove({this, &GamePlayState::OnRoomUpgraded});
    }
    if (_gameManager) _gameManager->ON_TRY_SHOW_INTERSTITIAL.Remove({this, &GamePlayState::OnTryShowInterstitial});
    if (_context && _context->Has<Managers::Ads::AdsManager>())
        _context->Get<Managers::Ads::AdsManager>().ON_REWARDED_WATCHED.Remove({this, &GamePlayState::OnRewardedWatched});
    if (_context && _context->Has<Managers::HotelTravel>())
        _context->Get<Managers::HotelTravel>().ON_TRAVEL.Remove({this, &GamePlayState::OnTravel});
    // A gallery still open gives the player back the saved character and the hotel its light while
    // the player and the modules it talks to are still there.
    if (_hudManager && _player) _hudManager->HideAdditional<UI::Hud::PlayersHud::PlayersHudMediator>();
    // The player may be standing on a spot of a room or the reception: its stay ends while the spot
    // still exists.
    if (_player) _player->Dispose();
    DisposeLevelModules();
    if (_hudManager) _hudManager->HideAdditional<UI::Hud::GamePlayHudMediator>();
    if (auto* joystick =
            _gameView->_joystick ? _gameView->_joystick->GetComponent<Controls::Joystick>() : nullptr)
        joystick->SetEnabled(false);
    if (_player) {
        _gameManager->Player = nullptr;
        _player.reset();
    }
    if (_gameManager) {
        _context->Uninstall(_gameManager.get());
        _gameManager.reset();
    }
}

}  // namespace Game::States
