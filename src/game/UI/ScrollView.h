#pragma once

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/IBeginDragHandler.h"
#include "engine/UI/RectTransform.h"
#include "game/Core/Observer/OneListener.h"
#include "game/UI/Core/BaseHud.h"

namespace Game::UI {

// A scroll list of cells laid out by a grid with a fixed number of columns.
class ScrollView : public Core::BaseHud, public Engine::UI::IBeginDragHandler {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    // A drag on the list started.
    Game::Core::Observer::OneListener<> ON_SCROLL;

    Engine::UI::RectTransform* Content() const { return _content.Get(); }

    // Makes the content exactly as tall as its rows of cells; the width stays.
    void SetContainerSize();

    void OnBeginDrag();
    // A drag starting on the list's object reaches it here.
    void OnBeginDrag(const Engine::UI::PointerEventData& event) override;

    Engine::Scene::Ref<Engine::UI::RectTransform> _content;
    Engine::Scene::Ref<Engine::UI::GridLayoutGroup> _layoutGroup;

protected:
    void OnActivate() override {}
    void OnDeactivate() override {}
};

}  // namespace Game::UI
