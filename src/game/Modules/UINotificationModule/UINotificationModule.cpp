/*
 * Turns the game manager's locked-area event into pooled notices on the canvas.
 * OnAreaLockedNotification projects the spot, takes a notice from the pool, hooks its ON_REMOVE
 * and starts it; when the notice is done, that event brings it to RemoveNotificationPopup, which
 * returns it to the pool. _notices lists those in between, so Dispose can unhook them.
 */
#include "game/Modules/UINotificationModule/UINotificationModule.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "game/Managers/GameManager.h"
#include "game/UI/GameView.h"
#include "game/UI/Hud/ScreenProjection.h"

namespace Game::Modules::UINotificationModule {

// Only drops the subscription, and only if Dispose has not done so already; the notices are left
// to Dispose.
UINotificationModule::~UINotificationModule() {
    if (_initialized)
        _gameManager->ON_NOTIFICATION_NEED_LVL.Remove(
            {this, &UINotificationModule::OnAreaLockedNotification});
}

void UINotificationModule::Initialize() {
    _gameManager->ON_NOTIFICATION_NEED_LVL.Add({this, &UINotificationModule::OnAreaLockedNotification});
    _initialized = true;
}

void UINotificationModule::Dispose() {
    if (!_initialized) return;
    _initialized = false;
    _gameManager->ON_NOTIFICATION_NEED_LVL.Remove({this, &UINotificationModule::OnAreaLockedNotification});
    // Each notice is unhooked before its release, so a pooled one no longer calls this module and
    // the loop's list is not changed under it.
    for (UINotificationView* notice : _notices)
        notice->ON_REMOVE.Remove({this, &UINotificationModule::RemoveNotificationPopup});
    _notices.clear();
    Pool().ReleaseAllInstances();
}

Core::ComponentPoolFactory& UINotificationModule::Pool() const {
    if (!_view->UINotification)
        throw std::logic_error("UINotificationModuleView " + _view->Owner().Path() + " has no notice pool");
    return *_view->UINotification;
}

std::string UINotificationModule::AreaLockedMessage(int lvl) {
    return "Reach Level " + std::to_string(lvl) + " To Unlock";
}

void UINotificationModule::OnAreaLockedNotification(glm::vec3 itemPosition, int lvl) {
    // The canvas is checked before a notice is taken, so that a throw here leaves none out of the
    // pool.
    Core::ComponentPoolFactory& pool = Pool();
    auto* content = pool.Content() ? pool.Content()->GetComponent<Engine::UI::RectTransform>() : nullptr;
    const Engine::UI::Canvas* canvas = content ? content->RootCanvas() : nullptr;
    if (!canvas)
        throw std::logic_error("the notice pool of " + _view->Owner().Path() + " is not on a canvas");
    // The point is raised in the world before projection: a spot at height 0 is projected from
    // height 1.5.
    const glm::vec2 screenPosition = UI::Hud::ScreenProjection::WorldToCanvas(
        *_gameView, itemPosition + glm::vec3(0.0f, _areaLockedOffset, 0.0f), *canvas);

    UINotificationView* notice = pool.Get<UINotificationView>();
    if (!notice)
        throw std::logic_error("the notice pool of " + _view->Owner().Path() +
                               " gives no UINotificationView");
    // Hooked and listed before it starts, so the notice can be removed from the moment its
    // animation runs.
    notice->ON_REMOVE.Add({this, &UINotificationModule::RemoveNotificationPopup});
    _notices.push_back(notice);
    notice->Initialize(screenPosition, AreaLockedMessage(lvl), lvl);
}

void UINotificationModule::RemoveNotificationPopup(UINotificationView* view) {
    // The pool may hand the same view out again, and each showing adds its own handler, so this
    // one must come off before the release.
    view->ON_REMOVE.Remove({this, &UINotificationModule::RemoveNotificationPopup});
    std::erase(_notices, view);
    Pool().Release(view);
}

}  // namespace Game::Modules::UINotificationModule
