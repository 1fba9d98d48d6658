#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/Scene/Scene.h"
#include "engine/Scene/World.h"
#include "engine/Tween/TweenRunner.h"
#include "engine/Tween/TweenTargetGuard.h"
#include "engine/UI/RectTransform.h"

// Counts heap allocations so that a test can show that ticking allocates nothing. The sanitizer
// build keeps its own allocator (it checks that each block is freed the way it was made).
namespace {
std::atomic<long> gAllocations{0};
}
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCountsAllocations = false;
#else
constexpr bool kCountsAllocations = true;
// The replaced operators pair malloc with free themselves; GCC cannot see that once inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++gAllocations;
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

namespace {

using Engine::Scene::GameObject;
using Engine::Tween::Ease;
using Engine::Tween::LoopType;
using Engine::Tween::TweenRunner;

struct TweenRunnerTest : ::testing::Test {
    Engine::Scene::World world;
    Engine::Scene::Scene& scene = world.CreateScene("Level", 1);
    TweenRunner tweens;

    GameObject& Add(const std::string& name) { return scene.AddRoot(std::make_unique<GameObject>(name)); }
};

TEST_F(TweenRunnerTest, TransformTweensReachTheirTargets) {
    auto& parent = Add("Rig");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    auto& camera = parent.AddChild(std::make_unique<GameObject>("Camera"));
    camera.GetTransform().SetLocalPosition({0, 0, -10});

    tweens.Move(camera.GetTransform(), {20, 4, 0}, 1.0f).SetEase(Ease::Linear);
    tweens.Tick(0.5f);
    EXPECT_NEAR(camera.GetTransform().Position().x, 15.0f, 1e-4f);
    EXPECT_NEAR(camera.GetTransform().Position().y, 2.0f, 1e-4f);
    tweens.Tick(0.5f);
    EXPECT_NEAR(camera.GetTransform().LocalPosition().x, 10.0f, 1e-4f);  // world 20 under a parent at 10
    EXPECT_EQ(tweens.ActiveCount(), 0);

    // Local depth only: x and y are left alone while it runs.
    tweens.MoveLocalZ(camera.GetTransform(), -5.0f, 1.0f).SetEase(Ease::Linear);
    tweens.Tick(0.5f);
    camera.GetTransform().SetLocalPosition({1, 2, camera.GetTransform().LocalPosition().z});
    tweens.Tick(0.5f);
    EXPECT_EQ(camera.GetTransform().LocalPosition(), glm::vec3(1, 2, -5));

    tweens.MoveAxis(camera.GetTransform(), 1, 30.0f, 1.0f);
    tweens.Scale(camera.GetTransform(), 2.5f, 0.5f).SetEase(Ease::OutBack);
    tweens.Tick(1.0f);
    EXPECT_NEAR(camera.GetTransform().Position().y, 30.0f, 1e-4f);
    EXPECT_EQ(camera.GetTransform().LocalScale(), glm::vec3(2.5f));

    auto& widget = Add("Notice");
    auto& rt = widget.AddComponent<Engine::UI::RectTransform>();
    rt.SetAnchoredPosition({100, 500});
    tweens.MoveAnchoredAxis(rt, 1, 380.0f, 2.5f).SetEase(Ease::OutQuart);
    tweens.Tick(1.25f);
    EXPECT_NEAR(rt.AnchoredPosition().y, 500.0f - 120.0f * 0.9375f, 1e-3f);
    EXPECT_EQ(rt.AnchoredPosition().x, 100.0f);
}

TEST_F(TweenRunnerTest, DelayReadsTheStartValueWhenItEnds) {
    auto& icon = Add("Icon");
    int done = 0;
    tweens.MoveLocal(icon.GetTransform(), {10, 0, 0}, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnComplete([&] { ++done; });
    tweens.Tick(0.4f);
    EXPECT_EQ(icon.GetTransform().LocalPosition().x, 0.0f);
    icon.GetTransform().SetLocalPosition({4, 0, 0});  // moved while waiting
    tweens.Tick(0.35f);                               // 0.25 s into the tween
    EXPECT_NEAR(icon.GetTransform().LocalPosition().x, 4.0f + 6.0f * 0.25f, 1e-4f);
    tweens.Tick(0.75f);
    EXPECT_EQ(icon.GetTransform().LocalPosition().x, 10.0f);
    EXPECT_EQ(done, 1);
    tweens.Tick(1.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenRunnerTest, EndlessYoyoSwellsAndComesBack) {
    auto& badge = Add("Badge");
    int done = 0;
    auto pop =
        tweens.Scale(badge.GetTransform(), 1.2f, 0.5f).SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Yoyo);
    pop.OnComplete([&] { ++done; });
    const struct {
        float dt, scale;
    } steps[] = {
        {0.25f, 1.0f + 0.2f * 0.75f},  // out-quad at 0.5
        {0.25f, 1.2f},                 // end of the first loop
        {0.25f, 1.0f + 0.2f * 0.75f},  // on the way back, the same curve mirrored
        {0.25f, 1.0f},
        {1.125f, 1.0f + 0.2f * 0.4375f},  // two more loops and a quarter: out-quad at 0.25
    };
    for (const auto& step : steps) {
        tweens.Tick(step.dt);
        EXPECT_NEAR(badge.GetTransform().LocalScale().x, step.scale, 1e-4f);
    }
    for (int i = 0; i < 1000; ++i) tweens.Tick(0.1f);
    EXPECT_TRUE(pop.IsActive());
    EXPECT_EQ(done, 0);
}

TEST_F(TweenRunnerTest, FiniteLoopsRestartOrYoyoAndCompleteOnce) {
    auto& a = Add("A");
    auto& b = Add("B");
    int doneA = 0, doneB = 0;
    tweens.MoveLocalAxis(a.GetTransform(), 0, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] {
        ++doneA;
    });
    tweens.MoveLocalAxis(b.GetTransform(), 0, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++doneB; });
    tweens.Tick(1.5f);
    EXPECT_NEAR(a.GetTransform().LocalPosition().x, 5.0f, 1e-4f);  // second play, from the start again
    EXPECT_NEAR(b.GetTransform().LocalPosition().x, 5.0f, 1e-4f);  // on its way back
    tweens.Tick(0.7f);
    EXPECT_NEAR(a.GetTransform().LocalPosition().x, 2.0f, 1e-4f);
    EXPECT_EQ(b.GetTransform().LocalPosition().x, 0.0f);  // two plays of a yoyo end where they began
    EXPECT_EQ(doneB, 1);
    tweens.Tick(5.0f);  // one long frame runs past every remaining loop
    EXPECT_EQ(a.GetTransform().LocalPosition().x, 10.0f);
    EXPECT_EQ(doneA, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenRunnerTest, KillStopsATargetsTweensWithOrWithoutCompletion) {
    auto& button = Add("Button");
    auto& other = Add("Other");
    int done = 0, otherDone = 0;
    tweens.Scale(button.GetTransform(), 0.9f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    tweens.MoveLocal(button.GetTransform(), {1, 1, 1}, 1.0f).OnComplete([&] { ++done; });
    tweens.Scale(other.GetTransform(), 2.0f, 1.0f).OnComplete([&] { ++otherDone; });
    tweens.Tick(0.5f);
    EXPECT_EQ(tweens.Kill(button.GetTransform()), 2);
    EXPECT_NEAR(button.GetTransform().LocalScale().x, 0.95f, 1e-4f);  // left where it was
    tweens.Tick(1.0f);
    EXPECT_NEAR(button.GetTransform().LocalScale().x, 0.95f, 1e-4f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(otherDone, 1);

    // The press animation's pattern: kill, then tween from wherever the scale is.
    tweens.Scale(button.GetTransform(), 1.0f, 0.15f).SetEase(Ease::OutBack, 1.0f).OnComplete([&] { ++done; });
    tweens.Tick(0.05f);
    EXPECT_EQ(tweens.Kill(button, true), 1);
    EXPECT_EQ(button.GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(done, 1);
    tweens.Tick(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens.Kill(button, true), 0);

    // Completing an endless yoyo jumps to its end value and calls back once.
    tweens.Scale(other.GetTransform(), 3.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
        ++otherDone;
    });
    tweens.Tick(0.7f);
    tweens.Kill(other, true);
    EXPECT_EQ(other.GetTransform().LocalScale(), glm::vec3(3.0f));
    EXPECT_EQ(otherDone, 2);
}

TEST_F(TweenRunnerTest, CompletionCallbacksMayChainTweensOnTheSameTarget) {
    auto& sprite = Add("Sprite");
    int moveEnds = 0;
    // Intro, then the move: both on the same object, the second started from the first's callback.
    tweens.MoveLocal(sprite.GetTransform(), {0, 5, 0}, 0.75f).SetEase(Ease::OutSine).OnComplete([&] {
        tweens.MoveLocal(sprite.GetTransform(), {0, 0, 20}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
            ++moveEnds;
        });
    });
    tweens.Tick(0.75f);
    EXPECT_EQ(sprite.GetTransform().LocalPosition(),
              glm::vec3(0, 5, 0));  // the new tween waits for the next tick
    EXPECT_EQ(tweens.CountFor(sprite), 1);
    tweens.Tick(0.5f);
    EXPECT_NEAR(sprite.GetTransform().LocalPosition().z, 10.0f, 1e-4f);
    EXPECT_NEAR(sprite.GetTransform().LocalPosition().y, 2.5f, 1e-4f);

    // Killing with completion does not also kill what the callbacks start.
    tweens.Kill(sprite, true);
    EXPECT_EQ(moveEnds, 1);
    tweens.Scale(sprite.GetTransform(), 2.0f, 1.0f).OnComplete([&] {
        tweens.Scale(sprite.GetTransform(), 1.0f, 1.0f);
    });
    EXPECT_EQ(tweens.Kill(sprite, true), 1);
    EXPECT_EQ(tweens.CountFor(sprite), 1);
}

TEST_F(TweenRunnerTest, DestroyedTargetsTweensAreDroppedWithoutTouchingIt) {
    auto& notice = Add("Notice");
    int calls = 0;
    tweens.MoveLocal(notice.GetTransform(), {0, 150, 0}, 2.5f).OnComplete([&] { ++calls; });
    tweens.Float(&notice, 0.0f, 1.0f, 1.0f, [&](float) { ++calls; });
    tweens.Tick(0.1f);
    const int before = calls;
    world.Destroy(notice);
    world.FlushDestroyed();
    EXPECT_EQ(tweens.ActiveCount(), 0);
    tweens.Tick(5.0f);
    EXPECT_EQ(calls, before);

    // An object that never joined a world and is simply dropped.
    auto loose = std::make_unique<GameObject>("Loose");
    tweens.Scale(loose->GetTransform(), 2.0f, 1.0f);
    EXPECT_EQ(tweens.ActiveCount(), 1);
    loose.reset();
    EXPECT_EQ(tweens.ActiveCount(), 0);
    tweens.Tick(1.0f);

    // A callback that destroys its own target at once.
    auto& flying = Add("Flying");
    tweens.MoveLocal(flying.GetTransform(), {1, 0, 0}, 0.5f).OnComplete([&] {
        world.DestroyImmediate(flying);
    });
    tweens.Scale(flying.GetTransform(), 2.0f, 1.0f);
    tweens.Tick(0.5f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
    tweens.Tick(1.0f);
}

TEST_F(TweenRunnerTest, GuardOutlivesTheRunnerAndClonesStartWithoutTweens) {
    auto& slot = Add("Slot");
    {
        TweenRunner shortLived;
        shortLived.Scale(slot.GetTransform(), 2.0f, 1.0f);
        tweens.Scale(slot.GetTransform(), 3.0f, 1.0f);
        std::vector<Engine::Tween::TweenTargetGuard*> guards;
        slot.GetComponentsInChildren(guards);
        EXPECT_EQ(guards.size(), 1u);  // one guard serves every runner
    }
    auto& copy = world.Instantiate(slot, scene);
    EXPECT_NE(copy.GetComponent<Engine::Tween::TweenTargetGuard>(), nullptr);
    EXPECT_EQ(tweens.CountFor(copy), 0);
    world.DestroyImmediate(copy);
    EXPECT_EQ(tweens.CountFor(slot), 1);
    world.DestroyImmediate(slot);  // the first runner is gone: only this one hears about it
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenRunnerTest, FloatTweenMayKillItselfFromItsSetter) {
    auto& bar = Add("FillBar");
    float fill = 0.0f;
    auto tween = tweens.Float(&bar, 0.0f, 1.0f, 1.0f, [&](float v) {
        fill = v;
        if (v > 0.4f) tweens.Kill(bar);
    });
    tween.SetEase(Ease::Linear);
    tweens.Tick(0.25f);
    tweens.Tick(0.25f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_NEAR(fill, 0.5f, 1e-5f);
    tweens.Tick(0.25f);
    EXPECT_NEAR(fill, 0.5f, 1e-5f);
    // The slot is reused by the next tween once the setter has returned.
    tweens.Float(&bar, 0.0f, 2.0f, 1.0f, [&](float v) { fill = v; }).SetEase(Ease::Linear);
    tweens.Tick(0.5f);
    EXPECT_NEAR(fill, 1.0f, 1e-5f);
}

TEST_F(TweenRunnerTest, BadArgumentsAreProgrammingErrors) {
    auto& object = Add("Object");
    EXPECT_THROW(tweens.Scale(object.GetTransform(), 1.0f, -1.0f), std::invalid_argument);
    EXPECT_THROW(tweens.MoveAxis(object.GetTransform(), 3, 1.0f, 1.0f), std::invalid_argument);
    EXPECT_THROW(tweens.Float(&object, 0, 1, 1, nullptr), std::invalid_argument);
    EXPECT_THROW(tweens.Scale(object.GetTransform(), 1.0f, 0.0f).SetLoops(-1), std::invalid_argument);
    // A zero duration completes on the next tick.
    int done = 0;
    tweens.Scale(object.GetTransform(), 4.0f, 0.0f).OnComplete([&] { ++done; });
    tweens.Tick(0.0f);
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(4.0f));
    EXPECT_EQ(done, 1);
}

TEST_F(TweenRunnerTest, TickingAllocatesNothing) {
    if (!kCountsAllocations) GTEST_SKIP() << "allocations are not counted in the sanitizer build";
    std::vector<GameObject*> objects;
    for (int i = 0; i < 50; ++i) objects.push_back(&Add("Object" + std::to_string(i)));
    float sink = 0.0f;
    for (auto* o : objects) {
        tweens.Scale(o->GetTransform(), 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo);
        tweens.MoveLocal(o->GetTransform(), {1, 2, 3}, 0.3f).OnComplete([&sink] { sink += 1.0f; });
        tweens.Float(o, 0, 1, 0.2f, [&sink](float v) { sink += v; });
    }
    const long before = gAllocations.load();
    for (int i = 0; i < 120; ++i) tweens.Tick(1.0f / 60.0f);
    EXPECT_EQ(gAllocations.load() - before, 0);
    EXPECT_EQ(tweens.ActiveCount(), 50);  // the endless ones
    EXPECT_GT(sink, 0.0f);
}

}  // namespace
