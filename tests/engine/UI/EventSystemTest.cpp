#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/UI/Button.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/IBeginDragHandler.h"
#include "engine/UI/IDragHandler.h"
#include "engine/UI/IEndDragHandler.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Text.h"

namespace {

using Engine::Scene::GameObject;
using Engine::UI::Button;
using Engine::UI::EventSystem;
using Engine::UI::Image;
using Engine::UI::Key;
using Engine::UI::PointerEventData;
using UiTest::UiTestScene;

// A touch area in the manner of an on-screen stick: it logs every pointer event it gets.
struct TouchArea : Engine::Scene::Component,
                   Engine::UI::IPointerDownHandler,
                   Engine::UI::IPointerUpHandler,
                   Engine::UI::IBeginDragHandler,
                   Engine::UI::IDragHandler,
                   Engine::UI::IEndDragHandler {
    std::vector<std::string> log;
    std::vector<PointerEventData> drags;
    void OnPointerDown(const PointerEventData& e) override {
        log.push_back("down" + std::to_string(e.pointerId));
    }
    void OnPointerUp(const PointerEventData& e) override {
        log.push_back("up" + std::to_string(e.pointerId));
    }
    void OnBeginDrag(const PointerEventData&) override { log.push_back("begin"); }
    void OnDrag(const PointerEventData& e) override {
        log.push_back("drag");
        drags.push_back(e);
    }
    void OnEndDrag(const PointerEventData&) override { log.push_back("end"); }
};

struct EventSystemTest : ::testing::Test {
    UiTestScene ui;
    EventSystem events{ui.world};

    Button& AddButton(GameObject& parent, const std::string& name, float x, float y, float w, float h,
                      int* clicks) {
        auto& object = UiTestScene::AddWidget(parent, name, x, y, w, h);
        object.AddComponent<Image>();
        auto& button = object.AddComponent<Button>();
        button.onClick.Add([clicks] { ++*clicks; });
        return button;
    }

    void Tap(glm::vec2 at, int id = 0) {
        events.PointerDown(id, at);
        events.PointerUp(id, at);
    }
};

TEST_F(EventSystemTest, ReleaseOverThePressedButtonClicksIt) {
    int clicksA = 0, clicksB = 0;
    Button& a = AddButton(ui.canvasObject, "A", 0, 0, 100, 100, &clicksA);
    AddButton(ui.canvasObject, "B", 200, 0, 100, 100, &clicksB);
    int downs = 0, ups = 0;
    a.onPointerDown.Add([&] { ++downs; });
    a.onPointerUp.Add([&] { ++ups; });

    Tap({50, 50});
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);

    // Pressed on A, released on B: neither clicks, but A still hears its release.
    events.PointerDown(0, {50, 50});
    EXPECT_TRUE(a.IsPressed());
    events.PointerMove(0, {55, 50});
    events.PointerUp(0, {250, 50});
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);
    EXPECT_EQ(ups, 2);
    EXPECT_FALSE(a.IsPressed());

    // Released on empty canvas: nothing.
    events.PointerDown(0, {50, 50});
    events.PointerUp(0, {150, 400});
    EXPECT_EQ(clicksA, 1);

    // Moving off and back before release still clicks.
    events.PointerDown(0, {50, 50});
    events.PointerMove(0, {150, 50});
    events.PointerMove(0, {60, 50});
    events.PointerUp(0, {60, 50});
    EXPECT_EQ(clicksA, 2);
}

TEST_F(EventSystemTest, NonInteractableButtonTakesThePointerButDoesNotClick) {
    int clicksBelow = 0, clicks = 0;
    AddButton(ui.canvasObject, "Below", 0, 0, 100, 100, &clicksBelow);
    Button& top = AddButton(ui.canvasObject, "Top", 0, 0, 100, 100, &clicks);
    int downs = 0;
    top.onPointerDown.Add([&] { ++downs; });
    top.SetInteractable(false);
    Tap({50, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(clicksBelow, 0);  // covered
    EXPECT_FALSE(top.Click());
    top.SetInteractable(true);
    EXPECT_TRUE(top.Click());
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TopmostSiblingWinsAndHiddenOrNonRaycastWidgetsAreSkipped) {
    int first = 0, second = 0, child = 0;
    Button& b1 = AddButton(ui.canvasObject, "First", 0, 0, 200, 200, &first);
    Button& b2 = AddButton(ui.canvasObject, "Second", 50, 50, 200, 200, &second);
    Tap({100, 100});  // overlap: the later sibling is drawn on top
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    Tap({20, 20});  // only the first is there
    EXPECT_EQ(first, 1);

    b2.Owner().SetSiblingIndex(0);
    Tap({100, 100});
    EXPECT_EQ(first, 2);

    // A child is on top of its parent; an inactive one is not there at all.
    AddButton(b1.Owner(), "Child", 90, 90, 20, 20, &child);
    Tap({100, 100});
    EXPECT_EQ(child, 1);
    b1.Owner().Find("Child")->SetActive(false);
    Tap({100, 100});
    EXPECT_EQ(child, 1);
    EXPECT_EQ(first, 3);
    b1.Owner().SetActive(false);
    Tap({100, 100});
    EXPECT_EQ(second, 2);

    // A picture that does not catch the pointer lets it through; a label on a button passes the
    // press up to the button.
    auto& overlay = UiTestScene::AddWidget(ui.canvasObject, "Overlay", 0, 0, 540, 960);
    overlay.AddComponent<Image>().SetRaycastTarget(false);
    auto& label = UiTestScene::AddWidget(b2.Owner(), "Label", 0, 0, 200, 200);
    label.AddComponent<Engine::UI::Image>();  // catches the pointer but handles nothing
    Tap({100, 100});
    EXPECT_EQ(second, 3);
    EXPECT_EQ(events.Raycast({100, 100}), &label);

    // A raycast-target overlay blocks everything below it.
    overlay.GetComponent<Image>()->SetRaycastTarget(true);
    Tap({100, 100});
    EXPECT_EQ(second, 3);
}

TEST_F(EventSystemTest, CanvasesBySortOrderAndScreenPixelsToCanvasUnits) {
    auto& hud = ui.AddCanvas("Hud", {1080, 1920});  // 540x960 screen: half scale
    int hudClicks = 0, baseClicks = 0;
    AddButton(hud, "HudButton", 200, 200, 200, 200, &hudClicks);  // screen 100..200
    AddButton(ui.canvasObject, "BaseButton", 100, 100, 50, 50, &baseClicks);
    Tap({120, 120});  // both there; the later canvas is on top
    EXPECT_EQ(hudClicks, 1);
    ui.canvas.SetSortOrder(1);
    Tap({120, 120});
    EXPECT_EQ(baseClicks, 1);
    Tap({180, 180});  // outside the base button, inside the hud one
    EXPECT_EQ(hudClicks, 2);
    Tap({210, 210});
    EXPECT_EQ(hudClicks, 2);
}

// The canvases are found again only when the hierarchy changes: every kind of change shows at once.
TEST_F(EventSystemTest, RootCanvasesFollowEveryChangeAfterTheyWereLookedAt) {
    using Engine::UI::Canvas;
    const auto roots = [this] { return events.RootCanvases(); };
    ASSERT_EQ(roots(), std::vector<Canvas*>{&ui.canvas});
    auto& hudObject = ui.AddCanvas("Hud");
    auto* hud = hudObject.GetComponent<Canvas>();
    EXPECT_EQ(roots(), (std::vector<Canvas*>{hud, &ui.canvas}));
    hud->SetSortOrder(-1);
    EXPECT_EQ(roots(), (std::vector<Canvas*>{&ui.canvas, hud}));
    hud->SetEnabled(false);
    EXPECT_EQ(roots(), std::vector<Canvas*>{&ui.canvas});
    hud->SetEnabled(true);
    hudObject.SetActive(false);
    EXPECT_EQ(roots(), std::vector<Canvas*>{&ui.canvas});
    hudObject.SetActive(true);
    hudObject.SetParent(&ui.canvasObject);  // a nested canvas is drawn with its root
    EXPECT_EQ(roots(), std::vector<Canvas*>{&ui.canvas});
    hudObject.SetParent(nullptr);
    EXPECT_EQ(roots().size(), 2u);
    auto& late = UiTestScene::AddWidget(ui.canvasObject, "Late", 0, 0, 10, 10);
    late.SetParent(nullptr);
    auto* added = &late.AddComponent<Canvas>();
    EXPECT_EQ(roots(), (std::vector<Canvas*>{added, &ui.canvas, hud}));
    ui.world.DestroyImmediate(hudObject);
    ui.world.DestroyImmediate(late);
    EXPECT_EQ(roots(), std::vector<Canvas*>{&ui.canvas});
    auto& other = ui.world.CreateScene("Other", 1);
    auto& otherObject = other.AddRoot(std::make_unique<GameObject>("OtherCanvas"));
    auto* third = &otherObject.AddComponent<Canvas>();
    EXPECT_EQ(roots(), (std::vector<Canvas*>{third, &ui.canvas}));
    ui.world.RemoveScene(other);
    EXPECT_EQ(roots(), std::vector<Canvas*>{&ui.canvas});
}

TEST_F(EventSystemTest, TwoPointersKeepTheirOwnPresses) {
    int clicksA = 0, clicksB = 0;
    AddButton(ui.canvasObject, "A", 0, 0, 100, 100, &clicksA);
    AddButton(ui.canvasObject, "B", 200, 0, 100, 100, &clicksB);
    events.PointerDown(0, {50, 50});
    events.PointerDown(3, {250, 50});
    EXPECT_EQ(events.TouchCount(), 2);
    EXPECT_EQ(events.FirstTouch()->id, 0);
    EXPECT_EQ(events.GetTouch(1).id, 3);
    EXPECT_EQ(events.PressedObject(3)->Name(), "B");

    events.PointerUp(3, {250, 50});
    EXPECT_EQ(clicksB, 1);
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(events.TouchCount(), 1);
    // Pointer 0 released over B does not click B (it went down on A).
    events.PointerUp(0, {250, 50});
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(clicksB, 1);
    EXPECT_EQ(events.TouchCount(), 0);
    EXPECT_EQ(events.FirstTouch(), nullptr);
    events.PointerUp(7, {0, 0});  // never went down: ignored
}

TEST_F(EventSystemTest, DragEventsGoToThePressedWidgetWhereverThePointerIs) {
    auto& areaObject = UiTestScene::AddWidget(ui.canvasObject, "TouchArea", 0, 480, 540, 480);
    areaObject.AddComponent<Image>();
    auto& area = areaObject.AddComponent<TouchArea>();

    events.PointerDown(0, {100, 600});
    EXPECT_EQ(events.FirstTouch()->phase, Engine::UI::Touch::Phase::Began);
    events.PointerMove(0, {100, 600});  // no movement: nothing
    events.PointerMove(0, {105, 600});  // below the drag threshold
    EXPECT_EQ(area.log, (std::vector<std::string>{"down0"}));
    events.PointerMove(0, {130, 600});
    events.PointerMove(0, {130, 100});  // off the area: still its drag
    EXPECT_EQ(area.log, (std::vector<std::string>{"down0", "begin", "drag", "drag"}));
    EXPECT_EQ(area.drags.back().delta, glm::vec2(0, -500));
    EXPECT_EQ(area.drags.back().pressPosition, glm::vec2(100, 600));
    EXPECT_EQ(events.FirstTouch()->position, glm::vec2(130, 100));
    EXPECT_EQ(events.FirstTouch()->phase, Engine::UI::Touch::Phase::Moved);

    // A second finger on the area gets its own press; its release does not end the first drag.
    events.PointerDown(1, {300, 700});
    events.PointerUp(1, {300, 700});
    events.PointerUp(0, {130, 100});
    EXPECT_EQ(area.log,
              (std::vector<std::string>{"down0", "begin", "drag", "drag", "down1", "up1", "up0", "end"}));

    events.BeginFrame();
    events.PointerDown(0, {100, 600});
    events.BeginFrame();
    EXPECT_EQ(events.FirstTouch()->phase, Engine::UI::Touch::Phase::Stationary);
    // A disabled area hears nothing more.
    area.SetEnabled(false);
    events.PointerMove(0, {200, 600});
    events.PointerUp(0, {200, 600});
    EXPECT_EQ(area.log.back(), "down0");
}

TEST_F(EventSystemTest, ScrollListTakesTheDragFromItsCellsAndClipsThem) {
    // A 300-high viewport over a 3-column grid of 7 cells of 100x100 with spacing 10: 3 rows.
    auto& list = UiTestScene::AddWidget(ui.canvasObject, "List", 0, 100, 330, 300);
    list.AddComponent<Image>();
    auto& scroll = list.AddComponent<Engine::UI::ScrollRect>();
    auto& content = list.AddChild(std::make_unique<GameObject>("Content"));
    auto& contentRt = content.AddComponent<Engine::UI::RectTransform>();
    contentRt.SetAnchors({0, 0}, {1, 0});
    contentRt.SetPivot({0.5f, 0.0f});
    contentRt.SetSizeDelta({0, 400});
    auto& grid = content.AddComponent<Engine::UI::GridLayoutGroup>();
    grid.SetCellSize({100, 100});
    grid.SetSpacing({10, 10});
    grid.SetConstraintCount(3);
    scroll.SetContent(&contentRt);
    int clicks[7] = {};
    for (int i = 0; i < 7; ++i) AddButton(content, "Cell" + std::to_string(i), 0, 0, 10, 10, &clicks[i]);
    int scrolls = 0;
    scroll.onBeginDrag.Add([&] { ++scrolls; });

    Tap({160, 160});  // cell 1 (row 0, column 1): x 110..210, y 100..200
    EXPECT_EQ(clicks[1], 1);

    events.PointerDown(0, {160, 160});
    auto& cell = *content.Find("Cell1")->GetComponent<Button>();
    EXPECT_TRUE(cell.IsPressed());
    events.PointerMove(0, {160, 120});  // drag up by 40: the list scrolls, the cell is let go
    EXPECT_FALSE(cell.IsPressed());
    EXPECT_EQ(scrolls, 1);
    EXPECT_FLOAT_EQ(contentRt.Rect().y, 100 - 40);
    events.PointerMove(0,
                       {160, -500});  // far past the end: stops with the content's bottom at the viewport's
    EXPECT_FLOAT_EQ(contentRt.Rect().y, 100 - (400 - 300));
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1.0f);
    events.PointerUp(0, {160, -500});
    EXPECT_EQ(clicks[1], 1);

    // Row 0 (y 0..100 now) is outside the viewport: a tap there is not a cell's.
    EXPECT_EQ(events.Raycast({160, 50}), nullptr);
    // Row 2 is now at y 220..320: cell 6 is its only cell, in column 0.
    Tap({50, 270});
    EXPECT_EQ(clicks[6], 1);
    Tap({160, 270});
    EXPECT_EQ(events.Raycast({160, 270}), &list);

    // The wheel over a cell moves the list it is in: away from the user goes back toward the
    // first row, toward the user shows what lies below; either way it stops at the ends.
    events.PointerScroll({50, 270}, {0, -1});
    EXPECT_FLOAT_EQ(contentRt.Rect().y, 0);
    events.PointerScroll({50, 270}, {0, 1});
    EXPECT_FLOAT_EQ(contentRt.Rect().y, 100);
    events.PointerScroll({50, 150}, {0, -0.5f});
    EXPECT_FLOAT_EQ(contentRt.Rect().y, 100 - 0.5f * Engine::UI::ScrollRect::kNotchDistance);
    // Nothing under the pointer, nothing moves.
    events.PointerScroll({500, 150}, {0, 1});
    EXPECT_FLOAT_EQ(contentRt.Rect().y, 40);
}

TEST_F(EventSystemTest, DestroyedPressedWidgetIsForgotten) {
    int clicks = 0;
    Button& button = AddButton(ui.canvasObject, "Close", 0, 0, 100, 100, &clicks);
    // The press destroys the button, as a closing screen might; the frame ends before the release.
    button.onPointerDown.Add([&] { ui.world.Destroy(button.Owner()); });
    events.PointerDown(0, {50, 50});
    ui.world.FlushDestroyed();
    EXPECT_EQ(events.PressedObject(0), nullptr);
    events.PointerMove(0, {90, 50});
    events.PointerUp(0, {50, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(events.Selected(), nullptr);
}

TEST_F(EventSystemTest, KeysAndTypingIntoAnInputField) {
    std::vector<int> keys;
    events.onKeyDown.Add([&](int key) { keys.push_back(key); });
    events.KeyDown('y');
    EXPECT_TRUE(events.GetKeyDown(Key::Y));
    EXPECT_TRUE(events.GetKey(Key::Y));
    events.KeyDown('Y');  // held: no second press
    EXPECT_EQ(keys, (std::vector<int>{Key::Y}));
    events.BeginFrame();
    EXPECT_FALSE(events.GetKeyDown(Key::Y));
    EXPECT_TRUE(events.GetKey(Key::Y));
    events.KeyUp(Key::Y);
    EXPECT_FALSE(events.GetKey(Key::Y));

    auto& fieldObject = UiTestScene::AddWidget(ui.canvasObject, "Code", 0, 0, 300, 80);
    fieldObject.AddComponent<Image>();
    auto& field = fieldObject.AddComponent<Engine::UI::InputField>();
    field.SetCharacterLimit(7);
    std::vector<std::string> ended;
    field.onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });

    events.TextInput("77");  // not editing yet
    EXPECT_EQ(field.GetText(), "");
    Tap({10, 10});
    EXPECT_TRUE(field.IsFocused());
    events.TextInput("77319");
    events.TextInput("42xyz");
    EXPECT_EQ(field.GetText(), "7731942");
    events.KeyDown(Key::Backspace);
    EXPECT_EQ(field.GetText(), "773194");
    events.KeyDown(Key::Return);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"773194"}));

    // Pressing elsewhere ends an edit too.
    Tap({10, 10});
    Tap({400, 900});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended.size(), 2u);
}

}  // namespace
