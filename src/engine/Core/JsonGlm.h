#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>

// JSON for glm vectors as arrays of numbers ([x, y, z]). Found by argument-dependent lookup, so any
// vector field of a component or record can be read with json::get.
namespace glm {

template <length_t L, typename T, qualifier Q>
void to_json(nlohmann::json& json, const vec<L, T, Q>& v) {
    json = nlohmann::json::array();
    for (length_t i = 0; i < L; ++i) json.push_back(v[i]);
}

template <length_t L, typename T, qualifier Q>
void from_json(const nlohmann::json& json, vec<L, T, Q>& v) {
    if (!json.is_array() || json.size() != static_cast<std::size_t>(L)) {
        throw nlohmann::json::type_error::create(302, "expected a list of " + std::to_string(L) + " numbers",
                                                 &json);
    }
    for (length_t i = 0; i < L; ++i) {
        const auto& item = json[static_cast<std::size_t>(i)];
        if (!item.is_number()) {
            throw nlohmann::json::type_error::create(
                302, "expected a list of " + std::to_string(L) + " numbers", &json);
        }
        v[i] = item.get<T>();
    }
}

}  // namespace glm
