/*
 * Pins down the order in which components receive their life-cycle hooks, and how the object tree
 * behaves when it is changed, searched, cloned or destroyed. Each Probe writes its tag and the
 * hook's name into the fixture's journal; a test acts on the world and compares the journal with
 * the expected sequence. Take() hands the journal over and empties it, so a comparison covers just
 * what happened since the last Take(). Frame() plays one turn of the main loop for tests that
 * don't need to call the world's steps one by one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/World.h"

namespace {

using Engine::Scene::Component;
using Engine::Scene::ComponentRegistry;
using Engine::Scene::GameObject;
using Engine::Scene::Ref;
using Engine::Scene::Scene;
using Engine::Scene::World;

using Journal = std::vector<std::string>;

// Writes "tag:Hook" for every hook; optional actions run inside the hooks.
class Probe : public Component {
public:
    // The mask chooses the frame hooks (Update, LateUpdate, FixedUpdate) the probe asks for.
    // Awake, OnEnable, Start, OnDisable and OnDestroy arrive even with kNone.
    Probe(Journal& journal, std::string tag, unsigned mask = kUpdate)
        : journal_(&journal), tag_(std::move(tag)) {
        WantUpdates(mask);
    }
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", nullptr); }
    void FixedUpdate() override { Note("FixedUpdate", onFixedUpdate); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }

    std::function<void()> onAwake, onEnable, onStart, onUpdate, onFixedUpdate, onDisable, onDestroy;

private:
    // The entry is written before the action runs, so hooks set off by the action appear after the
    // hook that caused them.
    void Note(const char* hook, const std::function<void()>& action) {
        journal_->push_back(tag_ + ":" + hook);
        if (action) action();
    }
    Journal* journal_;
    std::string tag_;
};

class GameObjectTest : public ::testing::Test {
protected:
    // A detached object with a probe, ready to be added to the scene.
    std::unique_ptr<GameObject> Make(const std::string& name, const std::string& tag = {},
                                     unsigned mask = Component::kUpdate) {
        // With an empty tag the object gets no probe and leaves no trace in the journal.
        auto object = std::make_unique<GameObject>(name);
        if (!tag.empty()) object->AddComponent<Probe>(journal, tag, mask);
        return object;
    }
    GameObject& AddRoot(const std::string& name, const std::string& tag = {},
                        unsigned mask = Component::kUpdate) {
        return scene.AddRoot(Make(name, tag, mask));
    }
    GameObject& AddChild(GameObject& parent, const std::string& name, const std::string& tag = {},
                         unsigned mask = Component::kUpdate) {
        return parent.AddChild(Make(name, tag, mask));
    }
    // Starts come first, so a component woken before the frame has its Start ahead of its first
    // update. The destroy queue comes last, so an object queued during the frame still finishes
    // it.
    void Frame() {
        world.RunPendingStarts();
        world.FixedUpdate();
        world.Update();
        world.LateUpdate();
        world.FlushDestroyed();
    }
    Journal Take() { return std::exchange(journal, {}); }

    // Declared before world and therefore destroyed after it: probes hold a pointer to this
    // journal and may still be alive when the world goes down.
    Journal journal;
    World world;
    Scene& scene = world.CreateScene("Test", 0);
};

TEST_F(GameObjectTest, HooksFollowTheLifeOfAnObject) {
    GameObject& object = AddRoot("Guest", "a", Component::kUpdate | Component::kLateUpdate);
    object.AddComponent<Probe>(journal, "quiet", Component::kNone);
    // Each component gets Awake and OnEnable as a pair before the next one is woken. "a" was
    // attached while the object was loose and wakes in AddRoot; "quiet" joins a live object and
    // wakes in AddComponent.
    EXPECT_EQ(Take(), (Journal{"a:Awake", "a:OnEnable", "quiet:Awake", "quiet:OnEnable"}));
    // The quiet probe is awake and enabled, yet adds nothing to this count because it asked for no
    // frame hooks.
    EXPECT_EQ(world.LiveUpdateCount(), 1u);

    world.Update();  // not started yet: no frame hooks
    world.RunPendingStarts();
    EXPECT_EQ(Take(), (Journal{"a:Start", "quiet:Start"}));
    // A second call must not repeat Start. The FixedUpdate below leaves no entry either, since
    // neither mask asks for it.
    world.RunPendingStarts();
    world.Update();
    world.LateUpdate();
    world.FixedUpdate();
    EXPECT_EQ(Take(), (Journal{"a:Update", "a:LateUpdate"}));

    // Destroy only queues the object. It keeps its frame hooks until FlushDestroyed, which is why
    // one more a:Update is expected.
    world.Destroy(object);
    EXPECT_TRUE(object.IsDestroyPending());
    world.Update();
    EXPECT_EQ(Take(), (Journal{"a:Update"}));
    world.FlushDestroyed();
    // All components are disabled before the first one is destroyed, so an OnDestroy never meets a
    // sibling component that is still enabled.
    EXPECT_EQ(Take(), (Journal{"a:OnDisable", "quiet:OnDisable", "a:OnDestroy", "quiet:OnDestroy"}));
    EXPECT_TRUE(scene.RootObjects().empty());
    EXPECT_EQ(world.LiveUpdateCount(), 0u);
}

TEST_F(GameObjectTest, DetachedObjectsRunNoHooksUntilAdded) {
    auto object = Make("Loose", "a");
    object->AddComponent<Probe>(journal, "b");
    EXPECT_TRUE(journal.empty());
    GameObject& root = AddRoot("Root");
    // Joining a parent that is already in the scene wakes the whole object, with its components in
    // the order they were attached.
    root.AddChild(std::move(object));
    EXPECT_EQ(Take(), (Journal{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
}

TEST_F(GameObjectTest, InactiveParentKeepsChildrenAsleep) {
    auto parent = Make("Parent", "p");
    parent->SetActive(false);
    auto& child = AddChild(*parent, "Child", "c");
    GameObject& p = scene.AddRoot(std::move(parent));
    Frame();
    EXPECT_TRUE(journal.empty());
    // The child's own flag stays on while the inactive parent makes it inactive in the hierarchy;
    // hooks follow the second, not the first.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());

    p.SetActive(true);
    // Activation goes from parent to child, and each object finishes Awake and OnEnable before its
    // child begins.
    EXPECT_EQ(Take(), (Journal{"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Journal{"p:Start", "c:Start", "p:Update", "c:Update"}));

    // A child switched off stays off when its parent comes back.
    child.SetActive(false);
    // The child is already off, so switching the parent off brings a hook for p alone.
    p.SetActive(false);
    EXPECT_EQ(Take(), (Journal{"c:OnDisable", "p:OnDisable"}));
    p.SetActive(true);
    Frame();
    // Awake and Start belong to the first activation only; coming back gives OnEnable and then the
    // usual updates.
    EXPECT_EQ(Take(), (Journal{"p:OnEnable", "p:Update"}));
    // Activating a child under an inactive parent only sets its flag.
    p.SetActive(false);
    child.SetActive(true);
    Frame();
    EXPECT_EQ(Take(), (Journal{"p:OnDisable"}));
    p.SetActive(true);
    EXPECT_EQ(Take(), (Journal{"p:OnEnable", "c:OnEnable"}));
}

TEST_F(GameObjectTest, ComponentAddedUnderInactiveObjectWaitsForActivation) {
    GameObject& object = AddRoot("Object");
    object.SetActive(false);
    object.AddComponent<Probe>(journal, "a");
    // An inactive object holds back even Awake. A disabled component on an active object differs:
    // it gets Awake at once, as SetEnabledSwitchesOneComponent shows.
    EXPECT_TRUE(journal.empty());
    object.SetActive(true);
    EXPECT_EQ(Take(), (Journal{"a:Awake", "a:OnEnable"}));
}

TEST_F(GameObjectTest, SetEnabledSwitchesOneComponent) {
    GameObject& object = AddRoot("Object", "a");
    auto& b = object.AddComponent<Probe>(journal, "b");
    Frame();
    Take();

    b.SetEnabled(false);
    // Setting the same state again must do nothing: the journal below holds a single b:OnDisable.
    b.SetEnabled(false);
    EXPECT_FALSE(b.IsActiveAndEnabled());
    Frame();
    EXPECT_EQ(Take(), (Journal{"b:OnDisable", "a:Update"}));
    b.SetEnabled(true);
    Frame();
    EXPECT_EQ(Take(), (Journal{"b:OnEnable", "a:Update", "b:Update"}));

    // A component disabled before it starts starts when enabled again; Awake runs once.
    auto late = std::make_unique<Probe>(journal, "late");
    // Disabled while still loose, so the flag is already off when AttachComponent wakes the
    // component.
    late->SetEnabled(false);
    Probe& lateRef = static_cast<Probe&>(object.AttachComponent(std::move(late)));
    Frame();
    // Awake depends on the object being active, not on the component being enabled; OnEnable and
    // Start wait for SetEnabled(true).
    EXPECT_EQ(Take(), (Journal{"late:Awake", "a:Update", "b:Update"}));
    lateRef.SetEnabled(true);
    Frame();
    EXPECT_EQ(Take(), (Journal{"late:OnEnable", "late:Start", "a:Update", "b:Update", "late:Update"}));

    // Enabling while the object is inactive only sets the flag.
    object.SetActive(false);
    Take();
    b.SetEnabled(false);
    b.SetEnabled(true);
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameObjectTest, DestroyImmediateRunsHooksAtOnce) {
    GameObject& parent = AddRoot("Parent", "p");
    AddChild(parent, "Child", "c");
    Frame();
    Take();
    // Queued first and then destroyed at once, so the queue holds an entry for an object that no
    // longer exists when Frame flushes it.
    world.Destroy(parent);
    world.DestroyImmediate(parent);
    // Disabling runs from the parent down and destroying from the children up, so a parent's
    // OnDestroy comes after those of its children.
    EXPECT_EQ(Take(), (Journal{"p:OnDisable", "c:OnDisable", "c:OnDestroy", "p:OnDestroy"}));
    EXPECT_TRUE(scene.RootObjects().empty());
    Frame();  // the queued destroy of the freed object must be forgotten
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameObjectTest, ParentAndChildQueuedInTheSameFrame) {
    // Whichever entry is handled first, the other one may name an object already destroyed along
    // with it. The grandchild is never queued itself and must go with its ancestors.
    for (const bool childFirst : {false, true}) {
        SCOPED_TRACE(childFirst ? "child queued first" : "parent queued first");
        GameObject& parent = AddRoot("Parent", "p");
        GameObject& child = AddChild(parent, "Child", "c");
        AddChild(child, "Grandchild", "g");
        Frame();
        Take();
        if (childFirst) world.Destroy(child);
        world.Destroy(parent);
        if (!childFirst) world.Destroy(child);
        world.FlushDestroyed();
        const Journal journalNow = Take();
        // Only the count is checked, not the order: each object must be destroyed once, neither
        // skipped nor destroyed again through the second entry.
        for (const char* tag : {"p", "c", "g"}) {
            EXPECT_EQ(std::count(journalNow.begin(), journalNow.end(), std::string(tag) + ":OnDestroy"), 1)
                << tag;
        }
        EXPECT_TRUE(scene.RootObjects().empty());
    }
}

TEST_F(GameObjectTest, UpdateMayDestroyOthersAndAddComponents) {
    GameObject& killer = AddRoot("Killer", "k");
    GameObject& deferred = AddRoot("Deferred", "d");
    GameObject& immediate = AddRoot("Immediate", "i");
    Frame();
    Take();

    auto& probe = *killer.GetComponent<Probe>();
    // Roots update in the order they were added, so this runs before the turns of "d" and "i" and
    // changes the set of components while the world is going through it.
    probe.onUpdate = [&] {
        world.Destroy(deferred);
        world.DestroyImmediate(immediate);
        killer.AddComponent<Probe>(journal, "new");
        probe.onUpdate = nullptr;
    };
    world.Update();
    // The deferred one still has its frame; the immediate one is gone before its turn; the new
    // component waits for its start.
    EXPECT_EQ(Take(),
              (Journal{"k:Update", "i:OnDisable", "i:OnDestroy", "new:Awake", "new:OnEnable", "d:Update"}));
    world.FlushDestroyed();
    EXPECT_EQ(Take(), (Journal{"d:OnDisable", "d:OnDestroy"}));
    Frame();
    // The new probe starts before any update of this frame and takes its turn after "k".
    EXPECT_EQ(Take(), (Journal{"new:Start", "k:Update", "new:Update"}));
    ASSERT_EQ(scene.RootObjects().size(), 1u);
}

TEST_F(GameObjectTest, ComponentMadeInAFixedStepStartsBeforeItsFirstUpdate) {
    GameObject& spawner = AddRoot("Spawner", "s", Component::kFixedUpdate);
    Frame();
    Take();
    auto& probe = *spawner.GetComponent<Probe>();
    probe.onFixedUpdate = [&] {
        AddRoot("Spawned", "n", Component::kUpdate | Component::kFixedUpdate);
        probe.onFixedUpdate = nullptr;
    };
    // Called without RunPendingStarts in between: "n" is awake after the first step but not
    // started, so neither the second step nor the Update reaches it.
    world.FixedUpdate();
    world.FixedUpdate();
    world.Update();
    EXPECT_EQ(Take(), (Journal{"s:FixedUpdate", "n:Awake", "n:OnEnable", "s:FixedUpdate"}));
    Frame();
    // Frame runs the pending start first, and from then on "n" receives both fixed and normal
    // updates.
    EXPECT_EQ(Take(), (Journal{"n:Start", "s:FixedUpdate", "n:FixedUpdate", "n:Update"}));
}

TEST_F(GameObjectTest, DestroyHooksMayDestroyPartsOfTheSameTree) {
    GameObject& parent = AddRoot("Parent", "p");
    GameObject& a = AddChild(parent, "A", "a");
    GameObject& b = AddChild(parent, "B", "b");
    Frame();
    // The siblings ask for each other and the parent asks for itself, all while the tree is
    // already being torn down. These requests must not lead to a second OnDestroy or to endless
    // recursion.
    a.GetComponent<Probe>()->onDestroy = [&] { world.Destroy(b); };
    b.GetComponent<Probe>()->onDestroy = [&] { world.Destroy(a); };
    parent.GetComponent<Probe>()->onDestroy = [&] { world.DestroyImmediate(parent); };
    // Adds a component to an object that is just being disabled. It arrives after the teardown
    // began and must still get its OnDestroy.
    a.GetComponent<Probe>()->onDisable = [&] { a.AddComponent<Probe>(journal, "extra"); };
    Take();
    world.Destroy(parent);
    world.FlushDestroyed();
    Frame();
    const Journal log = Take();
    for (const char* tag : {"p", "a", "b", "extra"}) {
        EXPECT_EQ(std::count(log.begin(), log.end(), std::string(tag) + ":OnDestroy"), 1) << tag;
    }
    EXPECT_TRUE(scene.RootObjects().empty());
    // Zero shows that the late "extra" probe, too, is no longer registered for updates.
    EXPECT_EQ(world.LiveUpdateCount(), 0u);
}

TEST_F(GameObjectTest, DetachedAndDroppedBeforeStartIsForgotten) {
    GameObject& root = AddRoot("Root");
    GameObject& child = AddChild(root, "Child", "c");
    // DetachChild passes ownership to the caller. The object is disabled but not destroyed, and
    // its Start is still pending because no frame has run.
    auto owned = root.DetachChild(child);
    EXPECT_EQ(Take(), (Journal{"c:Awake", "c:OnEnable", "c:OnDisable"}));
    EXPECT_EQ(owned->GetWorld(), nullptr);
    // Frees the object while it waits for its Start; the next Frame must neither call it nor write
    // anything for it.
    owned.reset();
    Frame();
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameObjectTest, ReparentingFollowsActivation) {
    GameObject& on = AddRoot("On");
    GameObject& off = AddRoot("Off");
    off.SetActive(false);
    GameObject& mover = AddChild(on, "Mover", "m");
    AddChild(mover, "Inner", "i");
    Frame();
    Take();
    // Moving under an inactive parent disables the whole subtree, though the mover's own flag
    // stays on.
    mover.SetParent(&off);
    EXPECT_EQ(Take(), (Journal{"m:OnDisable", "i:OnDisable"}));
    EXPECT_EQ(mover.Parent(), &off);
    EXPECT_TRUE(mover.ActiveSelf());
    // A null parent moves the object to the end of its scene's root list, where it is active
    // again. Start is not repeated later, as it already ran in the Frame above.
    mover.SetParent(nullptr);
    EXPECT_EQ(Take(), (Journal{"m:OnEnable", "i:OnEnable"}));
    EXPECT_EQ(scene.RootObjects().back().get(), &mover);
    // An object cannot hang under its own child; that would cut the pair off from the scene in a
    // loop.
    EXPECT_THROW(mover.SetParent(mover.Child(0)), std::logic_error);

    // A tree outside any scene has no roots to move to.
    auto loose = Make("Loose");
    GameObject& inner = AddChild(*loose, "Inner");
    EXPECT_THROW(inner.SetParent(nullptr), std::logic_error);
    // The failed move must leave the tree as it was, with the child still owned by its parent.
    EXPECT_EQ(inner.Parent(), loose.get());
    EXPECT_EQ(loose->ChildCount(), 1u);
}

TEST_F(GameObjectTest, SiblingIndexMovesWithinTheList) {
    GameObject& root = AddRoot("Root");
    for (const char* name : {"A", "B", "C", "D"}) AddChild(root, name);
    auto names = [&] {
        std::string s;
        for (const auto& child : root.Children()) s += child->Name();
        return s;
    };
    struct Move {
        const char* name;
        int index;
        const char* expected;
    };
    // The index counts places after the child has been taken out, and each move starts from the
    // order the last one left. Moving A to 2 in ABCD leaves BCD and inserts after C: BCAD. An
    // index of 99 is held to the end and -5 to the front; the last move finds A already at 2 and
    // changes nothing.
    for (const Move& move : {Move{"A", 2, "BCAD"}, Move{"D", 0, "DBCA"}, Move{"B", 99, "DCAB"},
                             Move{"C", -5, "CDAB"}, Move{"A", 2, "CDAB"}}) {
        GameObject* child = root.Find(move.name);
        child->SetSiblingIndex(move.index);
        EXPECT_EQ(names(), move.expected) << move.name << " to " << move.index;
        EXPECT_EQ(root.Child(static_cast<std::size_t>(child->SiblingIndex())), child);
    }
    GameObject& second = AddRoot("Second");
    // Roots have sibling indexes as well, counted in the scene's root list, so moving Second to 0
    // pushes Root to 1.
    EXPECT_EQ(second.SiblingIndex(), 1);
    second.SetSiblingIndex(0);
    EXPECT_EQ(scene.RootObjects().front().get(), &second);
    EXPECT_EQ(root.SiblingIndex(), 1);
}

TEST_F(GameObjectTest, FindFollowsPaths) {
    GameObject& hotel = AddRoot("Hotel");
    GameObject& floor = AddChild(hotel, "Floor");
    GameObject& room = AddChild(floor, "Room 1");
    AddChild(floor, "Room 2");
    EXPECT_EQ(scene.Find("Hotel/Floor/Room 1"), &room);
    EXPECT_EQ(scene.Find("/Hotel"), &hotel);
    // The first name of a scene path must be a root. The search does not go down the tree, so a
    // child's bare name finds nothing.
    EXPECT_EQ(scene.Find("Floor"), nullptr);
    EXPECT_EQ(hotel.Find("Floor/Room 1"), &room);
    // Two dots step up to the parent, here from Room 1 to Floor and down again to Room 2.
    EXPECT_EQ(room.Find("../Room 2"), floor.Child(1));
    EXPECT_EQ(hotel.Find("Floor/Room 3"), nullptr);
    EXPECT_EQ(hotel.Find("Missing/Room 1"), nullptr);
    EXPECT_EQ(hotel.Find(""), &hotel);
    EXPECT_EQ(room.Path(), "Hotel/Floor/Room 1");
}

// Carries one field of each kind the clone test checks. All but notCopied are registered, and
// cloning copies registered fields only, so that one falls back to its default of 0 in the copy.
class Linked : public Component {
public:
    int speed = 0;
    std::string label;
    std::vector<int> steps;
    Ref<GameObject> target;
    Ref<Component> peer;
    Ref<GameObject> outside;
    int notCopied = 0;
};

TEST_F(GameObjectTest, CloneCopiesFieldsAndPointsInternalReferencesIntoTheCopy) {
    // Must run before the Create calls below, which look the type up by this name.
    ComponentRegistry::Instance()
        .Register<Linked>("GameObjectTestLinked")
        .Field("speed", &Linked::speed)
        .Field("label", &Linked::label)
        .Field("steps", &Linked::steps)
        .Field("target", &Linked::target)
        .Field("peer", &Linked::peer)
        .Field("outside", &Linked::outside);

    GameObject& external = AddRoot("External");
    auto original = std::make_unique<GameObject>("Template");
    original->GetTransform().SetLocalPosition({1, 2, 3});
    GameObject& part = original->AddChild(std::make_unique<GameObject>("Part"));
    GameObject& hidden = original->AddChild(std::make_unique<GameObject>("Hidden"));
    hidden.SetActive(false);
    // Create and AttachComponent deal in the Component base type, hence the cast back to Linked.
    auto& head = *static_cast<Linked*>(
        &original->AttachComponent(ComponentRegistry::Instance().Create("GameObjectTestLinked")));
    auto& tail = *static_cast<Linked*>(
        &part.AttachComponent(ComponentRegistry::Instance().Create("GameObjectTestLinked")));
    head.speed = 5;
    head.label = "lobby";
    head.steps = {1, 2};
    // References run both ways: head, on the root, points down at part and tail, while tail points
    // up at the root and head. In whatever order the copies are made, some reference names an
    // object whose copy does not exist yet, so the links can only be completed once both are
    // there.
    head.target = &part;
    head.peer = &tail;
    head.outside = &external;
    head.notCopied = 9;
    tail.target = original.get();
    tail.peer = &head;
    tail.SetEnabled(false);

    GameObject& copy = world.Instantiate(*original, scene);
    ASSERT_NE(&copy, original.get());
    EXPECT_EQ(copy.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    ASSERT_EQ(copy.ChildCount(), 2u);
    GameObject* copyPart = copy.Find("Part");
    ASSERT_NE(copyPart, nullptr);
    EXPECT_FALSE(copy.Find("Hidden")->ActiveSelf());

    auto* copyHead = copy.GetComponent<Linked>();
    auto* copyTail = copyPart->GetComponent<Linked>();
    ASSERT_NE(copyHead, nullptr);
    ASSERT_NE(copyTail, nullptr);
    EXPECT_EQ(copyHead->speed, 5);
    EXPECT_EQ(copyHead->label, "lobby");
    EXPECT_EQ(copyHead->steps, (std::vector<int>{1, 2}));
    EXPECT_EQ(copyHead->notCopied, 0);
    EXPECT_EQ(copyHead->TypeName(), "GameObjectTestLinked");
    EXPECT_EQ(copyHead->target.Get(), copyPart);
    EXPECT_EQ(copyHead->peer.Get(), copyTail);
    // External is not part of the template, so the copy keeps pointing at the same object instead
    // of a clone.
    EXPECT_EQ(copyHead->outside.Get(), &external);
    EXPECT_EQ(copyTail->target.Get(), &copy);
    EXPECT_EQ(copyTail->peer.Get(), copyHead);
    EXPECT_FALSE(copyTail->Enabled());
    EXPECT_TRUE(copyHead->IsActiveAndEnabled());
    // The template is untouched.
    EXPECT_EQ(head.target.Get(), &part);
    EXPECT_EQ(tail.peer.Get(), &head);
    // Instantiate puts only the copy into the world; the template stays outside any scene and can
    // be cloned again.
    EXPECT_EQ(original->GetWorld(), nullptr);
}

TEST_F(GameObjectTest, RemovingTheSceneDestroysItsObjects) {
    AddRoot("A", "a");
    Scene& other = world.CreateScene("Other", 1);
    other.AddRoot(Make("B", "b"));
    Frame();
    Take();
    // No flush follows: the hooks run inside RemoveScene itself, and the probe in the other scene
    // hears nothing.
    world.RemoveScene(scene);
    EXPECT_EQ(Take(), (Journal{"a:OnDisable", "a:OnDestroy"}));
    EXPECT_EQ(world.FindScene(0), nullptr);
    // With the first scene gone, the remaining one is the active scene.
    EXPECT_EQ(world.ActiveScene(), &other);
}

}  // namespace
