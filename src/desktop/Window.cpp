#include "desktop/Window.h"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "desktop/WindowError.h"

namespace Desktop {

Window::Window(const std::string& title, int width, int height) {
    // The game keeps playing while another window has the focus, and closing is ours to handle.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // SDL would fall back to drawing off screen when there is no display, leaving a game nobody can
    // see running until it is killed. The off-screen driver is used only when asked for by name.
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    const bool named = requested && *requested;
    const bool x11 = SDL_getenv("DISPLAY") && *SDL_getenv("DISPLAY");
    const bool wayland = SDL_getenv("WAYLAND_DISPLAY") && *SDL_getenv("WAYLAND_DISPLAY");
    if (!named) {
        std::string drivers;
        if (x11) drivers += "x11,";
        if (wayland) drivers += "wayland,";
        drivers += "KMSDRM";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::string reason = SDL_GetError();
        if (!named && !x11 && !wayland) reason = "no display ($DISPLAY and $WAYLAND_DISPLAY are not set)";
        throw WindowError(reason);
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError(reason);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string reason = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError(reason);
    }
    SDL_GL_MakeCurrent(window_, context_);
#if defined(__SANITIZE_ADDRESS__)
    // The GL driver frees little when it is unloaded. Keeping every library loaded now (the driver
    // among them) to the end keeps what it holds reachable, so the leak checker reports only ours.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name)
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
    // Frames are paced by the game's target rate, not by the display.
    SDL_GL_SetSwapInterval(0);
    frameStart_ = SDL_GetPerformanceCounter();
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_);
}

void Window::PaceFrame(int framesPerSecond) {
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    if (framesPerSecond > 0) {
        const std::uint64_t frameTicks = frequency / static_cast<std::uint64_t>(framesPerSecond);
        const std::uint64_t due = frameStart_ + frameTicks;
        std::uint64_t now = SDL_GetPerformanceCounter();
        // Whole milliseconds only; the next frame is due a full frame after this one was, so the rate
        // holds on average without spinning.
        if (now < due) {
            SDL_Delay(static_cast<Uint32>((due - now) * 1000 / frequency));
            now = SDL_GetPerformanceCounter();
        }
        frameStart_ = now > due + frameTicks ? now : due;
    } else {
        frameStart_ = SDL_GetPerformanceCounter();
    }
}

}  // namespace Desktop
