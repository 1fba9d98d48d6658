/*
 * Shows the ad network's current state as a full-screen card and a banner strip. Update polls the
 * network and copies title, text, colour and count-down into the widgets, so no ad state is kept
 * here. Presses go the other way: the handlers added in OnEnable and taken off in OnDisable pass a
 * close or a click to the network, and a later Update draws the result.
 */
#include "game/UI/Hud/HouseAdView.h"

#include <cmath>
#include <string>

#include "engine/Ads/AdNetwork.h"
#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"

namespace Game::UI::Hud {

void HouseAdView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<HouseAdView>("HouseAdView")
        .Required("_card", &HouseAdView::_card)
        .Field("_cardImage", &HouseAdView::_cardImage)
        .Field("_titleText", &HouseAdView::_titleText)
        .Field("_bodyText", &HouseAdView::_bodyText)
        .Field("_countdownText", &HouseAdView::_countdownText)
        .Required("_closeButton", &HouseAdView::_closeButton)
        .Field("_cardButton", &HouseAdView::_cardButton)
        .Required("_banner", &HouseAdView::_banner)
        .Field("_bannerImage", &HouseAdView::_bannerImage)
        .Field("_bannerText", &HouseAdView::_bannerText);
}

void HouseAdView::OnEnable() {
    if (_closeButton) _closeButton->onClick.Add({this, &HouseAdView::OnClose});
    if (_cardButton) _cardButton->onClick.Add({this, &HouseAdView::OnCardClick});
}

void HouseAdView::OnDisable() {
    if (_closeButton) _closeButton->onClick.Remove({this, &HouseAdView::OnClose});
    if (_cardButton) _cardButton->onClick.Remove({this, &HouseAdView::OnCardClick});
}

Engine::UI::Button* HouseAdView::ClosableButton() const {
    // ActiveInHierarchy also covers a hidden parent of the card, and IsInteractable covers the
    // count-down, during which Update keeps the button disabled.
    if (!_card || !_card->ActiveInHierarchy() || !_closeButton || !_closeButton->IsInteractable()) return nullptr;
    return _closeButton.Get();
}

void HouseAdView::Update() {
    Engine::Ads::AdNetwork* network = Engine::Runtime::Of(*this).FindAdNetwork();
    // A missing network gives null here and for the banner below, so both are hidden by the same
    // path as when there is no ad.
    const Engine::Ads::ShownAd* shown = network ? network->Shown() : nullptr;
    if (_card) _card->SetActive(shown != nullptr);
    if (shown) {
        if (_cardImage) _cardImage->SetColor({shown->Ad.Colour, 1.0f});
        if (_titleText) _titleText->SetText(shown->Ad.Title);
        if (_bodyText) _bodyText->SetText(shown->Ad.Text);
        // Rounded up so that the count does not reach 0 while time is left: 4.2 seconds shows 5,
        // and 0.3 shows 1.
        const int seconds = static_cast<int>(std::ceil(shown->Remaining));
        const bool rewarded = shown->Format == Engine::Ads::AdFormat::Rewarded;
        if (_countdownText)
            _countdownText->SetText(shown->Closable() ? (rewarded ? "Reward earned!" : "")
                                                      : (rewarded ? "Reward in " : "Close in ") + std::to_string(seconds));
        // The button is registered as required, so it is used without a null check. It is hidden
        // as well as disabled until the ad may be closed.
        _closeButton->SetInteractable(shown->Closable());
        _closeButton->Owner().SetActive(shown->Closable());
    }
    const Engine::Ads::HouseAd* banner = network ? network->VisibleBanner() : nullptr;
    if (_banner) _banner->SetActive(banner != nullptr);
    if (banner) {
        if (_bannerImage) _bannerImage->SetColor({banner->Colour, 1.0f});
        if (_bannerText) _bannerText->SetText(banner->Title + "  -  " + banner->Text);
    }
}

void HouseAdView::OnClose() {
    if (auto* network = Engine::Runtime::Of(*this).FindAdNetwork()) network->CloseShown();
}

void HouseAdView::OnCardClick() {
    if (auto* network = Engine::Runtime::Of(*this).FindAdNetwork()) network->ClickShown();
}

}  // namespace Game::UI::Hud
