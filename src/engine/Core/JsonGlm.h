#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>

// JSON reading and writing of glm vectors as arrays of numbers ([x, y], [x, y, z], [x, y, z, w]), found by
// nlohmann through argument-dependent lookup.
namespace glm {

namespace json_detail {

template <int N, class V>
void ReadVector(const nlohmann::json& j, V& v) {
    if (!j.is_array() || j.size() != static_cast<std::size_t>(N)) {
        throw nlohmann::json::type_error::create(
            302, "expected an array of " + std::to_string(N) + " numbers", &j);
    }
    for (int i = 0; i < N; ++i) {
        const auto& e = j[static_cast<std::size_t>(i)];
        if (!e.is_number()) {
            throw nlohmann::json::type_error::create(
                302, "expected an array of " + std::to_string(N) + " numbers", &j);
        }
        v[i] = e.get<float>();
    }
}

template <int N, class V>
void WriteVector(nlohmann::json& j, const V& v) {
    j = nlohmann::json::array();
    for (int i = 0; i < N; ++i) j.push_back(v[i]);
}

}  // namespace json_detail

inline void from_json(const nlohmann::json& j, vec2& v) {
    json_detail::ReadVector<2>(j, v);
}
inline void from_json(const nlohmann::json& j, vec3& v) {
    json_detail::ReadVector<3>(j, v);
}
inline void from_json(const nlohmann::json& j, vec4& v) {
    json_detail::ReadVector<4>(j, v);
}
inline void to_json(nlohmann::json& j, const vec2& v) {
    json_detail::WriteVector<2>(j, v);
}
inline void to_json(nlohmann::json& j, const vec3& v) {
    json_detail::WriteVector<3>(j, v);
}
inline void to_json(nlohmann::json& j, const vec4& v) {
    json_detail::WriteVector<4>(j, v);
}

}  // namespace glm
