#include "desktop/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <set>
#include <string_view>

#include "desktop/CharacterPose.h"
#include "desktop/Gl.h"
#include "desktop/GlMesh.h"
#include "desktop/RenderTarget.h"
#include "desktop/ShaderProgram.h"
#include "desktop/ShapeMeshes.h"
#include "engine/Animation/Animator.h"
#include "engine/Navigation/NavAgent.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Light.h"
#include "engine/Render/MeshShape.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/Level/Core/EntityHudView.h"
#include "game/Level/Core/ItemFillBarView.h"
#include "game/Level/Units/UnitView.h"

namespace Desktop {

using Engine::Render::Camera;
using Engine::Render::Light;
using Engine::Render::MeshShape;
using Engine::Render::ShapeKind;

namespace {

// Lit per vertex: the shapes are flat-faced or finely divided, and a software rasteriser spends its
// time per pixel. Wrapped lambert so that shaded sides stay warm and readable, a sky-tinted ambient,
// and a faint rim that lifts shapes off the floor.
const char* kLitVertex = R"(#version 330 core
in vec3 aPosition;
in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uColor;
uniform vec3 uTowardLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 v = normalize(uEye - world.xyz);
    float diffuse = max((dot(n, uTowardLight) + 0.35) / 1.35, 0.0);
    float sky = 0.85 + 0.15 * n.y;
    float edge = 1.0 - max(dot(n, v), 0.0);
    float rim = edge * edge * edge * 0.18;
    vec3 color = uColor.rgb * (uAmbient * sky + uLightColor * diffuse * 0.66) + uLightColor * rim;
    vColor = vec4(min(color, vec3(1.0)), uColor.a);
    gl_Position = uViewProjection * world;
}
)";

const char* kLitFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

const char* kShadowVertex = R"(#version 330 core
in vec3 aPosition;
in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out float vAlpha;
void main() {
    vAlpha = aNormal.x;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

const char* kShadowFragment = R"(#version 330 core
in float vAlpha;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(uColor.rgb, uColor.a * vAlpha);
}
)";

constexpr glm::vec4 kShadowColor{0.20f, 0.12f, 0.08f, 0.42f};
constexpr glm::vec4 kShoeColor{0.22f, 0.16f, 0.13f, 1.0f};

glm::vec3 ShapeScale(const MeshShape& shape) {
    switch (shape.shape) {
        case ShapeKind::Plane:
            return {shape.size.x, 1.0f, shape.size.z};
        case ShapeKind::Capsule:
            return {shape.size.x, shape.size.x, shape.size.z};
        default:
            return shape.size;
    }
}

glm::mat4 ShapeMatrix(const MeshShape& shape) {
    return glm::scale(glm::translate(shape.GetTransform().WorldMatrix(), shape.offset), ShapeScale(shape));
}

bool Contains(const std::vector<const Engine::Scene::GameObject*>& list, const Engine::Scene::GameObject* o) {
    return std::find(list.begin(), list.end(), o) != list.end();
}

}  // namespace

// The light of a scene without a light: warm, from above and behind the default view.
SceneRenderer::Lighting SceneRenderer::DefaultLighting() {
    return {glm::normalize(glm::vec3(0.35f, 1.0f, -0.5f)), {1.0f, 0.95f, 0.86f}, {0.44f, 0.41f, 0.39f}};
}

SceneRenderer::SceneRenderer() {
    lit_ = std::make_unique<ShaderProgram>(kLitVertex, kLitFragment);
    shadow_ = std::make_unique<ShaderProgram>(kShadowVertex, kShadowFragment);
    box_ = std::make_unique<GlMesh>(ShapeMeshes::Box());
    cylinder_ = std::make_unique<GlMesh>(ShapeMeshes::Cylinder(24));
    sphere_ = std::make_unique<GlMesh>(ShapeMeshes::Sphere(12, 24));
    plane_ = std::make_unique<GlMesh>(ShapeMeshes::Plane());
    disc_ = std::make_unique<GlMesh>(ShapeMeshes::SoftDisc());
    smallCylinder_ = std::make_unique<GlMesh>(ShapeMeshes::Cylinder(14));
    smallSphere_ = std::make_unique<GlMesh>(ShapeMeshes::Sphere(7, 12));
}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Gathered::Clear() {
    parts.clear();
    characters.clear();
    cameras.clear();
    skipped.clear();
    signs.clear();
    fillBars.clear();
    labels.clear();
    light = nullptr;
}

void SceneRenderer::Gather(const Engine::Scene::GameObject& object, int character, Role role, bool inCanvas) {
    using Game::Level::Core::EntityHudView;
    using Game::Level::Core::ItemFillBarView;
    if (!object.ActiveSelf()) return;
    if (!gathered_.skipped.empty() && Contains(gathered_.skipped, &object)) return;
    inCanvas = inCanvas || object.GetComponent<Engine::UI::RectTransform>() != nullptr;
    if (character < 0) {
        if (const auto* unit = object.GetComponent<Game::Level::Units::UnitView>()) {
            Character c;
            c.animator = unit->Animator();
            c.body = &unit->LocalTransform();
            c.feet = object.GetTransform().Position();
            if (const auto* agent = unit->NavAgent()) c.stepRate = CharacterPose::StepRate(agent->speed);
            character = static_cast<int>(gathered_.characters.size());
            gathered_.characters.push_back(c);
            role = c.body == &object.GetTransform() ? Role::Whole : Role::Scenery;
        }
    }
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        const Engine::Scene::Component* c = component.get();
        if (const auto* shape = dynamic_cast<const MeshShape*>(c)) {
            gathered_.parts.push_back({shape, character, role});
        } else if (const auto* camera = dynamic_cast<const Camera*>(c)) {
            gathered_.cameras.push_back(camera);
        } else if (const auto* light = dynamic_cast<const Light*>(c)) {
            if (!gathered_.light) gathered_.light = light;
        } else if (const auto* sign = dynamic_cast<const EntityHudView*>(c)) {
            // The sign is drawn flat over the scene: its icons and texts are not scenery.
            gathered_.signs.push_back(sign);
            for (const Engine::Scene::GameObject* icon :
                 {sign->_lockedIcon.Get(), sign->_purchaseIcon.Get(), sign->_updateIcon.Get()})
                if (icon) gathered_.skipped.push_back(icon);
            if (sign->_infoText) gathered_.skipped.push_back(&sign->_infoText->Owner());
            if (sign->_priceText) gathered_.skipped.push_back(&sign->_priceText->Owner());
        } else if (const auto* bar = dynamic_cast<const ItemFillBarView*>(c)) {
            gathered_.fillBars.push_back(bar);
        } else if (const auto* text = dynamic_cast<const Engine::UI::Text*>(c)) {
            if (!inCanvas && !text->GetText().empty()) gathered_.labels.push_back(text);
        }
    }
    const bool isBody = character >= 0 && gathered_.characters[static_cast<std::size_t>(character)].body ==
                                              &object.GetTransform();
    for (const auto& child : object.Children()) {
        Role childRole = role;
        if (isBody) {
            const std::string_view name = child->Name();
            childRole = name == "Legs"                         ? Role::Legs
                        : name == "LegL" || name == "LeftLeg"  ? Role::LegLeft
                        : name == "LegR" || name == "RightLeg" ? Role::LegRight
                        : name == "ArmL" || name == "LeftArm"  ? Role::ArmLeft
                        : name == "ArmR" || name == "RightArm" ? Role::ArmRight
                                                               : Role::Upper;
        }
        Gather(*child, character, childRole, inCanvas);
    }
}

SceneRenderer::View SceneRenderer::MakeView(const Camera* camera, const glm::ivec2& size) {
    const float aspect = size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1.0f;
    View view;
    if (camera) {
        view.view = camera->ViewMatrix();
        view.projection = camera->ProjectionMatrix(aspect);
        view.eye = camera->GetTransform().Position();
        view.clear = camera->backgroundColor;
    } else {
        const Camera defaults;
        view.view = Camera::ViewMatrix(kDefaultEye, Camera::LookRotation(-kDefaultEye));
        view.projection = defaults.ProjectionMatrix(aspect);
        view.eye = kDefaultEye;
        view.clear = defaults.backgroundColor;
    }
    return view;
}

const GlMesh& SceneRenderer::CapsuleMesh(float ratio, bool small) {
    const int key = std::clamp(static_cast<int>(std::lround(ratio * 20.0f)), 20, 400);
    auto& mesh = capsules_[small ? -key : key];
    if (!mesh) {
        const float height = static_cast<float>(key) / 20.0f;
        mesh = std::make_unique<GlMesh>(small ? ShapeMeshes::Capsule(height, 3, 12)
                                              : ShapeMeshes::Capsule(height));
    }
    return *mesh;
}

void SceneRenderer::AddItem(ShapeKind kind, const glm::vec4& color, const glm::mat4& model,
                            float capsuleRatio) {
    if (std::abs(glm::determinant(glm::mat3(model))) < 1e-12f) return;  // flat to nothing
    const float extent = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                   glm::length(glm::vec3(model[2]))});
    items_.push_back({kind, capsuleRatio, extent < 0.8f, color, model});
}

void SceneRenderer::BuildItems() {
    items_.clear();
    shadows_.clear();
    if (characterParts_.size() < gathered_.characters.size())
        characterParts_.resize(gathered_.characters.size());
    for (auto& list : characterParts_) list.clear();
    for (const Part& part : gathered_.parts) {
        if (part.character >= 0 && part.role != Role::Scenery) {
            characterParts_[static_cast<std::size_t>(part.character)].push_back(&part);
            continue;
        }
        const MeshShape& shape = *part.shape;
        AddItem(shape.shape, shape.color, ShapeMatrix(shape), shape.size.y / std::max(shape.size.x, 1e-4f));
        if (shape.castShadow && shape.shape == ShapeKind::Capsule && part.character < 0) {
            const glm::mat4 world = shape.GetTransform().WorldMatrix();
            const glm::vec3 feet =
                world * glm::vec4(shape.offset - glm::vec3(0, shape.size.y * 0.5f, 0), 1.0f);
            const float radius = shape.size.x * std::abs(shape.GetTransform().LossyScale().x);
            const glm::mat4 disc = glm::translate(glm::mat4(1.0f), feet + glm::vec3(0.0f, 0.02f, 0.0f));
            shadows_.push_back(glm::scale(disc, glm::vec3(radius, 1.0f, radius)));
        }
    }
    for (std::size_t i = 0; i < gathered_.characters.size(); ++i)
        AddCharacter(gathered_.characters[i], characterParts_[i]);
}

void SceneRenderer::AddCharacter(const Character& character, const std::vector<const Part*>& parts) {
    const glm::mat4 bodyWorld = character.body->WorldMatrix();
    const glm::mat4 toBody = glm::inverse(bodyWorld);
    // Proportions from the rest pose: the legs' and torso's capsules and the head.
    const MeshShape* legs = nullptr;
    const MeshShape* torso = nullptr;
    const MeshShape* head = nullptr;
    bool hasArms = false;
    for (const Part* part : parts) {
        const std::string& name = part->shape->Owner().Name();
        if (part->role == Role::Legs && !legs) legs = part->shape;
        if (part->role == Role::ArmLeft || part->role == Role::ArmRight) hasArms = true;
        if (part->role == Role::Upper && name == "Torso" && !torso) torso = part->shape;
        if (part->role == Role::Upper && name == "Head" && !head) head = part->shape;
    }
    const auto restCentre = [&](const MeshShape& shape) {
        return glm::vec3(toBody * shape.GetTransform().WorldMatrix() * glm::vec4(shape.offset, 1.0f));
    };
    CharacterPose::Build build;
    if (legs) {
        const glm::vec3 c = restCentre(*legs);
        build.hipY = c.y + legs->size.y * 0.5f - legs->size.x * 0.2f;
        build.legLength = std::max(build.hipY, 0.2f);
        build.legX = legs->size.x * 0.26f;
    }
    float armWidth = 0.13f;
    if (torso) {
        const glm::vec3 c = restCentre(*torso);
        armWidth = torso->size.x * 0.28f;
        build.shoulderY = c.y + torso->size.y * 0.5f - armWidth * 0.9f;
        build.shoulderX = torso->size.x * 0.5f + armWidth * 0.3f;
        build.armLength = torso->size.y * 0.82f;
    }
    if (head) build.height = restCentre(*head).y + head->size.y * 0.5f;

    const Engine::Animation::Animator* animator = character.animator;
    static const std::string kIdle = "Idle";
    const std::string& state =
        animator && !animator->CurrentState(0).empty() ? animator->CurrentState(0) : kIdle;
    const CharacterPose pose =
        CharacterPose::At(state, animator ? animator->StateTime(0) : 0.0f,
                          animator ? animator->LayerWeight(1) : 0.0f, character.stepRate, build);
    const glm::mat4 whole = bodyWorld * pose.whole;
    const glm::mat4 upper = whole * pose.upperBody;

    for (const Part* part : parts) {
        const MeshShape& shape = *part->shape;
        const float ratio = shape.size.y / std::max(shape.size.x, 1e-4f);
        const glm::mat4 rest = toBody * ShapeMatrix(shape);
        switch (part->role) {
            case Role::Whole:
                AddItem(shape.shape, shape.color, whole * rest, ratio);
                break;
            case Role::Upper:
                AddItem(shape.shape, shape.color, upper * rest, ratio);
                break;
            case Role::ArmLeft:
            case Role::ArmRight:
                AddItem(shape.shape, shape.color,
                        upper * pose.arm[part->role == Role::ArmLeft ? 0 : 1] * rest, ratio);
                break;
            case Role::LegLeft:
            case Role::LegRight:
                AddItem(shape.shape, shape.color,
                        whole * pose.thigh[part->role == Role::LegLeft ? 0 : 1] * rest, ratio);
                break;
            case Role::Legs: {
                // One capsule for both legs in the scene: drawn as two legs with knees and shoes.
                const float w = shape.size.x * 0.47f;
                const float d = shape.size.z * 0.95f;
                const float l = build.legLength;
                const float thighHeight = l * 0.5f + w;
                const float shinHeight = l * 0.5f + w * 0.5f;
                for (int side = 0; side < 2; ++side) {
                    const float x = side == 0 ? build.legX : -build.legX;
                    const glm::mat4 thigh = glm::scale(
                        glm::translate(glm::mat4(1.0f), {x, build.hipY - l * 0.25f, 0.0f}), {w, w, d});
                    const glm::mat4 shin =
                        glm::scale(glm::translate(glm::mat4(1.0f), {x, shinHeight * 0.5f, 0.0f}), {w, w, d});
                    const glm::mat4 shoe =
                        glm::scale(glm::translate(glm::mat4(1.0f), {x, w * 0.28f, w * 0.3f}),
                                   {w * 1.05f, w * 0.56f, w * 1.7f});
                    AddItem(ShapeKind::Capsule, shape.color, whole * pose.thigh[side] * thigh,
                            thighHeight / w);
                    AddItem(ShapeKind::Capsule, shape.color, whole * pose.shin[side] * shin, shinHeight / w);
                    AddItem(ShapeKind::Sphere, kShoeColor, whole * pose.shin[side] * shoe);
                }
                break;
            }
            case Role::Scenery:
                break;
        }
    }
    if (torso && !hasArms) {
        // Sleeves in the shirt's colour and hands in the skin's.
        const glm::vec4 skin = head ? head->color : character.skin;
        for (int side = 0; side < 2; ++side) {
            const float x = side == 0 ? build.shoulderX : -build.shoulderX;
            const glm::mat4 arm = upper * pose.arm[side];
            const glm::mat4 sleeve = glm::scale(
                glm::translate(glm::mat4(1.0f),
                               {x, build.shoulderY - build.armLength * 0.5f + armWidth * 0.5f, 0.0f}),
                {armWidth, armWidth, armWidth});
            const glm::mat4 hand =
                glm::scale(glm::translate(glm::mat4(1.0f),
                                          {x, build.shoulderY - build.armLength + armWidth * 0.2f, 0.0f}),
                           glm::vec3(armWidth * 1.2f));
            AddItem(ShapeKind::Capsule, torso->color, arm * sleeve, build.armLength / armWidth);
            AddItem(ShapeKind::Sphere, skin, arm * hand);
        }
    }
    if (!pose.lying) {
        const float scale = glm::length(glm::vec3(bodyWorld[0]));
        const float radius = 0.5f * scale * (torso ? torso->size.x / 0.46f : 1.0f);
        const glm::mat4 disc = glm::translate(glm::mat4(1.0f), character.feet + glm::vec3(0.0f, 0.02f, 0.0f));
        shadows_.push_back(glm::scale(disc, glm::vec3(radius, 1.0f, radius)));
    }
}

void SceneRenderer::Render(Engine::Scene::World& world, const glm::ivec2& framebufferSize) {
    gathered_.Clear();
    for (const auto& s : world.Scenes()) {
        for (const auto& root : s->RootObjects()) Gather(*root, -1, Role::Scenery, false);
    }
    BuildItems();
    Lighting lighting = DefaultLighting();
    if (gathered_.light) {
        lighting.towardLight = -gathered_.light->Direction();
        lighting.color = gathered_.light->color * gathered_.light->intensity;
        lighting.ambient = gathered_.light->ambientColor;
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Back faces are culled; each shape's winding is judged with its mirroring (below).
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_SCISSOR_TEST);

    const Camera* main = nullptr;
    std::set<std::string, std::less<>> used;
    for (const Camera* camera : gathered_.cameras) {
        if (camera->targetTexture.empty()) {
            if (!main) main = camera;
            continue;
        }
        if (!used.insert(camera->targetTexture).second) continue;  // one camera per picture
        const glm::ivec2 size{camera->targetWidth > 0 ? camera->targetWidth : framebufferSize.y,
                              camera->targetHeight > 0 ? camera->targetHeight : framebufferSize.y};
        auto& target = targets_[camera->targetTexture];
        if (!target || target->Size() != size) target = std::make_unique<RenderTarget>(size);
        target->Bind();
        DrawView(MakeView(camera, size), lighting);
    }
    // A picture whose camera went away is released.
    std::erase_if(targets_, [&](const auto& entry) { return !used.contains(entry.first); });

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, framebufferSize.x, framebufferSize.y);
    const View windowView = MakeView(main, framebufferSize);
    windowViewProjection_ = windowView.projection * windowView.view;
    shapesDrawn_ = DrawView(windowView, lighting);
}

int SceneRenderer::DrawView(const View& view, const Lighting& lighting) {
    glClearColor(view.clear.r, view.clear.g, view.clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const glm::mat4 viewProjection = view.projection * view.view;

    opaque_.clear();
    translucent_.clear();
    // Shapes wholly outside the picture are left out: each draw costs a software rasteriser time
    // on the main thread, seen or not. The planes of the view volume, from the rows of the matrix.
    glm::vec4 planes[6];
    for (int i = 0; i < 3; ++i) {
        const glm::vec4 row{viewProjection[0][i], viewProjection[1][i], viewProjection[2][i],
                            viewProjection[3][i]};
        const glm::vec4 w{viewProjection[0][3], viewProjection[1][3], viewProjection[2][3],
                          viewProjection[3][3]};
        planes[i * 2] = w + row;
        planes[i * 2 + 1] = w - row;
    }
    for (glm::vec4& plane : planes) plane /= glm::length(glm::vec3(plane));
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        const glm::vec3 centre{item.model[3]};
        const float tall = item.kind == ShapeKind::Capsule ? std::max(item.capsuleRatio, 1.0f) : 1.0f;
        const float radius =
            0.5f * std::sqrt(glm::dot(glm::vec3(item.model[0]), glm::vec3(item.model[0])) +
                             tall * tall * glm::dot(glm::vec3(item.model[1]), glm::vec3(item.model[1])) +
                             glm::dot(glm::vec3(item.model[2]), glm::vec3(item.model[2])));
        bool outside = false;
        for (const glm::vec4& plane : planes) {
            if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) {
                outside = true;
                break;
            }
        }
        if (outside) continue;
        const float depth = -(view.view * item.model[3]).z;
        (item.color.a < 0.999f ? translucent_ : opaque_).push_back({static_cast<int>(i), depth});
    }
    // Near ones first: a software rasteriser then skips the hidden pixels behind them.
    std::sort(opaque_.begin(), opaque_.end(),
              [](const Sorted& a, const Sorted& b) { return a.depth < b.depth; });

    lit_->Use();
    const int model = lit_->Location("uModel");
    const int normalMatrix = lit_->Location("uNormalMatrix");
    const int color = lit_->Location("uColor");
    lit_->Set(lit_->Location("uViewProjection"), viewProjection);
    lit_->Set(lit_->Location("uTowardLight"), glm::normalize(lighting.towardLight));
    lit_->Set(lit_->Location("uLightColor"), lighting.color);
    lit_->Set(lit_->Location("uAmbient"), lighting.ambient);
    lit_->Set(lit_->Location("uEye"), view.eye);
    // A mirrored view or a negative scale turns the screen winding over.
    const bool viewMirrored = glm::determinant(glm::mat3(view.view)) < 0.0f;
    bool clockwise = false;
    glFrontFace(GL_CCW);
    const auto draw = [&](const Sorted& sorted) {
        const Item& item = items_[static_cast<std::size_t>(sorted.item)];
        const bool cw = viewMirrored != (glm::determinant(glm::mat3(item.model)) < 0.0f);
        if (cw != clockwise) {
            glFrontFace(cw ? GL_CW : GL_CCW);
            clockwise = cw;
        }
        lit_->Set(model, item.model);
        lit_->Set(normalMatrix, glm::transpose(glm::inverse(glm::mat3(item.model))));
        lit_->Set(color, item.color);
        switch (item.kind) {
            case ShapeKind::Box:
                box_->Draw();
                break;
            case ShapeKind::Cylinder:
                (item.small ? smallCylinder_ : cylinder_)->Draw();
                break;
            case ShapeKind::Sphere:
                (item.small ? smallSphere_ : sphere_)->Draw();
                break;
            case ShapeKind::Plane:
                plane_->Draw();
                break;
            case ShapeKind::Capsule:
                CapsuleMesh(item.capsuleRatio, item.small).Draw();
                break;
        }
    };
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Sorted& item : opaque_) draw(item);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    if (!shadows_.empty()) {
        glDisable(GL_CULL_FACE);
        shadow_->Use();
        const int shadowModel = shadow_->Location("uModel");
        shadow_->Set(shadow_->Location("uViewProjection"), viewProjection);
        shadow_->Set(shadow_->Location("uColor"), kShadowColor);
        for (const glm::mat4& disc : shadows_) {
            shadow_->Set(shadowModel, disc);
            disc_->Draw();
        }
        glEnable(GL_CULL_FACE);
        lit_->Use();
    }
    std::sort(translucent_.begin(), translucent_.end(),
              [](const Sorted& a, const Sorted& b) { return a.depth > b.depth; });  // far ones first
    for (const Sorted& item : translucent_) draw(item);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    return static_cast<int>(opaque_.size() + translucent_.size());
}

unsigned SceneRenderer::TargetTexture(const std::string& name) const {
    const auto found = targets_.find(name);
    return found == targets_.end() ? 0u : found->second->Texture();
}

}  // namespace Desktop
