#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Image.h"

namespace Game::UI {

// The parts of a fill bar over a level spot; whoever owns the spot drives them.
class FillBarView : public Engine::Scene::Component {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Engine::Scene::GameObject* Holder() const { return _holder.Get(); }
    Engine::Scene::GameObject* Marker() const { return _marker.Get(); }
    // Its fill amount is the bar's value.
    Engine::UI::Image* FillImage() const { return _fillImage.Get(); }

    Engine::Scene::Ref<Engine::Scene::GameObject> _holder;
    Engine::Scene::Ref<Engine::Scene::GameObject> _marker;
    Engine::Scene::Ref<Engine::UI::Image> _fillImage;
};

}  // namespace Game::UI
