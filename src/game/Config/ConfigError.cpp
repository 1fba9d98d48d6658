/*
 * Builds the one-line message of a configuration error and keeps its three parts for callers.
 */
#include "game/Config/ConfigError.h"

#include <utility>

namespace Game::Config {

namespace {

// "LoaderConfig", "Lvls[2].Price" and "bad" give "LoaderConfig: field 'Lvls[2].Price': bad"; an
// empty field gives "LoaderConfig: bad".
std::string Format(const std::string& record, const std::string& field, const std::string& problem) {
    std::string text = record;
    if (!field.empty()) text += ": field '" + field + "'";
    return text + ": " + problem;
}

}  // namespace

// The base is initialised first, so Format reads the strings before they are moved into the
// members.
ConfigError::ConfigError(std::string record, std::string field, std::string problem)
    : std::runtime_error(Format(record, field, problem)),
      _record(std::move(record)),
      _field(std::move(field)),
      _problem(std::move(problem)) {}

}  // namespace Game::Config
