// The painter on draw lists made by hand, drawn offscreen: fills, pictures, tiles, clipping,
// placements and text layout, read back pixel by pixel.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Painter.h"
#include "testkit/core/EngineHarness.h"

using namespace engine;
using namespace engine::render;

namespace {

constexpr int kSize = 400;
const Color kBackground{0.0f, 0.0f, 0.0f, 1.0f};

bool Near(Color a, Color b, float tolerance = 0.02f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

DrawList List() {
    DrawList list;
    list.width = kSize;
    list.height = kSize;
    list.background = kBackground;
    return list;
}

// A solid quad over the middle 200 x 200 pixels: (100, 100) to (300, 300).
Quad Middle(Color color) {
    Quad q;
    q.placement.origin = {200.0f, 200.0f};
    q.rect = {-100.0f, -100.0f, 200.0f, 200.0f};
    q.color = color;
    return q;
}

// Pixels of the area (x0, y0) .. (x1, y1), bottom-left origin, that are not the background.
int Ink(const OffscreenTarget& t, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!Near(t.PixelAt(x, y), kBackground, 0.1f)) ++n;
    return n;
}

class PainterTest : public testing::Test {
protected:
    base::TemporaryDirectory pictures;
    OffscreenTarget target{kSize, kSize, pictures.Path()};

    void Draw(const DrawList& list) { target.Draw(list); }
    void Draw(Quad q, std::optional<Rect> clip = std::nullopt) {
        DrawList list = List();
        list.items.push_back({std::move(q), clip});
        target.Draw(list);
    }
    Color At(int x, int y) const { return target.PixelAt(x, y); }
};

TEST_F(PainterTest, FillsLeaveOutTheRightPart) {
    struct Case {
        FillKind kind;
        int origin;
        bool clockwise;
        float amount;
        std::vector<std::pair<int, int>> filled, empty;
    };
    // Quadrant centres of the middle square: bottom left (150, 150), top left (150, 250), top right
    // (250, 250), bottom right (250, 150).
    const std::pair<int, int> bl{150, 150}, tl{150, 250}, tr{250, 250}, br{250, 150};
    const Case cases[] = {
        {FillKind::None, 0, true, 0.1f, {bl, tl, tr, br}, {}},
        {FillKind::Horizontal, 0, true, 0.5f, {bl, tl}, {tr, br}},
        {FillKind::Horizontal, 1, true, 0.5f, {tr, br}, {bl, tl}},
        {FillKind::Vertical, 0, true, 0.5f, {bl, br}, {tl, tr}},
        {FillKind::Vertical, 1, true, 0.5f, {tl, tr}, {bl, br}},
        // From the bottom, clockwise: down, then round to the left.
        {FillKind::Radial360, 0, true, 0.25f, {{130, 170}}, {br, tl, tr}},
        {FillKind::Radial360, 0, false, 0.25f, {{270, 170}}, {bl, tl, tr}},
        {FillKind::Radial360, 2, true, 0.5f, {tr, br}, {bl, tl}},
        {FillKind::Radial360, 0, true, 0.75f, {bl, tl, tr}, {{270, 170}}},
        {FillKind::Radial360, 0, true, 0.0f, {}, {bl, tl, tr, br}},
        // Half of a half turn about the bottom edge's middle, from the left side down.
        {FillKind::Radial180, 0, true, 0.5f, {tl, bl}, {tr, br}},
        {FillKind::Radial90, 0, true, 0.5f, {tl, {140, 290}}, {br, {290, 140}}},
        {FillKind::Radial90, 0, false, 0.5f, {br, {290, 140}}, {tl, {140, 290}}},
    };
    for (const Case& c : cases) {
        Quad q = Middle(Color::red());
        q.fill = {c.kind, c.origin, c.clockwise, c.amount};
        Draw(q);
        const std::string what = "kind " + std::to_string(static_cast<int>(c.kind)) + " origin " +
                                 std::to_string(c.origin) + (c.clockwise ? " cw " : " ccw ") + std::to_string(c.amount);
        for (auto [x, y] : c.filled) EXPECT_TRUE(Near(At(x, y), Color::red())) << what << " at " << x << "," << y;
        for (auto [x, y] : c.empty) EXPECT_TRUE(Near(At(x, y), kBackground)) << what << " at " << x << "," << y;
    }
}

TEST_F(PainterTest, PlacementTurnsMirrorsAndScalesThePlane) {
    // A wide bar (200 x 40) turned a quarter: tall on screen.
    Quad q;
    q.placement = {{200.0f, 200.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}};
    q.rect = {-100.0f, -20.0f, 200.0f, 40.0f};
    q.color = Color::green();
    Draw(q);
    EXPECT_TRUE(Near(At(200, 290), Color::green()));
    EXPECT_TRUE(Near(At(290, 200), kBackground));
    // Doubled and mirrored along x, the bar's right half lands on the left.
    q.placement = {{200.0f, 200.0f}, {-2.0f, 0.0f}, {0.0f, 2.0f}};
    q.rect = {0.0f, -10.0f, 80.0f, 20.0f};
    Draw(q);
    EXPECT_TRUE(Near(At(60, 200), Color::green()));
    EXPECT_TRUE(Near(At(240, 200), kBackground));
    EXPECT_TRUE(Near(At(100, 215), Color::green()));  // 20 units high, doubled: up to 220
}

TEST_F(PainterTest, AlphaBlendsOverWhatIsBehind) {
    DrawList list = List();
    list.items.push_back({Middle(Color::white()), std::nullopt});
    list.items.push_back({Middle(Color(0.0f, 0.0f, 1.0f, 0.25f)), std::nullopt});
    Draw(list);
    EXPECT_TRUE(Near(At(200, 200), Color(0.75f, 0.75f, 1.0f))) << At(200, 200).ToString();
}

TEST_F(PainterTest, ClipKeepsEverythingInsideTheRectangle) {
    Draw(Middle(Color::red()), Rect(150.0f, 0.0f, 400.0f, 180.0f));
    EXPECT_TRUE(Near(At(200, 150), Color::red()));
    EXPECT_TRUE(Near(At(120, 150), kBackground));  // left of the clip
    EXPECT_TRUE(Near(At(200, 250), kBackground));  // above it
    Draw(Middle(Color::red()), Rect(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(Ink(target, 0, 0, kSize, kSize), 0);
}

TEST_F(PainterTest, PicturesComeFromTheirFileTintedFlippedAndCropped) {
    // A picture of two halves, red on the left and blue on the right, made by the painter itself.
    {
        OffscreenTarget maker(8, 4, pictures.Path());
        DrawList halves;
        halves.width = 2;
        halves.height = 1;
        Quad left, right;
        left.rect = {0, 0, 1, 1};
        left.color = Color::red();
        right.rect = {1, 0, 1, 1};
        right.color = Color::blue();
        halves.items = {{left, std::nullopt}, {right, std::nullopt}};
        maker.Draw(halves);
        ASSERT_TRUE(Near(maker.PixelAt(0, 0), Color::red())) << maker.PixelAt(0, 0).ToString();
        ASSERT_TRUE(Near(maker.PixelAt(7, 0), Color::blue())) << maker.PixelAt(7, 0).ToString();
        ASSERT_TRUE(maker.SavePng(pictures.Path() / "halves.png"));
    }
    Quad q = Middle(Color::white());
    q.picture = "halves";
    Draw(q);
    EXPECT_TRUE(Near(At(120, 200), Color::red(), 0.05f)) << At(120, 200).ToString();
    EXPECT_TRUE(Near(At(280, 200), Color::blue(), 0.05f)) << At(280, 200).ToString();
    q.flipX = true;
    Draw(q);
    EXPECT_TRUE(Near(At(120, 200), Color::blue(), 0.05f));
    EXPECT_TRUE(Near(At(280, 200), Color::red(), 0.05f));
    // Only the right half of the picture, tinted half dark.
    q.flipX = false;
    q.uv = {0.5f, 0.0f, 0.5f, 1.0f};
    q.color = Color(0.5f, 0.5f, 0.5f, 1.0f);
    Draw(q);
    EXPECT_TRUE(Near(At(120, 200), Color(0.0f, 0.0f, 0.5f), 0.05f));
    EXPECT_TRUE(Near(At(280, 200), Color(0.0f, 0.0f, 0.5f), 0.05f));
}

TEST_F(PainterTest, APictureWithoutAFileIsATileOfItsNameWithTheNameOnIt) {
    EXPECT_TRUE(Painter::TileColor("Crate") == Painter::TileColor("Crate"));
    EXPECT_FALSE(Painter::TileColor("Crate") == Painter::TileColor("Barrel"));
    Quad q = Middle(Color::white());
    q.picture = "Crate";
    Draw(q);
    // The colour in the tile's lower part, away from the name and the border.
    EXPECT_TRUE(Near(At(200, 130), Painter::TileColor("Crate"))) << At(200, 130).ToString();
    int written = 0;
    for (int y = 250; y < 300; ++y)
        for (int x = 100; x < 300; ++x) written += !Near(At(x, y), Painter::TileColor("Crate"), 0.08f);
    EXPECT_GT(written, 100) << "the name is written in the top left";
    // A path is never looked up as a file; it is a tile too.
    q.picture = "../halves";
    Draw(q);
    EXPECT_TRUE(Near(At(200, 130), Painter::TileColor("../halves")));
}

TEST_F(PainterTest, TextsWrapAlignAndTakeTheirColour) {
    auto block = [](const std::string& text, int alignment, bool wrap) {
        TextBlock b;
        b.placement.origin = {200.0f, 200.0f};
        b.rect = {-150.0f, -150.0f, 300.0f, 300.0f};
        b.alignment = alignment;
        b.wrap = wrap;
        b.runs.push_back({text, 40.0f, Color::white(), false, false, false, false});
        return b;
    };
    auto draw = [&](TextBlock b) {
        DrawList list = List();
        list.items.push_back({std::move(b), std::nullopt});
        Draw(list);
    };
    draw(block("HHHH", 0, true));  // upper left
    EXPECT_GT(Ink(target, 50, 300, 200, 350), 200);
    EXPECT_EQ(Ink(target, 200, 50, 350, 300), 0);
    draw(block("HHHH", 8, true));  // lower right
    EXPECT_GT(Ink(target, 200, 50, 350, 100), 200);
    EXPECT_EQ(Ink(target, 50, 100, 350, 350), 0);
    draw(block("HHHH", 4, true));  // middle centre: around the middle row, not at the edges
    EXPECT_GT(Ink(target, 100, 180, 300, 220), 200);
    EXPECT_EQ(Ink(target, 50, 50, 350, 150) + Ink(target, 50, 250, 350, 350), 0);

    // Six words of about 130 pixels each fit two a line in 300: three lines, not one.
    draw(block("HHHH HHHH HHHH HHHH HHHH HHHH", 0, true));
    EXPECT_GT(Ink(target, 50, 200, 350, 250), 200) << "a third line";
    draw(block("HHHH HHHH HHHH HHHH HHHH HHHH", 0, false));
    EXPECT_EQ(Ink(target, 50, 200, 400, 260), 0) << "one line without wrapping";

    TextBlock coloured = block("HHHH", 4, true);
    coloured.runs[0].color = Color::red();
    coloured.runs.push_back({"", 40.0f, {}, false, false, true, false});
    coloured.runs.push_back({"HHHH", 40.0f, Color::green(), false, false, false, false});
    draw(coloured);
    int red = 0, green = 0;
    for (int y = 50; y < 350; ++y)
        for (int x = 50; x < 350; ++x) {
            red += Near(At(x, y), Color::red(), 0.05f) && y > 200;
            green += Near(At(x, y), Color::green(), 0.05f) && y < 200;
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(green, 100);
}

// Every character of the packaged texts of all 22 languages has a face to be drawn with.
TEST(FontsTest, EveryPackagedTextHasAFace) {
    Fonts fonts;
    ASSERT_TRUE(fonts.any()) << "no fonts installed (scripts/setup.sh installs them)";
    std::set<std::string> missing;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(testkit::SourceContentPath())) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".json" || (name.rfind("strings_", 0) != 0 && name.rfind("levels_", 0) != 0))
            continue;
        ++files;
        std::ifstream in(entry.path());
        const auto json = nlohmann::json::parse(in);
        std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& j) {
            if (j.is_object() || j.is_array()) {
                for (const auto& v : j) visit(v);
                return;
            }
            if (!j.is_string()) return;
            const std::string s = j.get<std::string>();
            for (std::size_t i = 0; i < s.size();) {
                const auto lead = static_cast<unsigned char>(s[i]);
                std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
                char32_t c = n == 1 ? lead : lead & (0x3F >> (n - 1));
                for (std::size_t k = 1; k < n && i + k < s.size(); ++k) c = (c << 6) | (s[i + k] & 0x3F);
                const bool invisible = c < 0x20 || (c >= 0x200B && c <= 0x200F) || c == 0xFEFF;
                if (!invisible && !fonts.FaceFor(c)) missing.insert(name + ": U+" + std::to_string(c));
                i += n;
            }
        };
        visit(json);
    }
    EXPECT_EQ(files, 44);
    EXPECT_TRUE(missing.empty()) << *missing.begin() << " and " << missing.size() - 1 << " more";
}

TEST(FontsTest, ScriptsFindTheirOwnFace) {
    Fonts fonts;
    ASSERT_TRUE(fonts.any());
    EXPECT_EQ(fonts.FaceFor(U'A'), Face::Latin);
    EXPECT_EQ(fonts.FaceFor(U'Ж'), Face::Latin);
    EXPECT_EQ(fonts.FaceFor(U'ệ'), Face::Latin);
    EXPECT_EQ(fonts.FaceFor(0xFEB3), Face::Arabic);  // a presentation form, as shaped text holds
    EXPECT_EQ(fonts.FaceFor(U'ก'), Face::Thai);
    EXPECT_EQ(fonts.FaceFor(U'क'), Face::Devanagari);
    EXPECT_EQ(fonts.FaceFor(U'漢'), Face::Ideographic);
    EXPECT_EQ(fonts.FaceFor(U'か'), Face::Ideographic);
    EXPECT_EQ(fonts.FaceFor(U'한'), Face::Ideographic);
}

}  // namespace
