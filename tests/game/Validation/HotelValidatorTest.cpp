/*
 * Loads hotel scene files and compares the full list of reported problems with an expected list.
 * Check() gives a loader refusal and the validator's findings the same shape, so a broken hotel is
 * tested alike whichever stage catches it. The two sound hotels must yield an empty list, while
 * each broken one is a table row that pairs a file with its single message. Component types are
 * registered before a scene is loaded, because the loader works from that registry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/SceneLoader.h"
#include "game/ComponentTypes.h"
#include "game/Validation/HotelValidator.h"

namespace {

using Engine::Scene::ComponentRegistry;
using Engine::Scene::SceneLoader;
using Game::Validation::HotelValidator;

// Root folder of the loader in Check(), so tests pass names relative to it and the expected
// messages carry those same short names.
const std::filesystem::path kHotels = std::filesystem::path(BELLHOP_TEST_DATA) / "hotels";

// What a hotel file answers: the loader's refusal, or else the hotel rules' problems.
std::vector<std::string> Check(const std::string& file) {
    // Runs on every call, so a test can run alone or in any order; registering the same types
    // again in the shared registry must therefore stay harmless.
    Game::RegisterComponentTypes(ComponentRegistry::Instance());
    SceneLoader loader(ComponentRegistry::Instance(), kHotels);
    try {
        const auto scene = loader.LoadSceneFile(file);
        // Reached only when loading succeeded, so loader and validator messages never mix in one
        // result.
        return HotelValidator::Check(scene.roots, file);
    } catch (const Engine::Scene::SceneLoadError& e) {
        // A refusal becomes a list of one entry. Other exception types pass through and fail the
        // test.
        return {e.what()};
    }
}

TEST(HotelValidatorTest, TheSmallHotelKeepsEveryRule) {
    // Comparing with an empty list, instead of asking for emptiness, makes a failure print the
    // problems found.
    EXPECT_EQ(Check("Good.json"), std::vector<std::string>{});
}

// Check() can't be used here, since its loader is rooted at the test data and not at the assets. A
// SceneLoadError is not caught either, so a refused file fails the test with the exception.
TEST(HotelValidatorTest, TheShippedHotelKeepsEveryRule) {
    Game::RegisterComponentTypes(ComponentRegistry::Instance());
    SceneLoader loader(ComponentRegistry::Instance(), BELLHOP_ASSETS_DIR);
    const auto scene = loader.LoadSceneFile("scenes/Hotel1.json");
    EXPECT_EQ(HotelValidator::Check(scene.roots, "scenes/Hotel1.json"), std::vector<std::string>{});
}

// One row of the table: file is the bare name, without folder or extension, and problem is the
// message without its leading file name.
struct BrokenHotel {
    std::string file;
    std::string problem;
};

class BrokenHotelTest : public ::testing::TestWithParam<BrokenHotel> {};

// The row RoomWithoutArea loads "broken/RoomWithoutArea.json" and expects exactly
// "broken/RoomWithoutArea.json: object 'Level/Room1': field '_config.Area': no area has Number 5".
// The expected list has one entry, so a second problem in the file also fails the test; each file
// must break one rule only.
TEST_P(BrokenHotelTest, NamesTheFileTheObjectsAndTheField) {
    const auto& broken = GetParam();
    EXPECT_EQ(Check("broken/" + broken.file + ".json"),
              std::vector<std::string>{"broken/" + broken.file + ".json: " + broken.problem});
}

// The last argument names each case after its file, as in
// Rules/BrokenHotelTest.NamesTheFileTheObjectsAndTheField/RoomWithoutArea. File names must
// therefore be unique and hold only characters GoogleTest accepts in a test name, so no dashes,
// dots or spaces.
INSTANTIATE_TEST_SUITE_P(
    Rules, BrokenHotelTest,
    ::testing::Values(
        BrokenHotel{
            "DuplicateTargetLvl",
            "object 'Level/Area2': field '_config.TargetLvl': TargetLvl 1 is also the TargetLvl of the "
            "area 'Level/Area1'; each area needs its own"},
        BrokenHotel{"DuplicateNumber",
                    "object 'Level/Area2': field '_config.Number': Number 1 is also the Number of the area "
                    "'Level/Area1'; each area needs its own"},
        BrokenHotel{"RoomWithoutArea", "object 'Level/Room1': field '_config.Area': no area has Number 5"},
        BrokenHotel{"ToiletWithoutArea",
                    "object 'Level/Toilet1': field '_config.Area': no area has Number 2"},
        BrokenHotel{"CleanerWithoutArea",
                    "object 'Level/Cleaner': field '_config.Area': no area has Number 3"},
        BrokenHotel{"LoaderWithoutArea", "object 'Level/Loader': field '_config.Area': no area has Number 2"},
        BrokenHotel{"StoreWithoutArea", "object 'Level/Store': field '_config.Area': no area has Number 4"},
        BrokenHotel{
            "StoreSpotsOfOneKind",
            "object 'Level/Store/MorePaper': field '_inventory': ToiletPaper is also the kind of the spot "
            "'Level/Store/Paper' of the same store; each kind needs its own spot"},
        BrokenHotel{"StoreTwoDropSpots",
                    "object 'Level/Store/Bin2': field '_inventory': None is also the kind of the spot "
                    "'Level/Store/Bin' of the same store; each kind needs its own spot"},
        BrokenHotel{"PickUpSpotWithoutKind",
                    "object 'Level/Store/Shelf': field '_inventory': a pick-up spot hands out ToiletPaper or "
                    "SodaCan, not None"},
        BrokenHotel{
            "CabinWithoutKind",
            "object 'Level/Toilet1/Cabin1': field '_targetInventory': a cabin takes ToiletPaper or SodaCan, "
            "not None"},
        BrokenHotel{
            "LoaderWithoutKind",
            "object 'Level/Loader': field '_targetInventory': a loader carries ToiletPaper or SodaCan, not "
            "None"},
        BrokenHotel{
            "LoaderKindNotInStore",
            "object 'Level/Loader': field '_targetInventory': no pick-up spot of the store 'Level/Store' "
            "hands out SodaCan"},
        BrokenHotel{"LoaderWithoutStore",
                    "object 'Level/Loader': field '_targetInventory': the hotel has no supply store to fetch "
                    "ToiletPaper from"},
        BrokenHotel{"WallWithoutArea",
                    "object 'Level/Area1/Hiding/ToNowhere': field '_hideOnArea': no area has Number 7"},
        BrokenHotel{"WallSameNeighbour",
                    "object 'Level/Area1/Hiding/Second': field '_hideOnArea': area 2 is already named by the "
                    "wall 'Level/Area1/Hiding/First' of the same area"},
        BrokenHotel{"NoLevelView", "no root object has a LevelView"},
        BrokenHotel{"CashPileWithoutView",
                    "object 'Level/Room1': field '_cashPileView': the object 'Level/Room1/Cash' has no "
                    "CashPileView"},
        BrokenHotel{"EmptyRoomLevels",
                    "object 'Level/Room1': field '_config': RoomView: RoomConfig: field 'Lvls': expected at "
                    "least one level"},
        BrokenHotel{
            "EmptyReceptionLevels",
            "object 'Level/Reception': field '_config': ReceptionView: ReceptionConfig: field 'Lvls': "
            "expected at least one level"},
        BrokenHotel{"EmptyCleanerLevels",
                    "object 'Level/Cleaner': field '_config': CleanerView: CleanerConfig: field 'Lvls': "
                    "expected at least one level"},
        BrokenHotel{
            "EmptyLoaderLevels",
            "object 'Level/Loader': field '_config': LoaderView: LoaderConfig: field 'Lvls': expected "
            "at least one level"}),
    [](const ::testing::TestParamInfo<BrokenHotel>& info) { return info.param.file; });

}  // namespace
