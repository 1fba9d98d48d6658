/*
 * Reads the members shared by entity records, either as part of a derived record or as a record
 * alone.
 */
#include "game/Config/EntityConfig.h"

#include "game/Config/RecordReader.h"

namespace Game::Config {

// Does not call Finish, since the caller may still have members to read.
void ReadFields(RecordReader& reader, EntityConfig& config) {
    reader.Read("Number", config.Number);
    reader.Read("Area", config.Area);
}

void from_json(const nlohmann::json& json, EntityConfig& config) {
    RecordReader reader(json, "EntityConfig");
    ReadFields(reader, config);
    reader.Finish();
}

}  // namespace Game::Config
