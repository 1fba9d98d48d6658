#pragma once

#include <string>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Game::Config {
class GameConfig;
}

namespace Game::Validation {

// Checks the shipped (or given) assets without playing them: the game record, the build list and
// every scene in it, with the hotel rules for every hotel scene. Each problem is one line naming
// the file, the object and the field.
class AssetValidator {
public:
    explicit AssetValidator(Engine::Runtime& runtime) : runtime_(runtime) {}
    // `navigation` also bakes each hotel's floor to check that every spot and route point lies on
    // it: thorough, but the dearest part of a start, so only the --validate run asks for it.
    std::vector<std::string> Validate(bool navigation = true);

    // What the game needs of the game record beyond reading it: the fallback character (key 0 of
    // PlayersMap) and an attribute record for every attribute a character has a bonus for.
    static std::vector<std::string> CheckGameConfig(const Config::GameConfig& config,
                                                    const std::string& fileLabel);

private:
    Engine::Runtime& runtime_;
};

}  // namespace Game::Validation
