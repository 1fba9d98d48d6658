/*
 * Chooses the drawing scale by judging frames in windows of 30 and moving `step_` through the
 * table by one at a time. A step down leaves its work in `workBeforeFall_`, and the next full
 * window decides first whether that step stays.
 */
#include "engine/Render/RenderScale.h"

#include <algorithm>

namespace Engine::Render {

void RenderScale::SetFixed(float scale) {
    automatic_ = false;
    fixed_ = std::clamp(scale, kSmallest, 1.0f);
}

void RenderScale::SetAutomatic() {
    automatic_ = true;
    step_ = 0;
    count_ = 0;
    frames_ = 0;
    sinceChange_ = 0;
    settle_ = kSettle;
    floor_ = kSteps.size() - 1;
    workBeforeFall_ = -1.0f;
}

namespace {

// The median: one slow frame (a save, a scene load) is no reason to draw coarser.
float Median(std::array<float, RenderScale::kWindow> values) {
    std::nth_element(values.begin(), values.begin() + RenderScale::kWindow / 2, values.end());
    return values[RenderScale::kWindow / 2];
}

}  // namespace

bool RenderScale::OnFrame(float workMs, float periodMs, float budgetMs) {
    if (!automatic_ || !(budgetMs > 0.0f)) return false;
    if (++frames_ <= kWarmUp) return false;
    ++sinceChange_;
    work_[static_cast<std::size_t>(count_)] = workMs;
    period_[static_cast<std::size_t>(count_)] = periodMs;
    if (++count_ < kWindow) return false;
    count_ = 0;
    const float work = Median(work_);
    const float period = Median(period_);
    if (workBeforeFall_ >= 0.0f) {
        const float before = workBeforeFall_;
        workBeforeFall_ = -1.0f;
        // With 20 ms of work before the step down, anything above 19 ms undoes it and lowers no
        // further: `floor_` then bars that step until SetAutomatic resets it.
        if (work > before * (1.0f - kWorthIt)) {
            --step_;
            floor_ = step_;
            sinceChange_ = 0;
            return true;
        }
    }
    // For a budget of 16.7 ms: a period above about 18.4 ms, or work above about 15 ms.
    if ((period > budgetMs * kLate || work > budgetMs * kTooSlow) && step_ < floor_) {
        ++step_;
        sinceChange_ = 0;
        settle_ = kSettleAfterFall;
        workBeforeFall_ = work;
        return true;
    }
    // For the same budget, work below about 7.5 ms.
    if (work < budgetMs * kRoomToSpare && period <= budgetMs * kLate && step_ > 0 && sinceChange_ >= settle_) {
        --step_;
        sinceChange_ = 0;
        settle_ = kSettle;
        return true;
    }
    return false;
}

}  // namespace Engine::Render
