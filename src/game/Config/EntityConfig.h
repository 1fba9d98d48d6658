#pragma once

#include <nlohmann/json.hpp>

namespace Game::Config {
class RecordReader;
}

namespace Game::Config {

// Base of the room, toilet, cleaner and loader records.
struct EntityConfig {
    int Number = 0;  // number within its type in the hotel; part of the entity identifier
    int Area = 0;    // area the entity belongs to
};

// Reads the members of the base record; derived records call it before their own members.
void ReadFields(Game::Config::RecordReader& reader, EntityConfig& config);
void from_json(const nlohmann::json& json, EntityConfig& config);

}  // namespace Game::Config
