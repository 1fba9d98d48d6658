#pragma once

#include <nlohmann/json.hpp>

#include "engine/Scene/ComponentRegistry.h"
#include "game/Config/ConfigError.h"

namespace Game::Level::Core {

// A configuration record held by a scene view. It is the record itself; the wrapper only makes the
// scene loader report a refused record (an empty level table, an unknown member) as an error of
// the view's field, with the file and object, instead of letting the record's own error escape.
template <class T>
struct SceneRecord : T {
    SceneRecord() = default;
    SceneRecord(const T& record) : T(record) {}  // NOLINT(google-explicit-constructor)
};

template <class T>
void from_json(const nlohmann::json& json, SceneRecord<T>& out) {
    try {
        from_json(json, static_cast<T&>(out));
    } catch (const Config::ConfigError& error) {
        throw Engine::Scene::FieldError(error.what());
    }
}

}  // namespace Game::Level::Core
