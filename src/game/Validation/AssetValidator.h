#pragma once

#include <string>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Game::Validation {

// Checks the shipped (or given) assets without playing them: the build list and every scene in
// it. Each problem is one line naming the file, the object and the field.
class AssetValidator {
public:
    explicit AssetValidator(Engine::Runtime& runtime) : runtime_(runtime) {}
    std::vector<std::string> Validate();

private:
    Engine::Runtime& runtime_;
};

}  // namespace Game::Validation
