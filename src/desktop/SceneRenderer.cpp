#include "desktop/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <set>

#include "desktop/Gl.h"
#include "desktop/GlMesh.h"
#include "desktop/RenderTarget.h"
#include "desktop/ShaderProgram.h"
#include "desktop/ShapeMeshes.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Light.h"
#include "engine/Render/MeshShape.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"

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

}  // namespace

// The light of a scene without a light: warm, from above and behind the default view.
SceneRenderer::Lighting SceneRenderer::DefaultLighting() {
    return {glm::normalize(glm::vec3(0.35f, 1.0f, -0.5f)), {1.0f, 0.95f, 0.86f}, {0.44f, 0.41f, 0.39f}};
}

SceneRenderer::SceneRenderer() {
    lit_ = std::make_unique<ShaderProgram>(kLitVertex, kLitFragment);
    shadow_ = std::make_unique<ShaderProgram>(kShadowVertex, kShadowFragment);
    box_ = std::make_unique<GlMesh>(ShapeMeshes::Box());
    cylinder_ = std::make_unique<GlMesh>(ShapeMeshes::Cylinder());
    sphere_ = std::make_unique<GlMesh>(ShapeMeshes::Sphere());
    plane_ = std::make_unique<GlMesh>(ShapeMeshes::Plane());
    disc_ = std::make_unique<GlMesh>(ShapeMeshes::SoftDisc());
}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Gather(const Engine::Scene::GameObject& object, Gathered& out) {
    if (!object.ActiveSelf()) return;
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        if (const auto* shape = dynamic_cast<const MeshShape*>(component.get()))
            out.shapes.push_back(shape);
        else if (const auto* camera = dynamic_cast<const Camera*>(component.get()))
            out.cameras.push_back(camera);
        else if (const auto* light = dynamic_cast<const Light*>(component.get()); light && !out.light)
            out.light = light;
    }
    for (const auto& child : object.Children()) Gather(*child, out);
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

const GlMesh& SceneRenderer::CapsuleMesh(float height) {
    const int key = std::clamp(static_cast<int>(std::lround(height * 20.0f)), 20, 400);
    auto& mesh = capsules_[key];
    if (!mesh) mesh = std::make_unique<GlMesh>(ShapeMeshes::Capsule(static_cast<float>(key) / 20.0f));
    return *mesh;
}

void SceneRenderer::Render(Engine::Scene::World& world, const glm::ivec2& framebufferSize) {
    Gathered scene;
    for (const auto& s : world.Scenes()) {
        for (const auto& root : s->RootObjects()) Gather(*root, scene);
    }
    Lighting lighting = DefaultLighting();
    if (scene.light) {
        lighting.towardLight = -scene.light->Direction();
        lighting.color = scene.light->color * scene.light->intensity;
        lighting.ambient = scene.light->ambientColor;
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);  // the mirrored view and negative scales would flip the winding anyway
    glDisable(GL_SCISSOR_TEST);

    const Camera* main = nullptr;
    std::set<std::string, std::less<>> used;
    for (const Camera* camera : scene.cameras) {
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
        DrawView(MakeView(camera, size), lighting, scene);
    }
    // A picture whose camera went away is released.
    std::erase_if(targets_, [&](const auto& entry) { return !used.contains(entry.first); });

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, framebufferSize.x, framebufferSize.y);
    shapesDrawn_ = DrawView(MakeView(main, framebufferSize), lighting, scene);
}

int SceneRenderer::DrawView(const View& view, const Lighting& lighting, const Gathered& scene) {
    glClearColor(view.clear.r, view.clear.g, view.clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const glm::mat4 viewProjection = view.projection * view.view;

    struct Item {
        const MeshShape* shape;
        glm::mat4 model;
        float depth;
    };
    std::vector<Item> opaque, translucent, shadows;
    for (const MeshShape* shape : scene.shapes) {
        const glm::mat4 world = shape->GetTransform().WorldMatrix();
        const glm::mat4 model = glm::scale(glm::translate(world, shape->offset), ShapeScale(*shape));
        if (std::abs(glm::determinant(glm::mat3(model))) < 1e-12f) continue;  // flat to nothing
        const float depth = -(view.view * model[3]).z;
        (shape->color.a < 0.999f ? translucent : opaque).push_back({shape, model, depth});
        if (shape->castShadow && shape->shape == ShapeKind::Capsule) {
            const glm::vec3 feet =
                world * glm::vec4(shape->offset - glm::vec3(0, shape->size.y * 0.5f, 0), 1.0f);
            const float radius = 1.0f * shape->size.x * std::abs(shape->GetTransform().LossyScale().x);
            glm::mat4 disc = glm::translate(glm::mat4(1.0f), feet + glm::vec3(0.0f, 0.02f, 0.0f));
            shadows.push_back({shape, glm::scale(disc, glm::vec3(radius, 1.0f, radius)), depth});
        }
    }

    lit_->Use();
    const int model = lit_->Location("uModel");
    const int normalMatrix = lit_->Location("uNormalMatrix");
    const int color = lit_->Location("uColor");
    lit_->Set(lit_->Location("uViewProjection"), viewProjection);
    lit_->Set(lit_->Location("uTowardLight"), glm::normalize(lighting.towardLight));
    lit_->Set(lit_->Location("uLightColor"), lighting.color);
    lit_->Set(lit_->Location("uAmbient"), lighting.ambient);
    lit_->Set(lit_->Location("uEye"), view.eye);
    const auto draw = [&](const Item& item) {
        lit_->Set(model, item.model);
        lit_->Set(normalMatrix, glm::transpose(glm::inverse(glm::mat3(item.model))));
        lit_->Set(color, item.shape->color);
        switch (item.shape->shape) {
            case ShapeKind::Box:
                box_->Draw();
                break;
            case ShapeKind::Cylinder:
                cylinder_->Draw();
                break;
            case ShapeKind::Sphere:
                sphere_->Draw();
                break;
            case ShapeKind::Plane:
                plane_->Draw();
                break;
            case ShapeKind::Capsule:
                CapsuleMesh(item.shape->size.y / item.shape->size.x).Draw();
                break;
        }
    };
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Item& item : opaque) draw(item);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    if (!shadows.empty()) {
        shadow_->Use();
        const int shadowModel = shadow_->Location("uModel");
        shadow_->Set(shadow_->Location("uViewProjection"), viewProjection);
        shadow_->Set(shadow_->Location("uColor"), kShadowColor);
        for (const Item& item : shadows) {
            shadow_->Set(shadowModel, item.model);
            disc_->Draw();
        }
        lit_->Use();
    }
    std::sort(translucent.begin(), translucent.end(),
              [](const Item& a, const Item& b) { return a.depth > b.depth; });  // far ones first
    for (const Item& item : translucent) draw(item);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return static_cast<int>(opaque.size() + translucent.size());
}

unsigned SceneRenderer::TargetTexture(const std::string& name) const {
    const auto found = targets_.find(name);
    return found == targets_.end() ? 0u : found->second->Texture();
}

}  // namespace Desktop
