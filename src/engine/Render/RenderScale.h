#pragma once

#include <array>

namespace Engine::Render {

// How finely the window's 3D view is drawn: the share of the window's width and height it is
// rendered at before it is stretched over the window (the screens on top stay at full resolution).
// Fixed, or chosen from the frame times: when the frames of the last half second came slower than
// the display's rate, or their work alone took nearly all of a frame, the scale steps down; when
// their work used less than half of a frame, it steps back up, at most one step every three
// seconds (ten after a step down). Each step keeps about 0.7 of the pixels of the one before, so a
// step up does not at once overrun the frame again. A step down that does not make the work
// lighter (where stretching the picture costs what the fewer pixels save) is taken back and not
// tried again. The first second (loading) is not judged.
class RenderScale {
public:
    static constexpr std::array<float, 5> kSteps{1.0f, 0.85f, 0.7f, 0.6f, 0.5f};
    static constexpr float kSmallest = 0.25f;
    // Frames judged together, and frames a step up waits after any change.
    static constexpr int kWindow = 30;
    static constexpr int kSettle = 180;
    static constexpr int kSettleAfterFall = 600;
    static constexpr int kWarmUp = 60;
    // Shares of the frame budget: frames coming slower than the first, or working longer than the
    // second, lower the scale; work below the third may raise it.
    static constexpr float kLate = 1.1f;
    static constexpr float kTooSlow = 0.9f;
    static constexpr float kRoomToSpare = 0.45f;
    // A step down must take at least this share off the work to be kept.
    static constexpr float kWorthIt = 0.05f;

    // Automatic, starting at full resolution.
    RenderScale() = default;

    // A fixed scale, limited to [kSmallest, 1]; the frames no longer change it.
    void SetFixed(float scale);
    void SetAutomatic();
    bool IsAutomatic() const { return automatic_; }
    float Scale() const { return automatic_ ? kSteps[step_] : fixed_; }

    // One frame: its work in milliseconds, the milliseconds since the frame before began, and the
    // milliseconds the display gives a frame (at 60 frames a second, 16.7). Answers whether the
    // scale changed.
    bool OnFrame(float workMs, float periodMs, float budgetMs);

private:
    bool automatic_ = true;
    float fixed_ = 1.0f;
    std::size_t step_ = 0;
    std::array<float, kWindow> work_{};
    std::array<float, kWindow> period_{};
    int count_ = 0;
    int frames_ = 0;
    int sinceChange_ = 0;
    int settle_ = kSettle;
    // The lowest step still worth trying, and the work that made the last step down.
    std::size_t floor_ = kSteps.size() - 1;
    float workBeforeFall_ = -1.0f;
};

}  // namespace Engine::Render
