#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/Render/RenderScale.h"

namespace Engine {
class Runtime;
}

namespace Desktop {

class InputRouter;
class SceneRenderer;
class WidgetRenderer;
class Window;

// The game in a window: SDL events in, the scene and the screen widgets out, at the runtime's
// target frame rate. The frame loop is the caller's: PumpEvents, Runtime::RunFrame, Present.
class FrontEnd {
public:
    struct Options {
        int width = 540;
        int height = 960;
        std::string title = "Bellhop";
        // Wait for the GPU before a frame's time is taken (measuring only: it stalls the pipeline).
        bool finishFrames = false;
        // The 3D view's share of the window's resolution; 0: chosen from the frame times.
        float renderScale = 0.0f;
        // Wait out each frame to the game's target rate (off when the game runs on a virtual clock).
        bool paced = true;
    };

    // Opens the window; throws WindowError with the reason when there is no display or no
    // OpenGL 3.3 context.
    FrontEnd(Engine::Runtime& runtime, const Options& options);
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // Hands the window's events to the game and tells it the screen size and the keyboard's stick.
    // Answers false once the window has been closed; the device's quit notice has then gone out.
    bool PumpEvents();
    // Draws what the frame left (scene, then widgets), shows it and waits out the rest of the frame.
    void Present();
    // Draws the current state once more and writes it as a PNG of the window's size.
    bool SaveScreenshot(const std::filesystem::path& file);

    std::uint64_t FramesShown() const { return framesShown_; }
    // What the last frame showed, in window pixels: the world's signs, what they keep off (buttons,
    // the top bar), the guide arrows, the world-to-screen matrix (column-major) of the game's view,
    // and where the money inside the window was: each pile's place with the amount it shows, and
    // each pack in flight.
    struct CashPile {
        glm::vec2 at;
        std::int64_t amount;
    };
    struct ScreenFacts {
        std::vector<glm::vec4> signs;
        std::vector<glm::vec4> keepOut;
        std::vector<glm::vec4> arrows;
        std::vector<glm::vec2> arrowPlaces;  // where each arrow's tip would be with nothing in the way
        glm::mat4 viewProjection{1.0f};
        std::vector<CashPile> cashPiles;
        std::vector<glm::vec2> cashPacks;
    };
    ScreenFacts LastScreen() const;
    // Milliseconds of work per frame (events, the game's frame and drawing, not the wait), the
    // latest frames only.
    const std::vector<float>& FrameTimes() const { return frameTimes_; }
    // The 3D view's share of the window's resolution now, and how often the automatic choice moved it.
    float RenderScale() const { return renderScale_.Scale(); }
    int RenderScaleChanges() const { return renderScaleChanges_; }

private:
    void Draw();
    // SDL's audio device for the game's sound, or a warning and silence.
    void OpenAudio();

    Engine::Runtime& runtime_;
    Options options_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<WidgetRenderer> widgets_;
    std::unique_ptr<InputRouter> input_;
    std::uint64_t framesShown_ = 0;
    std::uint64_t frameStart_ = 0;
    std::uint64_t lastFrameStart_ = 0;
    std::vector<float> frameTimes_;
    std::size_t nextTime_ = 0;
    void* frameFence_ = nullptr;  // GLsync of the last frame shown
    Engine::Render::RenderScale renderScale_;
    int renderScaleChanges_ = 0;
    bool closed_ = false;
};

}  // namespace Desktop
