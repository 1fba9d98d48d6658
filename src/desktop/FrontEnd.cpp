/*
 * Runs the window side of each frame around the game's own update. `PumpEvents` stamps the frame's
 * start, passes on the screen size and drains SDL's queue; `Present` then draws, swaps, measures
 * and paces. Both share `frameStart_`, so `Present` relies on `PumpEvents` having run first in the
 * same frame. The measured times also feed the render scale, which sets the resolution the next
 * `Draw` gives the 3D view. The scene and widget renderers live inside the window's GL context,
 * which decides the order of building and teardown.
 */
#include "desktop/FrontEnd.h"

#include <SDL.h>

#include <cmath>

#include "desktop/Gl.h"
#include "desktop/InputRouter.h"
#include "desktop/SceneRenderer.h"
#include "desktop/SdlAudioDevice.h"
#include "desktop/Screenshot.h"
#include "desktop/WidgetRenderer.h"
#include "desktop/WindowProjection.h"
#include "desktop/Window.h"
#include "desktop/WindowError.h"
#include "engine/Core/Log.h"
#include "engine/Runtime.h"

namespace Desktop {

namespace {
// Once this many times are stored, new ones overwrite the oldest, so the vector is then no longer
// in time order.
constexpr std::size_t kKeptFrameTimes = 10000;
constexpr GLuint64 kFenceWaitNs = 1000000000;  // a second: a driver that hangs must not hang us
}  // namespace

FrontEnd::FrontEnd(Engine::Runtime& runtime, const Options& options) : runtime_(runtime), options_(options) {
    // The window comes first because the version queries and both renderers need its GL context.
    window_ = std::make_unique<Window>(options.title, options.width, options.height);
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // Major and minor are joined into one number: 3.2 gives 32 and is refused, 3.3 gives 33 and
    // passes, 4.6 gives 46.
    if (major * 10 + minor < 33) {
        throw WindowError(std::string("OpenGL 3.3 is needed, the driver gives ") +
                          (version ? version : "none"));
    }
    scene_ = std::make_unique<SceneRenderer>();
    widgets_ = std::make_unique<WidgetRenderer>(window_->Handle(), window_->GlContext());
    input_ = std::make_unique<InputRouter>(runtime_.GetInput());
    frameTimes_.reserve(kKeptFrameTimes);
    // Zero or less leaves the scale to be chosen from the frame times in `Present`.
    if (options.renderScale > 0.0f) renderScale_.SetFixed(options.renderScale);
    OpenAudio();
}

// Failure here is not fatal: `why` carries the reason into the warning and the constructor goes
// on.
void FrontEnd::OpenAudio() {
    std::string why;
    if (auto device = SdlAudioDevice::Open(why)) {
        Engine::Core::Log::Info("sound through " + std::string(device->Name()));
        runtime_.GetAudio().SetDevice(std::move(device));
    } else {
        Engine::Core::Log::Warning("no audio device (" + why + "); the game plays without sound");
    }
}

FrontEnd::~FrontEnd() {
    // ImGui and the GL objects go before the context they live in.
    if (frameFence_) glDeleteSync(static_cast<GLsync>(frameFence_));
    // SDL's audio goes before SDL does; the game keeps a silent device.
    runtime_.GetAudio().SetDevice(nullptr);
    widgets_.reset();
    scene_.reset();
    window_.reset();
}

bool FrontEnd::PumpEvents() {
    // Taken before any event is handled, so that input work counts towards the frame's time.
    frameStart_ = SDL_GetPerformanceCounter();
    // After a close the queue is not read again, so the quit notice goes out only once.
    if (closed_) return false;
    Engine::Core::Device& device = runtime_.GetDevice();
    const glm::vec2 windowSize = window_->Size();
    const glm::ivec2 pixels = window_->DrawableSize();
    runtime_.GetInput().SetScreenSize(pixels);
    device.SetScreenSize(pixels.x, pixels.y);
    // A square window counts as portrait.
    device.SetOrientation(pixels.y >= pixels.x ? Engine::Core::ScreenOrientation::Portrait
                                               : Engine::Core::ScreenOrientation::Landscape);

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            // Closing happens between frames, so the game never stops halfway through one.
            closed_ = true;
            device.ReportQuit();
            break;
        }
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) device.ReportFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) device.ReportFocus(false);
            continue;
        }
        input_->Handle(event, windowSize);
    }
    // Read after the queue is drained, so the stick reflects all key changes handled this frame.
    runtime_.GetVirtualStick() = input_->Stick();
    return !closed_;
}

void FrontEnd::Draw() {
    const glm::ivec2 pixels = window_->DrawableSize();
    scene_->Render(runtime_.GetWorld(), pixels, renderScale_.Scale());
    widgets_->Draw(runtime_.GetInput(), *scene_, pixels, window_->Size());
}

void FrontEnd::Present() {
    // At most one frame waits in the driver: a software rasteriser would otherwise queue several,
    // each holding its sorted triangles (tens of megabytes), and show them late.
    if (frameFence_) {
        // The flush bit makes sure the fence reaches the GPU, or the wait might never end by
        // itself. The result is not checked: after a timeout the frame simply goes ahead.
        glClientWaitSync(static_cast<GLsync>(frameFence_), GL_SYNC_FLUSH_COMMANDS_BIT, kFenceWaitNs);
        glDeleteSync(static_cast<GLsync>(frameFence_));
        frameFence_ = nullptr;
    }
    Draw();
    if (options_.finishFrames) glFinish();
    window_->Swap();
    if (options_.finishFrames) glFinish();
    frameFence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    ++framesShown_;
    // Covers the time from `PumpEvents` to the swap and leaves out the pacing below. With a
    // counter of 1,000,000 ticks a second, 8,000 ticks make 8 ms.
    const double ms = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) * 1000.0 /
                      static_cast<double>(SDL_GetPerformanceFrequency());
    // `nextTime_` starts to count only when the vector is full, so the first overwrite lands on
    // index 0, the oldest entry.
    if (frameTimes_.size() < kKeptFrameTimes)
        frameTimes_.push_back(static_cast<float>(ms));
    else
        frameTimes_[nextTime_++ % kKeptFrameTimes] = static_cast<float>(ms);
    // The display's frame at the game's target rate; without one, a 60 Hz display's.
    const int rate = runtime_.TargetFrameRate() > 0 ? runtime_.TargetFrameRate() : 60;
    // Start to start, so unlike `ms` it includes the pacing wait. The first frame has no
    // predecessor and uses its own work time.
    const double period = lastFrameStart_ ? static_cast<double>(frameStart_ - lastFrameStart_) * 1000.0 /
                                                static_cast<double>(SDL_GetPerformanceFrequency())
                                          : ms;
    lastFrameStart_ = frameStart_;
    // The last argument is the frame's budget in milliseconds: a rate of 60 gives about 16.7.
    if (renderScale_.OnFrame(static_cast<float>(ms), static_cast<float>(period), 1000.0f / static_cast<float>(rate))) {
        ++renderScaleChanges_;
        // Adding 0.5 rounds to the nearest percent instead of cutting off: 0.756 is logged as 76.
        Engine::Core::Log::Info("the 3D view is drawn at " +
                                std::to_string(static_cast<int>(renderScale_.Scale() * 100.0f + 0.5f)) +
                                " % of the window's resolution");
    }
    // Pacing comes last so that the wait stays out of `ms`; a rate of 0 is passed when pacing is
    // off.
    window_->PaceFrame(options_.paced ? runtime_.TargetFrameRate() : 0);
}

FrontEnd::ScreenFacts FrontEnd::LastScreen() const {
    ScreenFacts facts{widgets_->SignRects(), widgets_->KeepOutRects(), widgets_->ArrowRects(),
                      widgets_->ArrowPlaces(), scene_->WindowViewProjection(), {}, {}};
    const glm::vec2 size = window_->Size();
    // Bills at rest and in flight come from one list; those that are neither are skipped, as are
    // those that fail to project or fall outside the window. Normalised coordinates run from -1 to
    // 1, so an x of 1.2 is past the right edge.
    for (const SceneRenderer::SeenBills& bills : scene_->Bills()) {
        if (!bills.pile && !bills.flying) continue;
        glm::vec2 ndc;
        float w = 0.0f;
        if (!WindowProjection::ToNdc(facts.viewProjection, bills.at, ndc, w)) continue;
        if (std::abs(ndc.x) > 1.0f || std::abs(ndc.y) > 1.0f) continue;
        const glm::vec2 at = WindowProjection::NdcToWindow(ndc, size);
        if (bills.pile)
            facts.cashPiles.push_back({at, bills.amount});
        else
            facts.cashPacks.push_back(at);
    }
    return facts;
}

bool FrontEnd::SaveScreenshot(const std::filesystem::path& file) {
    // Draws again without swapping, so neither the frame count nor the frame times change.
    // `glFinish` completes the drawing before the pixels are read.
    Draw();
    glFinish();
    return Screenshot::Capture(window_->DrawableSize()).WritePng(file);
}

}  // namespace Desktop
