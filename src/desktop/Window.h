#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

struct SDL_Window;

namespace Desktop {

// The game's SDL window with an OpenGL 3.3 core context, resizable, vsync off. Construction
// initialises SDL's video; a failure throws WindowError with SDL's reason and leaves nothing open.
class Window {
public:
    Window(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return window_; }
    void* GlContext() const { return context_; }
    // In window coordinates (mouse events use these).
    glm::ivec2 Size() const;
    // In pixels (what is drawn, and the screen size the game sees).
    glm::ivec2 DrawableSize() const;

    void Swap();
    // Sleeps away what is left of the frame at framesPerSecond, counted from the previous call.
    void PaceFrame(int framesPerSecond);

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::uint64_t frameStart_ = 0;
};

}  // namespace Desktop
