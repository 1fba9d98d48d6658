/*
 * Exercises an object pool on a small scene built by hand, from warm-up to disposal. Build wires
 * the objects together, and the pool fills itself when their root enters the scene. From then on
 * an object moves from the storage to the content on Get and back on Release, and the tests
 * compare the pool's counters with the children of both parents, so that bookkeeping and scene
 * tree cannot drift apart. Where objects are dropped or disposed of, the world's pending
 * destructions are flushed before the children are counted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/World.h"
#include "game/Core/ComponentPoolFactory.h"

namespace Game::Core {
namespace {

using Engine::Scene::ComponentRegistry;
using Engine::Scene::GameObject;

struct PoolItem : Engine::Scene::Component {};
// Neither registered nor attached to the template, so asking the pool for it has to fail.
struct Missing : Engine::Scene::Component {};

// A scene with a root holding the content, the pool storage, an inactive template carrying a
// PoolItem, and the pool object.
class ComponentPoolFactoryTest : public ::testing::Test {
protected:
    // Once for the whole suite is enough, as the registry is shared by the process. Build creates
    // the component by this name.
    static void SetUpTestSuite() { ComponentRegistry::Instance().Register<PoolItem>("PoolTestItem"); }

    Engine::Scene::World world;
    // Must stay below world, because members are initialised in the order they are declared.
    Engine::Scene::Scene& scene = world.CreateScene("t", 0);
    // These pointers own nothing. They stay valid when the root is moved into the scene, since
    // only the owning pointer moves and not the object.
    GameObject* content = nullptr;
    GameObject* storage = nullptr;
    GameObject* templateObject = nullptr;
    ComponentPoolFactory* pool = nullptr;

    void Build(int count, bool withStorage = true) {
        auto root = std::make_unique<GameObject>("root");
        content = &root->AddChild(std::make_unique<GameObject>("content"));
        storage = &root->AddChild(std::make_unique<GameObject>("storage"));
        templateObject = &root->AddChild(std::make_unique<GameObject>("item"));
        templateObject->AttachComponent(ComponentRegistry::Instance().Create("PoolTestItem"));
        templateObject->SetActive(false);
        pool = &root->AddChild(std::make_unique<GameObject>("pool")).AddComponent<ComponentPoolFactory>();
        // Has to come before the root is added: the warm-up on waking needs the template, the
        // count and the parents.
        pool->Configure(templateObject, count, content, withStorage ? storage : nullptr);
        scene.AddRoot(std::move(root));  // wakes the pool
    }

    // A snapshot in sibling order, so a test can compare it with the order after the pool has
    // moved things.
    static std::vector<GameObject*> ChildrenOf(const GameObject& parent) {
        std::vector<GameObject*> children;
        for (const auto& child : parent.Children()) children.push_back(child.get());
        return children;
    }
};

TEST_F(ComponentPoolFactoryTest, WarmUpFillsThePoolAndAnEmptyPoolClonesOneMore) {
    Build(3);
    EXPECT_EQ(pool->CountIdle(), 3);
    EXPECT_EQ(pool->CountInstances(), 0);
    ASSERT_EQ(storage->ChildCount(), 3u);
    for (GameObject* idle : ChildrenOf(*storage)) {
        EXPECT_FALSE(idle->ActiveSelf());
        EXPECT_NE(idle->GetComponent<PoolItem>(), nullptr);
    }

    // A set drops duplicates, so a size of three proves three different objects.
    std::set<PoolItem*> handedOut;
    for (int i = 0; i < 3; ++i) handedOut.insert(pool->Get<PoolItem>());
    EXPECT_EQ(handedOut.size(), 3u);
    EXPECT_EQ(content->ChildCount(), 3u);
    EXPECT_EQ(storage->ChildCount(), 0u);

    // The warm-up count is no upper limit: with nothing idle, the fourth request gets a new clone
    // and four are in use.
    PoolItem* fourth = pool->Get<PoolItem>();
    ASSERT_NE(fourth, nullptr);
    EXPECT_FALSE(handedOut.contains(fourth));
    EXPECT_EQ(content->ChildCount(), 4u);
    EXPECT_EQ(pool->CountInstances(), 4);
    EXPECT_EQ(pool->Content(), content);
}

TEST_F(ComponentPoolFactoryTest, InUseObjectsAreActiveUnderContentAndIdleOnesParked) {
    Build(1);
    PoolItem* item = pool->Get<PoolItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Owner().Parent(), content);
    EXPECT_TRUE(item->Owner().ActiveSelf());
    EXPECT_TRUE(item->IsActiveAndEnabled());

    pool->Release(item);
    EXPECT_EQ(item->Owner().Parent(), storage);
    EXPECT_FALSE(item->Owner().ActiveSelf());
    EXPECT_EQ(pool->CountInstances(), 0);
    EXPECT_EQ(pool->CountIdle(), 1);
}

TEST_F(ComponentPoolFactoryTest, ReleasingAnObjectNotInUseChangesNothing) {
    Build(3);
    auto& stranger = content->AddChild(std::make_unique<GameObject>("stranger"));
    // Release takes a component and works on its owner, here an object the pool never handed out.
    // It must keep its parent and stay active.
    pool->Release(&stranger.GetTransform());
    // The type is spelled out because it cannot be deduced from a null pointer.
    pool->Release<PoolItem>(nullptr);
    EXPECT_EQ(pool->CountIdle(), 3);
    EXPECT_EQ(stranger.Parent(), content);
    EXPECT_TRUE(stranger.ActiveSelf());

    PoolItem* item = pool->Get<PoolItem>();
    pool->Release(item);
    // If the second release queued the item again, the count would be four and two later callers
    // would share one object.
    pool->Release(item);
    EXPECT_EQ(pool->CountIdle(), 3);

    // Queued once: three Gets hand out three different objects, the fourth clones.
    std::set<PoolItem*> handedOut;
    for (int i = 0; i < 3; ++i) handedOut.insert(pool->Get<PoolItem>());
    EXPECT_EQ(handedOut.size(), 3u);
    EXPECT_EQ(pool->CountIdle(), 0);
}

TEST_F(ComponentPoolFactoryTest, IdleObjectsComeOutOldestFirst) {
    Build(3);
    const std::vector<GameObject*> warm = ChildrenOf(*storage);
    GameObject* first = pool->Get<GameObject>();
    EXPECT_EQ(first, warm[0]);
    // The released object joins the back of the queue, which now reads second, third, first; the
    // next three requests follow that order.
    pool->Release(first);
    EXPECT_EQ(pool->Get<GameObject>(), warm[1]);
    EXPECT_EQ(pool->Get<GameObject>(), warm[2]);
    EXPECT_EQ(pool->Get<GameObject>(), first);
}

TEST_F(ComponentPoolFactoryTest, GetPlacesTheObjectAtTheAskedSiblingIndex) {
    // Without storage idle objects wait inactive under the content, in warm-up order.
    Build(3, /*withStorage=*/false);
    const std::vector<GameObject*> warm = ChildrenOf(*content);
    ASSERT_EQ(warm.size(), 3u);
    EXPECT_FALSE(warm[0]->ActiveSelf());

    EXPECT_EQ(pool->Get<GameObject>(0), warm[0]);  // already at 0: nothing moves
    EXPECT_EQ(ChildrenOf(*content), warm);
    // The second object moves from index 1 to 0 and pushes the first to 1, giving second, first,
    // third.
    EXPECT_EQ(pool->Get<GameObject>(0), warm[1]);
    EXPECT_EQ(ChildrenOf(*content), (std::vector<GameObject*>{warm[1], warm[0], warm[2]}));
    // Get() goes after the objects in use.
    EXPECT_EQ(pool->Get<GameObject>(), warm[2]);
    // Two objects are in use at 0 and 1, so the next place is 2.
    EXPECT_EQ(warm[2]->SiblingIndex(), 2);

    // With no storage to go to, a released object is only switched off and stays under the
    // content.
    pool->Release(warm[0]);
    EXPECT_EQ(warm[0]->Parent(), content);
    EXPECT_FALSE(warm[0]->ActiveSelf());
}

TEST_F(ComponentPoolFactoryTest, ObjectWithoutTheAskedComponentIsDroppedFromThePool) {
    Build(2);
    GameObject* second = ChildrenOf(*storage)[1];
    // The front object is taken out, found to lack the component and not put back, so the idle
    // count falls from two to one.
    EXPECT_EQ(pool->Get<Missing>(), nullptr);
    EXPECT_EQ(pool->CountInstances(), 0);
    EXPECT_EQ(pool->CountIdle(), 1);
    // The next ask is not stuck behind the dropped object.
    EXPECT_EQ(pool->Get<GameObject>(), second);

    // Asked again and again while empty: each clone is dropped and none stays in the scene.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pool->Get<Missing>(), nullptr);
    world.FlushDestroyed();
    EXPECT_EQ(pool->CountIdle(), 0);
    EXPECT_EQ(storage->ChildCount(), 0u);
    EXPECT_EQ(ChildrenOf(*content), std::vector<GameObject*>{second});
    // The failed requests must leave the pool able to clone.
    EXPECT_NE(pool->Get<PoolItem>(), nullptr);
}

TEST_F(ComponentPoolFactoryTest, ReleaseAllAndDispose) {
    Build(2);
    GameObject* a = pool->Get<GameObject>();
    GameObject* b = pool->Get<GameObject>();
    // The warm-up made two, so this third one is a clone. It counts as idle like the others after
    // the release, which gives three.
    pool->Get<GameObject>();
    pool->ReleaseAllInstances();
    EXPECT_EQ(pool->CountInstances(), 0);
    EXPECT_EQ(pool->CountIdle(), 3);
    // Released in the order they were handed out.
    EXPECT_EQ(pool->Get<GameObject>(), a);
    EXPECT_EQ(pool->Get<GameObject>(), b);

    // At this point two objects are in use and one is idle, so disposal has to clear both groups.
    pool->Dispose();
    world.FlushDestroyed();
    EXPECT_EQ(pool->CountInstances(), 0);
    EXPECT_EQ(pool->CountIdle(), 0);
    EXPECT_EQ(content->ChildCount(), 0u);
    EXPECT_EQ(storage->ChildCount(), 0u);
}

TEST_F(ComponentPoolFactoryTest, PoolMadeOnALiveObjectWarmsUpWhenConfigured) {
    GameObject& holder = scene.AddRoot(std::make_unique<GameObject>("holder"));
    GameObject& parent = holder.AddChild(std::make_unique<GameObject>("content"));
    // The holder is already in the scene, so the pool comes alive before it has a template.
    // Configure must then do the warm-up that waking could not.
    auto& late = holder.AddComponent<ComponentPoolFactory>();

    // The error count is shared by the process, so it is reset to make the expected one exact.
    Engine::Core::Log::ResetCounts();
    EXPECT_EQ(late.Get<GameObject>(), nullptr);  // no template yet
    EXPECT_EQ(Engine::Core::Log::ErrorCount(), 1);

    // Needed only for its template; a count of zero keeps the other pool empty.
    Build(0);
    // No storage is passed, so both idle objects wait under the content parent.
    late.Configure(templateObject, 2, &parent);
    EXPECT_EQ(late.CountIdle(), 2);
    EXPECT_EQ(parent.ChildCount(), 2u);
}

TEST_F(ComponentPoolFactoryTest, RegistersItsSceneFields) {
    // A fresh registry, so that a registration made elsewhere in the process cannot satisfy the
    // lookup.
    ComponentRegistry registry;
    ComponentPoolFactory::Register(registry);
    const auto* info = registry.Find("ComponentPoolFactory");
    ASSERT_NE(info, nullptr);
    for (const char* field : {"_template", "_count", "_content", "_poolStorage"}) {
        EXPECT_NE(info->FindField(field), nullptr) << field;
    }
    auto made = registry.Create("ComponentPoolFactory");
    EXPECT_NE(dynamic_cast<ComponentPoolFactory*>(made.get()), nullptr);
}

}  // namespace
}  // namespace Game::Core
