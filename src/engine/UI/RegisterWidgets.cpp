/*
 * Enters the widget component types in the scene's registry by calling their Register functions in
 * a fixed order. The order matters: Graphic goes in before Text and RawImage, and Selectable
 * before Toggle and Slider, because those classes derive from them. A new widget type belongs
 * below the line of its base class.
 */
#include "engine/UI/RegisterWidgets.h"

#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Confetti.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScaleToFitParent.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"

namespace Engine::UI {

void RegisterWidgets(Scene::ComponentRegistry& registry) {
    RectTransform::Register(registry);
    Canvas::Register(registry);
    AspectRatioFitter::Register(registry);
    Graphic::Register(registry);
    Text::Register(registry);
    Image::Register(registry);
    RawImage::Register(registry);
    Selectable::Register(registry);
    Button::Register(registry);
    Toggle::Register(registry);
    Slider::Register(registry);
    InputField::Register(registry);
    ScrollRect::Register(registry);
    GridLayoutGroup::Register(registry);
    Confetti::Register(registry);
    ScaleToFitParent::Register(registry);
}

}  // namespace Engine::UI
