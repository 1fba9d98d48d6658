/*
 * Drives the character gallery through the game's own HUD buttons and checks what it shows, what
 * it saves and what it puts back on closing. A test first writes store keys with Preset, then
 * calls Start, then Open, because the unlock counters are read from what the store holds. From
 * there Preview clicks a slot, and the assertions compare the gallery view, the player's model and
 * body, and both the loaded and the stored save. The rule behind most checks is that a preview
 * changes only the player on display, while the select button is what changes the saved character.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "HudGame.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Light.h"
#include "engine/Store/KeyValueStore.h"
#include "engine/Time/LocalDateTime.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/Text.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/PlayerView.h"
#include "game/Level/Player/States/PlayerIdleState.h"
#include "game/Level/Player/States/PlayerSelectionState.h"
#include "game/UI/Hud/GamePlayHudView.h"
#include "game/UI/Hud/PlayersHud/AttributeSlotView.h"
#include "game/UI/Hud/PlayersHud/PlayersHudMediator.h"
#include "game/UI/Hud/PlayersHud/PlayersHudView.h"

namespace Game::UI::Hud::PlayersHud {
namespace {

using namespace std::chrono_literals;
using Level::Player::PlayerModel;

// Opens the green colour tag and adds the plus sign. The expected strings close the tag
// themselves, so a bonus of 0.5 reads as the tag, "+0.5" and then the closing tag.
const std::string kGreenPlus = "<color=#00FF00FF>+";

class PlayersHudTest : public Testing::HudGame {
protected:
    // Keys of the store as an earlier run left them.
    void Preset(const std::vector<std::pair<std::string, std::int64_t>>& keys) {
        // The store is opened and closed here on its own, so call this before Start: the game then
        // finds the keys in the same database file when it opens it.
        Engine::Store::KeyValueStore store;
        store.Open(root_ / "data" / "bellhop.sqlite");
        for (const auto& [key, value] : keys) store.SetInt(key, value);
        store.Close();
    }

    // Clicks the real button and then searches the additional HUDs for the gallery. The HUD list
    // owns the mediator, so the returned reference is good only while that screen is kept; call
    // Open again after a close.
    PlayersHudMediator& Open() {
        At<GamePlayHudView>("Game/Canvas/GamePlayHud").PlayersButton().Click();
        for (const auto& hud : Huds().AdditionalHuds())
            if (auto* gallery = dynamic_cast<PlayersHudMediator*>(hud.get())) return *gallery;
        throw std::logic_error("the players button opened no gallery");
    }
    PlayersHudView& Gallery() { return At<PlayersHudView>("Game/Canvas/PlayersHud"); }
    Level::Player::PlayerController& Player() { return *Manager().Player; }
    bool SelectShown() { return Gallery().SelectButton().Owner().ActiveSelf(); }
    // Clicks a slot as a player would. The index is not checked, so it has to be below the number
    // of slots, which is 5 in these tests.
    void Preview(PlayersHudMediator& gallery, int index) { gallery.Slots()[index]->Button()->Click(); }

    static std::string Label(const PlayerSlotView& slot) { return slot._labelText->GetText(); }
    static std::vector<std::string> AttributeTexts(PlayerSlotView& slot) {
        std::vector<std::string> texts;
        // Reads the texts from the scene objects under the scroll content, not from the model, so
        // the result follows the order in which the cells are displayed.
        for (const auto& cell : slot.AttributesScroll()->Content()->Owner().Children())
            texts.push_back(cell->GetComponent<AttributeSlotView>()->_valueText->GetText());
        return texts;
    }
};

TEST(AttributeSlotViewTest, ValueWithTheBonusInGreenOnlyWhenThereIsOne) {
    Config::PlayerConfig::AttributeConfig config;
    const struct {
        float nominal, add;
        std::string text;
    } cases[] = {
        {3.0f, 0.0f, "3"},
        {3.0f, 0.5f, "3.5 (" + kGreenPlus + "0.5</color>)"},
        {4.0f, 2.0f, "6 (" + kGreenPlus + "2</color>)"},
        {2.5f, 0.0f, "2.5"},
        {10.0f, -1.0f, "9"},
    };
    // ValueText shows the sum and adds the bracket only for a positive bonus: 3 and 0.5 give 3.5
    // with a green +0.5, while 10 and -1 give a bare 9.
    for (const auto& c : cases) {
        config.NominalValue = c.nominal;
        EXPECT_EQ(AttributeSlotView::ValueText(Level::Player::AttributeModel(config, c.add)), c.text);
    }
}

TEST_F(PlayersHudTest, SlotsInTheMapsOrderAndPreviewingOrClosingNeverChangesTheSavedCharacter) {
    // Three login days unlock slot 1. One watched ad leaves slot 2 locked with 5 - 1 = 4 to go,
    // the number its message shows further down.
    Preset({{"watch_ads_times", 1}, {"login_days", 3}});
    Start();
    // Gives the level a light of its own, so the test can see that the gallery turns it off while
    // open and on again after closing.
    Object("Level")
        .AddChild(std::make_unique<Engine::Scene::GameObject>("Sun"))
        .AddComponent<Engine::Render::Light>();
    // Taken before the gallery opens, because opening moves the player up to the preview rig. The
    // check after closing compares against this spot.
    const glm::vec3 before = Player().Transform()->Position();
    PlayersHudMediator& gallery = Open();
    ASSERT_TRUE(Gallery().IsActive());

    ASSERT_EQ(gallery.Slots().size(), 5u);
    std::vector<std::string> labels;
    for (auto* slot : gallery.Slots()) labels.push_back(Label(*slot));
    EXPECT_EQ(labels, (std::vector<std::string>{"LUKE", "EMMA", "OSCAR", "MIA", "HUGO"}));
    EXPECT_TRUE(gallery.Slots()[0]->IsSelectedShown());
    EXPECT_FALSE(gallery.Slots()[1]->IsSelectedShown());
    EXPECT_EQ(AttributeTexts(*gallery.Slots()[0]), (std::vector<std::string>{"3", "4", "10"}));
    // Each text is the sum followed by the bonus, over the same nominal values 3, 4 and 10 that
    // slot 0 shows: 3 + 1, 4 + 0.5 and 10 + 1.
    EXPECT_EQ(
        AttributeTexts(*gallery.Slots()[1]),
        (std::vector<std::string>{"4 (" + kGreenPlus + "1</color>)", "4.5 (" + kGreenPlus + "0.5</color>)",
                                  "11 (" + kGreenPlus + "1</color>)"}));
    // The saved character stands on the rig far above the hotel, filmed into the gallery's picture.
    EXPECT_FALSE(SelectShown());
    EXPECT_FALSE(Gallery().IsMessageShown());
    EXPECT_NEAR(Player().Transform()->Position().y, PlayersHudMediator::_rawCameraHeight, 1.0f);
    EXPECT_NE(dynamic_cast<Level::Player::States::PlayerSelectionState*>(Player().CurrentState()), nullptr);
    ASSERT_NE(gallery.RawCamera(), nullptr);
    const Engine::Render::Camera& camera = *gallery.RawCamera()->Camera();
    EXPECT_TRUE(camera.IsActiveAndEnabled());
    EXPECT_EQ(camera.targetTexture, PlayersHudMediator::kPreviewTexture);
    EXPECT_EQ(Gallery().RawImage().Texture(), PlayersHudMediator::kPreviewTexture);
    EXPECT_TRUE(View().UILight->ActiveSelf());
    EXPECT_FALSE(Object("Level/Sun").ActiveSelf());

    // A locked character: its message, no select button, and the body on the spot changes.
    Preview(gallery, 2);
    EXPECT_EQ(Player().Model().Index, Config::PlayerConfig::PlayerIndex::Player2);
    EXPECT_EQ(Player().View().BodyMesh(), "PlayerBody2");
    EXPECT_NE(Object("Game/Player/Body").Find("Hood"), nullptr);  // the hoodie of that look
    EXPECT_TRUE(Gallery().IsMessageShown());
    EXPECT_EQ(Gallery().MessageText(),
              "WATCH ADS <color=#00A8FFFF>5</color> TIMES\n<color=#00FF00FF>4</color> LEFT");
    EXPECT_FALSE(SelectShown());
    // Calls the handler directly, since the button is hidden for a locked character. The handler
    // has to refuse by itself, and the saved index stays 0.
    gallery.OnSelectButtonClick();  // a press that comes anyway
    EXPECT_EQ(Model().Player, 0);

    // An unlocked one that is not saved: select saves it and moves the mark.
    Preview(gallery, 1);
    EXPECT_FALSE(Gallery().IsMessageShown());
    ASSERT_TRUE(SelectShown());
    Gallery().SelectButton().Click();
    // The first check reads the running game's model and the next one the stored save, so a
    // selection that stays in memory only would fail here.
    EXPECT_EQ(Model().Player, 1);
    EXPECT_EQ(Stored().Player, 1);
    EXPECT_FALSE(SelectShown());
    EXPECT_FALSE(gallery.Slots()[0]->IsSelectedShown());
    EXPECT_TRUE(gallery.Slots()[1]->IsSelectedShown());

    // Close while previewing another: the saved one comes back, where the player stood.
    Preview(gallery, 4);
    Gallery().CloseButton().Click();
    RunFrames(1);
    EXPECT_EQ(CountOpen<PlayersHudMediator>(), 0);
    EXPECT_FALSE(Gallery().IsActive());
    EXPECT_EQ(Player().Model().Index, Config::PlayerConfig::PlayerIndex::Player1);
    // Speed 4.5 and capacity 4 are the boosted values that slot 1 listed, so the restored player
    // carries the bonuses as well as the look.
    EXPECT_FLOAT_EQ(Player().Model().WalkSpeed(), 4.5f);
    EXPECT_EQ(Player().Model().Capacity(), 4);
    EXPECT_EQ(Player().View().BodyMesh(), "PlayerBody1");
    EXPECT_NE(Object("Game/Player/Body").Find("Bun"), nullptr);
    EXPECT_EQ(Object("Game/Player/Body").Find("Hood"), nullptr);
    EXPECT_NEAR(glm::distance(Player().Transform()->Position(), before), 0.0f, 0.01f);
    EXPECT_NE(dynamic_cast<Level::Player::States::PlayerIdleState*>(Player().CurrentState()), nullptr);
    EXPECT_FALSE(View().UILight->ActiveSelf());
    EXPECT_TRUE(Object("Level/Sun").ActiveSelf());
    EXPECT_EQ(Gallery().PlayersScroll().Content()->Owner().ChildCount(), 0u);

    // Open again: the mark is on the new saved character.
    PlayersHudMediator& again = Open();
    EXPECT_TRUE(again.Slots()[1]->IsSelectedShown());
    EXPECT_FALSE(again.Slots()[0]->IsSelectedShown());
    Gallery().CloseButton().Click();
}

TEST_F(PlayersHudTest, LeavingTheHotelWithTheGalleryOpenClosesItWithTheSavedCharacter) {
    Preset({{"login_days", 3}});
    Start();
    PlayersHudMediator& gallery = Open();
    Preview(gallery, 1);
    // No close button is pressed here. Changing the hotel has to close the gallery itself, and
    // because slot 1 was only previewed, the player must be Player0 again.
    ChangeHotel();
    ASSERT_NE(PlayState(), nullptr);
    EXPECT_EQ(CountOpen<PlayersHudMediator>(), 0);
    EXPECT_FALSE(Gallery().IsActive());
    EXPECT_FALSE(View().UILight->ActiveSelf());
    EXPECT_EQ(Player().Model().Index, Config::PlayerConfig::PlayerIndex::Player0);
    // A coarse bound: it only has to tell the hotel floor from the preview rig high above it.
    EXPECT_LT(Player().Transform()->Position().y, 100.0f);
}

TEST_F(PlayersHudTest, EveryUnlockConditionKindReadsItsSavedCounter) {
    // Each row holds the preset keys and the expected unlock state of slots 1 to 4; slot 0 is
    // unlocked in every row. In the last row the stored target of 7 for slot 2 wins over the usual
    // 5, so 6 watched ads are not enough.
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::int64_t>> keys;
        bool emma, oscar, mia, hugo;  // login 3 days, 5 ads, hotel 2 opened, 10 ads
    } cases[] = {
        {"a new save", {}, false, false, false, false},
        {"two days, four ads", {{"login_days", 2}, {"watch_ads_times", 4}}, false, false, false, false},
        {"three days, five ads", {{"login_days", 3}, {"watch_ads_times", 5}}, true, true, false, false},
        {"the elevator to hotel 2 bought", {{"IsPurchasedHotel1Elevator2", 1}}, false, false, true, false},
        {"ten ads", {{"watch_ads_times", 10}}, false, true, false, true},
        {"a target kept from before",
         {{"target_watch_ads_times2", 7}, {"watch_ads_times", 6}},
         false,
         false,
         false,
         false},
    };
    for (const auto& c : cases) {
        // Rebuilds the fixture by hand, so that no row sees the keys of the row before. SetUp has
        // already run once before the loop, which is why TearDown comes first.
        TearDown();
        SetUp();
        Preset(c.keys);
        Start();
        PlayersHudMediator& gallery = Open();
        const bool unlocked[] = {true, c.emma, c.oscar, c.mia, c.hugo};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(gallery.ModelOf(i)->UnlockModel.IsUnlocked(), unlocked[i])
                << c.what << ", character " << i;
            Preview(gallery, i);
            EXPECT_EQ(Gallery().IsMessageShown(), !unlocked[i]) << c.what << ", character " << i;
            // Character 0 is the saved one in each row, so its select button stays hidden although
            // it is unlocked.
            EXPECT_EQ(SelectShown(), i != 0 && unlocked[i]) << c.what << ", character " << i;
        }
        Gallery().CloseButton().Click();
    }
    // The messages of a new save.
    TearDown();
    SetUp();
    Start();
    PlayersHudMediator& gallery = Open();
    // The start just made counts as the first day, so 2 of the 3 days are left. The ads message
    // below has no "left" line, as no ad has been watched yet.
    EXPECT_EQ(gallery.ModelOf(1)->UnlockModel.Message(),
              "LOGIN TO THE GAME <color=#00A8FFFF>3</color> DAYS <color=#FF0000FF>STRAIGHT</color>\n"
              "<color=#00FF00FF>2</color> DAYS LEFT");
    EXPECT_EQ(gallery.ModelOf(2)->UnlockModel.Message(), "WATCH ADS <color=#00A8FFFF>5</color> TIMES");
    EXPECT_EQ(gallery.ModelOf(3)->UnlockModel.Message(), "OPEN TOVRA HOTEL");
}

TEST_F(PlayersHudTest, ThreeStartsOnConsecutiveDaysMakeTheThreeDayCharacterSelectable) {
    const auto day1 = Engine::Time::LocalDateTime::Of(2027, 1, 5, 9, 0);
    // The steps of 25 and 49 hours from 9:00 on 5 January land at 10:00 on the 6th and the 7th, so
    // each start falls on the next calendar day.
    for (const auto& when : {day1, day1 + 25h, day1 + 49h}) {
        // Ends the previous run before the clock is changed, so each start is a separate launch
        // that has only the stored data to go on.
        runtime_.reset();
        now_ = when.ToInstant();
        Start();
    }
    EXPECT_EQ(runtime_->GetStore().GetInt("login_days"), 3);
    PlayersHudMediator& gallery = Open();
    Preview(gallery, 1);
    EXPECT_TRUE(SelectShown());
    Gallery().CloseButton().Click();
}

}  // namespace
}  // namespace Game::UI::Hud::PlayersHud
