#pragma once

#include <string_view>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "game/Core/Observer/OneListener.h"
#include "game/UI/Core/BaseHud.h"

namespace Game::UI::Hud {

// The developer panel: sliders for the hotel's saved progress and level, and buttons to add cash,
// wipe the save, restart the game and try a rewarded ad. Releasing a slider asks for a save.
class DeveloperHudView : public Core::BaseHud {
public:
    static constexpr std::string_view _progressWord = "PROGRESS ";
    static constexpr std::string_view _lvlWord = "LEVEL ";

    static void Register(Engine::Scene::ComponentRegistry& registry);

    Engine::UI::Button& CloseButton() const;
    Engine::UI::Button& AddCashButton() const;
    Engine::UI::Button& LoadGameplayButton() const;
    Engine::UI::Button& ResetButton() const;
    Engine::UI::Button& RewAdsButton() const;
    Engine::UI::Slider& ProgressSlider() const;
    Engine::UI::Slider& LvlSlider() const;

    int Progress() const { return _progress; }
    int Lvl() const { return _lvl; }

    // Bounds of a slider, also written into its min and max texts.
    void SetProgressSliderLimits(int min, int max);
    void SetLvlSliderLimits(int min, int max);
    // Puts the slider at `value` and runs its handler, so the text follows.
    void LoadProgress(int value);
    void LoadLvl(int lvl);
    void OnProgressSlider(float value);
    void OnLvlSlider(float value);
    // Either slider let go.
    void OnPointerUp();

    // Raised when a slider is released.
    Game::Core::Observer::OneListener<> SAVE;

    Engine::Scene::Ref<Engine::UI::Button> _closeButton;
    Engine::Scene::Ref<Engine::UI::Button> _addCashButton;
    Engine::Scene::Ref<Engine::UI::Button> _loadGameplayButton;
    Engine::Scene::Ref<Engine::UI::Button> _resetButton;
    Engine::Scene::Ref<Engine::UI::Button> _rewAdsButton;
    Engine::Scene::Ref<Engine::UI::Text> _progressText;
    Engine::Scene::Ref<Engine::UI::Text> _progressMinText;
    Engine::Scene::Ref<Engine::UI::Text> _progressMaxText;
    Engine::Scene::Ref<Engine::UI::Slider> _progressSlider;
    Engine::Scene::Ref<Engine::UI::Text> _lvlText;
    Engine::Scene::Ref<Engine::UI::Text> _lvlMinText;
    Engine::Scene::Ref<Engine::UI::Text> _lvlMaxText;
    Engine::Scene::Ref<Engine::UI::Slider> _lvlSlider;
    // What the sliders look like filled up to their value; optional.
    Engine::Scene::Ref<Engine::UI::Image> _progressFill;
    Engine::Scene::Ref<Engine::UI::Image> _lvlFill;
    // The knobs drawn at the sliders' values (optional).
    Engine::Scene::Ref<Engine::UI::RectTransform> _progressKnob;
    Engine::Scene::Ref<Engine::UI::RectTransform> _lvlKnob;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void ShowFill(const Engine::Scene::Ref<Engine::UI::Image>& fill,
                  const Engine::Scene::Ref<Engine::UI::RectTransform>& knob, const Engine::UI::Slider& slider);

    int _progress = 0;
    int _lvl = 0;
};

}  // namespace Game::UI::Hud
