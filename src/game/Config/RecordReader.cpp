/*
 * Tracks which members of a JSON object were asked for and reports problems as a ConfigError. Find
 * marks a name as known, so Finish belongs after the last Read; called earlier, it would refuse
 * valid members. The JSON is held by reference and must outlive the reader.
 */
#include "game/Config/RecordReader.h"

namespace Game::Config {

RecordReader::RecordReader(const nlohmann::json& json, std::string record)
    : _json(json), _record(std::move(record)) {
    if (!_json.is_object()) Fail("", "expected an object");
}

const nlohmann::json* RecordReader::Find(std::string_view name) {
    const auto it = _json.find(name);
    if (it == _json.end()) return nullptr;
    _known.emplace(name);
    return &*it;
}

void RecordReader::Finish() const {
    for (const auto& [name, value] : _json.items()) {
        if (!_known.contains(name)) Fail(name, "unknown member");
    }
}

void RecordReader::Fail(const std::string& field, const std::string& problem) const {
    throw ConfigError(_record, field, problem);
}

// Joining Lvls[2] and Price gives Lvls[2].Price; an inner path that starts with an index, such as
// [0], is joined without a dot.
std::string RecordReader::JoinPath(const std::string& outer, const std::string& inner) {
    if (inner.empty()) return outer;
    if (outer.empty()) return inner;
    return inner.front() == '[' ? outer + inner : outer + "." + inner;
}

}  // namespace Game::Config
