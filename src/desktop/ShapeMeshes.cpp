/*
 * Builds triangle lists for simple solids and flat shapes, with no index buffer: shared corners
 * are repeated. Cylinder, sphere and capsule describe an outline as profile points and let Revolve
 * sweep it round the Y axis, while the box and the flat shapes place their corners directly. The
 * functions keep no state, so a call with the same arguments gives the same list.
 */
#include "desktop/ShapeMeshes.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace Desktop {

namespace {

using Vertex = ShapeMeshes::Vertex;

// Corners go in order round the edge; the two triangles share the diagonal from a to c.
void Quad(std::vector<Vertex>& out, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    for (const Vertex* v : {&a, &b, &c, &a, &c, &d}) out.push_back(*v);
}

// A surface of revolution around Y from a profile of (radius, y, normal radius, normal y) points,
// bottom to top.
std::vector<Vertex> Revolve(const std::vector<glm::vec4>& profile, int segments) {
    std::vector<Vertex> out;
    const float step = glm::two_pi<float>() / static_cast<float>(segments);
    // Neighbouring profile points make one band of quads, so n points give n - 1 bands and fewer
    // than two give nothing. Where a radius is zero, as at a sphere's pole, one triangle of the
    // quad shrinks to nothing and the other closes the tip.
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const glm::vec4 p0 = profile[i];
        const glm::vec4 p1 = profile[i + 1];
        for (int s = 0; s < segments; ++s) {
            const float a0 = step * static_cast<float>(s);
            const float a1 = step * static_cast<float>(s + 1);
            const auto at = [](const glm::vec4& p, float a, float nr, float ny) {
                const glm::vec3 n{std::cos(a) * nr, ny, std::sin(a) * nr};
                return Vertex{{std::cos(a) * p.x, p.y, std::sin(a) * p.x}, glm::normalize(n)};
            };
            Quad(out, at(p0, a0, p0.z, p0.w), at(p1, a0, p1.z, p1.w), at(p1, a1, p1.z, p1.w),
                 at(p0, a1, p0.z, p0.w));
        }
    }
    return out;
}

// The centre and rim get their own vertices with a straight up or down normal, so the edge to the
// side wall stays sharp in the shading.
void Cap(std::vector<Vertex>& out, float y, float radius, float normalY, int segments) {
    const float step = glm::two_pi<float>() / static_cast<float>(segments);
    const glm::vec3 n{0.0f, normalY, 0.0f};
    for (int s = 0; s < segments; ++s) {
        const float a0 = step * static_cast<float>(s);
        const float a1 = step * static_cast<float>(s + 1);
        out.push_back({{0.0f, y, 0.0f}, n});
        out.push_back({{std::cos(a0) * radius, y, std::sin(a0) * radius}, n});
        out.push_back({{std::cos(a1) * radius, y, std::sin(a1) * radius}, n});
    }
}

// Half a sphere of radius 0.5 centred at y = centre, from the equator to the pole (up or down).
void Dome(std::vector<glm::vec4>& profile, float centre, int rings, bool up) {
    for (int r = 0; r <= rings; ++r) {
        // Both halves must run bottom to top for Revolve. With 8 rings and up false, r = 0 gives t
        // = 1 and the angle -90 degrees, the lower pole; r = 8 gives the equator.
        const float t = static_cast<float>(up ? r : rings - r) / static_cast<float>(rings);
        const float angle = t * glm::half_pi<float>() * (up ? 1.0f : -1.0f);
        const float c = std::cos(angle), s = std::sin(angle);
        profile.push_back({0.5f * c, centre + 0.5f * s, c, s});
    }
}

}  // namespace

std::vector<Vertex> ShapeMeshes::Box() {
    std::vector<Vertex> out;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            glm::vec3 n{0.0f};
            n[axis] = sign;
            glm::vec3 u{0.0f}, v{0.0f};
            // The face spans the two other axes: for axis 1 (Y) u lies along Z and v along X, each
            // half a side long.
            u[(axis + 1) % 3] = 0.5f;
            v[(axis + 2) % 3] = 0.5f;
            const glm::vec3 c = n * 0.5f;
            Quad(out, {c - u - v, n}, {c + u - v, n}, {c + u + v, n}, {c - u + v, n});
        }
    }
    return out;
}

std::vector<Vertex> ShapeMeshes::Cylinder(int segments) {
    auto out = Revolve({{0.5f, -0.5f, 1.0f, 0.0f}, {0.5f, 0.5f, 1.0f, 0.0f}}, segments);
    Cap(out, 0.5f, 0.5f, 1.0f, segments);
    Cap(out, -0.5f, 0.5f, -1.0f, segments);
    return out;
}

std::vector<Vertex> ShapeMeshes::Sphere(int rings, int segments) {
    std::vector<glm::vec4> profile;
    for (int r = 0; r <= rings; ++r) {
        // Runs from -90 degrees at r = 0 through the equator to +90 degrees at r = rings.
        const float angle = glm::pi<float>() * (static_cast<float>(r) / static_cast<float>(rings) - 0.5f);
        const float c = std::cos(angle), s = std::sin(angle);
        profile.push_back({0.5f * c, 0.5f * s, c, s});
    }
    return Revolve(profile, segments);
}

std::vector<Vertex> ShapeMeshes::Capsule(float height, int rings, int segments) {
    // Height 3 gives 1, so the poles end at -1.5 and 1.5. Height 1 or less gives 0, a plain
    // sphere.
    const float half = std::max(height, 1.0f) * 0.5f - 0.5f;  // half the straight part
    std::vector<glm::vec4> profile;
    Dome(profile, -half, rings, false);
    Dome(profile, half, rings, true);
    // The straight side needs no points of its own: it is the band between the lower dome's last
    // point and the upper dome's first.
    return Revolve(profile, segments);
}

std::vector<Vertex> ShapeMeshes::Plane() {
    const glm::vec3 n{0.0f, 1.0f, 0.0f};
    std::vector<Vertex> out;
    Quad(out, {{-0.5f, 0.0f, -0.5f}, n}, {{-0.5f, 0.0f, 0.5f}, n}, {{0.5f, 0.0f, 0.5f}, n},
         {{0.5f, 0.0f, -0.5f}, n});
    return out;
}

std::vector<Vertex> ShapeMeshes::SoftDisc(int segments) {
    // Opaque in the middle, fading over the outer half.
    const float radii[] = {0.0f, 0.55f, 1.0f};
    const float alpha[] = {1.0f, 0.85f, 0.0f};
    std::vector<Vertex> out;
    const float step = glm::two_pi<float>() / static_cast<float>(segments);
    const auto at = [&](int ring, int s) {
        const float a = step * static_cast<float>(s);
        return Vertex{{std::cos(a) * radii[ring], 0.0f, std::sin(a) * radii[ring]},
                      {alpha[ring], 0.0f, 0.0f}};
    };
    // A segment is one triangle in the opaque middle and one quad in the fading rim, 9 vertices in
    // all. Ring 0 has radius 0, so at(0, s) is the centre for any s.
    for (int s = 0; s < segments; ++s) {
        out.push_back(at(0, s));
        out.push_back(at(1, s));
        out.push_back(at(1, s + 1));
        Quad(out, at(1, s), at(2, s), at(2, s + 1), at(1, s + 1));
    }
    return out;
}

std::vector<Vertex> ShapeMeshes::Ring(float inner, int sweep, int segments) {
    std::vector<Vertex> out;
    const float step = glm::two_pi<float>() / static_cast<float>(segments);
    const auto at = [&](float radius, int s) {
        const float a = step * static_cast<float>(s);
        // Step 0 points to -Z and a quarter turn to +X.
        return Vertex{{std::sin(a) * radius, 0.0f, -std::cos(a) * radius}, {0.0f, 1.0f, 0.0f}};
    };
    for (int s = 0; s < sweep; ++s) {
        const Vertex a = at(inner, s), b = at(1.0f, s), c = at(1.0f, s + 1), d = at(inner, s + 1);
        // The second six vertices repeat the quad with reversed winding, so one side faces the
        // viewer from above and from below even when back faces are culled.
        for (const Vertex& v : {a, b, c, a, c, d, a, c, b, a, d, c}) out.push_back(v);
    }
    return out;
}

}  // namespace Desktop
