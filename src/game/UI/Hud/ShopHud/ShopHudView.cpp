/*
 * Hands out the shop's close button and product views, and passes the device's focus event on to
 * one listener while the view is active. OnActivate subscribes and OnDeactivate removes the same
 * object-and-method pair, so the two must keep naming the same handler.
 */
#include "game/UI/Hud/ShopHud/ShopHudView.h"

#include <stdexcept>

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"

namespace Game::UI::Hud::ShopHud {

void ShopHudView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<ShopHudView>("ShopHudView")
        .Required("_closeBtn", &ShopHudView::_closeBtn)
        .Required("_productForAds", &ShopHudView::_productForAds);
}

Engine::UI::Button& ShopHudView::CloseBtn() const {
    return RequireWidget(_closeBtn, "ShopHudView", "_closeBtn");
}

std::vector<ShopProductView*> ShopHudView::ProductForAds() const {
    std::vector<ShopProductView*> views;
    for (const auto& product : _productForAds) {
        // Unset references are left out, so the result can be shorter than _productForAds and its
        // indexes need not match.
        if (product) views.push_back(product.Get());
    }
    return views;
}

void ShopHudView::OnActivate() {
    Engine::Runtime::Of(*this).GetDevice().ON_FOCUS.Add({this, &ShopHudView::OnFocus});
}

void ShopHudView::OnDeactivate() {
    // A view whose world or runtime is already gone skips the removal, since the device is reached
    // through them.
    if (GetWorld() && GetWorld()->GetRuntime())
        Engine::Runtime::Of(*this).GetDevice().ON_FOCUS.Remove({this, &ShopHudView::OnFocus});
}

void ShopHudView::OnFocus(bool focus) {
    // Only coming back counts; losing the focus changes nothing.
    if (focus) ON_APPLICATION_FOCUS.Invoke();
}

}  // namespace Game::UI::Hud::ShopHud
