/*
 * Turns the scene into instanced OpenGL draws. Render walks the object tree once into gathered_;
 * BuildItems poses the characters and flattens the shapes into world-space items_ and shadows_;
 * DrawView then culls, sorts and batches those same lists for one camera after another. Off-screen
 * pictures come first and the window last. Poses change the matrices built here, not the scene's
 * transforms. gathered_ holds plain pointers into the scene, so what it lists is good only while
 * those objects live.
 */
#include "desktop/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <string_view>

#include "desktop/CharacterPose.h"
#include "desktop/Gl.h"
#include "desktop/GlMesh.h"
#include "desktop/OffscreenCameras.h"
#include "desktop/RenderTarget.h"
#include "desktop/ShaderProgram.h"
#include "desktop/ShapeMeshes.h"
#include "engine/Animation/Animator.h"
#include "engine/Render/Bills.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Figure.h"
#include "engine/Render/FloorMark.h"
#include "engine/Render/GuideArrow.h"
#include "engine/Render/Light.h"
#include "engine/Render/MeshShape.h"
#include "engine/Render/Pop.h"
#include "engine/Render/WorldFillBar.h"
#include "engine/Render/WorldSign.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace Desktop {

using Engine::Render::Camera;
using Engine::Render::Figure;
using Engine::Render::Light;
using Engine::Render::MeshShape;
using Engine::Render::ShapeKind;

namespace {

// Lit per vertex: the shapes are flat-faced or finely divided, and a software rasteriser spends its
// time per pixel. Wrapped lambert so that shaded sides stay warm and readable, a sky-tinted ambient,
// and a faint rim that lifts shapes off the floor.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColor;
layout(location = 7) in mat3 aNormalMatrix;
uniform mat4 uViewProjection;
uniform vec3 uTowardLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
out vec4 vColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec3 n = normalize(aNormalMatrix * aNormal);
    vec3 v = normalize(uEye - world.xyz);
    float diffuse = max((dot(n, uTowardLight) + 0.35) / 1.35, 0.0);
    float sky = 0.85 + 0.15 * n.y;
    float edge = 1.0 - max(dot(n, v), 0.0);
    float rim = edge * edge * edge * 0.18;
    vec3 color = aColor.rgb * (uAmbient * sky + uLightColor * diffuse * 0.66) + uLightColor * rim;
    vColor = vec4(min(color, vec3(1.0)), aColor.a);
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

// Opacity travels in the x of the normal, so the fade towards the rim comes from the mesh alone,
// without a texture. The colour is a uniform; of the instance data only the model matrix is read.
const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
uniform mat4 uViewProjection;
out float vAlpha;
void main() {
    vAlpha = aNormal.x;
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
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
// Below this opacity a shape adds nothing to the picture (colliders and trigger volumes are kept
// invisible this way) and is not drawn at all.
constexpr float kInvisible = 0.5f / 255.0f;
// How far, in pixels, a round shape's outline may stray from a true circle when it is drawn
// coarser for its size in the picture: about what the small shapes' twelve sides stray by at the
// size of a head.
constexpr float kOutlineError = 0.4f;
// Sides around of each Detail, full ones with the most.
constexpr int kSides[] = {6, 8, 12, 24};

// A plane has no thickness, so its y stays 1 and the matrix can still be inverted. A capsule's y
// takes its width, because its height is built into the mesh: a size of 0.5 by 1.5 scales a mesh 3
// high by 0.5. Scaling y by the height would stretch the round ends.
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

// The offset is applied before the size, in the object's own axes, so it is measured in object
// units and not in multiples of the shape's size.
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

// Compiles the shaders and makes the fixed meshes at once, so the OpenGL context must be current
// already. Capsules and rings are made later, when a shape first asks for one.
SceneRenderer::SceneRenderer() : offscreen_(std::make_unique<OffscreenCameras>()) {
    lit_ = std::make_unique<ShaderProgram>(kLitVertex, kLitFragment);
    shadow_ = std::make_unique<ShaderProgram>(kShadowVertex, kShadowFragment);
    box_ = std::make_unique<GlMesh>(ShapeMeshes::Box());
    plane_ = std::make_unique<GlMesh>(ShapeMeshes::Plane());
    // The disc fades out to its rim, so its outline never shows: a few sides do.
    disc_ = std::make_unique<GlMesh>(ShapeMeshes::SoftDisc(16));
    // DrawView judges each slot by its entry in kSides, so a mesh here must have at least that
    // many sides. The Small cylinder has 14 against an entry of 12 and strays less than reckoned.
    cylinders_[static_cast<int>(Detail::Six)] = std::make_unique<GlMesh>(ShapeMeshes::Cylinder(6));
    cylinders_[static_cast<int>(Detail::Eight)] = std::make_unique<GlMesh>(ShapeMeshes::Cylinder(8));
    cylinders_[static_cast<int>(Detail::Small)] = std::make_unique<GlMesh>(ShapeMeshes::Cylinder(14));
    cylinders_[static_cast<int>(Detail::Full)] = std::make_unique<GlMesh>(ShapeMeshes::Cylinder(24));
    spheres_[static_cast<int>(Detail::Six)] = std::make_unique<GlMesh>(ShapeMeshes::Sphere(3, 6));
    spheres_[static_cast<int>(Detail::Eight)] = std::make_unique<GlMesh>(ShapeMeshes::Sphere(4, 8));
    spheres_[static_cast<int>(Detail::Small)] = std::make_unique<GlMesh>(ShapeMeshes::Sphere(7, 12));
    spheres_[static_cast<int>(Detail::Full)] = std::make_unique<GlMesh>(ShapeMeshes::Sphere(12, 24));
    glGenBuffers(kInstanceBuffers, instanceBuffers_);
}

// The context must still be current here and while the members go afterwards, since the render
// targets delete GL objects too.
SceneRenderer::~SceneRenderer() {
    glDeleteBuffers(kInstanceBuffers, instanceBuffers_);
}

// Runs before each gathering. The light has to go back to null because Gather keeps the first one
// it meets: an old pointer would shut out this frame's light and could outlive its component.
void SceneRenderer::Gathered::Clear() {
    parts.clear();
    characters.clear();
    cameras.clear();
    skipped.clear();
    signs.clear();
    fillBars.clear();
    labels.clear();
    marks.clear();
    arrows.clear();
    pops.clear();
    puffs.clear();
    keepClear.clear();
    bills.clear();
    light = nullptr;
}

// Tells what a component's class is used for by searching the classes met so far; only a new class
// pays for the chain of casts. The reference points into typeUses_, which a later call may extend,
// so read it before asking again.
const SceneRenderer::TypeUse& SceneRenderer::UseOf(const Engine::Scene::Component& component) {
    using Engine::Render::WorldFillBar;
    using Engine::Render::WorldSign;
    const std::type_info* type = &typeid(component);
    for (const TypeUse& known : typeUses_)
        if (known.type == type) return known;
    const Engine::Scene::Component* c = &component;
    Use use = Use::None;
    // A derived class counts as its base. The first match wins, so a class that fitted two of
    // these would go by the earlier one.
    if (dynamic_cast<const MeshShape*>(c))
        use = Use::Shape;
    else if (dynamic_cast<const Camera*>(c))
        use = Use::Camera;
    else if (dynamic_cast<const Light*>(c))
        use = Use::Light;
    else if (dynamic_cast<const WorldSign*>(c))
        use = Use::Sign;
    else if (dynamic_cast<const WorldFillBar*>(c))
        use = Use::FillBar;
    else if (dynamic_cast<const Engine::UI::Text*>(c))
        use = Use::Text;
    else if (dynamic_cast<const Engine::Render::FloorMark*>(c))
        use = Use::Mark;
    else if (dynamic_cast<const Engine::Render::GuideArrow*>(c))
        use = Use::Arrow;
    else if (dynamic_cast<const Engine::Render::Pop*>(c))
        use = Use::Pop;
    else if (dynamic_cast<const Engine::Render::Bills*>(c))
        use = Use::Bills;
    // RectTransform and Figure are flags beside the use, since neither is drawn by itself: Gather
    // needs the one to know it is inside a canvas and the other to start a character.
    typeUses_.push_back({type, use, dynamic_cast<const Engine::UI::RectTransform*>(c) != nullptr,
                         dynamic_cast<const Figure*>(c) != nullptr});
    return typeUses_.back();
}

// Walks an object and its subtree depth first. The arguments carry down what the parents settled:
// the character and the pop matrix as indices, -1 for none, the role in the pose, and whether a
// RectTransform was met. Indices stay good while the lists grow; pointers would not. The first
// pass over the components settles what the object's shapes share, so the order of components does
// not matter to the second, which files them.
void SceneRenderer::Gather(const Engine::Scene::GameObject& object, int character, Role role, bool inCanvas,
                           int pop) {
    using Engine::Render::WorldFillBar;
    using Engine::Render::WorldSign;
    // Returning here leaves out the children as well, whatever their own state.
    if (!object.ActiveSelf()) return;
    // The list fills as signs are met, so a sign has to be walked before the objects it names, for
    // example as their parent.
    if (!gathered_.skipped.empty() && Contains(gathered_.skipped, &object)) return;
    const Figure* figure = nullptr;
    for (const auto& component : object.Components()) {
        const TypeUse& use = UseOf(*component);
        inCanvas = inCanvas || use.rect;
        if (use.figure && !figure) figure = static_cast<const Figure*>(component.get());
        if (use.use == Use::Pop && component->Enabled()) {
            const auto& show = static_cast<const Engine::Render::Pop&>(*component);
            if (!show.Playing()) continue;
            // Scaled about the object's place, inside whatever show its parents are in.
            const glm::vec3 at = object.GetTransform().Position();
            // Takes a world point p to at + rise + scale * (p - at): with at x 4 and scale 0.5, a
            // point at x 6 lands on 5. It works on world points, so it goes to the left of a
            // shape's matrix. A scale of 0 makes AddItem drop the shape.
            glm::mat4 m = glm::translate(glm::mat4(1.0f), at + glm::vec3(0.0f, show.Rise(), 0.0f));
            m = glm::translate(glm::scale(m, glm::vec3(std::max(show.Scale(), 0.0f))), -at);
            if (pop >= 0) m = gathered_.pops[static_cast<std::size_t>(pop)] * m;
            // The stored matrix already holds the parents' shows, so a part needs just this one
            // index however deeply they are nested.
            pop = static_cast<int>(gathered_.pops.size());
            gathered_.pops.push_back(m);
            if (show.Puff() >= 0.0f) gathered_.puffs.push_back(&show);
        }
    }
    // Only the outermost figure starts a character; one found further down is drawn as part of it.
    // Without a body of its own the figure's object serves as the body.
    if (character < 0 && figure) {
        Character c;
        c.figure = figure;
        c.animator = figure->animator;
        c.body = figure->body ? &figure->body->GetTransform() : &object.GetTransform();
        // Taken from the figure's object even when the body is another transform, so the shadow
        // stays at the object's place whatever the pose does.
        c.feet = object.GetTransform().Position();
        c.stepRate = CharacterPose::StepRate(figure->walkSpeed);
        if (figure->keepClear) gathered_.keepClear.push_back({c.feet, 1.9f * object.GetTransform().LossyScale().y});
        character = static_cast<int>(gathered_.characters.size());
        gathered_.characters.push_back(c);
        // When the object is its own body, its shapes move with the whole pose. Otherwise shapes
        // on the way down to the body are scenery and are drawn as they stand.
        role = c.body == &object.GetTransform() ? Role::Whole : Role::Scenery;
    }
    for (const auto& component : object.Components()) {
        // A disabled component is not filed, though a disabled RectTransform or Figure has already
        // had its effect in the first pass.
        if (!component->Enabled()) continue;
        const Engine::Scene::Component* c = component.get();
        // The type was checked once when first seen, so the casts below cannot fail.
        switch (UseOf(*c).use) {
            case Use::None:
                break;
            case Use::Shape:
                gathered_.parts.push_back({static_cast<const MeshShape*>(c), character, role, pop});
                break;
            case Use::Camera:
                // Kept in the order of the walk, which decides the window's camera and which of
                // two cameras with one picture name draws it.
                gathered_.cameras.push_back(static_cast<const Camera*>(c));
                break;
            case Use::Light:
                if (!gathered_.light) gathered_.light = static_cast<const Light*>(c);
                break;
            case Use::Sign: {
                // The sign is drawn flat over the scene: what it names as its own is not scenery.
                const auto* sign = static_cast<const WorldSign*>(c);
                gathered_.signs.push_back(sign);
                for (const auto& flat : sign->flat)
                    if (flat) gathered_.skipped.push_back(flat.Get());
                break;
            }
            case Use::FillBar:
                gathered_.fillBars.push_back(static_cast<const WorldFillBar*>(c));
                break;
            case Use::Mark:
                gathered_.marks.push_back(static_cast<const Engine::Render::FloorMark*>(c));
                break;
            case Use::Arrow:
                gathered_.arrows.push_back(static_cast<const Engine::Render::GuideArrow*>(c));
                break;
            case Use::Pop:
                break;
            case Use::Bills: {
                const auto* bills = static_cast<const Engine::Render::Bills*>(c);
                gathered_.bills.push_back({object.GetTransform().Position(),
                                           bills->kind == Engine::Render::Bills::Kind::Pile, bills->amount,
                                           bills->flying});
                break;
            }
            case Use::Text: {
                const auto* text = static_cast<const Engine::UI::Text*>(c);
                // Text below a RectTransform belongs to a canvas and is passed over; text standing
                // in the world becomes a label unless it is empty.
                if (!inCanvas && !text->GetText().empty()) gathered_.labels.push_back(text);
                break;
            }
        }
    }
    const Character* owner =
        character >= 0 ? &gathered_.characters[static_cast<std::size_t>(character)] : nullptr;
    // Limbs are told apart only among the body's direct children. Everything deeper inherits the
    // role, so an object below the left arm swings with that arm.
    const bool isBody = owner && owner->body == &object.GetTransform();
    for (const auto& child : object.Children()) {
        Role childRole = role;
        if (isBody) {
            switch (owner->figure->LimbOf(*child)) {
                case Figure::Limb::Legs:
                    childRole = Role::Legs;
                    break;
                case Figure::Limb::LegLeft:
                    childRole = Role::LegLeft;
                    break;
                case Figure::Limb::LegRight:
                    childRole = Role::LegRight;
                    break;
                case Figure::Limb::ArmLeft:
                    childRole = Role::ArmLeft;
                    break;
                case Figure::Limb::ArmRight:
                    childRole = Role::ArmRight;
                    break;
                case Figure::Limb::Upper:
                    childRole = Role::Upper;
                    break;
            }
        }
        Gather(*child, character, childRole, inCanvas, pop);
        // The vector may have grown: the owner is looked up again.
        owner = character >= 0 ? &gathered_.characters[static_cast<std::size_t>(character)] : nullptr;
    }
}

// Gathers what DrawView needs to know of a camera for a picture of the given size. The size sets
// the aspect, 1 when the height is 0, and the pixel scale by which round shapes are coarsened.
SceneRenderer::View SceneRenderer::MakeView(const Camera* camera, const glm::ivec2& size) {
    const float aspect = size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1.0f;
    View view;
    if (camera) {
        view.view = camera->ViewMatrix();
        view.projection = camera->ProjectionMatrix(aspect);
        view.eye = camera->GetTransform().Position();
        view.clear = camera->backgroundColor;
    } else {
        // Without a camera the view is from kDefaultEye towards the origin, with a default
        // camera's lens and background.
        const Camera defaults;
        view.view = Camera::ViewMatrix(kDefaultEye, Camera::LookRotation(-kDefaultEye));
        view.projection = defaults.ProjectionMatrix(aspect);
        view.eye = kDefaultEye;
        view.clear = defaults.backgroundColor;
    }
    // Projected, a unit at depth d spans projection[1][1] / d of the half height.
    view.perspective = view.projection[3][3] == 0.0f;
    // With projection[1][1] at 2 and a picture 1080 high this is 1080: a unit at depth 1 covers
    // 1080 pixels, at depth 10 only 108. DrawView divides by the depth for a perspective view
    // alone, which is told by the 0 at [3][3].
    view.pixelsPerUnit = view.projection[1][1] * 0.5f * static_cast<float>(size.y);
    return view;
}

// Caches meshes by height-to-width ratio in steps of a twentieth, and by detail, so that nearly
// equal capsules share a mesh and a draw. A ratio of 2.93 gives key 59 and a mesh 2.95 high.
// Ratios are held between 1 and 20. The cached address is also what DrawView batches by, so a mesh
// must stay put while a view is drawn.
const GlMesh& SceneRenderer::CapsuleMesh(float ratio, Detail detail) {
    const int key = std::clamp(static_cast<int>(std::lround(ratio * 20.0f)), 20, 400);
    auto& mesh = capsules_[key * kDetails + static_cast<int>(detail)];
    if (!mesh) {
        const float height = static_cast<float>(key) / 20.0f;
        switch (detail) {
            case Detail::Six:
                mesh = std::make_unique<GlMesh>(ShapeMeshes::Capsule(height, 2, 6));
                break;
            case Detail::Eight:
                mesh = std::make_unique<GlMesh>(ShapeMeshes::Capsule(height, 2, 8));
                break;
            case Detail::Small:
                mesh = std::make_unique<GlMesh>(ShapeMeshes::Capsule(height, 3, 12));
                break;
            case Detail::Full:
                mesh = std::make_unique<GlMesh>(ShapeMeshes::Capsule(height));
                break;
        }
    }
    return *mesh;
}

void SceneRenderer::AddItem(ShapeKind kind, const glm::vec4& color, const glm::mat4& model,
                            float capsuleRatio) {
    // AddBatches inverts this matrix for the normals, which a zero determinant would fill with
    // infinities. For an even scale the limit lies at 0.0001.
    if (std::abs(glm::determinant(glm::mat3(model))) < 1e-12f) return;  // flat to nothing
    // The lengths of the columns are the world sizes along the shape's axes, with the parents'
    // scales and the pose included. For a capsule y is again its width.
    const float x = glm::length(glm::vec3(model[0]));
    const float y = glm::length(glm::vec3(model[1]));
    const float z = glm::length(glm::vec3(model[2]));
    const float extent = std::max({x, y, z});
    // A cylinder's and a capsule's round outline is across x and z; a sphere's is its widest.
    const float round =
        0.5f * (kind == ShapeKind::Cylinder || kind == ShapeKind::Capsule ? std::max(x, z) : extent);
    // The detail stored is the finest a view may use: shapes under 0.8 across start at Small, and
    // DrawView only goes coarser from there.
    items_.push_back(
        {kind, nullptr, capsuleRatio, extent < 0.8f ? Detail::Small : Detail::Full, round, color, model});
}

// Sweep counts how many of the ring's 32 steps are filled, from 1 for a sliver to 32 for a closed
// ring. Each sweep is built once, so a running countdown makes at most 32 meshes.
const GlMesh& SceneRenderer::RingMesh(int sweep) {
    sweep = std::clamp(sweep, 1, 32);
    auto& mesh = rings_[sweep];
    if (!mesh) mesh = std::make_unique<GlMesh>(ShapeMeshes::Ring(0.8f, sweep, 32));
    return *mesh;
}

// The ring lies just over the floor; a countdown on the spot is a wider bright arc over it.
void SceneRenderer::AddMark(const Engine::Render::FloorMark& mark) {
    // The lift of 0.025 puts the ring over the shadow discs at 0.02, and the arc lies another 0.01
    // higher, so the layers do not share a depth and flicker.
    const glm::vec3 at = mark.GetTransform().Position() + glm::vec3(0.0f, 0.025f, 0.0f);
    // Marks go into items_ without AddItem's check for flat shapes; the least radius keeps their
    // matrix invertible.
    const float r = std::max(mark.radius, 0.05f);
    const glm::mat4 ring = glm::scale(glm::translate(glm::mat4(1.0f), at), glm::vec3(r, 1.0f, r));
    // The mesh given here wins in MeshOf, and the kind Plane keeps DrawView from looking for a
    // coarser one.
    items_.push_back({ShapeKind::Plane, &RingMesh(32), 1.0f, Detail::Full, r, mark.color, ring});
    if (mark.progress >= 0.0f) {
        // Rounded up, so the arc shows as soon as there is progress: 0.01 fills 1 step, 0.5 fills
        // 16 and 1 all 32. At exactly 0 there is none, and negative progress means no countdown.
        const int sweep = static_cast<int>(std::ceil(std::clamp(mark.progress, 0.0f, 1.0f) * 32.0f));
        if (sweep > 0) {
            const glm::mat4 arc = glm::scale(glm::translate(glm::mat4(1.0f), at + glm::vec3(0.0f, 0.01f, 0.0f)),
                                             glm::vec3(r * 1.12f, 1.0f, r * 1.12f));
            items_.push_back({ShapeKind::Plane, &RingMesh(sweep), 1.0f, Detail::Full, r,
                              glm::vec4(0.40f, 0.88f, 0.36f, 0.95f), arc});
        }
    }
}

// Fills items_ and shadows_ from what was gathered, in world space and free of any camera, so that
// several views can draw the same lists.
void SceneRenderer::BuildItems() {
    items_.clear();
    shadows_.clear();
    // The outer list only grows, so the inner ones keep their memory from frame to frame. Those
    // beyond the present number of characters are emptied and not read.
    if (characterParts_.size() < gathered_.characters.size())
        characterParts_.resize(gathered_.characters.size());
    for (auto& list : characterParts_) list.clear();
    for (const Part& part : gathered_.parts) {
        // A pose needs the proportions of the whole figure, so posed parts are set aside until all
        // are known. A character's scenery goes on below like any other shape.
        if (part.character >= 0 && part.role != Role::Scenery) {
            characterParts_[static_cast<std::size_t>(part.character)].push_back(&part);
            continue;
        }
        const MeshShape& shape = *part.shape;
        const glm::mat4 model = part.pop >= 0 ? gathered_.pops[static_cast<std::size_t>(part.pop)] * ShapeMatrix(shape)
                                              : ShapeMatrix(shape);
        // The least width keeps a shape of zero width from dividing by zero; AddItem then drops it
        // as flat.
        AddItem(shape.shape, shape.color, model, shape.size.y / std::max(shape.size.x, 1e-4f));
        // Of the scenery only capsules cast a shadow. Those inside a character are passed over,
        // because AddCharacter lays one disc for the whole figure.
        if (shape.castShadow && shape.shape == ShapeKind::Capsule && part.character < 0) {
            const glm::mat4 world = shape.GetTransform().WorldMatrix();
            // The middle of the capsule's bottom: half the height is taken off in the object's own
            // axes, so a scaled or tilted object still gives the right spot.
            const glm::vec3 feet =
                world * glm::vec4(shape.offset - glm::vec3(0, shape.size.y * 0.5f, 0), 1.0f);
            const float radius = shape.size.x * std::abs(shape.GetTransform().LossyScale().x);
            const glm::mat4 disc = glm::translate(glm::mat4(1.0f), feet + glm::vec3(0.0f, 0.02f, 0.0f));
            shadows_.push_back(glm::scale(disc, glm::vec3(radius, 1.0f, radius)));
        }
    }
    for (std::size_t i = 0; i < gathered_.characters.size(); ++i)
        AddCharacter(gathered_.characters[i], characterParts_[i]);
    for (const Engine::Render::FloorMark* mark : gathered_.marks) AddMark(*mark);
    for (const Engine::Render::Pop* pop : gathered_.puffs) AddPuff(*pop);
}

// A ring of dust balls rolling out from the place, growing, rising and fading.
void SceneRenderer::AddPuff(const Engine::Render::Pop& pop) {
    constexpr int kBalls = 12;
    const float t = pop.Puff();
    // Quick at first and then slowing: at t 0.5 the balls have done 0.75 of their way.
    const float out = 1.0f - (1.0f - t) * (1.0f - t);
    const glm::vec3 at = pop.GetTransform().Position();
    for (int i = 0; i < kBalls; ++i) {
        // Every other ball a little further and smaller, so the ring does not look stamped.
        const float angle = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f * static_cast<float>(i % 2)) /
                            static_cast<float>(kBalls);
        const float reach = pop.puffRadius * (0.35f + 0.75f * out) * (i % 2 ? 1.12f : 1.0f);
        // With a radius of 1.6 an even ball goes from 0.75 across at t 0 to 0.4 at t 1; odd ones
        // are three quarters of that.
        const float size = (0.75f - 0.35f * t) * (i % 2 ? 0.75f : 1.0f) * pop.puffRadius / 1.6f;
        const glm::vec3 centre = at + glm::vec3(std::cos(angle) * reach, 0.25f + 0.5f * out, std::sin(angle) * reach);
        glm::vec4 color = pop.puffColor;
        color.a *= 1.0f - t;
        AddItem(ShapeKind::Sphere, color, glm::scale(glm::translate(glm::mat4(1.0f), centre), glm::vec3(size)));
    }
    // Bright flakes thrown up and out, tumbling as they fall.
    static constexpr glm::vec4 kFlakes[] = {{1.0f, 0.80f, 0.15f, 1.0f},
                                            {0.98f, 0.42f, 0.55f, 1.0f},
                                            {0.30f, 0.80f, 0.78f, 1.0f},
                                            {0.55f, 0.45f, 0.95f, 1.0f}};
    constexpr int kFlakeCount = 14;
    // The flakes have colours of their own, so a puff with a fully clear colour has to leave them
    // out here.
    if (pop.puffColor.a <= 0.0f) return;
    for (int i = 0; i < kFlakeCount; ++i) {
        // Each flake is 0.618 of a turn on from the last: flake 1 flies off at about 222 degrees
        // and flake 2 at 85, so neighbours in the list do not bunch together.
        const float angle = glm::two_pi<float>() * (static_cast<float>(i) * 0.618f);
        const float speed = pop.puffRadius * (0.9f + 0.5f * static_cast<float>(i % 3) / 2.0f);
        const float up = 3.2f + static_cast<float>(i % 4) * 0.6f;
        const glm::vec3 centre = at + glm::vec3(std::cos(angle) * speed * t, 0.6f + up * t - 4.5f * t * t,
                                                std::sin(angle) * speed * t);
        // Landed flakes are left out rather than sunk into the floor. With up at 3.2 the height at
        // t 1 is 0.6 + 3.2 - 4.5 = -0.7, so the flake is gone; with up at 5.0 it is still 1.1.
        if (centre.y < at.y + 0.05f) continue;
        const float size = 0.2f * (1.0f - 0.5f * t);
        glm::mat4 m = glm::translate(glm::mat4(1.0f), centre);
        // The flake's number is added in radians, so that they do not all tumble in step.
        m = glm::rotate(m, t * 9.0f + static_cast<float>(i), glm::normalize(glm::vec3(1.0f, 0.6f, 0.3f)));
        AddItem(ShapeKind::Box, kFlakes[i % 4], glm::scale(m, glm::vec3(size, size * 0.25f, size)));
    }
}

// Poses one character and adds its shapes. The work is done in body space: toBody brings a part's
// resting place there, the pose moves it, and bodyWorld takes it out again, which reads from right
// to left in the products below. The body's matrix must therefore be invertible.
void SceneRenderer::AddCharacter(const Character& character, const std::vector<const Part*>& parts) {
    const glm::mat4 bodyWorld = character.body->WorldMatrix();
    const glm::mat4 toBody = glm::inverse(bodyWorld);
    // Proportions from the rest pose: the legs' and torso's capsules and the head.
    const MeshShape* legs = nullptr;
    const MeshShape* torso = nullptr;
    const MeshShape* head = nullptr;
    bool hasArms = false;
    const Figure& figure = *character.figure;
    // The first match of each counts. Torso and head are only the shapes on the very objects the
    // figure names; other upper shapes move along but do not set proportions.
    for (const Part* part : parts) {
        const Engine::Scene::GameObject* owner = &part->shape->Owner();
        if (part->role == Role::Legs && !legs) legs = part->shape;
        if (part->role == Role::ArmLeft || part->role == Role::ArmRight) hasArms = true;
        if (part->role == Role::Upper && owner == figure.torso.Get() && !torso) torso = part->shape;
        if (part->role == Role::Upper && owner == figure.head.Get() && !head) head = part->shape;
    }
    // The centre of a shape in body space at rest. The body's place, turn and scale drop out, so
    // the proportions below are in the body's own units.
    const auto restCentre = [&](const MeshShape& shape) {
        return glm::vec3(toBody * shape.GetTransform().WorldMatrix() * glm::vec4(shape.offset, 1.0f));
    };
    // What no shape supplies keeps the defaults of Build, so a figure without legs, torso or head
    // still gets a pose.
    CharacterPose::Build build;
    if (legs) {
        const glm::vec3 c = restCentre(*legs);
        // The body's origin is taken as the ground, so the hip's height is also the leg's length.
        // Legs 0.4 wide and 0.8 high centred at y 0.4 give a hip at 0.8 - 0.08 = 0.72 and each leg
        // 0.104 from the middle.
        build.hipY = c.y + legs->size.y * 0.5f - legs->size.x * 0.2f;
        build.legLength = std::max(build.hipY, 0.2f);
        build.legX = legs->size.x * 0.26f;
    }
    float armWidth = 0.13f;
    if (torso) {
        const glm::vec3 c = restCentre(*torso);
        armWidth = torso->size.x * 0.28f;
        // A torso 0.5 wide and 0.7 high centred at y 1.1 gives arms 0.14 wide and 0.574 long, hung
        // at y 1.324 and 0.292 to either side.
        build.shoulderY = c.y + torso->size.y * 0.5f - armWidth * 0.9f;
        build.shoulderX = torso->size.x * 0.5f + armWidth * 0.3f;
        build.armLength = torso->size.y * 0.82f;
    }
    if (head) build.height = restCentre(*head).y + head->size.y * 0.5f;

    const Engine::Animation::Animator* animator = character.animator;
    static const std::string kIdle = "Idle";
    // Without an animator, or with one that has no state yet, the figure is posed as idle. The
    // missing animator also means time 0 and no weight for layer 1.
    const std::string& state =
        animator && !animator->CurrentState(0).empty() ? animator->CurrentState(0) : kIdle;
    const CharacterPose pose =
        CharacterPose::At(state, animator ? animator->StateTime(0) : 0.0f,
                          animator ? animator->LayerWeight(1) : 0.0f, character.stepRate, build);
    const glm::mat4 whole = bodyWorld * pose.whole;
    // Torso, head and arms hang on this, the legs on whole, so bending the upper body leaves the
    // legs where they are.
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
                // Index 0 is the left limb. The limbs made up further down follow the same order,
                // with side 0 at positive x.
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
                // Each half of the leg is made longer than l / 2 so that the round ends overlap at
                // the knee. With l 0.72 and w 0.188 the thigh reaches from 0.814 down to 0.266 and
                // the shin from 0.454 to the ground.
                const float thighHeight = l * 0.5f + w;
                const float shinHeight = l * 0.5f + w * 0.5f;
                for (int side = 0; side < 2; ++side) {
                    const float x = side == 0 ? build.legX : -build.legX;
                    const glm::mat4 thigh = glm::scale(
                        glm::translate(glm::mat4(1.0f), {x, build.hipY - l * 0.25f, 0.0f}), {w, w, d});
                    const glm::mat4 shin =
                        glm::scale(glm::translate(glm::mat4(1.0f), {x, shinHeight * 0.5f, 0.0f}), {w, w, d});
                    // A flattened ball 0.56 w high centred at 0.28 w, so its sole touches the
                    // ground. It is longer in z and pushed that way to make a toe, and it moves
                    // with the shin.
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
            // BuildItems hands over no scenery; the case only completes the switch.
            case Role::Scenery:
                break;
        }
    }
    // A figure with arm shapes of its own had them placed above. Arms are made up only for one
    // that has a torso and no arms.
    if (torso && !hasArms) {
        // Sleeves in the shirt's colour and hands in the skin's.
        const glm::vec4 skin = head ? head->color : character.skin;
        for (int side = 0; side < 2; ++side) {
            const float x = side == 0 ? build.shoulderX : -build.shoulderX;
            const glm::mat4 arm = upper * pose.arm[side];
            // With the arm 0.574 long, 0.14 wide and hung at y 1.324, the sleeve reaches from
            // 1.394 to 0.82. The hand, centred at 0.778 and 0.168 across, overlaps its end.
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
    // An upright figure gets one disc under its feet; a lying one gets none.
    if (!pose.lying) {
        const float scale = glm::length(glm::vec3(bodyWorld[0]));
        // A torso 0.46 wide at scale 1 gives a radius of 0.5, one twice as wide gives 1.
        const float radius = 0.5f * scale * (torso ? torso->size.x / 0.46f : 1.0f);
        const glm::mat4 disc = glm::translate(glm::mat4(1.0f), character.feet + glm::vec3(0.0f, 0.02f, 0.0f));
        shadows_.push_back(glm::scale(disc, glm::vec3(radius, 1.0f, radius)));
    }
}

// Draws one frame: gather, build, the off-screen pictures, then the window. Gathering and building
// must be done before the first DrawView, which reads their lists. On return framebuffer 0 is
// bound with the full viewport and depth testing is still on.
void SceneRenderer::Render(Engine::Scene::World& world, const glm::ivec2& framebufferSize, float scale) {
    gathered_.Clear();
    for (const auto& s : world.Scenes()) {
        for (const auto& root : s->RootObjects()) Gather(*root, -1, Role::Scenery, false, -1);
    }
    BuildItems();
    Lighting lighting = DefaultLighting();
    // A light in the scene replaces the default altogether, ambient included. Its direction is the
    // way the light travels, hence the minus.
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
    // A scissor box left on by other drawing would cut the clears and the final blit.
    glDisable(GL_SCISSOR_TEST);

    const Camera* main = nullptr;
    // The window takes the first camera without a target texture. If there is none, main stays
    // null and MakeView falls back on its default view.
    for (const Camera* camera : gathered_.cameras) {
        if (camera->targetTexture.empty() && !main) main = camera;
    }
    // Comes before the window's target is bound, because it ends on framebuffer 0 with the
    // viewport of the last picture.
    offscreen_->Render(gathered_.cameras, framebufferSize, [&](const Camera& camera, const glm::ivec2& size) {
        DrawView(MakeView(&camera, size), lighting);
    });

    // A window of 1920 by 1080 at scale 0.5 is drawn at 960 by 540. A scale of 0.01 counts as
    // 0.05, and no side falls below 1.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(glm::vec2(framebufferSize) * std::clamp(scale, 0.05f, 1.0f))),
                                     glm::ivec2(1));
    const bool scaled = size != framebufferSize;
    if (scaled) {
        if (!scaled_ || scaled_->Size() != size) scaled_ = std::make_unique<RenderTarget>(size);
        scaled_->Bind();
    } else {
        // At full size the small target is not needed and its memory is given back.
        scaled_.reset();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, framebufferSize.x, framebufferSize.y);
    }
    const View windowView = MakeView(main, size);
    // Stored for the window's view alone, as is the count of shapes below; the off-screen views
    // leave both untouched.
    windowViewProjection_ = windowView.projection * windowView.view;
    shapesDrawn_ = DrawView(windowView, lighting);
    if (scaled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scaled_->Framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Stretches the colour only. The scene's depth stays in the small target, so later drawing
        // into the window cannot be tested against it when the picture was scaled.
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, framebufferSize.x, framebufferSize.y, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, framebufferSize.x, framebufferSize.y);
}

// An item's own mesh goes before its kind. Boxes and planes have a single mesh, so the detail
// matters only to round shapes. DrawView compares the address of the result to group shapes.
const GlMesh& SceneRenderer::MeshOf(const Item& item, Detail detail) {
    if (item.mesh) return *item.mesh;
    switch (item.kind) {
        case ShapeKind::Box:
            return *box_;
        case ShapeKind::Cylinder:
            return *cylinders_[static_cast<int>(detail)];
        case ShapeKind::Sphere:
            return *spheres_[static_cast<int>(detail)];
        case ShapeKind::Plane:
            return *plane_;
        case ShapeKind::Capsule:
            break;
    }
    return CapsuleMesh(item.capsuleRatio, detail);
}

// Each run of shapes with one batch number (or, without numbers, one mesh and winding) becomes one
// instanced draw.
void SceneRenderer::AddBatches(const std::vector<Sorted>& sorted) {
    // Only batches added by this call may be extended. Otherwise the first translucent shapes
    // could join the last opaque batch and be drawn without blending.
    const std::size_t firstBatch = batches_.size();
    int lastBatch = -1;
    for (const Sorted& s : sorted) {
        const Item& item = items_[static_cast<std::size_t>(s.item)];
        Batch* back = batches_.size() > firstBatch ? &batches_.back() : nullptr;
        // Translucent shapes are not numbered, so mesh and winding decide and their order is kept:
        // meshes A A B A make three draws, not two.
        if (back && back->mesh == s.mesh && back->clockwise == s.clockwise && s.batch == lastBatch) {
            ++back->count;
        } else {
            batches_.push_back({s.mesh, s.clockwise, instances_.size(), 1});
            lastBatch = s.batch;
        }
        // The inverse transpose keeps normals at right angles to their faces under uneven scales.
        // It relies on flat shapes having been kept out of items_.
        instances_.push_back({item.model, item.color, glm::transpose(glm::inverse(glm::mat3(item.model)))});
    }
}

// Puts all instances of one view into the next buffer in turn, so that the write is less likely to
// wait for draws still reading the last one. The turn moves on with each view, not each frame.
unsigned SceneRenderer::UploadInstances() {
    const int slot = nextInstanceBuffer_;
    nextInstanceBuffer_ = (nextInstanceBuffer_ + 1) % kInstanceBuffers;
    const unsigned buffer = instanceBuffers_[slot];
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const std::size_t bytes = instances_.size() * sizeof(MeshInstance);
    // An instance takes 116 bytes. 300 of them need 34,800 and get 52,200, enough for 450; the
    // least is room for 256. A buffer does not shrink again.
    if (bytes > instanceCapacity_[slot]) {
        // Grown with room to spare, so that a few more guests do not reallocate it every frame.
        instanceCapacity_[slot] = std::max<std::size_t>(bytes + bytes / 2, 256 * sizeof(MeshInstance));
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_[slot]), nullptr,
                     GL_STREAM_DRAW);
    }
    // With nothing to draw the buffer is left as it is; no batch or shadow will read from it.
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());
    return buffer;
}

// Draws the batches from `from` up to but not including `to`. The flag must match the front face
// set in OpenGL on entry and is kept in step, so the winding is switched only where it changes and
// a later call can carry on from there.
void SceneRenderer::DrawBatches(unsigned buffer, std::size_t from, std::size_t to, bool& clockwise) const {
    for (std::size_t i = from; i < to; ++i) {
        const Batch& batch = batches_[i];
        if (batch.clockwise != clockwise) {
            glFrontFace(batch.clockwise ? GL_CW : GL_CCW);
            clockwise = batch.clockwise;
        }
        batch.mesh->DrawInstanced(buffer, batch.first, batch.count);
    }
}

// Draws the built lists as one view sees them into the framebuffer now bound, whose viewport must
// be set. Opaque shapes come first, then shadows, then translucent shapes. Answers how many shapes
// were sent, without the shadows. items_ and shadows_ are only read, so it can run again for the
// next view.
int SceneRenderer::DrawView(const View& view, const Lighting& lighting) {
    glClearColor(view.clear.r, view.clear.g, view.clear.b, 1.0f);
    // Stencil cleared with depth: they share one buffer, and a whole clear is far cheaper for a
    // software rasteriser than keeping the stencil bits.
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    const glm::mat4 viewProjection = view.projection * view.view;

    opaque_.clear();
    translucent_.clear();
    // Shapes wholly outside the picture are left out: each costs a software rasteriser time on the
    // main thread, seen or not. The planes of the view volume, from the rows of the matrix.
    glm::vec4 planes[6];
    // A point is inside when each of its clip coordinates lies between -w and w, so w + row and w
    // - row are two facing planes, positive on the inside. glm stores columns, hence
    // [column][row].
    for (int i = 0; i < 3; ++i) {
        const glm::vec4 row{viewProjection[0][i], viewProjection[1][i], viewProjection[2][i],
                            viewProjection[3][i]};
        const glm::vec4 w{viewProjection[0][3], viewProjection[1][3], viewProjection[2][3],
                          viewProjection[3][3]};
        planes[i * 2] = w + row;
        planes[i * 2 + 1] = w - row;
    }
    // Dividing by the length of the normal turns the plane's value into a distance in world units,
    // which can be compared with a radius.
    for (glm::vec4& plane : planes) plane /= glm::length(glm::vec3(plane));
    // A mirrored view or a negative scale turns the screen winding over.
    const bool viewMirrored = glm::determinant(glm::mat3(view.view)) < 0.0f;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        if (item.color.a < kInvisible) continue;
        const glm::vec3 centre{item.model[3]};
        const float tall = item.kind == ShapeKind::Capsule ? std::max(item.capsuleRatio, 1.0f) : 1.0f;
        // Half the diagonal of the shape's box, so the sphere holds it however it is turned. A
        // capsule's height enters through its ratio: 0.5 wide with ratio 3 gives about 0.83.
        const float radius =
            0.5f * std::sqrt(glm::dot(glm::vec3(item.model[0]), glm::vec3(item.model[0])) +
                             tall * tall * glm::dot(glm::vec3(item.model[1]), glm::vec3(item.model[1])) +
                             glm::dot(glm::vec3(item.model[2]), glm::vec3(item.model[2])));
        bool outside = false;
        for (const glm::vec4& plane : planes) {
            // Only a sphere wholly behind one plane is dropped. One that straddles a plane is
            // kept, and so may be one just past a corner, which costs time but does not change the
            // picture.
            if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) {
                outside = true;
                break;
            }
        }
        if (outside) continue;
        // The view looks along negative z, so the sign is turned to make depth grow away from the
        // eye.
        const float depth = -(view.view * item.model[3]).z;
        // Round shapes only a few pixels across in this view are drawn with fewer sides, as long
        // as the outline strays from a true circle by less than kOutlineError.
        Detail detail = item.detail;
        if (item.kind != ShapeKind::Box && item.kind != ShapeKind::Plane) {
            // The outline's radius in pixels. The least depth guards the division for shapes at or
            // behind the eye, which come out huge and keep their full detail.
            const float pixels =
                item.roundRadius * view.pixelsPerUnit / (view.perspective ? std::max(depth, 1e-3f) : 1.0f);
            // Goes down one step at a time while the error allows. At a radius of 10 pixels 12
            // sides stray by 0.34 and pass, but 8 stray by 0.76, so Small is used; at 4 pixels
            // Eight passes and at 2 Six does.
            while (detail != Detail::Six) {
                const auto coarser = static_cast<Detail>(static_cast<int>(detail) - 1);
                const float sides = static_cast<float>(kSides[static_cast<int>(coarser)]);
                if (pixels * (1.0f - std::cos(glm::pi<float>() / sides)) > kOutlineError) break;
                detail = coarser;
            }
        }
        // Two mirrorings cancel out, so the winding turns only when exactly one of view and shape
        // is mirrored.
        const bool clockwise = viewMirrored != (glm::determinant(glm::mat3(item.model)) < 0.0f);
        (item.color.a < 0.999f ? translucent_ : opaque_)
            .push_back({static_cast<int>(i), depth, &MeshOf(item, detail), clockwise});
    }

    // Opaque shapes in one instanced draw per mesh and winding: each draw costs a software
    // rasteriser far more on the main thread than its triangles do. The draws go in the order of
    // their nearest shape and each draws near to far, so that hidden pixels behind are mostly
    // skipped. Depth testing makes the order invisible.
    std::sort(opaque_.begin(), opaque_.end(),
              [](const Sorted& a, const Sorted& b) { return a.depth < b.depth; });
    // Meshes are numbered as they turn up in the list sorted by depth, so a lower number means a
    // nearer first shape. Box, sphere, box, capsule get 0, 1, 0, 2 and are then drawn as box, box,
    // sphere, capsule.
    batchKeys_.clear();
    for (Sorted& s : opaque_) {
        const std::pair<const GlMesh*, bool> key{s.mesh, s.clockwise};
        const auto found = std::find(batchKeys_.begin(), batchKeys_.end(), key);
        s.batch = static_cast<int>(found - batchKeys_.begin());
        if (found == batchKeys_.end()) batchKeys_.push_back(key);
    }
    // Must be a stable sort: it keeps the near-to-far order among shapes with the same number.
    std::stable_sort(opaque_.begin(), opaque_.end(),
                     [](const Sorted& a, const Sorted& b) { return a.batch < b.batch; });
    // Translucent ones far to near, one draw per run of the same mesh.
    std::sort(translucent_.begin(), translucent_.end(),
              [](const Sorted& a, const Sorted& b) { return a.depth > b.depth; });

    instances_.clear();
    batches_.clear();
    AddBatches(opaque_);
    const std::size_t opaqueBatches = batches_.size();
    AddBatches(translucent_);
    // The shadow discs share the buffer behind all the shapes, and the upload must wait until they
    // are in. Their normal matrix only fills the layout, as the shadow shader does not read it.
    const std::size_t shadowFirst = instances_.size();
    for (const glm::mat4& disc : shadows_) instances_.push_back({disc, kShadowColor, glm::mat3(1.0f)});
    const unsigned buffer = UploadInstances();

    lit_->Use();
    lit_->Set(lit_->Location("uViewProjection"), viewProjection);
    lit_->Set(lit_->Location("uTowardLight"), glm::normalize(lighting.towardLight));
    lit_->Set(lit_->Location("uLightColor"), lighting.color);
    lit_->Set(lit_->Location("uAmbient"), lighting.ambient);
    lit_->Set(lit_->Location("uEye"), view.eye);
    // Must agree with the GL_CCW set on the next line, since DrawBatches touches the front face
    // only when a batch differs from this flag.
    bool clockwise = false;
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawBatches(buffer, 0, opaqueBatches, clockwise);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Shadows and translucent shapes are still tested against the opaque depth but write none, so
    // one does not hide another that should show through it.
    glDepthMask(GL_FALSE);
    if (!shadows_.empty()) {
        // The last opaque batch may have left either winding as the front, and a mirrored view
        // turns the discs over, so culling could lose them.
        glDisable(GL_CULL_FACE);
        shadow_->Use();
        shadow_->Set(shadow_->Location("uViewProjection"), viewProjection);
        shadow_->Set(shadow_->Location("uColor"), kShadowColor);
        disc_->DrawInstanced(buffer, shadowFirst, static_cast<int>(shadows_.size()));
        glEnable(GL_CULL_FACE);
        lit_->Use();
    }
    // Goes on with the winding the opaque draws ended on; the shadow draw did not change it.
    DrawBatches(buffer, opaqueBatches, batches_.size(), clockwise);
    // glClear obeys the depth mask, so leaving it off would keep the next view from clearing its
    // depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    return static_cast<int>(opaque_.size() + translucent_.size());
}

unsigned SceneRenderer::TargetTexture(const std::string& name) const {
    return offscreen_->Texture(name);
}

}  // namespace Desktop
