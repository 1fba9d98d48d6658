/*
 * Works out a canvas's scale, lays out its tree and keeps the shared list of live canvases. Size
 * and the point conversions go through ScaleFactor, which is computed afresh on each call, so a
 * new screen size or setting counts at once. OnEnable, OnDisable and the destructor share Forget,
 * which keeps the list free of duplicates and dead pointers.
 */
#include "engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/JsonGlm.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/ScaleToFitParent.h"

namespace Engine::UI {

namespace {

void LayoutTree(Scene::GameObject& object) {
    // An inactive object ends the walk for its whole subtree.
    if (!object.ActiveSelf()) return;
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Scene::Component* c = object.Components()[i].get();
        if (!c->Enabled()) continue;
        if (auto* fitter = dynamic_cast<AspectRatioFitter*>(c)) fitter->Apply();
        if (auto* grid = dynamic_cast<GridLayoutGroup*>(c)) grid->Apply();
        if (auto* fit = dynamic_cast<ScaleToFitParent*>(c)) fit->Apply();
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) LayoutTree(*object.Child(i));
}

}  // namespace

void Canvas::Register(Scene::ComponentRegistry& registry) {
    registry.Register<Canvas>("Canvas")
        .Field("referenceResolution", &Canvas::referenceResolution_)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight_)
        .Field("matchShorterSide", &Canvas::matchShorterSide_)
        .Field("sortOrder", &Canvas::sortOrder_);
}

Canvas::~Canvas() {
    Forget();
}

void Canvas::OnEnable() {
    Forget();
    live_.push_back(this);
    ++liveVersion_;
}

void Canvas::OnDisable() {
    Forget();
}

void Canvas::Forget() {
    // The version moves only if an entry was removed, so destroying a canvas already disabled
    // leaves it alone.
    if (std::erase(live_, this) > 0) ++liveVersion_;
}

float Canvas::ScaleFactor() const {
    // Sizes of zero or less would break the divisions and logarithms below.
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f) return 1.0f;
    if (screenSize_.x <= 0.0f || screenSize_.y <= 0.0f) return 1.0f;
    if (matchShorterSide_) {
        return std::min(screenSize_.x, screenSize_.y) / std::min(referenceResolution_.x, referenceResolution_.y);
    }
    const float match = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
    const float logWidth = std::log2(screenSize_.x / referenceResolution_.x);
    const float logHeight = std::log2(screenSize_.y / referenceResolution_.y);
    // Blending logarithms lets opposite ratios cancel: width ratio 2 and height ratio 0.5 at match
    // 0.5 give logs 1 and -1, blend 0, scale 1, where a plain average gives 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

glm::vec2 Canvas::Size() const {
    return screenSize_ / ScaleFactor();
}

bool Canvas::IsRootCanvas() const {
    // The walk starts at the parent, so this canvas does not count itself.
    for (const Scene::GameObject* p = Owner().Parent(); p; p = p->Parent()) {
        if (p->GetComponent<Canvas>()) return false;
    }
    return true;
}

void Canvas::Layout() {
    LayoutTree(Owner());
}

}  // namespace Engine::UI
