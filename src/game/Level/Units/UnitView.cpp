/*
 * Turns a controller's requests into calls on the character's animator, navigation agent, figure
 * and transform. The animator and the agent are looked up on every use, and a character that lacks
 * one skips that part of the request. The animation calls all end in PlayAnimation, which keeps
 * the last type and start time so that UpdateCurrentAnimation can repeat them. Awake prepares the
 * renderer's figure once, and SetSpeed later keeps it in step with the agent.
 */
#include "game/Level/Units/UnitView.h"

#include "engine/Animation/Animator.h"
#include "engine/Navigation/NavAgent.h"
#include "engine/Render/Figure.h"
#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"

namespace Game::Level::Units {

namespace {

constexpr int _bodyLayer = 0;
constexpr int _carryLayer = 1;

// The limbs of a character's body by the names its scene gives them.
void FillFigure(Engine::Render::Figure& figure, Engine::Scene::GameObject& body) {
    // Looks at direct children only, so a limb nested deeper stays unset. The first match wins and
    // a slot filled beforehand is kept: with children LegL and then LeftLeg, legLeft is LegL.
    figure.body = &body;
    for (const auto& child : body.Children()) {
        const std::string& name = child->Name();
        Engine::Scene::GameObject* c = child.get();
        if (name == "Legs" && !figure.legs) figure.legs = c;
        if ((name == "LegL" || name == "LeftLeg") && !figure.legLeft) figure.legLeft = c;
        if ((name == "LegR" || name == "RightLeg") && !figure.legRight) figure.legRight = c;
        if ((name == "ArmL" || name == "LeftArm") && !figure.armLeft) figure.armLeft = c;
        if ((name == "ArmR" || name == "RightArm") && !figure.armRight) figure.armRight = c;
        if (name == "Torso" && !figure.torso) figure.torso = c;
        if (name == "Head" && !figure.head) figure.head = c;
    }
}

}  // namespace

void UnitView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<UnitView>("UnitView")
        .Field("_localTransform", &UnitView::_localTransform)
        .Field("_animator", &UnitView::_animator)
        .Field("_navAgent", &UnitView::_navAgent)
        .Field("_sex", &UnitView::_sex);
}

// Fills in what the scene left open: a body or animator already set on the figure stays. The limbs
// are searched only when the body was unset, so a figure whose body the scene names gets no limbs
// from here. The walk speed is overwritten whenever there is an agent.
void UnitView::Awake() {
    auto* figure = Owner().GetComponent<Engine::Render::Figure>();
    if (!figure) figure = &Owner().AddComponent<Engine::Render::Figure>();
    if (!figure->body) FillFigure(*figure, LocalTransform().Owner());
    if (!figure->animator) figure->animator = Animator();
    if (const auto* agent = NavAgent()) figure->walkSpeed = agent->speed;
}

Engine::Scene::Transform& UnitView::LocalTransform() const {
    return _localTransform ? _localTransform->GetTransform() : Owner().GetTransform();
}

Engine::Animation::Animator* UnitView::Animator() const {
    if (_animator) return _animator;
    return Owner().GetComponent<Engine::Animation::Animator>();
}

Engine::Navigation::NavAgent* UnitView::NavAgent() const {
    if (_navAgent) return _navAgent;
    return Owner().GetComponent<Engine::Navigation::NavAgent>();
}

void UnitView::PlayAnimation(AnimationType animationType, float timeValue) {
    // Stored before the animator is looked up, so CurrentType and TimeValue tell the last request
    // even for a character without an animator.
    _currentType = animationType;
    _timeValue = timeValue;
    if (Engine::Animation::Animator* animator = Animator())
        animator->Play(ToString(animationType), _bodyLayer, timeValue);
}

void UnitView::SetLayerWeight(int inventories) {
    if (Engine::Animation::Animator* animator = Animator())
        animator->SetLayerWeight(_carryLayer, inventories > 0 ? 1.0f : 0.0f);
}

void UnitView::Idle(UnitSexType sex, int inventories) {
    SetLayerWeight(inventories);
    PlayIdleAnimation(sex);
}

void UnitView::Walk(int inventories) {
    SetLayerWeight(inventories);
    PlayWalkAnimation();
}

void UnitView::PlayIdleAnimation(UnitSexType sex) {
    // Only Female has an idle of its own; any other value plays the common one.
    PlayAnimation(sex == UnitSexType::Female ? AnimationType::IdleFemale : AnimationType::Idle,
                  GetRandomTime());
}

void UnitView::PlayWalkAnimation() {
    PlayAnimation(AnimationType::Walk, GetRandomTime());
}

// Unlike Idle and Walk, this leaves the carry layer as it was last set.
void UnitView::Sleep() {
    PlayAnimation(AnimationType::Sleep, GetRandomTime());
}

void UnitView::Reception() {
    PlayAnimation(AnimationType::Reception, GetRandomTime());
}

void UnitView::Service(AnimationType animationType) {
    PlayAnimation(animationType, GetRandomTime());
}

void UnitView::Clean() {
    PlayAnimation(AnimationType::Idle, GetRandomTime());
}

void UnitView::Throw() {
    PlayAnimation(AnimationType::Idle, GetRandomTime());
}

float UnitView::GetRandomTime() {
    Engine::Scene::World* world = GetWorld();
    Engine::Runtime* runtime = world ? world->GetRuntime() : nullptr;
    // Without a world or runtime the animation starts at 0, so such characters move in step.
    return runtime ? runtime->GetRandom().Range(0.0f, 1.0f) : 0.0f;
}

// Reuses the stored start time instead of drawing a new one. An animation started at 0.4 goes back
// to 0.4, not to the point it has reached since.
void UnitView::UpdateCurrentAnimation(int inventories) {
    SetLayerWeight(inventories);
    PlayAnimation(_currentType, _timeValue);
}

void UnitView::Hide() {
    Owner().SetActive(false);
}

void UnitView::Unhide() {
    Owner().SetActive(true);
}

glm::vec3 UnitView::Position() const {
    return Owner().GetTransform().Position();
}

void UnitView::SetPosition(const glm::vec3& position) {
    Engine::Navigation::NavAgent* agent = NavAgent();
    // An active agent is moved through Warp, so that it follows the jump. With the agent off or
    // absent the transform takes the exact point, which need not be on the floor.
    if (agent && agent->IsActiveAndEnabled()) {
        agent->Warp(position);
        return;
    }
    Owner().GetTransform().SetPosition(position);
}

glm::vec3 UnitView::Euler() const {
    return Owner().GetTransform().EulerAngles();
}

void UnitView::SetEuler(const glm::vec3& degrees) {
    Owner().GetTransform().SetEulerAngles(degrees);
}

void UnitView::SetAgentEnabled(bool enabled) {
    if (Engine::Navigation::NavAgent* agent = NavAgent()) agent->SetEnabled(enabled);
}

void UnitView::SetSolid(bool solid) {
    if (Engine::Navigation::NavAgent* agent = NavAgent()) agent->solid = solid;
}

bool UnitView::SetDestination(const glm::vec3& position) {
    Engine::Navigation::NavAgent* agent = NavAgent();
    if (!agent) return false;
    // The agent may have been switched off by SetAgentEnabled, so it is enabled before it gets a
    // target. It stays enabled even when the target is refused.
    agent->SetEnabled(true);
    return agent->SetDestination(position);
}

void UnitView::SetSpeed(float unitsPerSecond) {
    if (Engine::Navigation::NavAgent* agent = NavAgent()) agent->SetSpeed(unitsPerSecond);
    // The figure holds its own copy of the speed, taken in Awake; without this line it would keep
    // the old one.
    if (auto* figure = Owner().GetComponent<Engine::Render::Figure>()) figure->walkSpeed = unitsPerSecond;
}

}  // namespace Game::Level::Units
