/*
 * Checks which meshes of a group are visible after a level or an index is chosen, and how a
 * reusable item switches between two such groups. The tests build the meshes as child objects,
 * call one of the visibility methods and read the result through Shown as a string of ones and
 * zeros in list order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/GameObject.h"
#include "game/Level/Core/ConstructionItemView.h"
#include "game/Level/Core/ItemReusableView.h"

namespace {

using Engine::Scene::GameObject;
using Game::Level::Core::ConstructionItemView;
using Game::Level::Core::ItemReusableView;

// A group of `count` meshes under one object; all start shown.
ConstructionItemView& MakeGroup(GameObject& owner, int count) {
    auto& group = owner.AddComponent<ConstructionItemView>();
    for (int i = 0; i < count; ++i) {
        auto& mesh = owner.AddChild(std::make_unique<GameObject>("Mesh" + std::to_string(i)));
        // The entry refers to a child object that the owner holds, so the group is usable as long
        // as the owner lives.
        group._meshes.emplace_back(&mesh);
    }
    return group;
}

std::string Shown(const ConstructionItemView& group) {
    std::string shown;
    // Each entry is dereferenced, so a group with a null entry cannot be passed here.
    for (const auto& mesh : group.Meshes()) shown += mesh->ActiveSelf() ? '1' : '0';
    return shown;
}

TEST(ConstructionItemViewTest, LevelShowsTheMatchingMeshAndTheLastPastTheList) {
    GameObject owner("Walls");
    auto& group = MakeGroup(owner, 3);
    // Levels count from 1, so level 2 shows index 1, and level 5 of three meshes falls back to the
    // last one. Zero and below show nothing.
    const std::vector<std::pair<int, std::string>> cases = {{1, "100"}, {2, "010"}, {3, "001"},
                                                            {5, "001"}, {0, "000"}, {-2, "000"}};
    for (const auto& [lvl, expected] : cases) {
        group.MeshesVisibilityLvl(lvl);
        EXPECT_EQ(Shown(group), expected) << "level " << lvl;
    }
}

TEST(ConstructionItemViewTest, IndexShowsOneMeshAndOutsideTheListNone) {
    GameObject owner("Look");
    auto& group = MakeGroup(owner, 3);
    group.MeshesVisibilityIndex(1);
    EXPECT_EQ(Shown(group), "010");
    for (int index : {3, -1, 100}) {
        // Shows a mesh first, so that the empty result must come from the call that follows.
        group.MeshesVisibilityIndex(0);
        group.MeshesVisibilityIndex(index);
        EXPECT_EQ(Shown(group), "000") << "index " << index;
    }
    group.MeshesVisibilityLvl(2);
    group.HideAllMeshes();
    EXPECT_EQ(Shown(group), "000");
}

TEST(ConstructionItemViewTest, EmptyGroupsAndMissingMeshesAreSkipped) {
    GameObject owner("Empty");
    auto& group = owner.AddComponent<ConstructionItemView>();
    group.MeshesVisibilityLvl(3);
    group._meshes.emplace_back(nullptr);
    auto& mesh = owner.AddChild(std::make_unique<GameObject>("Mesh"));
    group._meshes.emplace_back(&mesh);
    // Level 2 picks the second entry, and the walk over the list has to pass the null one before
    // it.
    group.MeshesVisibilityLvl(2);
    EXPECT_TRUE(mesh.ActiveSelf());
}

TEST(ItemReusableViewTest, SetVisualShowsOneLookAtTheIndexAndHidesTheOther) {
    GameObject spot("Bed");
    auto& cleanObject = spot.AddChild(std::make_unique<GameObject>("Clean"));
    auto& usedObject = spot.AddChild(std::make_unique<GameObject>("Used"));
    auto& clean = MakeGroup(cleanObject, 3);
    auto& used = MakeGroup(usedObject, 3);
    auto& view = spot.AddComponent<ItemReusableView>();
    view._available = &clean;
    view._used = &used;

    view.SetVisual(true, 2);
    // Both groups have three meshes; index 2 applies to the chosen group and the other is hidden
    // completely.
    EXPECT_EQ(Shown(clean), "001");
    EXPECT_EQ(Shown(used), "000");

    view.SetVisual(false, 0);
    EXPECT_EQ(Shown(clean), "000");
    EXPECT_EQ(Shown(used), "100");
}

}  // namespace
