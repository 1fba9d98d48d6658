/*
 * Checks how marked-up text is split into a flat list of runs, each either coloured text or a
 * sprite reference. A table feeds strings to the parser and compares the runs with ones built by
 * two small helpers. Further tests cover the text widget, which supplies its own base colour, and
 * the reading of hex colours by themselves.
 */
#include <gtest/gtest.h>

#include "engine/UI/RichText.h"
#include "engine/UI/Text.h"

namespace {

using Engine::UI::RichText;
using Engine::UI::RichTextRun;
using Kind = RichTextRun::Kind;

const glm::vec4 kWhite{1, 1, 1, 1};
const glm::vec4 kGreen{0, 1, 0, 1};
const glm::vec4 kRed{1, 0, 0, 1};

// Leaves kind at its default, which the table then compares with the kind the parser gives to
// text. White is the colour expected wherever no colour tag applies.
RichTextRun TextRun(std::string text, glm::vec4 color = kWhite) {
    RichTextRun run;
    run.text = std::move(text);
    run.color = color;
    return run;
}

RichTextRun SpriteRun(std::string name, int index = 0) {
    RichTextRun run;
    run.kind = Kind::Sprite;
    run.spriteName = std::move(name);
    run.spriteIndex = index;
    return run;
}

TEST(RichTextTest, ParsesTheGameTags) {
    struct Case {
        const char* text;
        std::vector<RichTextRun> runs;
    };
    // Text that is not a valid tag joins the run around it, so "a</color>b" yields one run, not
    // three. A sprite without an index gets 0, a six-digit colour is opaque, and tag names match
    // in either case. In "<<color=#00FF00FF>g" the first bracket stays as text and the tag starts
    // at the second.
    const Case cases[] = {
        {"plain", {TextRun("plain")}},
        {"", {}},
        {"150<sprite=\"CashIcon\" index=0>", {TextRun("150"), SpriteRun("CashIcon")}},
        {"<sprite=\"AdsIcon\" index=0> FREE", {SpriteRun("AdsIcon"), TextRun(" FREE")}},
        {"<sprite=ClockIcon index=2>", {SpriteRun("ClockIcon", 2)}},
        {"<sprite=\"CashIcon\">", {SpriteRun("CashIcon")}},
        {"<color=#00FF00FF>5</color>", {TextRun("5", kGreen)}},
        {"need <color=#FF0000>lvl 3</color>!", {TextRun("need "), TextRun("lvl 3", kRed), TextRun("!")}},
        // Nested colours: the inner one wins until it closes.
        {"<color=#FF0000FF>a<color=#00FF00FF>b</color>c</color>",
         {TextRun("a", kRed), TextRun("b", kGreen), TextRun("c", kRed)}},
        // A sprite inside a colour.
        {"<color=#00FF00FF>+5<sprite=\"CashIcon\" index=0></color>",
         {TextRun("+5", kGreen), SpriteRun("CashIcon")}},
        // Unclosed colour lasts to the end; stray closing tag stays as text.
        {"<color=#FF0000FF>open", {TextRun("open", kRed)}},
        {"a</color>b", {TextRun("a</color>b")}},
        // Unknown and malformed tags stay as written, and a real tag right after them is still found.
        {"<b>bold</b>", {TextRun("<b>bold</b>")}},
        {"<color=#GG0000FF>x</color>", {TextRun("<color=#GG0000FF>x</color>")}},
        {"<sprite=\"\" index=0>", {TextRun("<sprite=\"\" index=0>")}},
        {"<sprite=\"CashIcon\" index=x>", {TextRun("<sprite=\"CashIcon\" index=x>")}},
        {"1 < 2<sprite=\"CashIcon\" index=0>", {TextRun("1 < 2"), SpriteRun("CashIcon")}},
        {"<<color=#00FF00FF>g", {TextRun("<"), TextRun("g", kGreen)}},
        {"a <unclosed", {TextRun("a <unclosed")}},
        {"<COLOR=#00FF00FF>g</Color>", {TextRun("g", kGreen)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto runs = RichText::Parse(c.text);
        // Fatal on purpose: the loop below indexes both lists by the same i, so differing lengths
        // must stop the test first.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].kind, c.runs[i].kind) << i;
            EXPECT_EQ(runs[i].text, c.runs[i].text) << i;
            EXPECT_EQ(runs[i].spriteName, c.runs[i].spriteName) << i;
            EXPECT_EQ(runs[i].spriteIndex, c.runs[i].spriteIndex) << i;
            // Colour is compared for text runs only, as SpriteRun sets none on the expected side.
            if (runs[i].kind == Kind::Text) {
                EXPECT_EQ(runs[i].color, c.runs[i].color) << i;
            }
        }
    }
}

TEST(RichTextTest, TextWidgetUsesItsColourAndStripsTags) {
    Engine::UI::Text text;
    text.SetColor({0.2f, 0.2f, 0.2f, 1.0f});
    text.SetText("Cost: <color=#FF0000FF>500</color><sprite=\"CashIcon\" index=0>");
    const auto runs = text.Runs();
    // The three runs are "Cost: ", "500" and the sprite. The first has no tag and takes the
    // widget's grey; the second keeps the red of its tag.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].color, glm::vec4(0.2f, 0.2f, 0.2f, 1.0f));
    EXPECT_EQ(runs[1].color, kRed);
    // The sprite adds no characters to the plain text, while GetText() still returns the markup as
    // it was set.
    EXPECT_EQ(text.PlainText(), "Cost: 500");
    EXPECT_EQ(text.GetText(), "Cost: <color=#FF0000FF>500</color><sprite=\"CashIcon\" index=0>");
}

TEST(RichTextTest, ColourChannelsReadAsBytes) {
    glm::vec4 c;
    ASSERT_TRUE(RichText::ParseColor("#80FF0040", c));
    // Each channel is two hex digits divided by 255, in the order red, green, blue, alpha: 80 is
    // 128 and 40 is 64.
    EXPECT_FLOAT_EQ(c.r, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.a, 64.0f / 255.0f);
    // The leading # is required, and four digits are refused, not read as a short form.
    EXPECT_FALSE(RichText::ParseColor("FF0000FF", c));
    EXPECT_FALSE(RichText::ParseColor("#FF00", c));
}

}  // namespace
