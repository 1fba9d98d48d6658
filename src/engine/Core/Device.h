#pragma once

#include <string>

#include "engine/Core/Signal.h"

namespace Engine::Core {

enum class ScreenOrientation { Portrait, Landscape };

// Device and application facts, and the focus and quit notices of the platform.
class Device {
public:
    Device();

    bool IsDebugBuild() const { return debugBuild_; }
    const std::string& Model() const { return model_; }
    const std::string& Identifier() const { return identifier_; }
    const std::string& Version() const { return version_; }
    const std::string& Platform() const { return platform_; }
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    ScreenOrientation Orientation() const { return orientation_; }
    bool HasFocus() const { return focus_; }

    // Leaves the orientation alone; a caller that turns the screen has to set that separately.
    void SetScreenSize(int width, int height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }
    void SetOrientation(ScreenOrientation orientation) { orientation_ = orientation; }
    // Replaces whatever the constructor chose, including a model taken from the environment.
    void SetModel(std::string model) { model_ = std::move(model); }
    void SetDebugBuild(bool debug) { debugBuild_ = debug; }

    // The front end reports these; the game listens. The quit notice is given once: by the window
    // when it is closed, else when the runtime shuts down.
    void ReportFocus(bool focus);
    void ReportQuit();
    Signal<bool> ON_FOCUS;
    Signal<> ON_QUIT;

private:
    bool debugBuild_;
    std::string model_;
    std::string identifier_;
    std::string version_;
    std::string platform_;
    int screenWidth_ = 540;
    int screenHeight_ = 960;
    ScreenOrientation orientation_ = ScreenOrientation::Portrait;
    bool focus_ = true;
    bool quitReported_ = false;
};

}  // namespace Engine::Core
