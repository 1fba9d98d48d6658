/*
 * Reads the members shared by the entity records, either for a derived record or on their own.
 */
#include "game/Config/EntityConfig.h"

#include "game/Config/ConfigRanges.h"
#include "game/Config/RecordReader.h"

namespace Game::Config {

// Works on the caller's reader and leaves Finish to the caller, since a derived record still has
// its own members to read.
void ReadFields(RecordReader& reader, EntityConfig& config) {
    reader.Read("Number", config.Number, 0, kMaxCount);
    reader.Read("Area", config.Area, -1, kMaxCount);
}

void from_json(const nlohmann::json& json, EntityConfig& config) {
    RecordReader reader(json, "EntityConfig");
    ReadFields(reader, config);
    reader.Finish();
}

}  // namespace Game::Config
