#include "app/Application.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/Core/Log.h"
#include "engine/Runtime.h"
#include "game/ComponentTypes.h"
#include "game/GameReport.h"
#include "game/Validation/AssetValidator.h"

namespace App {
namespace {

using Engine::Core::Log;

// Without a window the game plays this long so that the command still shows the game at work.
constexpr std::uint64_t kNoWindowFrames = 3600;

bool WriteReport(const std::filesystem::path& file, const nlohmann::json& report) {
    std::ofstream out(file);
    out << report.dump(2) << "\n";
    out.close();
    if (!out) {
        Log::Error("cannot write report " + file.string());
        return false;
    }
    return true;
}

}  // namespace

int Application::PrintPrefs() {
    Engine::Store::KeyValueStore store;
    try {
        store.Open(options_.dataDir / "bellhop.sqlite");
    } catch (const Engine::Store::StoreError& e) {
        Log::Error(e.what());
        return 2;
    }
    for (const auto& [key, value] : store.Entries()) std::cout << key << "=" << value << "\n";
    return 0;
}

int Application::Run() {
    Log::SetQuiet(options_.quiet);
    if (!options_.logFile.empty() && !Log::OpenFile(options_.logFile.string())) return 2;
    if (options_.printPrefs) return PrintPrefs();

    Game::RegisterComponentTypes(Engine::Scene::ComponentRegistry::Instance());

    Engine::Runtime::Options runtimeOptions;
    runtimeOptions.assetsDir = options_.assetsDir;
    runtimeOptions.dataDir = options_.dataDir;
    runtimeOptions.seed = options_.seed;
    runtimeOptions.virtualClock = true;
    Engine::Runtime runtime(runtimeOptions);

    // Every asset is checked before the save is touched, so a broken file never costs progress.
    const auto problems = Game::Validation::AssetValidator(runtime).Validate();
    if (options_.validate) {
        for (const auto& problem : problems) std::cout << problem << "\n";
        if (problems.empty()) std::cout << "bellhop: assets are valid\n";
        return problems.empty() ? 0 : 2;
    }
    if (!problems.empty()) {
        for (const auto& problem : problems) Log::Error(problem);
        return 2;
    }

    std::uint64_t frameLimit = options_.frames;
    if (!options_.headless) {
        std::cout << "bellhop: the window is not built yet; playing headless for " << kNoWindowFrames / 60
                  << " game seconds\n";
        if (frameLimit == 0) frameLimit = kNoWindowFrames;
    }

    try {
        runtime.OpenStore();
    } catch (const Engine::Store::StoreError& e) {
        Log::Error(e.what());
        return 2;
    }

    const auto wallStart = std::chrono::steady_clock::now();
    int status = 0;
    try {
        runtime.LoadEntryScene();
        while (!runtime.QuitRequested() && (frameLimit == 0 || runtime.FrameCount() < frameLimit)) {
            runtime.RunFrame();
        }
    } catch (const Engine::Scene::SceneLoadError& e) {
        Log::Error(e.what());
        status = 2;
    } catch (const std::exception& e) {
        Log::Exception(e);
        status = 1;
    }
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    nlohmann::json report;
    report["frames"] = runtime.FrameCount();
    report["game_seconds"] = runtime.GetVirtualClock() ? runtime.GetVirtualClock()->Seconds() : wallSeconds;
    report["wall_seconds"] = wallSeconds;
    Game::GameReport::Fill(runtime, report);
    report["errors"] = Log::ErrorCount();
    report["warnings"] = Log::WarningCount();

    if (!options_.headless || !options_.quiet) {
        std::cout << "bellhop: " << report["frames"] << " frames, " << report["game_seconds"].get<double>()
                  << " game seconds, state " << report.value("state", std::string("none")) << "\n";
    }
    runtime.Shutdown();
    if (!options_.reportFile.empty() && !WriteReport(options_.reportFile, report) && status == 0) status = 1;
    return status;
}

}  // namespace App
