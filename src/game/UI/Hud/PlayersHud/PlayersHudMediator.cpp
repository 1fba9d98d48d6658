/*
 * Runs the players gallery from opening to closing. Show swaps the lights, builds the preview rig,
 * moves the player there and creates a slot per configured character. A slot press swaps the
 * player's model for one the gallery holds, and the select button writes the previewed index to
 * the save. Hide gives the saved character back first, then detaches the views from the models and
 * frees what Show made. The player and _heldModels share ownership of the models between them,
 * while _models points to all of them.
 */
#include "game/UI/Hud/PlayersHud/PlayersHudMediator.h"

#include <stdexcept>

#include "engine/Core/Device.h"
#include "engine/Render/Light.h"
#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneLoadError.h"
#include "engine/Scene/World.h"
#include "engine/UI/AspectRatioFitter.h"
#include "game/Camera/CameraController.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/PlayerView.h"
#include "game/Level/Player/States/PlayerIdleState.h"
#include "game/Level/Player/States/PlayerSelectionState.h"
#include "game/Logger/Log.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/HudManager.h"
#include "game/Managers/ResourcesManager.h"
#include "game/UI/GameView.h"
#include "game/UI/Hud/PlayersHud/AttributeSlotView.h"

namespace Game::UI::Hud::PlayersHud {
namespace {

using Level::Player::PlayerModel;

// Depth-first search that returns the first object with a light and its own active flag set.
// Parents' flags are not checked, and the children of a switched-off light are still searched.
Engine::Scene::GameObject* FindLight(Engine::Scene::GameObject& object) {
    if (object.GetComponent<Engine::Render::Light>() && object.ActiveSelf()) return &object;
    for (const auto& child : object.Children())
        if (auto* found = FindLight(*child)) return found;
    return nullptr;
}

// The view on a loaded template's top object; a template without it cannot be used.
template <class T>
T& ViewOf(const Engine::Scene::GameObject& asset, std::string_view path, const char* viewName) {
    T* view = asset.GetComponent<T>();
    if (!view)
        throw Engine::Scene::SceneLoadError(std::string(path) + ".json", asset.Name(), "",
                                            std::string("the template has no ") + viewName);
    return *view;
}

}  // namespace

PlayersHudMediator::~PlayersHudMediator() {
    // The rig belongs to the scene and can outlive this mediator, so the handler holding this
    // pointer has to go.
    if (_rawCameraView) _rawCameraView->ON_DESTROYED.Remove({this, &PlayersHudMediator::OnRigDestroyed});
}

PlayerModel* PlayersHudMediator::ModelOf(int index) const {
    const auto it = _models.find(index);
    return it != _models.end() ? it->second : nullptr;
}

void PlayersHudMediator::Show() {
    if (!_gameManager->Player) {
        Logger::Log::Error("the players gallery opens only while a hotel is played");
        // _isShown is still false here, so a Hide that follows returns at once and undoes nothing.
        InternalHide();
        return;
    }
    // Set before the slots are made, because InstantiateSlots calls OnSlotClick, which ignores
    // calls while this is false.
    _isShown = true;
    SetLights(true);
    _gameManager->FirePlayersHudOpen(true);
    // Creates _rawCameraView, whose spawn place is read just below.
    SetViewFromCamera();

    auto& player = *_gameManager->Player;
    // Taken before the state switch to the preview spot; Hide puts the camera rig back at this
    // position.
    _positionCached = player.Transform()->Position();
    const glm::vec3 spot = _rawCameraView->SpawnPlace()->Position();
    player.SwitchToState(std::make_unique<Level::Player::States::PlayerSelectionState>(spot));
    if (auto* camera = CameraRig()) camera->SetPosition(spot);

    InstantiateSlots();
    _view->PlayersScroll().SetContainerSize();
    _view->CloseButton().onClick.Add({this, &PlayersHudMediator::OnCloseButtonClick});
    _view->SelectButton().onClick.Add({this, &PlayersHudMediator::OnSelectButtonClick});
}

void PlayersHudMediator::SetViewFromCamera() {
    Engine::Scene::World& world = *_view->Owner().GetWorld();
    RawCameraView& rig =
        ViewOf<RawCameraView>(_resourcesManager->LoadRawCameraPrefab(),
                              Managers::ResourcesManager::_rawCameraPrefabPath, "RawCameraView");
    Engine::Scene::GameObject& object = world.Instantiate(rig.Owner(), *_view->Owner().GetScene());
    object.GetTransform().SetPosition({0.0f, _rawCameraHeight, 0.0f});
    object.SetActive(true);
    // Points at the clone's component; the rig variable above is the one on the template.
    _rawCameraView = object.GetComponent<RawCameraView>();
    _rawCameraView->ON_DESTROYED.Add({this, &PlayersHudMediator::OnRigDestroyed});

    Engine::Render::Camera& camera = *_rawCameraView->Camera();
    camera.Owner().SetActive(true);
    // A square picture as tall as the screen; 0 lets the front end take the screen's height.
    const int side = world.GetRuntime() ? world.GetRuntime()->GetDevice().ScreenHeight() : 0;
    camera.targetTexture = std::string(kPreviewTexture);
    camera.targetWidth = side;
    camera.targetHeight = side;

    Engine::UI::RawImage& image = _view->RawImage();
    // The picture is rendered square, so a ratio of 1 keeps it undistorted.
    if (auto* fitter = image.Owner().GetComponent<Engine::UI::AspectRatioFitter>()) fitter->SetRatio(1.0f);
    image.Owner().SetActive(true);
    image.SetTexture(std::string(kPreviewTexture));
}

void PlayersHudMediator::InstantiateSlots() {
    Engine::Scene::World& world = *_view->Owner().GetWorld();
    PlayerSlotView& slotTemplate = ViewOf<PlayerSlotView>(
        _resourcesManager->LoadPlayerSlot(), Managers::ResourcesManager::_playerSlotPath, "PlayerSlotView");
    AttributeSlotView& attributeTemplate =
        ViewOf<AttributeSlotView>(_resourcesManager->LoadAttributeSlot(),
                                  Managers::ResourcesManager::_attributeSlotPath, "AttributeSlotView");
    auto& player = *_gameManager->Player;
    Engine::UI::RectTransform* content = _view->PlayersScroll().Content();
    if (!content) throw std::logic_error("the players list of " + _view->Owner().Path() + " has no content");

    for (const auto& [index, config] : _config->PlayersMap) {
        Engine::Scene::GameObject& object = world.Instantiate(slotTemplate.Owner(), &content->Owner());
        object.SetName("Player" + std::to_string(index));
        object.SetActive(true);
        auto* slot = object.GetComponent<PlayerSlotView>();
        PlayerModel* model = nullptr;
        // The character being played keeps the player's own model, so there is one model per
        // index. The others are made here and owned by _heldModels until the player takes them.
        if (index == static_cast<int>(player.Model().Index)) {
            model = &player.Model();
            model->IsSelected = true;
            _view->SetModel(model);
        } else {
            auto made = std::make_unique<PlayerModel>(config, *_config, *_gameManager);
            model = made.get();
            _heldModels[index] = std::move(made);
        }
        // Does not own the model. The pointer stays valid through swaps, since moving a unique_ptr
        // leaves the object where it is.
        _models[index] = model;

        ScrollView* attributes = slot->AttributesScroll();
        if (attributes && attributes->Content()) {
            for (const auto& [type, attribute] : model->Attributes) {
                Engine::Scene::GameObject& cell =
                    world.Instantiate(attributeTemplate.Owner(), &attributes->Content()->Owner());
                cell.SetActive(true);
                cell.GetComponent<AttributeSlotView>()->SetModel(attribute.get());
            }
        }
        slot->SetModel(model);
        _slots.push_back(slot);
        slot->ON_CLICK.Add({this, &PlayersHudMediator::OnSlotClick});
        if (attributes) attributes->SetContainerSize();
        // The index matches the player's, so this swaps nothing and just sets the select button's
        // visibility.
        if (model == &player.Model()) OnSlotClick(model);
    }
}

void PlayersHudMediator::OnSlotClick(PlayerModel* model) {
    if (!model || !_isShown) return;
    auto& player = *_gameManager->Player;
    // Pressing the character already previewed skips the swap but still refreshes the button.
    if (player.Model().Index != model->Index) {
        _view->SetModel(model);
        GivePlayer(static_cast<int>(model->Index));
        player.View().Idle(model->Sex, 0);
    }
    // Read after the swap, so player.Model() is the pressed character. With 0 saved, pressing an
    // unlocked 2 shows the button and pressing 0 again hides it.
    const bool notSaved = static_cast<int>(model->Index) != _gameManager->Model.Player;
    _view->SelectButton().Owner().SetActive(notSaved && player.Model().UnlockModel.IsUnlocked());
}

void PlayersHudMediator::GivePlayer(int index) {
    auto it = _heldModels.find(index);
    if (it == _heldModels.end()) return;  // the player holds it already
    // Moved out before the erase, which would otherwise destroy the model with its entry. If the
    // player holds 0 and the gallery 1 and 2, giving 2 leaves the gallery with 0 and 1.
    std::unique_ptr<PlayerModel> model = std::move(it->second);
    _heldModels.erase(it);
    std::unique_ptr<PlayerModel> previous = _gameManager->Player->SetModel(std::move(model));
    // std::move is just a cast here, so previous can still be read for the key; the pointer is
    // transferred by the assignment itself.
    if (previous) _heldModels[static_cast<int>(previous->Index)] = std::move(previous);
}

void PlayersHudMediator::OnSelectButtonClick() {
    if (!_isShown) return;
    // The previewed character is whichever model the player holds at the moment.
    const PlayerModel& previewed = _gameManager->Player->Model();
    const int index = static_cast<int>(previewed.Index);
    // The button is hidden for a locked character; a press that comes anyway changes nothing.
    if (index == _gameManager->Model.Player || !previewed.UnlockModel.IsUnlocked()) return;
    _gameManager->Model.Player = index;
    _gameManager->Model.Save();
    _view->SelectButton().Owner().SetActive(false);
    // Goes through all models, so the old choice loses its mark as the new one gains it. The flag
    // is written before SetChanged so that a redraw reads the new value.
    for (auto& [modelIndex, model] : _models) {
        model->IsSelected = modelIndex == index;
        model->SetChanged();
    }
}

void PlayersHudMediator::OnCloseButtonClick() {
    // Hide does the same again; by then the model is no longer in _heldModels and GivePlayer
    // returns early.
    if (_isShown) GiveSavedCharacter();
    _hudManager->HideAdditional<PlayersHudMediator>();
}

void PlayersHudMediator::GiveSavedCharacter() {
    // The play state plays character 0 when the saved one is not configured; so does this.
    const int saved = _gameManager->Model.Player;
    // _models has an entry for each configured character, including the one the player holds, so a
    // count of 0 means the saved index is not configured.
    GivePlayer(_models.count(saved) ? saved : 0);
}

// The saved character must return to the player before _heldModels is cleared, or its model would
// be destroyed with the rest. The previewed one goes back into _heldModels and is freed there.
void PlayersHudMediator::Hide() {
    if (!_isShown) return;
    _isShown = false;
    // However the gallery closes, previewing never changes the character.
    GiveSavedCharacter();
    SetLights(false);
    _gameManager->FirePlayersHudOpen(false);

    auto& player = *_gameManager->Player;
    player.SwitchToState(std::make_unique<Level::Player::States::PlayerIdleState>());
    if (auto* camera = CameraRig()) camera->SetPosition(_positionCached);

    _view->CloseButton().onClick.Remove({this, &PlayersHudMediator::OnCloseButtonClick});
    _view->SelectButton().onClick.Remove({this, &PlayersHudMediator::OnSelectButtonClick});

    Engine::Scene::World* world = _view->Owner().GetWorld();
    for (PlayerSlotView* slot : _slots) {
        // Slots and cells live on until the end of the frame, but the models and their attributes
        // are freed below, so each view lets go of its pointer first.
        slot->SetModel(nullptr);
        slot->ON_CLICK.Remove({this, &PlayersHudMediator::OnSlotClick});
        if (ScrollView* attributes = slot->AttributesScroll(); attributes && attributes->Content()) {
            for (const auto& cell : attributes->Content()->Owner().Children())
                if (auto* view = cell->GetComponent<AttributeSlotView>()) view->SetModel(nullptr);
        }
        // The press that closes the gallery may still be running on one of these: the objects go at
        // the end of the frame, hidden until then.
        slot->Owner().SetActive(false);
        if (world) world->Destroy(slot->Owner());
    }
    _slots.clear();
    // Must come before _heldModels.clear(), as the view may point at a model freed there.
    _view->SetModel(nullptr);
    _models.clear();
    _heldModels.clear();

    _view->RawImage().SetTexture("");
    // Null when the rig was destroyed first and OnRigDestroyed cleared the pointer.
    if (_rawCameraView) {
        // Removed first so that the destruction requested here does not call back into this
        // mediator.
        _rawCameraView->ON_DESTROYED.Remove({this, &PlayersHudMediator::OnRigDestroyed});
        // The front end lets the picture go with the camera that filled it.
        _rawCameraView->Owner().SetActive(false);
        if (world) world->Destroy(_rawCameraView->Owner());
        _rawCameraView = nullptr;
    }
}

void PlayersHudMediator::OnRigDestroyed() {
    // Its scene is torn down first: nothing is left to let go.
    _rawCameraView = nullptr;
}

void PlayersHudMediator::SetLights(bool galleryOpen) {
    if (galleryOpen) {
        _hotelLight = _gameView->Light ? _gameView->Light.Get() : nullptr;
        // Without a light of its own the entry lights the hotel with the hotel scene's light.
        if (!_hotelLight) {
            Engine::Scene::World& world = *_view->Owner().GetWorld();
            for (const auto& scene : world.Scenes()) {
                // The gallery's own scene is skipped so that a light in it is not taken for the
                // hotel's.
                if (scene.get() == _view->Owner().GetScene()) continue;
                for (const auto& root : scene->RootObjects())
                    if (!_hotelLight) _hotelLight = FindLight(*root);
            }
        }
    }
    // Closing relies on the remembered pointer: FindLight passes over inactive lights and would
    // not find this one again.
    if (_hotelLight) _hotelLight->SetActive(!galleryOpen);
    if (_gameView->UILight) _gameView->UILight->SetActive(galleryOpen);
    if (!galleryOpen) _hotelLight = nullptr;
}

// Returns null when the reference is unset or the object has no controller; Show and Hide then
// leave the camera where it is.
Camera::CameraController* PlayersHudMediator::CameraRig() const {
    return _gameView->_cameraController
               ? _gameView->_cameraController->GetComponent<Camera::CameraController>()
               : nullptr;
}

}  // namespace Game::UI::Hud::PlayersHud
