#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "game/Config/EnumNames.h"

namespace Game::Config {

// Scene files name enumeration values the way records do: by name ("Room") or by number. A bad
// value throws the JSON library's type error, which the scene loader reports with the field.
template <NamedEnum E>
void ReadEnumJson(const nlohmann::json& json, E& out) {
    const std::string typeName(EnumNames<E>::Type);
    if (json.is_string()) {
        const auto& name = json.get_ref<const std::string&>();
        if (const auto parsed = EnumFromString<E>(name)) {
            out = *parsed;
            return;
        }
        throw nlohmann::json::type_error::create(302, "unknown " + typeName + " '" + name + "'", &json);
    }
    if (json.is_number_integer()) {
        if (const auto parsed = EnumFromNumber<E>(json.get<long long>())) {
            out = *parsed;
            return;
        }
        throw nlohmann::json::type_error::create(302, typeName + " has no value " + json.dump(), &json);
    }
    throw nlohmann::json::type_error::create(302, "expected a name or number of " + typeName, &json);
}

}  // namespace Game::Config
