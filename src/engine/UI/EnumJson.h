/*
 * Maps enumeration values to names and back through one table per enumeration, searched from the
 * front in both directions.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace Engine::UI {

// Enumerations in scene files are written by name; an unknown name is an error, not a silent default.
template <class E, std::size_t N>
void ReadEnumName(const nlohmann::json& json, E& out, const std::pair<E, const char*> (&names)[N]) {
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        for (const auto& [value, name] : names) {
            if (text == name) {
                out = value;
                return;
            }
        }
    }
    // Reached by unknown names and by values that are not strings; `out` is still unchanged. The
    // message lists the table, as in "None, FitInParent".
    std::string expected;
    for (const auto& [value, name] : names) expected += (expected.empty() ? "" : ", ") + std::string(name);
    throw nlohmann::json::type_error::create(302, "expected one of: " + expected, &json);
}

template <class E, std::size_t N>
void WriteEnumName(nlohmann::json& json, E value, const std::pair<E, const char*> (&names)[N]) {
    for (const auto& [v, name] : names) {
        if (v == value) {
            json = name;
            return;
        }
    }
    // A value outside the table becomes null, which ReadEnumName rejects.
    json = nullptr;
}

}  // namespace Engine::UI
