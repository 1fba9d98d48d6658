/*
 * Animates positions, scales and caller-supplied floats by keeping a pool of records and moving
 * them forward on each Tick. Start takes a record from the pool, Advance turns elapsed time into
 * eased progress, Apply writes the value, and Complete or Free ends the tween and returns the
 * record. Setters and callbacks may call back into the runner in the middle of this, so loops go
 * by index, records stay at fixed addresses, and serial numbers keep newly made tweens out of a
 * running pass. A guard component on the target links the object's lifetime to its tweens.
 */
#include "engine/Tween/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Scene/GameObject.h"
#include "engine/Tween/TweenTargetGuard.h"
#include "engine/UI/RectTransform.h"

namespace Engine::Tween {

namespace {

// Called before Start, so a bad axis throws without leaving a half-made tween behind.
void CheckAxis(int axis, int count) {
    if (axis < 0 || axis >= count)
        throw std::invalid_argument("tween axis out of range: " + std::to_string(axis));
}

}  // namespace

TweenRunner::TweenRunner() = default;

TweenRunner::~TweenRunner() {
    // Guards sit on the target objects and can outlast the runner, so they are told to let go of
    // it.
    for (TweenTargetGuard* guard : guards_) guard->Unlink(*this);
}

Tween TweenRunner::Start(Kind kind, Scene::GameObject* target, const glm::vec3& to, float duration) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(duration >= 0.0f)) throw std::invalid_argument("tween duration must not be negative");
    std::uint32_t index;
    if (free_.empty()) {
        index = static_cast<std::uint32_t>(records_.size());
        records_.push_back(std::make_unique<Record>());
        free_.reserve(records_.capacity());  // freeing while ticking never allocates
    } else {
        index = free_.back();
        free_.pop_back();
    }
    Record& r = *records_[index];
    // The generation must survive the reset of the record. If a tween of generation 0 ends, Free
    // raises it to 1, and an old handle still holding 0 no longer matches the record's next tween.
    const std::uint32_t generation = r.generation;
    r = Record{};
    r.generation = generation;
    r.active = true;
    // Serials only grow, so a pass that noted nextSerial_ at its start can skip tweens made after
    // it, even in a reused slot.
    r.serial = nextSerial_++;
    r.kind = kind;
    r.target = target;
    r.to = to;
    r.duration = duration;
    r.ease = defaultEase_;
    ++active_;
    if (target) {
        // One guard serves all of this runner's tweens on the object, so it is added on first use
        // and listed once.
        TweenTargetGuard* guard = target->GetComponent<TweenTargetGuard>();
        if (!guard) guard = &target->AddComponent<TweenTargetGuard>();
        guard->Link(*this);
        if (std::find(guards_.begin(), guards_.end(), guard) == guards_.end()) guards_.push_back(guard);
    }
    return Tween(this, index, generation);
}

Tween TweenRunner::Move(Scene::Transform& target, const glm::vec3& to, float duration) {
    return Start(Kind::Position, &target.Owner(), to, duration);
}

Tween TweenRunner::MoveLocal(Scene::Transform& target, const glm::vec3& to, float duration) {
    return Start(Kind::LocalPosition, &target.Owner(), to, duration);
}

Tween TweenRunner::MoveAxis(Scene::Transform& target, int axis, float to, float duration) {
    CheckAxis(axis, 3);
    // The value fills all three components because Apply reads single-axis results from v.x,
    // whatever the axis.
    Tween tween = Start(Kind::PositionAxis, &target.Owner(), glm::vec3(to), duration);
    records_[tween.index_]->axis = axis;
    return tween;
}

Tween TweenRunner::MoveLocalAxis(Scene::Transform& target, int axis, float to, float duration) {
    CheckAxis(axis, 3);
    Tween tween = Start(Kind::LocalPositionAxis, &target.Owner(), glm::vec3(to), duration);
    records_[tween.index_]->axis = axis;
    return tween;
}

Tween TweenRunner::Scale(Scene::Transform& target, const glm::vec3& to, float duration) {
    return Start(Kind::LocalScale, &target.Owner(), to, duration);
}

Tween TweenRunner::MoveAnchored(UI::RectTransform& target, const glm::vec2& to, float duration) {
    Tween tween = Start(Kind::Anchored, &target.Owner(), glm::vec3(to, 0.0f), duration);
    records_[tween.index_]->rect = &target;
    return tween;
}

Tween TweenRunner::MoveAnchoredAxis(UI::RectTransform& target, int axis, float to, float duration) {
    CheckAxis(axis, 2);
    Tween tween = Start(Kind::AnchoredAxis, &target.Owner(), glm::vec3(to), duration);
    records_[tween.index_]->rect = &target;
    records_[tween.index_]->axis = axis;
    return tween;
}

Tween TweenRunner::Float(Scene::GameObject* target, float from, float to, float duration,
                         std::function<void(float)> setter) {
    if (!setter) throw std::invalid_argument("a float tween needs a setter");
    Tween tween = Start(Kind::Float, target, glm::vec3(to), duration);
    Record& r = *records_[tween.index_];
    r.from = glm::vec3(from);
    // The start value is given by the caller, so ReadStart must be skipped; it would dereference
    // the target, which may be null here.
    r.started = true;
    r.setter = std::move(setter);
    return tween;
}

// A null result means that the index is unknown, the tween has ended, or the slot now holds
// another tween.
TweenRunner::Record* TweenRunner::Lookup(std::uint32_t index, std::uint32_t generation) {
    if (index >= records_.size()) return nullptr;
    Record& r = *records_[index];
    return r.active && r.generation == generation ? &r : nullptr;
}

const TweenRunner::Record* TweenRunner::Lookup(std::uint32_t index, std::uint32_t generation) const {
    return const_cast<TweenRunner*>(this)->Lookup(index, generation);
}

// Runs once per tween, after the delay, so movement of the target during the delay is taken into
// account.
void TweenRunner::ReadStart(Record& r) {
    r.started = true;
    Scene::Transform& t = r.target->GetTransform();
    switch (r.kind) {
        case Kind::Position:
            r.from = t.Position();
            break;
        case Kind::LocalPosition:
            r.from = t.LocalPosition();
            break;
        case Kind::PositionAxis:
            r.from = glm::vec3(t.Position()[r.axis]);
            break;
        case Kind::LocalPositionAxis:
            r.from = glm::vec3(t.LocalPosition()[r.axis]);
            break;
        case Kind::LocalScale:
            r.from = t.LocalScale();
            break;
        case Kind::Anchored:
            r.from = glm::vec3(r.rect->AnchoredPosition(), 0.0f);
            break;
        case Kind::AnchoredAxis:
            r.from = glm::vec3(r.rect->AnchoredPosition()[r.axis]);
            break;
        case Kind::Float:
            break;
    }
}

void TweenRunner::Apply(std::size_t index, float e) {
    Record& r = *records_[index];
    // e can exceed 1 with OutBack: from 10 to 20 at e = 1.1 gives 21.
    const glm::vec3 v = r.from + (r.to - r.from) * e;
    if (r.kind == Kind::Float) {
        // While the flag is set, Free leaves the setter and the slot alone, so a setter that kills
        // its own tween is not destroyed while it runs.
        r.inSetter = true;
        r.setter(v.x);
        r.inSetter = false;
        if (!r.active) {
            // Killed from its own setter: release the record now that the setter has returned.
            r.setter = nullptr;
            free_.push_back(static_cast<std::uint32_t>(index));
        }
        return;
    }
    Scene::Transform& t = r.target->GetTransform();
    switch (r.kind) {
        case Kind::Position:
            t.SetPosition(v);
            break;
        case Kind::LocalPosition:
            t.SetLocalPosition(v);
            break;
        case Kind::PositionAxis: {
            // The position is read afresh so that only one axis changes; separate x and y tweens
            // can then run on the same object.
            glm::vec3 p = t.Position();
            p[r.axis] = v.x;
            t.SetPosition(p);
            break;
        }
        case Kind::LocalPositionAxis: {
            glm::vec3 p = t.LocalPosition();
            p[r.axis] = v.x;
            t.SetLocalPosition(p);
            break;
        }
        case Kind::LocalScale:
            t.SetLocalScale(v);
            break;
        case Kind::Anchored:
            r.rect->SetAnchoredPosition({v.x, v.y});
            break;
        case Kind::AnchoredAxis: {
            glm::vec2 p = r.rect->AnchoredPosition();
            p[r.axis] = v.x;
            r.rect->SetAnchoredPosition(p);
            break;
        }
        case Kind::Float:
            break;
    }
}

void TweenRunner::Tick(float dt) {
    // NaN fails the comparison as well and counts as 0.
    if (!(dt > 0.0f)) dt = 0.0f;
    const std::uint64_t limit = nextSerial_;
    // The size is read again on each pass because a setter or callback may start tweens and grow
    // the vector.
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const Record& r = *records_[i];
        if (r.active && r.serial < limit) Advance(i, dt);
    }
}

void TweenRunner::Advance(std::size_t index, float dt) {
    Record& r = *records_[index];
    float time = dt;
    if (r.delay > 0.0f) {
        r.delay -= time;
        if (r.delay > 0.0f) return;
        // The time left over after the delay goes into the tween: a delay of 0.3 with a step of
        // 0.5 leaves 0.2.
        time = -r.delay;
        r.delay = 0.0f;
    }
    if (!r.started) ReadStart(r);
    r.elapsed += time;
    // A tween without duration ends on its first tick after the delay, whatever its loop count,
    // which also avoids dividing by zero below.
    if (r.duration <= 0.0f) {
        Complete(index, true);
        return;
    }
    if (r.elapsed >= r.duration) {
        // One long step can cover several loops. With duration 1, three loops and 2.5 elapsed,
        // wraps is 2, which is less than 3, so loopsDone becomes 2 and 0.5 carries into the last
        // loop.
        const double wraps = std::floor(static_cast<double>(r.elapsed) / r.duration);
        if (r.loops >= 0) {
            if (wraps >= static_cast<double>(r.loops - r.loopsDone)) {
                Complete(index, true);
                return;
            }
            r.loopsDone += static_cast<int>(wraps);
        } else {
            // Endless: only the direction of the current loop matters.
            r.loopsDone = (r.loopsDone + static_cast<int>(std::fmod(wraps, 2.0))) % 2;
        }
        r.elapsed = static_cast<float>(static_cast<double>(r.elapsed) - wraps * r.duration);
    }
    const float p = r.elapsed / r.duration;
    // Odd loops of a yoyo run the curve in reverse: at p = 0.25 in the second loop the ease is
    // evaluated at 0.75.
    const bool backward = r.loopType == LoopType::Yoyo && r.loopsDone % 2 == 1;
    Apply(index, Easing::Evaluate(r.ease, backward ? 1.0f - p : p, r.overshoot));
}

void TweenRunner::Complete(std::size_t index, bool runCallback) {
    Record& r = *records_[index];
    // Killing with completion can reach a tween still in its delay, whose start value is needed
    // when a yoyo ends there.
    if (!r.started) ReadStart(r);
    // A yoyo with an even number of plays ends where it began.
    const bool endsAtStart = r.loopType == LoopType::Yoyo && r.loops > 0 && r.loops % 2 == 0;
    const std::uint32_t generation = r.generation;
    Apply(index, endsAtStart ? 0.0f : 1.0f);
    if (!r.active || r.generation != generation) return;  // its setter killed it
    // The callback is moved out and the record freed before it runs, so it sees the tween as ended
    // and may start another in the same slot.
    std::function<void()> callback = std::move(r.onComplete);
    r.onComplete = nullptr;
    Free(index);
    if (runCallback && callback) callback();
}

void TweenRunner::Free(std::size_t index) {
    Record& r = *records_[index];
    // A second call does nothing, which keeps the index from entering free_ twice and active_ from
    // being lowered twice.
    if (!r.active) return;
    r.active = false;
    ++r.generation;
    r.onComplete = nullptr;
    r.target = nullptr;
    r.rect = nullptr;
    --active_;
    if (r.inSetter) return;  // released when the setter returns
    r.setter = nullptr;
    free_.push_back(static_cast<std::uint32_t>(index));
}

void TweenRunner::KillRecord(std::size_t index, bool complete) {
    if (complete) {
        Complete(index, true);
    } else {
        Free(index);
    }
}

int TweenRunner::Kill(Scene::GameObject& target, bool complete) {
    // Completion callbacks may start new tweens on the same target; the limit keeps them alive and
    // stops a callback that restarts its tween from looping here forever.
    const std::uint64_t limit = nextSerial_;
    int killed = 0;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const Record& r = *records_[i];
        // Checked anew for each record, since an earlier callback may have ended it; such tweens
        // are not counted.
        if (!r.active || r.target != &target || r.serial >= limit) continue;
        ++killed;
        KillRecord(i, complete);
    }
    return killed;
}

int TweenRunner::Kill(Scene::Component& target, bool complete) {
    return Kill(target.Owner(), complete);
}

int TweenRunner::Kill(Scene::Transform& target, bool complete) {
    return Kill(target.Owner(), complete);
}

void TweenRunner::KillAll(bool complete) {
    const std::uint64_t limit = nextSerial_;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const Record& r = *records_[i];
        if (r.active && r.serial < limit) KillRecord(i, complete);
    }
}

int TweenRunner::CountFor(const Scene::GameObject& target) const {
    int count = 0;
    for (const auto& r : records_) {
        if (r->active && r->target == &target) ++count;
    }
    return count;
}

// Uses Free rather than Complete: no end value is written to the dying object and no completion
// callback runs.
void TweenRunner::TargetDestroyed(Scene::GameObject* target) {
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (records_[i]->active && records_[i]->target == target) Free(i);
    }
}

// Takes the guard off the list so that the destructor does not call Unlink on it later.
void TweenRunner::ForgetGuard(TweenTargetGuard* guard) {
    std::erase(guards_, guard);
}

}  // namespace Engine::Tween
