#pragma once

#include <stdexcept>
#include <string>

namespace Game::Config {

// A configuration record that cannot be used. `Field` is the path of the offending member inside
// the record ("Lvls[2].Price"), empty when the record as a whole is wrong.
class ConfigError : public std::runtime_error {
public:
    ConfigError(std::string record, std::string field, std::string problem);

    const std::string& Record() const { return _record; }
    const std::string& Field() const { return _field; }
    const std::string& Problem() const { return _problem; }

private:
    std::string _record;
    std::string _field;
    std::string _problem;
};

}  // namespace Game::Config
