/*
 * Loads scenes and prefabs from JSON into trees of game objects and checks the result, from field
 * values and object references to the exact error for each kind of broken input. Small component
 * types are registered in the shared registry before each fixture test, since the loader finds
 * types and fields there by name. Some tests load stored scenes and compare references by address,
 * so a reference into the wrong instance fails. The error test writes its input to a temporary
 * folder, one per case, and inspects the thrown SceneLoadError. The last test needs no loader and
 * covers only the JSON form of vectors.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/Core/JsonGlm.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneLoader.h"

namespace {

using Engine::Scene::Component;
using Engine::Scene::ComponentRegistry;
using Engine::Scene::GameObject;
using Engine::Scene::Ref;
using Engine::Scene::SceneLoader;
using Engine::Scene::SceneLoadError;

// The one type here with a required field: a file that gives the component without _id must fail
// to load. It also serves as the target of component references.
struct TestMarker : Component {
    int _id = 0;
};

// Holds one field for each kind of value the loader must read: whole number, float, text, vector,
// object reference, component reference and list of references. A field left out of the file keeps
// the default given here.
struct TestProbe : Component {
    int _count = 0;
    float _speed = 0.0f;
    std::string _label;
    glm::vec3 _offset{0.0f};
    Ref<GameObject> _target;
    Ref<TestMarker> _marker;
    std::vector<Ref<GameObject>> _points;
};

// The defaults of -1 differ from the 0 and 1 that the tests expect, so a config that was never
// read cannot pass for a loaded one.
struct RoomConfig {
    int Number = -1;
    int Area = -1;
};

// The JSON library finds this by its name and argument types, so it must stay in the same
// namespace as RoomConfig. Both keys are mandatory: at() throws on a missing one, and the "wrong
// record shape" case expects that error to reach the loader's message with the word "Area" in it.
void from_json(const nlohmann::json& json, RoomConfig& config) {
    config.Number = json.at("Number").get<int>();
    config.Area = json.at("Area").get<int>();
}

// Carries a whole struct as one field. The file may write it out in place or name a shared record
// with "$record".
struct TestRoomView : Component {
    RoomConfig _config;
};

// Runs again before each fixture test on the same registry instance, so registering a name a
// second time must be harmless. The strings are the keys used in the JSON and must match the scene
// data.
void RegisterLoaderTestTypes() {
    auto& registry = ComponentRegistry::Instance();
    // Required instead of Field makes leaving out _id an error; the fields of the other two types
    // may be absent.
    registry.Register<TestMarker>("TestMarker").Required("_id", &TestMarker::_id);
    registry.Register<TestProbe>("TestProbe")
        .Field("_count", &TestProbe::_count)
        .Field("_speed", &TestProbe::_speed)
        .Field("_label", &TestProbe::_label)
        .Field("_offset", &TestProbe::_offset)
        .Field("_target", &TestProbe::_target)
        .Field("_marker", &TestProbe::_marker)
        .Field("_points", &TestProbe::_points);
    registry.Register<TestRoomView>("TestRoomView").Field("_config", &TestRoomView::_config);
}

// BELLHOP_TEST_DATA has to be defined by the build as a string naming the test data folder. Prefab
// paths such as "Prefabs/Room" are looked up below this "scenes" folder.
const std::filesystem::path kData = std::filesystem::path(BELLHOP_TEST_DATA) / "scenes";

// Components of a type on an object, in order.
template <class T>
std::vector<T*> All(const GameObject& object) {
    std::vector<T*> out;
    for (const auto& c : object.Components()) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

// Finds an object by its path from the roots. "Level/Rooms/Room1" splits at the first slash into
// the root name "Level" and "Rooms/Room1", which the root then looks up itself. Without a slash,
// substr takes the whole text and the root is the answer. If a root has the right name but lacks
// the rest, the search goes on to later roots. A miss throws, because a reference cannot stand for
// "nothing"; the running test then fails with the path in the message.
GameObject& At(const std::vector<std::unique_ptr<GameObject>>& roots, const std::string& path) {
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const auto& root : roots) {
        if (root->Name() != head) continue;
        GameObject* found = slash == std::string::npos ? root.get() : root->Find(path.substr(slash + 1));
        if (found) return *found;
    }
    throw std::runtime_error("no object " + path);
}

class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterLoaderTestTypes(); }
    // Built with the fixture, before SetUp registers the types. The loader must therefore see
    // types that enter the registry after its own construction.
    SceneLoader loader_{ComponentRegistry::Instance(), kData};
};

// Covers references in a scene without checking prefabs: to objects under another root, to
// siblings, to an ancestor and to the owner itself.
TEST_F(SceneLoaderTest, NestedSceneReadsFieldsAndResolvesAbsoluteAndRelativeReferences) {
    auto scene = loader_.LoadSceneFile("Nested.json");
    EXPECT_EQ(scene.name, "Nested");
    ASSERT_EQ(scene.roots.size(), 2u);

    GameObject& level = At(scene.roots, "Level");
    GameObject& room1 = At(scene.roots, "Level/Rooms/Room1");
    GameObject& room2 = At(scene.roots, "Level/Rooms/Room2");
    GameObject& spawn = At(scene.roots, "Points/Spawn");
    EXPECT_EQ(level.Parent(), nullptr);
    // Loading only builds the trees. They belong to no world until someone places them in one.
    EXPECT_EQ(level.GetWorld(), nullptr);
    EXPECT_EQ(room1.Path(), "Level/Rooms/Room1");

    const auto& t = level.GetTransform();
    EXPECT_EQ(t.LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(t.LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(t.LocalScale(), glm::vec3(2, 2, 2));
    EXPECT_FALSE(room2.ActiveSelf());
    // The object is inactive and its marker disabled, yet GetComponent must still return the
    // marker. The two switches are separate: ActiveSelf belongs to the object, Enabled to the
    // component.
    EXPECT_FALSE(room2.GetComponent<TestMarker>()->Enabled());
    EXPECT_TRUE(room1.GetComponent<TestMarker>()->Enabled());
    EXPECT_EQ(room2.GetComponent<TestMarker>()->TypeName(), "TestMarker");

    auto* probe = level.GetComponent<TestProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->_count, 7);
    EXPECT_FLOAT_EQ(probe->_speed, 1.5f);
    EXPECT_EQ(probe->_label, "lobby");
    EXPECT_EQ(probe->_offset, glm::vec3(0.5f, 1.0f, -2.0f));
    EXPECT_EQ(probe->_target.Get(), &spawn);
    // A component reference is written as an object's path too; the loader picks the component of
    // the wanted type on that object.
    EXPECT_EQ(probe->_marker.Get(), room1.GetComponent<TestMarker>());
    ASSERT_EQ(probe->_points.size(), 3u);
    EXPECT_EQ(probe->_points[0].Get(), &spawn);
    EXPECT_EQ(probe->_points[1].Get(), &room2);
    // An empty entry keeps its place in the list, so the size stays 3 and the indices of the
    // others do not shift.
    EXPECT_EQ(probe->_points[2].Get(), nullptr);

    // Seen from Room1, these name its sibling Room2, its ancestor Level and Room1 itself.
    auto* inner = room1.GetComponent<TestProbe>();
    EXPECT_EQ(inner->_target.Get(), &room2);
    EXPECT_EQ(inner->_marker.Get(), room2.GetComponent<TestMarker>());
    ASSERT_EQ(inner->_points.size(), 2u);
    EXPECT_EQ(inner->_points[0].Get(), &level);
    EXPECT_EQ(inner->_points[1].Get(), &room1);
}

// Three instances of one prefab stand side by side, so any value or reference that leaks from one
// instance to another shows up as a difference.
TEST_F(SceneLoaderTest, PrefabInstancesGetOverridesSharedRecordsAndReferencesIntoThemselves) {
    auto scene = loader_.LoadSceneFile("Hotel.json");
    // "Hotel1" is not the stem of Hotel.json, so the name must come from the document itself.
    EXPECT_EQ(scene.name, "Hotel1");
    GameObject& level = At(scene.roots, "Level");
    ASSERT_EQ(level.ChildCount(), 3u);
    GameObject& room1 = At(scene.roots, "Level/Room1");
    GameObject& room2 = At(scene.roots, "Level/Room2");
    GameObject& room3 = At(scene.roots, "Level/Room");  // keeps the prefab root's name

    EXPECT_EQ(room1.GetTransform().LocalPosition(), glm::vec3(4, 0, 2));
    EXPECT_EQ(room3.GetTransform().LocalScale(), glm::vec3(3, 3, 3));
    // Room1 switches its door off. Room2's door stays on, which shows that an override touches its
    // own instance only.
    EXPECT_FALSE(room1.Find("Door")->ActiveSelf());
    EXPECT_TRUE(room2.Find("Door")->ActiveSelf());

    // The shared scene record reaches both overridden instances; the third keeps the prefab's own.
    for (GameObject* room : {&room1, &room2}) {
        // The numbers tell the sources apart: -1 would mean never read, 0 is the prefab's own
        // config, 1 is the scene's shared record.
        EXPECT_EQ(room->GetComponent<TestRoomView>()->_config.Number, 1) << room->Name();
        EXPECT_EQ(room->GetComponent<TestRoomView>()->_config.Area, 1) << room->Name();
    }
    EXPECT_EQ(room3.GetComponent<TestRoomView>()->_config.Number, 0);

    // Each expected target is looked up from the room being checked. A reference that resolved to
    // the same-named door or bed of another instance would have the right name but the wrong
    // address.
    for (GameObject* room : {&room1, &room3}) {
        auto* probe = room->GetComponent<TestProbe>();
        EXPECT_EQ(probe->_label, "room");
        EXPECT_EQ(probe->_target.Get(), room->Find("Door")) << room->Name();
        EXPECT_EQ(probe->_marker.Get(), room->Find("Bed")->GetComponent<TestMarker>()) << room->Name();
        auto* bedProbe = room->Find("Bed")->GetComponent<TestProbe>();
        EXPECT_EQ(bedProbe->_target.Get(), room->Find("Door"));
        ASSERT_EQ(bedProbe->_points.size(), 2u);
        EXPECT_EQ(bedProbe->_points[0].Get(), room);
        EXPECT_EQ(bedProbe->_points[1].Get(), room->Find("Lamp/Bulb"));
        // A prefab inside the prefab resolves within its own instance too.
        EXPECT_EQ(room->Find("Lamp")->GetComponent<TestProbe>()->_target.Get(), room->Find("Lamp/Bulb"));
    }

    // Overridden references replace the prefab's, including a reference cleared with null.
    auto* probe2 = room2.GetComponent<TestProbe>();
    EXPECT_EQ(probe2->_target.Get(), room2.Find("Bed"));
    EXPECT_EQ(probe2->_marker.Get(), nullptr);
    ASSERT_EQ(probe2->_points.size(), 1u);
    // Level lies outside the prefab. An override belongs to the scene and may point there, while
    // the same kind of reference inside a prefab file is an error, as the "prefab reference leaves
    // the prefab" case shows.
    EXPECT_EQ(probe2->_points[0].Get(), &level);
    EXPECT_EQ(room2.Find("Bed")->GetComponent<TestMarker>()->_id, 21);
    EXPECT_FALSE(room2.Find("Bed")->GetComponent<TestMarker>()->Enabled());
    // Room1's bed keeps 20 while Room2's has 21, so the override must not write into data that the
    // instances share.
    EXPECT_EQ(room1.Find("Bed")->GetComponent<TestMarker>()->_id, 20);

    // These references go from the scene into the insides of instances, down to a bulb in a nested
    // prefab. The instances must be fully built and named before such paths can be resolved.
    auto* levelProbe = level.GetComponent<TestProbe>();
    ASSERT_EQ(levelProbe->_points.size(), 3u);
    EXPECT_EQ(levelProbe->_points[0].Get(), &room1);
    EXPECT_EQ(levelProbe->_points[1].Get(), room2.Find("Door"));
    EXPECT_EQ(levelProbe->_points[2].Get(), room3.Find("Lamp/Bulb"));
}

// The prefab is named without its extension; the loader adds ".json" itself. The tree has no
// world, and its inner references already point to its own objects.
TEST_F(SceneLoaderTest, LoadPrefabBuildsOneDetachedTree) {
    auto room = loader_.LoadPrefab("Prefabs/Room");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->Name(), "Room");
    EXPECT_EQ(room->GetWorld(), nullptr);
    EXPECT_EQ(room->GetComponent<TestProbe>()->_target.Get(), room->Find("Door"));
    EXPECT_EQ(room->GetComponent<TestRoomView>()->_config.Number, 0);
}

// Clones the instance with the overrides, so the copy must carry the overridden values and not the
// prefab's. References follow one rule: a target inside the copied subtree becomes its counterpart
// in the copy, a target outside stays as it is.
TEST_F(SceneLoaderTest, CloneOfLoadedPrefabKeepsValuesAndRemapsInternalReferences) {
    auto scene = loader_.LoadSceneFile("Hotel.json");
    GameObject& level = At(scene.roots, "Level");
    GameObject& room2 = At(scene.roots, "Level/Room2");
    auto copy = room2.Clone();

    EXPECT_EQ(copy->Name(), "Room2");
    EXPECT_EQ(copy->GetComponent<TestRoomView>()->_config.Number, 1);
    EXPECT_EQ(copy->Find("Bed")->GetComponent<TestMarker>()->_id, 21);
    EXPECT_FALSE(copy->Find("Bed")->GetComponent<TestMarker>()->Enabled());
    auto* probe = copy->GetComponent<TestProbe>();
    EXPECT_EQ(probe->_label, "room");
    EXPECT_EQ(probe->_target.Get(), copy->Find("Bed"));
    // A reference out of the copied subtree still names the original object.
    ASSERT_EQ(probe->_points.size(), 1u);
    EXPECT_EQ(probe->_points[0].Get(), &level);
    auto* bedProbe = copy->Find("Bed")->GetComponent<TestProbe>();
    EXPECT_EQ(bedProbe->_target.Get(), copy->Find("Door"));
    // The root of the copy counts as inside, so a reference to the room itself must move to the
    // new room as well.
    EXPECT_EQ(bedProbe->_points[0].Get(), copy.get());
    EXPECT_EQ(bedProbe->_points[1].Get(), copy->Find("Lamp/Bulb"));
    EXPECT_EQ(copy->Find("Lamp")->GetComponent<TestProbe>()->_target.Get(), copy->Find("Lamp/Bulb"));

    // The same rule for a tree straight from LoadPrefab, here with a component reference.
    auto roomCopy = loader_.LoadPrefab("Prefabs/Room")->Clone();
    auto* marker = roomCopy->GetComponent<TestProbe>()->_marker.Get();
    EXPECT_EQ(marker, roomCopy->Find("Bed")->GetComponent<TestMarker>());
}

// Writes a small assets folder for one test and removes it afterwards.
class TempAssets {
public:
    // The folder name is built from the test's name and the process id, so parallel test processes
    // do not collide. Two objects alive in the same test would share one folder, and the second
    // would wipe the first; create them one after the other. Leftovers of an earlier run are
    // removed first, or stale files could satisfy a case that expects a missing one.
    TempAssets() {
        // Null while no test is running, so an object of this class can be created only inside a
        // test body or its fixture.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("bellhop-scenes-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~TempAssets() {
        // The overload with an error code does not throw for a failed removal, which would end the
        // program if it escaped a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Creates the folders in between, so "P/Loop.json" works at once. The stream is a temporary
    // and closes at the end of its statement, so the text is on disk before a loader opens the
    // file.
    void Write(const std::string& relative, const std::string& text) const {
        const auto path = dir_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    const std::filesystem::path& Dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// One broken input and the error it must give. File, object and field are compared exactly, so an
// empty text means that the error must leave that part empty.
struct ErrorCase {
    std::string name;
    std::map<std::string, std::string> files;  // besides the scene "S.json"
    std::string scene;                         // written to S.json unless empty
    std::string file, object, field, problem;  // expected; problem is a part of the message
};

// Each case pins down which file gets the blame. A fault in a prefab's own text names the prefab
// file and the path within it; a faulty override names the scene and the path of the instance. An
// object without a name is given by its index, such as "[1]" for the second root.
TEST_F(SceneLoaderTest, EachBrokenFileGivesOneLineNamingFileObjectAndField) {
    // The component under test always lands on B below A, which is why so many cases expect the
    // object "A/B". The "%s" is replaced by hand below and never passed to a formatting function.
    const std::string one = R"({"name": "A", "children": [{"name": "B", "components": [%s]}]})";
    auto scene = [&](const std::string& component) {
        std::string text = one;
        text.replace(text.find("%s"), 2, component);
        return R"({"objects": [)" + text + "]}";
    };
    // Has a Door without components and no Window. The two cases that override a missing object
    // and a missing component depend on exactly that.
    const std::string roomPrefab = R"({"object": {"name": "Room", "children": [{"name": "Door"}]}})";
    // The number cases fail at different stages. 1e400 does not fit a double, so parsing itself
    // fails before any object exists and only the member path "objects/0/..." can be given. -1e300
    // fits a double but not a float, and 3000000000 exceeds the int limit of 2147483647, so both
    // fail when the field is set and name "A/B". In the recursion case P/Loop includes P/Loop2,
    // whose child "Again" includes P/Loop once more; the blame falls on that last inclusion.
    const std::vector<ErrorCase> cases = {
        {"missing file", {}, "", "S.json", "", "", "file not found"},
        {"invalid JSON",
         {},
         "{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}",
         "S.json",
         "",
         "",
         "line 3, column"},
        {"number beyond the double range, named by its member path",
         {},
         scene(R"({"type": "TestProbe", "_speed": 1e400})"),
         "S.json",
         "objects/0/children/0/components/0",
         "_speed",
         "number overflow"},
        {"whole number beyond the field's type",
         {},
         scene(R"({"type": "TestProbe", "_count": 3000000000})"),
         "S.json",
         "A/B",
         "_count",
         "out of range"},
        {"number beyond float",
         {},
         scene(R"({"type": "TestProbe", "_speed": -1e300})"),
         "S.json",
         "A/B",
         "_speed",
         "out of range"},
        {"unknown top key", {}, R"({"objects": [], "object": {}})", "S.json", "", "object", "unknown key"},
        {"unknown object key",
         {},
         R"({"objects": [{"name": "A", "positon": [0,0,0]}]})",
         "S.json",
         "A",
         "positon",
         "unknown key"},
        {"missing name",
         {},
         R"({"objects": [{"name": "A"}, {"active": true}]})",
         "S.json",
         "[1]",
         "name",
         "missing"},
        {"bad vector",
         {},
         R"({"objects": [{"name": "A", "scale": [1, 2]}]})",
         "S.json",
         "A",
         "scale",
         "3 numbers"},
        {"unknown component",
         {},
         scene(R"({"type": "Nope"})"),
         "S.json",
         "A/B",
         "type",
         "unknown component type 'Nope'"},
        {"unknown field",
         {},
         scene(R"({"type": "TestProbe", "_cuont": 1})"),
         "S.json",
         "A/B",
         "_cuont",
         "unknown field of TestProbe"},
        {"missing required field",
         {},
         scene(R"({"type": "TestMarker"})"),
         "S.json",
         "A/B",
         "_id",
         "required field of TestMarker is missing"},
        {"wrong type",
         {},
         scene(R"({"type": "TestProbe", "_count": "seven"})"),
         "S.json",
         "A/B",
         "_count",
         "expected a whole number"},
        {"wrong vec3",
         {},
         scene(R"({"type": "TestProbe", "_offset": [1, "x", 3]})"),
         "S.json",
         "A/B",
         "_offset",
         "3 numbers"},
        {"wrong record shape",
         {},
         scene(R"({"type": "TestRoomView", "_config": {"Number": 1}})"),
         "S.json",
         "A/B",
         "_config",
         "Area"},
        {"unknown record",
         {},
         scene(R"({"type": "TestRoomView", "_config": {"$record": "Big"}})"),
         "S.json",
         "A/B",
         "_config",
         "unknown record 'Big'"},
        {"reference finds nothing",
         {},
         scene(R"({"type": "TestProbe", "_target": "A/C"})"),
         "S.json",
         "A/B",
         "_target",
         "'A' has no child 'C'"},
        {"reference in a list finds nothing",
         {},
         scene(R"({"type": "TestProbe", "_points": ["A", "../../X"]})"),
         "S.json",
         "A/B",
         "_points",
         "above the root"},
        {"reference lacks the component",
         {},
         scene(R"({"type": "TestProbe", "_marker": "A"})"),
         "S.json",
         "A/B",
         "_marker",
         "no component of the referenced type"},
        {"reference not a text",
         {},
         scene(R"({"type": "TestProbe", "_target": 3})"),
         "S.json",
         "A/B",
         "_target",
         "object path"},
        {"missing prefab",
         {},
         R"({"objects": [{"prefab": "Prefabs/None", "name": "R"}]})",
         "S.json",
         "R",
         "prefab",
         "no prefab file Prefabs/None.json"},
        {"prefab path with extension",
         {},
         R"({"objects": [{"prefab": "Prefabs/Room.json"}]})",
         "S.json",
         "[0]",
         "prefab",
         "without .json"},
        {"prefab recursion",
         {{"P/Loop.json", R"({"object": {"name": "L", "children": [{"prefab": "P/Loop2"}]}})"},
          {"P/Loop2.json",
           R"({"object": {"name": "L2", "children": [{"prefab": "P/Loop", "name": "Again"}]}})"}},
         R"({"objects": [{"prefab": "P/Loop"}]})",
         "P/Loop2.json",
         "L2/Again",
         "prefab",
         "prefab includes itself: P/Loop -> P/Loop2 -> P/Loop"},
        {"error inside a prefab names the prefab and the instance",
         {{"P/Bad.json",
           R"({"object": {"name": "Bad", "components": [{"type": "TestProbe", "_speed": true}]}})"}},
         R"({"objects": [{"name": "Root", "children": [{"prefab": "P/Bad", "name": "Inst"}]}]})",
         "P/Bad.json",
         "Bad",
         "_speed",
         "used at 'Root/Inst' in S.json"},
        {"prefab with two objects",
         {{"P/Two.json", R"({"objects": [{"name": "A"}, {"name": "B"}]})"}},
         R"({"objects": [{"prefab": "P/Two"}]})",
         "P/Two.json",
         "",
         "objects",
         "exactly one object"},
        {"override of a missing object",
         {{"P/Room.json", roomPrefab}},
         R"({"objects": [{"prefab": "P/Room", "overrides": {"Window": {"active": false}}}]})",
         "S.json",
         "Room",
         "overrides",
         "no object 'Window'"},
        {"override of a missing component",
         {{"P/Room.json", roomPrefab}},
         R"({"objects": [{"prefab": "P/Room", "overrides": {"Door": {"components": {"TestMarker": {"_id": 1}}}}}]})",
         "S.json",
         "Room/Door",
         "components",
         "no TestMarker component"},
        {"override with a wrong field",
         {{"P/Door.json", R"({"object": {"name": "D", "components": [{"type": "TestMarker", "_id": 1}]}})"}},
         R"({"objects": [{"prefab": "P/Door", "overrides": {"": {"components": {"TestMarker": {"_id": 1.5}}}}}]})",
         "S.json",
         "D",
         "_id",
         "expected a whole number"},
        {"prefab reference leaves the prefab",
         {{"P/Out.json",
           R"({"object": {"name": "O", "components": [{"type": "TestProbe", "_target": "../Sib"}]}})"}},
         R"({"objects": [{"name": "Sib"}, {"prefab": "P/Out"}]})",
         "P/Out.json",
         "O",
         "_target",
         "out of the prefab"},
        {"prefab absolute path uses the prefab's root",
         {{"P/Abs.json",
           R"({"object": {"name": "O", "components": [{"type": "TestProbe", "_target": "Scene"}]}})"}},
         R"({"objects": [{"name": "Scene"}, {"prefab": "P/Abs"}]})",
         "P/Abs.json",
         "O",
         "_target",
         "no root object 'Scene'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one pass of the loop, so its folder is gone before the next case creates one
        // of the same name.
        TempAssets assets;
        if (!c.scene.empty()) assets.Write("S.json", c.scene);
        for (const auto& [path, text] : c.files) assets.Write(path, text);
        // Each case needs a loader of its own, rooted in the temporary folder; the fixture's
        // loader reads the stored test data.
        SceneLoader loader(ComponentRegistry::Instance(), assets.Dir());
        try {
            loader.LoadSceneFile("S.json");
            // Records the failure without leaving the loop, so the remaining cases still run. An
            // exception of another type is not caught here and would end the whole test.
            ADD_FAILURE() << "no error";
        } catch (const SceneLoadError& e) {
            EXPECT_EQ(e.File(), c.file) << e.what();
            EXPECT_EQ(e.ObjectPath(), c.object) << e.what();
            EXPECT_EQ(e.Field(), c.field) << e.what();
            // Only a part of the problem is compared, which leaves room for details such as the
            // column of a syntax error.
            EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.what();
            const std::string what = e.what();
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
            // Searching backwards from position 0 can match only at the very start, so this
            // demands that the message begin with the file name.
            EXPECT_EQ(what.rfind(c.file, 0), 0u) << what;
            // The JSON library begins its own messages with a tag containing "json.exception". The
            // loader has to strip it before passing the text on.
            EXPECT_EQ(what.find("json.exception"), std::string::npos) << what;
        }
    }
}

// Parses a document already in memory. The label need not exist as a file: it only names the
// source in errors and supplies the scene's name, while prefabs are still read from the loader's
// folder.
TEST_F(SceneLoaderTest, ParseSceneNamesTheGivenLabelAndPrefabsComeFromTheAssetsFolder) {
    const auto document = nlohmann::json::parse(R"({"objects": [{"prefab": "Prefabs/Lamp", "name": "L"}]})");
    auto scene = loader_.ParseScene(document, "inline/Test.json");
    // The document has no "name", so the stem of the label is used: "inline/Test.json" gives
    // "Test".
    EXPECT_EQ(scene.name, "Test");
    ASSERT_EQ(scene.roots.size(), 1u);
    EXPECT_EQ(scene.roots[0]->GetComponent<TestProbe>()->_target.Get(), scene.roots[0]->Find("Bulb"));

    // The number 1 is valid JSON but no boolean, and it must not be accepted as true.
    const auto broken = nlohmann::json::parse(R"({"objects": [{"name": "A", "active": 1}]})");
    try {
        loader_.ParseScene(broken, "inline/Test.json");
        FAIL() << "no error";
    } catch (const SceneLoadError& e) {
        // The only check of the complete message. It fixes the order and punctuation of file,
        // object, field and problem, so a change of the format has to be made here too.
        EXPECT_EQ(std::string(e.what()),
                  "inline/Test.json: object 'A': field 'active': expected true or false");
    }
}

TEST(JsonGlmTest, VectorsRoundTripAsArraysAndRejectWrongShapes) {
    // The values are exact in binary, so the comparisons below can demand equality without a
    // tolerance.
    const nlohmann::json json = glm::vec3(1.0f, -2.5f, 3.0f);
    EXPECT_EQ(json, nlohmann::json::parse("[1.0, -2.5, 3.0]"));
    EXPECT_EQ(json.get<glm::vec3>(), glm::vec3(1.0f, -2.5f, 3.0f));
    EXPECT_EQ(nlohmann::json::parse("[1, 2]").get<glm::vec2>(), glm::vec2(1, 2));
    EXPECT_EQ(nlohmann::json::parse("[1, 2, 3, 4]").get<glm::vec4>(), glm::vec4(1, 2, 3, 4));
    // Too few numbers, a text among the numbers and an object instead of an array must all raise
    // type_error, not another exception and not a partly filled vector.
    EXPECT_THROW(nlohmann::json::parse("[1, 2]").get<glm::vec3>(), nlohmann::json::type_error);
    EXPECT_THROW(nlohmann::json::parse("[1, 2, \"3\"]").get<glm::vec3>(), nlohmann::json::type_error);
    EXPECT_THROW(nlohmann::json::parse("{\"x\": 1}").get<glm::vec2>(), nlohmann::json::type_error);
}

}  // namespace
