#pragma once

#include <memory>
#include <string>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/World.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"

namespace UiTest {

// A world with one screen canvas. Without a reference resolution canvas units are screen pixels,
// which keeps the numbers of the tests readable.
struct UiTestScene {
    Engine::Scene::World world;
    Engine::Scene::Scene& scene = world.CreateScene("Screens", 0);
    Engine::Scene::GameObject& canvasObject = AddCanvas("Canvas");
    Engine::UI::Canvas& canvas = *canvasObject.GetComponent<Engine::UI::Canvas>();

    Engine::Scene::GameObject& AddCanvas(const std::string& name, glm::vec2 reference = {0.0f, 0.0f}) {
        auto object = std::make_unique<Engine::Scene::GameObject>(name);
        object->AddComponent<Engine::UI::RectTransform>();
        object->AddComponent<Engine::UI::Canvas>().SetReferenceResolution(reference);
        return scene.AddRoot(std::move(object));
    }

    // A child whose rectangle is (x, y, w, h) from the parent's top-left corner, pivot at its centre.
    static Engine::Scene::GameObject& AddWidget(Engine::Scene::GameObject& parent, const std::string& name,
                                                float x, float y, float w, float h) {
        auto& object = parent.AddChild(std::make_unique<Engine::Scene::GameObject>(name));
        auto& rt = object.AddComponent<Engine::UI::RectTransform>();
        rt.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rt.SetPivot({0.5f, 0.5f});
        rt.SetSizeDelta({w, h});
        rt.SetAnchoredPosition({x + w * 0.5f, y + h * 0.5f});
        return object;
    }

    static Engine::UI::RectTransform& Rt(Engine::Scene::GameObject& object) {
        return *object.GetComponent<Engine::UI::RectTransform>();
    }
};

}  // namespace UiTest
