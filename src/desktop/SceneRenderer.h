#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "desktop/MeshInstance.h"
#include "engine/Render/MeshShape.h"

namespace Engine::Animation {
class Animator;
}
namespace Engine::Render {
class Camera;
class Figure;
class FloorMark;
class GuideArrow;
class Light;
class Pop;
class WorldFillBar;
class WorldSign;
}  // namespace Engine::Render
namespace Engine::Scene {
class Component;
class GameObject;
class Transform;
class World;
}  // namespace Engine::Scene
namespace Engine::UI {
class Text;
}

namespace Desktop {

class GlMesh;
class OffscreenCameras;
class RenderTarget;
class ShaderProgram;

// Draws the coloured shapes of every loaded scene under the first active light: a soft wrapped
// lambert, ambient and a little rim light, with a blob shadow under each character. Figures
// (objects with an Engine::Render::Figure) are posed at draw time from their animator: their legs become two
// jointed legs with shoes, their torso gets arms and hands, and the parts move with the animation
// state (see CharacterPose); the scene keeps its rest pose. The window shows the first active
// camera without a target texture, or a default portrait view of the origin; cameras with a
// target texture draw into off-screen pictures that raw images show. While walking the scene it
// also notes the world-space signs, fill bars and labels that the widget layer draws on top, and
// where the money is.
// Needs the window's OpenGL context to be current.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The default view when the scenes hold no camera.
    static constexpr glm::vec3 kDefaultEye{0.0f, 14.0f, -10.0f};

    // Off-screen cameras first, then the window's view into framebuffer 0; below a scale of 1 the
    // view is drawn that much smaller and stretched over the window.
    void Render(Engine::Scene::World& world, const glm::ivec2& framebufferSize, float scale = 1.0f);
    // The texture of an off-screen picture drawn in the last Render, 0 when none has that name.
    unsigned TargetTexture(const std::string& name) const;
    // Shapes drawn to the window in the last Render (a posed character counts each limb; shapes
    // outside the picture and wholly transparent ones are not drawn).
    int ShapesDrawn() const { return shapesDrawn_; }
    // Figures posed in the last Render.
    int CharactersDrawn() const { return static_cast<int>(gathered_.characters.size()); }
    // Projection times view of the window's picture in the last Render (labels in the world use it).
    const glm::mat4& WindowViewProjection() const { return windowViewProjection_; }

    // What the last Render found to be drawn over the scene, in scene order.
    const std::vector<const Engine::Render::WorldSign*>& Signs() const { return gathered_.signs; }
    const std::vector<const Engine::Render::WorldFillBar*>& FillBars() const { return gathered_.fillBars; }
    const std::vector<const Engine::Render::GuideArrow*>& Arrows() const { return gathered_.arrows; }
    // Figures that signs must not cover (the player), where they stand and how tall they are.
    struct KeptClear {
        glm::vec3 feet;
        float height;
    };
    const std::vector<KeptClear>& KeepClear() const { return gathered_.keepClear; }
    // Texts in the world outside signs and canvases.
    const std::vector<const Engine::UI::Text*>& Labels() const { return gathered_.labels; }
    // The money (Engine::Render::Bills) in the last Render, copied: where it is in the world.
    struct SeenBills {
        glm::vec3 at;
        bool pile;
        std::int64_t amount;
        bool flying;
    };
    const std::vector<SeenBills>& Bills() const { return gathered_.bills; }

private:
    struct View {
        glm::mat4 view{1.0f};
        glm::mat4 projection{1.0f};
        glm::vec3 eye{0.0f};
        glm::vec4 clear{0.0f};
        // Screen pixels per world unit: at depth 1 with perspective, anywhere without.
        float pixelsPerUnit = 1.0f;
        bool perspective = true;
    };
    struct Lighting {
        glm::vec3 towardLight{0.0f, 1.0f, 0.0f};
        glm::vec3 color{1.0f};
        glm::vec3 ambient{0.4f};
    };
    // What a shape is to the figure it belongs to.
    enum class Role { Scenery, Upper, Whole, Legs, LegLeft, LegRight, ArmLeft, ArmRight };
    struct Part {
        const Engine::Render::MeshShape* shape;
        int character;  // index into characters, -1 for scenery
        Role role;
        int pop;  // index into pops of the show it is in, -1 for none
    };
    struct Character {
        const Engine::Render::Figure* figure = nullptr;
        const Engine::Animation::Animator* animator = nullptr;
        const Engine::Scene::Transform* body = nullptr;
        glm::vec3 feet{0.0f};
        float stepRate = 1.8f;
        const Engine::Render::MeshShape* torso = nullptr;
        const Engine::Render::MeshShape* legs = nullptr;
        glm::vec4 skin{0.96f, 0.80f, 0.66f, 1.0f};
        bool hasArms = false;
        float headTop = 0.0f;
    };
    struct Gathered {
        std::vector<Part> parts;
        std::vector<Character> characters;
        std::vector<const Engine::Render::Camera*> cameras;
        std::vector<const Engine::Scene::GameObject*> skipped;  // sign icons, drawn flat instead
        std::vector<const Engine::Render::WorldSign*> signs;
        std::vector<const Engine::Render::WorldFillBar*> fillBars;
        std::vector<const Engine::UI::Text*> labels;
        std::vector<const Engine::Render::FloorMark*> marks;
        std::vector<const Engine::Render::GuideArrow*> arrows;
        // The placement of each show running (Engine::Render::Pop), in the world, and the shows
        // that throw a puff.
        std::vector<glm::mat4> pops;
        std::vector<const Engine::Render::Pop*> puffs;
        std::vector<KeptClear> keepClear;
        std::vector<SeenBills> bills;
        const Engine::Render::Light* light = nullptr;
        void Clear();
    };
    // How finely a round shape is divided around: full for big ones, small for hands, heads and
    // lamps, and coarser still for whatever is only a few pixels across in the picture.
    enum class Detail { Six, Eight, Small, Full };
    static constexpr int kDetails = 4;
    // One shape to draw: a unit mesh, its colour and its placement in the world.
    struct Item {
        Engine::Render::ShapeKind kind;
        const GlMesh* mesh;  // drawn with this mesh instead of its kind's (floor marks)
        float capsuleRatio;  // height over width, capsules only
        Detail detail;       // by its size in the world; a view may draw it coarser
        float roundRadius;   // radius of its round outline in the world
        glm::vec4 color;
        glm::mat4 model;
    };
    struct Sorted {
        int item;
        float depth;
        const GlMesh* mesh;
        bool clockwise;  // seen mirrored: its front faces wind the other way on screen
        int batch = 0;   // opaque shapes: which batch of their pass they go in
    };
    // One instanced draw: `count` shapes of one mesh and winding, from `first` in instances_.
    struct Batch {
        const GlMesh* mesh;
        bool clockwise;
        std::size_t first;
        int count;
    };

    // What the scene walk does with a component, kept per component type: asking each component
    // for six types in turn, every frame, took more time than anything else in the walk.
    enum class Use : unsigned char { None, Shape, Camera, Light, Sign, FillBar, Text, Mark, Arrow, Pop, Bills };
    struct TypeUse {
        const std::type_info* type;
        Use use;
        bool rect;    // a RectTransform: the object is in a canvas
        bool figure;  // a Figure: the object is a character
    };
    const TypeUse& UseOf(const Engine::Scene::Component& component);

    static Lighting DefaultLighting();
    void Gather(const Engine::Scene::GameObject& object, int character, Role role, bool inCanvas, int pop);
    void AddPuff(const Engine::Render::Pop& pop);
    void BuildItems();
    void AddCharacter(const Character& character, const std::vector<const Part*>& parts);
    void AddItem(Engine::Render::ShapeKind kind, const glm::vec4& color, const glm::mat4& model,
                 float capsuleRatio = 1.0f);
    void AddMark(const Engine::Render::FloorMark& mark);
    // A flat ring on the floor, `sweep` of the way round (in 32nds) from the back.
    const GlMesh& RingMesh(int sweep);
    static View MakeView(const Engine::Render::Camera* camera, const glm::ivec2& size);
    int DrawView(const View& view, const Lighting& lighting);
    const GlMesh& MeshOf(const Item& item, Detail detail);
    const GlMesh& CapsuleMesh(float ratio, Detail detail);
    void AddBatches(const std::vector<Sorted>& sorted);
    void DrawBatches(unsigned buffer, std::size_t from, std::size_t to, bool& clockwise) const;
    unsigned UploadInstances();

    std::unique_ptr<ShaderProgram> lit_;
    std::unique_ptr<ShaderProgram> shadow_;
    std::unique_ptr<GlMesh> box_, plane_, disc_;
    // Small shapes (hands, heads, table lamps) need far fewer triangles: a software rasteriser
    // sets up every one of them on the main thread. By Detail.
    std::unique_ptr<GlMesh> cylinders_[kDetails], spheres_[kDetails];
    std::unique_ptr<GlMesh> rings_[33];
    std::map<int, std::unique_ptr<GlMesh>>
        capsules_;  // by height in twentieths of the width times kDetails, plus the Detail
    std::unique_ptr<OffscreenCameras> offscreen_;
    std::unique_ptr<RenderTarget> scaled_;  // the window's view below full resolution
    // Kept between frames so that a frame reuses their storage.
    Gathered gathered_;
    std::vector<Item> items_;
    std::vector<glm::mat4> shadows_;
    std::vector<Sorted> opaque_, translucent_;
    std::vector<std::pair<const GlMesh*, bool>> batchKeys_;
    std::vector<TypeUse> typeUses_;
    std::vector<MeshInstance> instances_;
    std::vector<Batch> batches_;
    // The instances of a view go to the next buffer of a small ring, so that a view never waits
    // for the driver to finish reading what an earlier one drew with.
    static constexpr int kInstanceBuffers = 3;
    unsigned instanceBuffers_[kInstanceBuffers] = {};
    std::size_t instanceCapacity_[kInstanceBuffers] = {};
    int nextInstanceBuffer_ = 0;
    std::vector<std::vector<const Part*>> characterParts_;
    int shapesDrawn_ = 0;
    glm::mat4 windowViewProjection_{1.0f};
};

}  // namespace Desktop
