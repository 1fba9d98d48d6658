// A scene file as the loader and the hotel validator see it. The loader may refuse it only with a
// SceneLoadError (exit 2, naming file, object and field); anything else escaping is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Core/Log.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/SceneLoadError.h"
#include "engine/Scene/SceneLoader.h"
#include "game/ComponentTypes.h"
#include "game/Validation/HotelValidator.h"

namespace {

const Engine::Scene::SceneLoader& Loader() {
    static const Engine::Scene::SceneLoader* loader = [] {
        Engine::Core::Log::SetQuiet(true);
        Game::RegisterComponentTypes(Engine::Scene::ComponentRegistry::Instance());
        return new Engine::Scene::SceneLoader(Engine::Scene::ComponentRegistry::Instance(), BELLHOP_ASSETS_DIR);
    }();
    return *loader;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto document = Engine::Scene::SceneLoader::ParseJsonText(text, "fuzz.json");
        const auto scene = Loader().ParseScene(document, "fuzz.json");
        Game::Validation::HotelValidator::Check(scene.roots, "fuzz.json");
    } catch (const Engine::Scene::SceneLoadError&) {
    }
    return 0;
}
