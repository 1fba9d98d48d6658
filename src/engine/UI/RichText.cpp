/*
 * Splits marked-up text into runs of coloured text and sprites. Parse scans from left to right,
 * gathers plain characters in a buffer and flushes it when it recognises a tag, so the text gets
 * the colour in force before that tag. Nested colours live on a stack, with the base colour used
 * when it is empty. The tag readers return false on malformed input, and Parse then keeps the
 * characters as text. StripTags reuses Parse and joins the text runs.
 */
#include "engine/UI/RichText.h"

#include <cctype>
#include <charconv>

namespace Engine::UI {

namespace {

// Only text is lowered, so prefix must already be lower case. The cast to unsigned char is needed
// because std::tolower is undefined for negative values other than EOF.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

bool EqualsNoCase(std::string_view text, std::string_view lower) {
    return text.size() == lower.size() && StartsWithNoCase(text, lower);
}

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// tag is the inside of <...>: color=#RRGGBBAA
bool ReadColorTag(std::string_view tag, glm::vec4& color) {
    if (!StartsWithNoCase(tag, "color=")) return false;
    return RichText::ParseColor(Unquote(tag.substr(6)), color);
}

// tag is the inside of <...>: sprite="Name" index=0
bool ReadSpriteTag(std::string_view tag, std::string& name, int& index) {
    if (!StartsWithNoCase(tag, "sprite=")) return false;
    std::string_view rest = tag.substr(7);
    std::string_view nameView;
    if (!rest.empty() && rest.front() == '"') {
        const auto close = rest.find('"', 1);
        // An opening quote without its partner rejects the tag.
        if (close == std::string_view::npos) return false;
        nameView = rest.substr(1, close - 1);
        rest = rest.substr(close + 1);
    } else {
        // An unquoted name ends at the first space; with no space, substr takes everything up to
        // the end.
        const auto end = rest.find(' ');
        nameView = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    }
    if (nameView.empty()) return false;
    // The index is optional and defaults to 0.
    int parsedIndex = 0;
    // After the name, only spaces and index= are accepted; anything else rejects the whole tag. If
    // index= is repeated, the last one wins.
    while (!rest.empty()) {
        if (rest.front() == ' ') {
            rest.remove_prefix(1);
            continue;
        }
        if (!StartsWithNoCase(rest, "index=")) return false;
        rest.remove_prefix(6);
        const auto end = rest.find(' ');
        const std::string_view number = Unquote(rest.substr(0, end));
        const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), parsedIndex);
        // The number must be used up entirely, so "3x" fails although from_chars reads the 3.
        if (ec != std::errc() || ptr != number.data() + number.size()) return false;
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    }
    // The outputs are written only once the whole tag has been accepted, so a failure leaves them
    // untouched.
    name.assign(nameView);
    index = parsedIndex;
    return true;
}

}  // namespace

bool RichText::ParseColor(std::string_view hex, glm::vec4& out) {
    if (hex.empty() || hex.front() != '#') return false;
    hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Six digits fill only the first three channels and leave alpha at 1: "#FF8000" gives about
    // (1, 0.502, 0, 1).
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t c = 0; c < hex.size() / 2; ++c) {
        const int hi = HexDigit(hex[c * 2]);
        const int lo = HexDigit(hex[c * 2 + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::vector<RichTextRun> RichText::Parse(std::string_view text, const glm::vec4& baseColor) {
    std::vector<RichTextRun> runs;
    std::vector<glm::vec4> colors;
    std::string pending;
    auto currentColor = [&] { return colors.empty() ? baseColor : colors.back(); };
    // Must run before the colour stack changes, because it reads the current colour. Neighbouring
    // text of equal colour is merged, so "a", an empty colour pair and "b" yield one run "ab".
    auto flush = [&] {
        if (pending.empty()) return;
        const glm::vec4 color = currentColor();
        if (!runs.empty() && runs.back().kind == RichTextRun::Kind::Text && runs.back().color == color) {
            runs.back().text += pending;
        } else {
            RichTextRun run;
            run.text = std::move(pending);
            run.color = color;
            runs.push_back(std::move(run));
        }
        // Also needed after the move, which leaves the string's content unspecified.
        pending.clear();
    };

    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            pending += text[i++];
            continue;
        }
        const auto close = text.find('>', i + 1);
        // Without a later '>' no further tag can be complete, so the rest is plain text.
        if (close == std::string_view::npos) {
            pending.append(text.substr(i));
            break;
        }
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        glm::vec4 color;
        std::string spriteName;
        int spriteIndex = 0;
        if (ReadColorTag(tag, color)) {
            flush();
            colors.push_back(color);
        } else if (EqualsNoCase(tag, "/color") && !colors.empty()) {
            // Reached only while a colour is open; a stray closing tag falls through and stays as
            // text.
            flush();
            colors.pop_back();
        } else if (ReadSpriteTag(tag, spriteName, spriteIndex)) {
            flush();
            RichTextRun run;
            run.kind = RichTextRun::Kind::Sprite;
            run.spriteName = std::move(spriteName);
            run.spriteIndex = spriteIndex;
            runs.push_back(std::move(run));
        } else {
            // Not ours: keep the '<' as text and look again from the next character, so that a tag
            // starting inside this one is still found.
            pending += '<';
            ++i;
            continue;
        }
        i = close + 1;
    }
    // Emits the tail in the colour still open, so an unclosed colour tag runs to the end of the
    // text.
    flush();
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string plain;
    for (const auto& run : Parse(text)) {
        // Sprites drop out without a placeholder, while unrecognised tags remain, since Parse kept
        // them as text.
        if (run.kind == RichTextRun::Kind::Text) plain += run.text;
    }
    return plain;
}

}  // namespace Engine::UI
