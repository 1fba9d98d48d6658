#pragma once

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "game/Config/GameConfig.h"
#include "game/Core/Inject/Inject.h"
#include "game/Level/Player/PlayerModel.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/HudManager.h"
#include "game/Managers/ResourcesManager.h"
#include "game/UI/Core/Mediator.h"
#include "game/UI/GameView.h"
#include "game/UI/Hud/PlayersHud/PlayerSlotView.h"
#include "game/UI/Hud/PlayersHud/PlayersHudView.h"
#include "game/UI/Hud/PlayersHud/RawCameraView.h"

namespace Engine::Scene {
class GameObject;
}
namespace Game::Camera {
class CameraController;
}

namespace Game::UI::Hud::PlayersHud {

// The players gallery. The player's own character is taken to a preview rig far above the hotel,
// where a camera films it into the gallery's picture. Pressing a slot puts that character on the
// spot; only the select button changes the saved character, and closing brings the saved one back.
class PlayersHudMediator final : public Core::Mediator<PlayersHudView> {
public:
    static constexpr float _rawCameraHeight = 4000.0f;
    // The name of the preview's off-screen picture.
    static constexpr std::string_view kPreviewTexture = "PlayersHudPreview";

    PlayersHudMediator() = default;
    ~PlayersHudMediator() override;
    PlayersHudMediator(const PlayersHudMediator&) = delete;
    PlayersHudMediator& operator=(const PlayersHudMediator&) = delete;

    // Previews the character of that model.
    void OnSlotClick(Level::Player::PlayerModel* model);
    // Makes the previewed character the saved one, when it is unlocked.
    void OnSelectButtonClick();
    void OnCloseButtonClick();

    const std::vector<PlayerSlotView*>& Slots() const { return _slots; }
    // The gallery's model of a character; none outside the gallery's opening.
    Level::Player::PlayerModel* ModelOf(int index) const;
    RawCameraView* RawCamera() const { return _rawCameraView; }

protected:
    void Show() override;
    void Hide() override;

private:
    void SetViewFromCamera();
    void InstantiateSlots();
    // The hotel's light off and the gallery's on, or back.
    void SetLights(bool galleryOpen);
    // Hands the player the gallery's model of `index`; the one it held goes back to the gallery.
    void GivePlayer(int index);
    void GiveSavedCharacter();
    void OnRigDestroyed();
    Camera::CameraController* CameraRig() const;

    Managers::GameManager* _gameManager = nullptr;
    GameView* _gameView = nullptr;
    Config::GameConfig* _config = nullptr;
    Managers::ResourcesManager* _resourcesManager = nullptr;
    Managers::HudManager* _hudManager = nullptr;
    BELLHOP_INJECT(Core::Mediator<PlayersHudView>, &PlayersHudMediator::_gameManager,
                   &PlayersHudMediator::_gameView, &PlayersHudMediator::_config,
                   &PlayersHudMediator::_resourcesManager, &PlayersHudMediator::_hudManager)

    RawCameraView* _rawCameraView = nullptr;
    glm::vec3 _positionCached{0.0f};
    std::vector<PlayerSlotView*> _slots;
    std::map<int, Level::Player::PlayerModel*> _models;
    // The gallery's models that the player does not hold at the moment.
    std::map<int, std::unique_ptr<Level::Player::PlayerModel>> _heldModels;
    // The light switched off while open.
    Engine::Scene::GameObject* _hotelLight = nullptr;
    bool _isShown = false;
};

}  // namespace Game::UI::Hud::PlayersHud
