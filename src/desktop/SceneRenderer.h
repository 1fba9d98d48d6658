#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Render {
class Camera;
class Light;
class MeshShape;
}  // namespace Engine::Render
namespace Engine::Scene {
class GameObject;
class World;
}  // namespace Engine::Scene

namespace Desktop {

class GlMesh;
class RenderTarget;
class ShaderProgram;

// Draws the coloured shapes of every loaded scene under the first active light: a soft wrapped
// lambert, ambient and a little rim light, with blob shadows under characters (capsules that cast
// shadows). The window shows the first active camera without a target texture, or a default
// portrait view of the origin; cameras with a target texture draw into off-screen pictures that
// raw images show. Needs the window's OpenGL context to be current.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The default view when the scenes hold no camera.
    static constexpr glm::vec3 kDefaultEye{0.0f, 14.0f, -10.0f};

    // Off-screen cameras first, then the window's view into framebuffer 0.
    void Render(Engine::Scene::World& world, const glm::ivec2& framebufferSize);
    // The texture of an off-screen picture drawn in the last Render, 0 when none has that name.
    unsigned TargetTexture(const std::string& name) const;
    // Shapes drawn to the window in the last Render.
    int ShapesDrawn() const { return shapesDrawn_; }

private:
    struct View {
        glm::mat4 view{1.0f};
        glm::mat4 projection{1.0f};
        glm::vec3 eye{0.0f};
        glm::vec4 clear{0.0f};
    };
    struct Lighting {
        glm::vec3 towardLight{0.0f, 1.0f, 0.0f};
        glm::vec3 color{1.0f};
        glm::vec3 ambient{0.4f};
    };
    struct Gathered {
        std::vector<const Engine::Render::MeshShape*> shapes;
        std::vector<const Engine::Render::Camera*> cameras;
        const Engine::Render::Light* light = nullptr;
    };

    static Lighting DefaultLighting();
    static void Gather(const Engine::Scene::GameObject& object, Gathered& out);
    static View MakeView(const Engine::Render::Camera* camera, const glm::ivec2& size);
    int DrawView(const View& view, const Lighting& lighting, const Gathered& scene);
    const GlMesh& CapsuleMesh(float height);

    std::unique_ptr<ShaderProgram> lit_;
    std::unique_ptr<ShaderProgram> shadow_;
    std::unique_ptr<GlMesh> box_, cylinder_, sphere_, plane_, disc_;
    std::map<int, std::unique_ptr<GlMesh>> capsules_;  // by height in twentieths of the width
    std::map<std::string, std::unique_ptr<RenderTarget>, std::less<>> targets_;
    int shapesDrawn_ = 0;
};

}  // namespace Desktop
