/*
 * Checks the widgets two ways: built from scene-style JSON through a ComponentRegistry, and driven
 * directly through setters, pointer events or a layout pass. Loading runs from registry.Create to
 * the accessor of each field, with Reader taking the loader's place when a field refers to another
 * object. The slider drag and grid tests put widgets at known offsets on a canvas, so their
 * expected numbers are plain sums. Grid rectangles are read only after Canvas::Layout has run.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiTestScene.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/Button.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/RegisterWidgets.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"

namespace {

using Engine::Scene::ComponentRegistry;
using Engine::Scene::FieldError;
using Engine::Scene::GameObject;
using UiTest::UiTestScene;

// Reads fields as the scene loader does; references resolve against one object.
struct Reader : Engine::Scene::FieldReadContext {
    // Must be set before a Load whose fields refer to an object, because the reference is resolved
    // during the read.
    GameObject* target = nullptr;
    // Assigns at once instead of after the whole scene is read, and ignores the name: whatever
    // target holds at that moment is the answer. The result and the reason from assign are
    // dropped, so a test has to check the reference through the component's getter.
    void ResolveLater(const std::string&, std::function<bool(GameObject*, std::string&)> assign) override {
        std::string why;
        assign(target, why);
    }
};

// Creates a component by type name and feeds each JSON member to the accessor registered for it.
// The default nlohmann object iterates in key order, not in the order written, so fields are
// applied alphabetically. A type or field the registry lacks throws std::logic_error, which an
// expectation of FieldError does not accept as a refused value.
std::unique_ptr<Engine::Scene::Component> Load(ComponentRegistry& registry, const std::string& type,
                                               const nlohmann::json& fields, Reader& reader) {
    auto component = registry.Create(type);
    if (!component) throw std::logic_error("no type " + type);
    const auto* info = registry.Find(type);
    for (const auto& [name, value] : fields.items()) {
        const auto* field = info->FindField(name);
        if (!field) throw std::logic_error("no field " + name);
        field->access->Read(*component, value, reader);
    }
    return component;
}

TEST(WidgetRegistryTest, WidgetsLoadFromSceneFields) {
    ComponentRegistry registry;
    Engine::UI::RegisterWidgets(registry);
    Reader reader;

    auto rt = Load(registry, "RectTransform",
                   {{"anchorMin", {0, 1}},
                    {"anchorMax", {1, 1}},
                    {"pivot", {0.5, 1}},
                    {"anchoredPosition", {0, -20}},
                    {"sizeDelta", {0, 120}}},
                   reader);
    // A cast to a reference throws std::bad_cast if the registry made another type, so the type is
    // checked along with the values.
    auto& r = dynamic_cast<Engine::UI::RectTransform&>(*rt);
    EXPECT_EQ(r.AnchorMin(), glm::vec2(0, 1));
    EXPECT_EQ(r.SizeDelta(), glm::vec2(0, 120));

    auto image = Load(registry, "Image",
                      {{"sprite", "Bar"},
                       {"color", {1, 0, 0, 0.5}},
                       {"fillAmount", 1.7},
                       {"fillMethod", "Radial360"},
                       {"raycastTarget", false}},
                      reader);
    auto& i = dynamic_cast<Engine::UI::Image&>(*image);
    EXPECT_EQ(i.Sprite(), "Bar");
    EXPECT_EQ(i.Color(), glm::vec4(1, 0, 0, 0.5f));
    EXPECT_EQ(i.FillAmount(), 1.0f);  // clamped
    EXPECT_EQ(i.GetFillMethod(), Engine::UI::Image::FillMethod::Radial360);
    EXPECT_FALSE(i.RaycastTarget());

    auto text =
        Load(registry, "Text", {{"text", "LEVEL 1"}, {"fontSize", 48}, {"alignment", "Center"}}, reader);
    EXPECT_EQ(dynamic_cast<Engine::UI::Text&>(*text).GetAlignment(), Engine::UI::Text::Alignment::Center);

    // Key order applies max 10 and min 1 before value, so 3.6 is in range when it arrives.
    // wholeNumbers comes last, so rounding to 4 has to reach a value that is already set.
    auto slider = Load(
        registry, "Slider",
        {{"interactable", false}, {"min", 1}, {"max", 10}, {"value", 3.6}, {"wholeNumbers", true}}, reader);
    auto& s = dynamic_cast<Engine::UI::Slider&>(*slider);
    EXPECT_FALSE(s.Interactable());
    EXPECT_EQ(s.Value(), 4.0f);

    auto fitter = Load(registry, "AspectRatioFitter",
                       {{"aspectMode", "HeightControlsWidth"}, {"aspectRatio", 0.5625}}, reader);
    EXPECT_EQ(dynamic_cast<Engine::UI::AspectRatioFitter&>(*fitter).Mode(),
              Engine::UI::AspectRatioFitter::AspectMode::HeightControlsWidth);

    // The scroll rect ends up pointing at the target's RectTransform, not at the GameObject, so
    // the component is added before the load.
    GameObject content("Content");
    auto& contentRt = content.AddComponent<Engine::UI::RectTransform>();
    reader.target = &content;
    auto scroll = Load(registry, "ScrollRect", {{"content", "Content"}, {"horizontal", true}}, reader);
    EXPECT_EQ(dynamic_cast<Engine::UI::ScrollRect&>(*scroll).Content(), &contentRt);

    for (const char* type : {"Canvas", "Button", "Toggle", "InputField", "RawImage", "GridLayoutGroup"}) {
        EXPECT_NE(registry.Create(type), nullptr) << type;
    }
    EXPECT_EQ(registry.Create("Graphic"), nullptr);  // a base only

    // Wrong shapes are field errors, not silent defaults.
    EXPECT_THROW(Load(registry, "RectTransform", {{"pivot", {1, 2, 3}}}, reader), FieldError);
    // The length is right this time; only the type of the second element is wrong.
    EXPECT_THROW(Load(registry, "RectTransform", {{"pivot", {1, "x"}}}, reader), FieldError);
    EXPECT_THROW(Load(registry, "Image", {{"fillMethod", "Diagonal"}}, reader), FieldError);
    EXPECT_THROW(Load(registry, "Text", {{"alignment", 3}}, reader), FieldError);
}

// A clone carries the toggle's state but starts with no listeners, so code that clones a slot has
// to subscribe on the copy again.
TEST(WidgetRegistryTest, ClonedWidgetsKeepTheirFieldsButNotTheirListeners) {
    Engine::UI::RegisterWidgets(ComponentRegistry::Instance());
    GameObject slot("PlayerSlot");
    auto made = ComponentRegistry::Instance().Create("Toggle");
    auto& toggle = dynamic_cast<Engine::UI::Toggle&>(slot.AttachComponent(std::move(made)));
    // A toggle starts off, so it is switched on first; otherwise a copy that lost the state would
    // look the same as one that kept it.
    toggle.SetIsOnWithoutNotify(true);
    toggle.onValueChanged.Add([](bool) {});
    auto copy = slot.Clone();
    auto* copied = copy->GetComponent<Engine::UI::Toggle>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->IsOn());
    EXPECT_EQ(copied->onValueChanged.Count(), 0);
}

// Follows what onValueChanged reports: 150 is clamped to 120, the new maximum pulls the value down
// to 50, and 7.6 is rounded to 8. Calls that leave the value as it was add no entry.
TEST(SliderTest, ValueStaysInRangeAndNotifiesOnChange) {
    Engine::UI::Slider slider;
    std::vector<float> seen;
    slider.onValueChanged.Add([&](float v) { seen.push_back(v); });
    // Raising the maximum does not move the value, so the first entry in seen is 120.
    slider.SetMaxValue(120);
    slider.SetValue(150);
    EXPECT_EQ(slider.Value(), 120.0f);
    slider.SetValue(120);    // unchanged: quiet
    slider.SetMaxValue(50);  // the value follows the new bound
    EXPECT_EQ(slider.Value(), 50.0f);
    // 50 is already whole, so switching this on reports nothing.
    slider.SetWholeNumbers(true);
    slider.SetValue(7.6f);
    EXPECT_EQ(slider.Value(), 8.0f);
    // Leaves no entry in seen, yet the value does change: NormalizedValue works from 3 on a range
    // of 0 to 50.
    slider.SetValueWithoutNotify(3);
    EXPECT_EQ(seen, (std::vector<float>{120, 50, 8}));
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 3.0f / 50.0f);
}

// The widget spans x 100 to 300. A press at 150 is 50 / 200 = 0.25 of the way, which is 2.5 on the
// range 0 to 10 and becomes 3 in whole numbers.
TEST(SliderTest, PressAndDragSetTheValueAlongTheWidget) {
    UiTestScene ui;
    Engine::UI::EventSystem events(ui.world);
    auto& object = UiTestScene::AddWidget(ui.canvasObject, "ProgressSlider", 100, 100, 200, 40);
    object.AddComponent<Engine::UI::Image>();
    auto& slider = object.AddComponent<Engine::UI::Slider>();
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    int released = 0;
    slider.onPointerUp.Add([&] { ++released; });
    events.PointerDown(0, {150, 120});
    EXPECT_EQ(slider.Value(), 3.0f);  // 0.25 of the way, rounded
    // x 400 lies 100 past the right edge. The slider that took the press keeps following the
    // pointer there and stops at its maximum, and it also gets the release.
    events.PointerMove(0, {400, 120});
    EXPECT_EQ(slider.Value(), 10.0f);
    events.PointerUp(0, {400, 120});
    EXPECT_EQ(released, 1);
}

// Both entries in seen come from clicks that turn the toggle on. The quiet reset between them
// makes the second one possible, and a click while not interactable returns false and reports
// nothing.
TEST(ToggleTest, ClickFlipsAndNotifies) {
    GameObject object("JoystickToggle");
    auto& toggle = object.AddComponent<Engine::UI::Toggle>();
    std::vector<bool> seen;
    toggle.onValueChanged.Add([&](bool on) { seen.push_back(on); });
    EXPECT_TRUE(toggle.Click());
    toggle.SetIsOn(true);  // already on
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_TRUE(toggle.Click());
    toggle.SetInteractable(false);
    EXPECT_FALSE(toggle.Click());
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
}

TEST(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
    GameObject object("Code");
    auto& field = object.AddComponent<Engine::UI::InputField>();
    field.SetCharacterLimit(3);
    // The accented letter takes two bytes in UTF-8, so the three characters kept are four bytes
    // long; a limit in bytes would have dropped the l as well.
    field.SetText("h\xC3\xA9llo");  // "héllo"
    EXPECT_EQ(field.GetText(), "h\xC3\xA9l");
    field.ActivateInputField();
    field.Backspace();
    // This one has to remove both bytes of the accented letter, or half a character would be left
    // after the h.
    field.Backspace();
    EXPECT_EQ(field.GetText(), "h");
}

// A column step is 100 + 10 = 110 and a row step is 80 + 20 = 100, counted from the content's
// corner at (20, 30) plus padding of 5 on the left and 15 on top. Only active children take a
// slot, so cell 4 is the fourth and opens the second row.
TEST(GridLayoutGroupTest, PlacesActiveChildrenInRows) {
    UiTestScene ui;
    auto& content = UiTestScene::AddWidget(ui.canvasObject, "Content", 20, 30, 400, 600);
    auto& grid = content.AddComponent<Engine::UI::GridLayoutGroup>();
    grid.SetCellSize({100, 80});
    grid.SetSpacing({10, 20});
    grid.SetPadding(5, 5, 15, 15);
    grid.SetConstraintCount(3);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&UiTestScene::AddWidget(content, "Cell", 0, 0, 1, 1));
    cells[1]->SetActive(false);  // skipped: the others close up
    // A pivot away from the centre must not move the resulting rectangle: cell 2 is still expected
    // exactly in its slot.
    UiTestScene::Rt(*cells[2]).SetPivot({0, 0});
    // The cells were created 1 by 1 in the corner; this pass gives them the size and place checked
    // below.
    ui.canvas.Layout();

    const struct {
        int cell;
        float x, y;
    } expected[] = {{0, 20 + 5, 30 + 15},
                    {2, 20 + 5 + 110, 30 + 15},
                    {3, 20 + 5 + 220, 30 + 15},
                    {4, 20 + 5, 30 + 15 + 100}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.cell);
        const auto rect = UiTestScene::Rt(*cells[static_cast<std::size_t>(e.cell)]).Rect();
        EXPECT_FLOAT_EQ(rect.x, e.x);
        EXPECT_FLOAT_EQ(rect.y, e.y);
        EXPECT_FLOAT_EQ(rect.width, 100);
        EXPECT_FLOAT_EQ(rect.height, 80);
    }
    grid.SetConstraintCount(0);  // nonsense counts as one column
    EXPECT_EQ(grid.ConstraintCount(), 1);
    // With one column, index 2 is the third row: 15 + 2 * 100 down. The origin is relative to the
    // content, so its (20, 30) is not included.
    EXPECT_EQ(grid.CellOrigin(2), glm::vec2(5, 15 + 200));
}

// Centred rows: a full row of three fills 320 of the 390 between the paddings; the last row's one
// cell sits in the middle on its own.
TEST(GridLayoutGroupTest, CentredRowsSitInTheMiddleOfTheGrid) {
    UiTestScene ui;
    auto& content = UiTestScene::AddWidget(ui.canvasObject, "Content", 20, 30, 400, 600);
    auto& grid = content.AddComponent<Engine::UI::GridLayoutGroup>();
    grid.SetCellSize({100, 80});
    grid.SetSpacing({10, 20});
    grid.SetPadding(5, 5, 0, 0);
    grid.SetConstraintCount(3);
    grid.SetCenterRows(true);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(&UiTestScene::AddWidget(content, "Cell", 0, 0, 1, 1));
    ui.canvas.Layout();
    // The row leaves 390 - 320 = 70 free, half of it on each side.
    EXPECT_FLOAT_EQ(UiTestScene::Rt(*cells[0]).Rect().x, 20 + 5 + 35);
    EXPECT_FLOAT_EQ(UiTestScene::Rt(*cells[2]).Rect().x, 20 + 5 + 35 + 220);
    // A lone cell is centred by its own width: (390 - 100) / 2 = 145. Its row still starts one row
    // step of 100 down.
    EXPECT_FLOAT_EQ(UiTestScene::Rt(*cells[3]).Rect().x, 20 + 5 + 145);
    EXPECT_FLOAT_EQ(UiTestScene::Rt(*cells[3]).Rect().y, 30 + 100);
}

}  // namespace
