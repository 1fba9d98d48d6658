/*
 * Carries one run from the parsed options to an exit status. Assets are validated first, then the
 * window is opened, then the save, and only then does the frame loop start, so each stage can stop
 * the run before the next one touches anything. Within a frame the bot acts, the session steps and
 * the window presents. After the loop the report is gathered from the live session, the session is
 * shut down, the window closed and the report written. Failures in the loop are turned into a
 * status, so these closing steps still run.
 */
#include "app/Application.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/QuitSignals.h"
#include "desktop/FrontEnd.h"
#include "engine/Core/Log.h"
#include "engine/Core/TimeHistogram.h"
#include "engine/Runtime.h"
#include "autoplay/AutoplayBot.h"
#include "game/Session/GameSession.h"

namespace App {
namespace {

using Engine::Core::Log;

constexpr std::uint64_t kProgressEvery = 600;

// The stream is closed before it is tested because buffered text may reach the disk only then, so
// a full disk shows up here. A file that could not be opened fails the same test.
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

// Takes the values by copy because nth_element reorders them. The result is the nearest rank, not
// an interpolation: for 20 values and 0.95, 0.95 * 19 + 0.5 = 18.55 gives index 18. The fraction
// must lie between 0 and 1, or the index leaves the list.
double Percentile(std::vector<float> values, double fraction) {
    if (values.empty()) return 0.0;
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

}  // namespace

// Opens the store directly, without a session, so it needs neither valid assets nor a display.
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

void Application::PrintProgress(Game::Session::GameSession& session) {
    // Not the whole report: its logs grow with the game's time, and this runs every 600 frames.
    Engine::Runtime& runtime = session.Runtime();
    const double seconds = static_cast<double>(runtime.GetClock().TickCountMs()) / 1000.0;
    // std::endl flushes, so the line appears at once even when the output goes to a pipe or a
    // file.
    std::cout << "bellhop: frame " << runtime.FrameCount() << ", " << seconds << " game seconds, state "
              << session.StateName() << std::endl;
}

// Answers 0 for a normal end, 2 when the log, assets, window, save or a scene cannot be opened or
// loaded, and 1 for other failures while playing, closing or writing files.
int Application::Run() {
    Log::SetQuiet(options_.quiet);
    if (!options_.logFile.empty() && !Log::OpenFile(options_.logFile.string())) return 2;
    if (options_.printPrefs) return PrintPrefs();

    Game::Session::GameSession::RegisterTypes();

    Engine::Runtime::Options runtimeOptions;
    runtimeOptions.assetsDir = options_.assetsDir;
    runtimeOptions.dataDir = options_.dataDir;
    runtimeOptions.seed = options_.seed;
    // Headless runs are repeatable on a virtual clock; the window plays in real time unless asked.
    runtimeOptions.virtualClock = options_.headless || options_.virtualClock;
    runtimeOptions.now = options_.now;
    Game::Session::GameSession session(runtimeOptions);
    Engine::Runtime& runtime = session.Runtime();
    // Without --ads the configured provider stands. The patch goes in before validation, and any
    // word but "network" selects the fake provider.
    if (!options_.ads.empty())
        runtime.GetResources().SetRecordPatch("GameConfig",
                                              {{"AdsProvider", options_.ads == "network" ? "Network" : "Fake"}});
    std::unique_ptr<Autoplay::AutoplayBot> bot;
    if (options_.autoplay) {
        bot = std::make_unique<Autoplay::AutoplayBot>(runtime);
        bot->SetHesitation(options_.autoplayHesitation);
    }

    // Every asset is checked before the save is touched, so a broken file never costs progress.
    const auto problems = session.Validate(options_.validate);
    // With --validate the problems are the requested output and go to stdout; in a normal run they
    // are errors for the log. Either way the run ends here, before the window and the save.
    if (options_.validate) {
        for (const auto& problem : problems) std::cout << problem << "\n";
        if (problems.empty()) std::cout << "bellhop: assets are valid\n";
        return problems.empty() ? 0 : 2;
    }
    if (!problems.empty()) {
        for (const auto& problem : problems) Log::Error(problem);
        return 2;
    }

    const std::uint64_t frameLimit = options_.frames;
    // The window comes before the save: without a display nothing is touched.
    std::unique_ptr<Desktop::FrontEnd> window;
    if (!options_.headless) {
        Desktop::FrontEnd::Options windowOptions;
        windowOptions.width = options_.windowWidth;
        windowOptions.height = options_.windowHeight;
        windowOptions.finishFrames = options_.timing;
        windowOptions.renderScale = options_.renderScale;
        // On a virtual clock a frame's game time does not depend on how long it took, so waiting
        // between frames would only slow the run.
        windowOptions.paced = !options_.virtualClock;
        try {
            window = std::make_unique<Desktop::FrontEnd>(runtime, windowOptions);
        } catch (const std::exception& e) {
            // Desktop::WindowError for a missing display or GL 3.3, anything else from the driver.
            std::cerr << "bellhop: cannot open a window: " << e.what() << "; use --headless\n";
            return 2;
        }
    }

    // After the window, whose library installs handlers of its own.
    QuitSignals::Install();
    try {
        session.OpenSave();
    } catch (const Engine::Store::StoreError& e) {
        Log::Error(e.what());
        return 2;
    }

    // Starts after the window and save are open, so wall_seconds leaves out start-up. The first
    // frame's time below counts from the start of the process instead.
    const auto wallStart = std::chrono::steady_clock::now();
    double firstFrameMs = 0.0;
    // The game's step of each frame (drawing not included), headless and in the window.
    Engine::Core::TimeHistogram stepTimes;
    int status = 0;
    try {
        session.Start();
        // The limits are tested between frames, so a signal or quit request lets the current step
        // finish. Zero turns off the frame limit, and zero or less the game time limit.
        while (!runtime.QuitRequested() && !QuitSignals::Requested() &&
               (frameLimit == 0 || runtime.FrameCount() < frameLimit) &&
               (options_.gameSeconds <= 0.0 || session.GameSeconds() < options_.gameSeconds)) {
            // A closed window ends the run between two frames.
            if (window && !window->PumpEvents()) break;
            // The bot goes before the step it is meant to influence, and outside the timed part.
            if (bot) bot->Step();
            const auto stepStarted = std::chrono::steady_clock::now();
            session.Step();
            stepTimes.Add(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - stepStarted)
                              .count());
            if (window) {
                window->Present();
                if (window->FramesShown() == 1) {
                    firstFrameMs = std::chrono::duration<double, std::milli>(
                                       std::chrono::steady_clock::now() - options_.started)
                                       .count();
                    Log::Info("first frame shown after " + std::to_string(static_cast<int>(firstFrameMs)) +
                              " ms");
                }
            }
            if (options_.progress && runtime.FrameCount() % kProgressEvery == 0) PrintProgress(session);
        }
        // Taken while the window is still open. A failed screenshot sets the status but does not
        // stop the report.
        if (window && !options_.screenshotFile.empty() && !window->SaveScreenshot(options_.screenshotFile))
            status = 1;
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
    // There is a virtual clock only in some runs; in real time the wall clock's seconds stand in
    // for game time.
    report["game_seconds"] = runtime.GetVirtualClock() ? runtime.GetVirtualClock()->Seconds() : wallSeconds;
    if (bot) {
        report["autoplay_presses"] = bot->Presses();
        auto& waits = report["autoplay_waits"] = nlohmann::json::array();
        for (const auto& span : bot->Waits()) {
            // A negative end marks a wait still open when the run stopped, so it is closed at the
            // bot's present time: from 12 with no end, at 30 seconds, is reported as 12 to 30.
            waits.push_back({{"from", span.from}, {"to", span.to < 0.0 ? bot->Seconds() : span.to},
                             {"hotel", span.hotel}, {"level", span.level}});
        }
    }
    report["wall_seconds"] = wallSeconds;
    report["pointer_events"] = runtime.GetInput().PointerDownCount();
    // Wall-clock figures: they differ from run to run, so they stand apart from the game's.
    const Engine::Core::TimeHistogram& commits = runtime.GetStore().FrameCommitTimes();
    report["timing"] = {{"frame_step_us_median", stepTimes.PercentileMicroseconds(0.5)},
                        {"frame_step_us_p99", stepTimes.PercentileMicroseconds(0.99)},
                        {"frame_step_ms_max", stepTimes.MaxMicroseconds() / 1000.0},
                        {"frame_steps_over_2ms", stepTimes.SlowCount()},
                        {"store_commits", commits.Count()},
                        {"store_commit_us_median", commits.PercentileMicroseconds(0.5)},
                        {"store_commit_us_p99", commits.PercentileMicroseconds(0.99)},
                        {"store_commit_ms_max", commits.MaxMicroseconds() / 1000.0},
                        {"store_commits_over_2ms", commits.SlowCount()},
                        {"store_commits_deferred", runtime.GetStore().DeferredFrameCommits()}};
    if (window) {
        report["window"] = {{"width", options_.windowWidth}, {"height", options_.windowHeight}};
        report["first_frame_ms"] = firstFrameMs;
        // Each call passes its own copy of the frame times, as Percentile reorders what it gets.
        report["frame_ms_median"] = Percentile(window->FrameTimes(), 0.5);
        report["frame_ms_p95"] = Percentile(window->FrameTimes(), 0.95);
        report["render_scale"] = window->RenderScale();
        report["render_scale_changes"] = window->RenderScaleChanges();
        // What the last frame showed, for the window tests: rectangles [x0, y0, x1, y1] in pixels.
        const Desktop::FrontEnd::ScreenFacts screen = window->LastScreen();
        auto rects = [](const std::vector<glm::vec4>& list) {
            nlohmann::json out = nlohmann::json::array();
            for (const glm::vec4& r : list) out.push_back({r.x, r.y, r.z, r.w});
            return out;
        };
        auto points = [](const std::vector<glm::vec2>& list) {
            nlohmann::json out = nlohmann::json::array();
            for (const glm::vec2& p : list) out.push_back({p.x, p.y});
            return out;
        };
        // glm indexes a matrix by column first, so the list is column by column: column c, row r
        // lands at 4 * c + r, for example column 3, row 1 at 13.
        std::vector<float> matrix;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) matrix.push_back(screen.viewProjection[c][r]);
        nlohmann::json piles = nlohmann::json::array();
        for (const auto& pile : screen.cashPiles) piles.push_back({pile.at.x, pile.at.y, pile.amount});
        report["screen"] = {{"signs", rects(screen.signs)},
                            {"keep_out", rects(screen.keepOut)},
                            {"arrows", rects(screen.arrows)},
                            {"arrow_places", points(screen.arrowPlaces)},
                            {"view_projection", matrix},
                            {"cash_piles", piles},
                            {"cash_packs", points(screen.cashPacks)}};
    }
    // Has to come before Shutdown, while the session still has its state. The summary line below
    // reads the "state" entry after this call and prints "none" if it is absent.
    session.Report(report);
    // Counted here, so messages logged during Shutdown are not in the report.
    report["errors"] = Log::ErrorCount();
    report["warnings"] = Log::WarningCount();

    if (!options_.headless || !options_.quiet) {
        std::cout << "bellhop: " << report["frames"] << " frames, " << report["game_seconds"].get<double>()
                  << " game seconds, state " << report.value("state", std::string("none")) << "\n";
    }
    // The game is torn down and the store flushed and closed before the window goes.
    try {
        // Called explicitly because the window is declared after the session and would otherwise
        // be destroyed first.
        session.Shutdown();
    } catch (const std::exception& e) {
        Log::Exception(e);
        // An earlier status is kept, so a scene load failure still answers 2 even if closing fails
        // too.
        if (status == 0) status = 1;
    }
    window.reset();
    // The report is written whatever the status is; a failed write changes the status only when it
    // was still 0.
    if (!options_.reportFile.empty() && !WriteReport(options_.reportFile, report) && status == 0) status = 1;
    return status;
}

}  // namespace App
