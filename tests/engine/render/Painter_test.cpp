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
#include "engine/bidi/Bidi.h"
#include "testkit/core/EngineHarness.h"
#include "tests/engine/render/TestPictures.h"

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

// The box around the pixels of an area that are not the background; empty when there are none.
struct InkBox {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool empty() const { return x1 < 0; }
    float cx() const { return (x0 + x1) / 2.0f; }
    float cy() const { return (y0 + y1) / 2.0f; }
};
InkBox InkBounds(const OffscreenTarget& t, Color background = kBackground) {
    InkBox b;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (!Near(t.PixelAt(x, y), background, 0.1f))
                b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
    return b;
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
    // Every pixel of the target after drawing the block alone.
    std::vector<Color> Picture(const TextBlock& block) {
        DrawList list = List();
        list.items.push_back({block, std::nullopt});
        Draw(list);
        std::vector<Color> pixels;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) pixels.push_back(At(x, y));
        return pixels;
    }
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
        // The other origins, clockwise: each sweeps from the next edge round.
        {FillKind::Radial360, 1, true, 0.25f, {br}, {bl, tl, tr}},
        {FillKind::Radial360, 1, false, 0.25f, {tr}, {bl, tl, br}},
        {FillKind::Radial360, 3, true, 0.25f, {tl}, {bl, tr, br}},
        {FillKind::Radial180, 1, true, 0.5f, {tl, tr}, {bl, br}},
        {FillKind::Radial180, 2, true, 0.5f, {tr, br}, {bl, tl}},
        {FillKind::Radial180, 3, true, 0.5f, {bl, br}, {tl, tr}},
        {FillKind::Radial90, 1, true, 0.5f, {tr, {290, 290}}, {bl, {110, 110}}},
        {FillKind::Radial90, 2, true, 0.5f, {br, {290, 110}}, {tl, {110, 290}}},
        {FillKind::Radial90, 3, true, 0.5f, {bl, {110, 110}}, {tr, {290, 290}}},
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

TEST_F(PainterTest, APicturesTransparencyAndAlphaShowWhatIsBehind) {
    ASSERT_TRUE(testpictures::SaveRedAndClear(pictures.Path() / "half.png"));
    for (float alpha : {1.0f, 0.5f}) {
        DrawList list = List();
        list.items.push_back({Middle(Color::white()), std::nullopt});
        Quad q = Middle(Color::white().WithAlpha(alpha));
        q.picture = "half";
        list.items.push_back({q, std::nullopt});
        Draw(list);
        EXPECT_TRUE(Near(At(150, 200), Color(1.0f, 1.0f - alpha, 1.0f - alpha), 0.03f)) << alpha << " " << At(150, 200).ToString();
        EXPECT_TRUE(Near(At(250, 200), Color::white(), 0.03f)) << alpha << " " << At(250, 200).ToString();
    }
}

TEST_F(PainterTest, APictureWithoutAFileIsATileOfItsNameWithTheNameOnIt) {
    EXPECT_TRUE(Painter::TileColor("Crate") == Painter::TileColor("Crate"));
    EXPECT_FALSE(Painter::TileColor("Crate") == Painter::TileColor("Barrel"));
    Quad q = Middle(Color::white());
    q.picture = "Crate";
    Draw(q);
    // The colour in the tile's lower part, away from the name and the border.
    EXPECT_TRUE(Near(At(200, 130), Painter::TileColor("Crate"))) << At(200, 130).ToString();
    int written = 0;  // inside the border
    for (int y = 250; y < 295; ++y)
        for (int x = 105; x < 295; ++x) written += !Near(At(x, y), Painter::TileColor("Crate"), 0.08f);
    EXPECT_GT(written, 100) << "the name is written in the top left";
    // Where something else is written on the tile, the tile leaves its name off.
    q.named = false;
    Draw(q);
    written = 0;
    for (int y = 250; y < 295; ++y)
        for (int x = 105; x < 295; ++x) written += !Near(At(x, y), Painter::TileColor("Crate"), 0.08f);
    EXPECT_EQ(written, 0);
    q.named = true;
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

// Right-to-left text comes shaped in visual order; wrapped, its logical start is on the first line
// and each line reads in visual order: the same picture as the lines broken by hand.
TEST_F(PainterTest, WrappedRightToLeftTextStartsOnTheFirstLine) {
    // "Hello", a number, "word" and a Latin word: each wide enough for a line of its own in 200.
    const std::string words[] = {"\u0645\u0631\u062d\u0628\u0627", "1234567", "\u0643\u0644\u0645\u0629", "Bubbaaa"};
    auto block = [](bool wrap) {
        TextBlock b;
        b.placement.origin = {200.0f, 200.0f};
        b.rect = {-100.0f, -150.0f, 200.0f, 300.0f};
        b.alignment = 2;  // upper right, as right-to-left text sits
        b.wrap = wrap;
        return b;
    };
    TextBlock wrapped = block(true);
    wrapped.runs.push_back({engine::text::ShapeRightToLeft(words[0] + " " + words[1] + " " + words[2] + " " + words[3]), 40.0f,
                            Color::white(), false, false, false, false});
    TextBlock byHand = block(false);
    for (const std::string& w : words) {
        if (!byHand.runs.empty()) byHand.runs.push_back({"", 40.0f, {}, false, false, true, false});
        byHand.runs.push_back({engine::text::ShapeRightToLeft(w), 40.0f, Color::white(), false, false, false, false});
    }
    const auto expected = Picture(byHand);
    ASSERT_GT(Ink(target, 0, 0, kSize, kSize), 300);
    EXPECT_GT(Ink(target, 0, 0, kSize, 200), 100) << "four lines";
    const auto got = Picture(wrapped);
    int differ = 0;
    for (std::size_t i = 0; i < got.size(); ++i) differ += !Near(got[i], expected[i], 0.05f);
    EXPECT_EQ(differ, 0);
}

// The line width is the block's own, in its units, however large the block is drawn; a block
// that does not wrap stays one line, right to left or not.
TEST_F(PainterTest, RightToLeftTextWrapsInItsOwnUnitsAndOnlyWhenAskedTo) {
    const std::string words[] = {"\u0645\u0631\u062d\u0628\u0627", "1234567", "\u0643\u0644\u0645\u0629", "Bubbaaa"};
    const std::string sentence = words[0] + " " + words[1] + " " + words[2] + " " + words[3];
    // Half the size drawn twice as large: the same picture as the plain block.
    auto block = [](float scale, bool wrap) {
        TextBlock b;
        b.placement.origin = {200.0f, 200.0f};
        b.placement.xAxis = {scale, 0.0f};
        b.placement.yAxis = {0.0f, scale};
        b.rect = {-100.0f / scale, -150.0f / scale, 200.0f / scale, 300.0f / scale};
        b.alignment = 2;
        b.wrap = wrap;
        return b;
    };
    auto run = [](const std::string& text, float scale) {
        return TextRun{engine::text::ShapeRightToLeft(text), 40.0f / scale, Color::white(), false, false, false, false};
    };
    TextBlock byHand = block(1.0f, false);
    for (const std::string& w : words) {
        if (!byHand.runs.empty()) byHand.runs.push_back({"", 40.0f, {}, false, false, true, false});
        byHand.runs.push_back(run(w, 1.0f));
    }
    const auto expected = Picture(byHand);
    TextBlock large = block(2.0f, true);
    large.runs.push_back(run(sentence, 2.0f));
    const auto got = Picture(large);
    int differ = 0;
    for (std::size_t i = 0; i < got.size(); ++i) differ += !Near(got[i], expected[i], 0.05f);
    EXPECT_EQ(differ, 0) << "drawn twice as large";

    TextBlock oneLine = block(1.0f, false);
    oneLine.runs.push_back(run(sentence, 1.0f));
    Picture(oneLine);
    EXPECT_GT(Ink(target, 0, 300, kSize, kSize), 300);
    EXPECT_EQ(Ink(target, 0, 0, kSize, 265), 0) << "one line without wrapping";
}

// A picture of four coloured quarters shows the right corner in each place however it is flipped,
// filled, mirrored or turned.
TEST_F(PainterTest, PicturesKeepTheirWayUpThroughFlipsFillsAndTurns) {
    ASSERT_TRUE(testpictures::SaveQuarters(pictures.Path() / "quarters.png"));
    const Color red = Color::red(), blue = Color::blue(), green = Color::green(), white = Color::white();
    struct Case {
        const char* what;
        std::function<void(Quad&)> set;
        Color bl, br, tl, tr;  // what the screen shows in its quarters of the middle square
        bool topEmpty = false;
    };
    const Case cases[] = {
        {"as it is", [](Quad&) {}, red, blue, green, white},
        {"flipped x", [](Quad& q) { q.flipX = true; }, blue, red, white, green},
        {"flipped y", [](Quad& q) { q.flipY = true; }, green, white, red, blue},
        {"flipped both", [](Quad& q) { q.flipX = q.flipY = true; }, white, green, blue, red},
        {"full radial fill", [](Quad& q) { q.fill = {FillKind::Radial360, 0, true, 1.0f}; }, red, blue, green, white},
        {"full radial fill, flipped y",
         [](Quad& q) {
             q.fill = {FillKind::Radial360, 0, true, 1.0f};
             q.flipY = true;
         },
         green, white, red, blue},
        {"lower half, flipped y: the picture's top half",
         [](Quad& q) {
             q.fill = {FillKind::Vertical, 0, true, 0.5f};
             q.flipY = true;
         },
         green, white, {}, {}, true},
        {"mirrored by the plane", [](Quad& q) { q.placement.xAxis = {-1.0f, 0.0f}; }, blue, red, white, green},
        {"mirrored upside down by the plane", [](Quad& q) { q.placement.yAxis = {0.0f, -1.0f}; }, green, white, red, blue},
        // A quarter turn anticlockwise: the picture's bottom edge becomes the screen's right.
        {"turned", [](Quad& q) { q.placement = {{200.0f, 200.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}}; }, green, red, white, blue},
        {"turned and flipped y",
         [](Quad& q) {
             q.placement = {{200.0f, 200.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}};
             q.flipY = true;
         },
         red, green, blue, white},
        {"filled from a corner all the way", [](Quad& q) { q.fill = {FillKind::Radial90, 0, true, 1.0f}; }, red, blue, green,
         white},
        {"turned, filled from a corner all the way",
         [](Quad& q) {
             q.placement = {{200.0f, 200.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}};
             q.fill = {FillKind::Radial90, 0, true, 1.0f};
         },
         green, red, white, blue},
    };
    for (const Case& c : cases) {
        Quad q = Middle(Color::white());
        q.picture = "quarters";
        c.set(q);
        Draw(q);
        EXPECT_TRUE(Near(At(150, 150), c.bl, 0.05f)) << c.what << ": bottom left " << At(150, 150).ToString();
        EXPECT_TRUE(Near(At(250, 150), c.br, 0.05f)) << c.what << ": bottom right " << At(250, 150).ToString();
        if (c.topEmpty) {
            EXPECT_EQ(Ink(target, 100, 210, 300, 300), 0) << c.what;
            continue;
        }
        EXPECT_TRUE(Near(At(150, 250), c.tl, 0.05f)) << c.what << ": top left " << At(150, 250).ToString();
        EXPECT_TRUE(Near(At(250, 250), c.tr, 0.05f)) << c.what << ": top right " << At(250, 250).ToString();
    }
    // Half way round from the bottom left corner: the upper left triangle only.
    Quad q = Middle(Color::white());
    q.picture = "quarters";
    q.fill = {FillKind::Radial90, 0, true, 0.5f};
    Draw(q);
    EXPECT_TRUE(Near(At(120, 280), green, 0.05f)) << At(120, 280).ToString();
    EXPECT_TRUE(Near(At(280, 120), kBackground));
    // A turned picture whose far edge rounds a hair past 1 in its texture is still drawn.
    q.fill = {};
    q.rect = {-0.05f, -0.05f, 0.34f, 0.34f};
    q.placement = {{200.0f, 200.0f}, {500.0f * std::cos(0.5f), 500.0f * std::sin(0.5f)},
                   {-500.0f * std::sin(0.5f), 500.0f * std::cos(0.5f)}};
    Draw(q);
    EXPECT_GT(Ink(target, 0, 0, kSize, kSize), 150 * 150);
}

TEST_F(PainterTest, TilesTakeTheTintAndTheAlphaAndAMirroredTileKeepsItsNameReadable) {
    const Color tile = Painter::TileColor("Crate");
    Quad q = Middle(Color(0.5f, 0.5f, 0.5f, 1.0f));
    q.picture = "Crate";
    Draw(q);
    EXPECT_TRUE(Near(At(200, 130), tile * 0.5f, 0.03f)) << At(200, 130).ToString();

    DrawList list = List();
    list.items.push_back({Middle(Color::white()), std::nullopt});
    q.color = Color::white().WithAlpha(0.5f);
    list.items.push_back({q, std::nullopt});
    Draw(list);
    EXPECT_TRUE(Near(At(200, 130), Color::Lerp(Color::white(), tile, 0.5f), 0.03f)) << At(200, 130).ToString();

    // Seen mirrored, the name is still written forwards from the top left of what the screen shows.
    auto writtenIn = [&](int x0, int x1) {
        int n = 0;
        for (int y = 250; y < 295; ++y)
            for (int x = x0; x < x1; ++x) n += !Near(At(x, y), tile, 0.08f);
        return n;
    };
    q.color = Color::white();
    Draw(q);
    const int left = writtenIn(105, 200), right = writtenIn(250, 295);
    ASSERT_GT(left, 100);
    EXPECT_EQ(right, 0);
    q.placement.xAxis = {-1.0f, 0.0f};
    Draw(q);
    EXPECT_NEAR(writtenIn(105, 200), left, left / 10);
    EXPECT_EQ(writtenIn(250, 295), 0);
}

// A picture's name is a file in the picture folder, never a path to another file.
TEST(PainterPicturesTest, ANameWithAPathIsATileNotAFile) {
    base::TemporaryDirectory root;
    const auto folder = root.Path() / "sprites";
    ASSERT_TRUE(testpictures::SaveHalves(root.Path() / "outside.png"));
    ASSERT_TRUE(testpictures::SaveHalves(folder / "sub" / "inner.png"));
    ASSERT_TRUE(testpictures::SaveHalves(folder / "halves.png"));
    OffscreenTarget target(kSize, kSize, folder);
    for (const char* name : {"../outside", "sub/inner", "sub\\inner", "halves"}) {
        DrawList list = List();
        Quad q = Middle(Color::white());
        q.picture = name;
        list.items.push_back({q, std::nullopt});
        target.Draw(list);
        if (std::string(name) == "halves")
            EXPECT_TRUE(Near(target.PixelAt(120, 130), Color::red(), 0.05f)) << name;
        else
            EXPECT_TRUE(Near(target.PixelAt(120, 130), Painter::TileColor(name))) << name;
    }
}

TEST_F(PainterTest, AlignmentPlacesTheTextInItsRectangle) {
    // The rectangle is (50, 50) to (350, 350); a short word on one line.
    for (int alignment = 0; alignment < 9; ++alignment) {
        TextBlock b;
        b.placement.origin = {200.0f, 200.0f};
        b.rect = {-150.0f, -150.0f, 300.0f, 300.0f};
        b.alignment = alignment;
        b.runs.push_back({"HH", 40.0f, Color::white(), false, false, false, false});
        DrawList list = List();
        list.items.push_back({b, std::nullopt});
        Draw(list);
        const InkBox ink = InkBounds(target);
        ASSERT_FALSE(ink.empty()) << alignment;
        const int row = alignment / 3, column = alignment % 3;
        if (column == 0) { EXPECT_LT(ink.x0, 60) << alignment; }
        if (column == 1) { EXPECT_NEAR(ink.cx(), 200.0f, 4.0f) << alignment; }
        if (column == 2) { EXPECT_GT(ink.x1, 340) << alignment; }
        EXPECT_LT(ink.x1 - ink.x0, 100) << alignment;
        if (row == 0) { EXPECT_GT(ink.y0, 280) << alignment; }
        if (row == 1) { EXPECT_NEAR(ink.cy(), 200.0f, 12.0f) << alignment; }
        if (row == 2) { EXPECT_LT(ink.y1, 120) << alignment; }
    }
}

TEST_F(PainterTest, AnInlineSpriteIsASquareOfItsSizeInTheLine) {
    TextBlock b;
    b.placement.origin = {200.0f, 200.0f};
    b.rect = {-150.0f, -150.0f, 300.0f, 300.0f};
    b.alignment = 4;
    b.runs.push_back({"H", 40.0f, Color::white(), false, false, false, false});
    b.runs.push_back({"", 40.0f, Color::red(), false, false, false, true});
    b.runs.push_back({"H", 40.0f, Color::white(), false, false, false, false});
    DrawList list = List();
    list.items.push_back({b, std::nullopt});
    Draw(list);
    int red = 0;
    for (int y = 100; y < 300; ++y)
        for (int x = 100; x < 300; ++x) red += Near(At(x, y), Color::red(), 0.05f);
    EXPECT_NEAR(red, 40 * 40, 200);
    EXPECT_TRUE(Near(At(200, 200), Color::red(), 0.05f)) << "between the two letters, in the middle";
}

// The ideographs Chinese, Japanese and Korean share are drawn in the forms the list asks for; a
// text with kana is Japanese whatever it asks.
TEST_F(PainterTest, IdeographsTakeTheirLanguagesForms) {
    auto draw = [&](const std::string& text, IdeographForms forms) {
        TextBlock b;
        b.placement.origin = {200.0f, 200.0f};
        b.rect = {-150.0f, -150.0f, 300.0f, 300.0f};
        b.alignment = 3;
        b.runs.push_back({text, 80.0f, Color::white(), false, false, false, false});
        DrawList list = List();
        list.ideographs = forms;
        list.items.push_back({b, std::nullopt});
        Draw(list);
        std::vector<bool> ink;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < 250; ++x) ink.push_back(At(x, y).r > 0.5f);  // the ideographs, not the kana
        return ink;
    };
    auto differ = [](const std::vector<bool>& a, const std::vector<bool>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
        return n;
    };
    const IdeographForms all[] = {IdeographForms::SimplifiedChinese, IdeographForms::TraditionalChinese,
                                  IdeographForms::Japanese, IdeographForms::Korean};
    std::vector<std::vector<bool>> drawn;
    for (IdeographForms f : all) drawn.push_back(draw("直骨次", f));
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j) EXPECT_GT(differ(drawn[i], drawn[j]), 100) << i << " and " << j;
    EXPECT_EQ(differ(draw("直骨次か", IdeographForms::SimplifiedChinese), draw("直骨次か", IdeographForms::Japanese)), 0);
}

TEST(ViewportTest, TheScreenIsFittedCentredAndMapsBothWays) {
    struct Case {
        int targetW, targetH;
        float scale, offsetX, offsetY;
    };
    const Case cases[] = {
        {540, 960, 0.5f, 0.0f, 0.0f},
        {1000, 1000, 1000.0f / 1920.0f, (1000.0f - 1080.0f * 1000.0f / 1920.0f) / 2.0f, 0.0f},
        {2000, 1920, 1.0f, 460.0f, 0.0f},
        {1080, 2400, 1.0f, 0.0f, 240.0f},
    };
    for (const Case& c : cases) {
        const Viewport v = Viewport::Fit(1080, 1920, c.targetW, c.targetH);
        const std::string what = std::to_string(c.targetW) + "x" + std::to_string(c.targetH);
        EXPECT_NEAR(v.scale, c.scale, 1e-4f) << what;
        // The screen's top left (y up) is the target's first pixel (y down) after the bars.
        const Vector2 topLeft = v.ToTarget({0.0f, 1920.0f}, 1920);
        EXPECT_NEAR(topLeft.x, c.offsetX, 0.01f) << what;
        EXPECT_NEAR(topLeft.y, c.offsetY, 0.01f) << what;
        const Vector2 bottomRight = v.ToTarget({1080.0f, 0.0f}, 1920);
        EXPECT_NEAR(bottomRight.x, c.targetW - c.offsetX, 0.01f) << what;
        EXPECT_NEAR(bottomRight.y, c.targetH - c.offsetY, 0.01f) << what;
        const Vector2 back = v.ToScreen({c.offsetX + 10.0f * c.scale, c.offsetY + 30.0f * c.scale}, 1920);
        EXPECT_NEAR(back.x, 10.0f, 0.01f) << what;
        EXPECT_NEAR(back.y, 1890.0f, 0.01f) << what;
    }
}

// A screen narrower than its target is drawn between black bars that nothing reaches.
TEST(ViewportTest, NothingIsDrawnIntoTheBars) {
    OffscreenTarget target(300, 200, {});
    DrawList wide;
    wide.width = 300;
    wide.height = 200;
    wide.background = Color::green();
    target.Draw(wide);
    ASSERT_TRUE(Near(target.PixelAt(20, 100), Color::green()));

    DrawList narrow;
    narrow.width = 100;
    narrow.height = 200;
    narrow.background = Color::blue();
    Quad beyond;
    beyond.rect = {-50.0f, 0.0f, 100.0f, 200.0f};  // half of it left of the screen
    beyond.color = Color::red();
    narrow.items.push_back({beyond, std::nullopt});
    target.Draw(narrow);
    EXPECT_TRUE(Near(target.PixelAt(20, 100), Color::black())) << "the bars are cleared";
    EXPECT_TRUE(Near(target.PixelAt(280, 100), Color::black()));
    EXPECT_TRUE(Near(target.PixelAt(75, 100), Color::black())) << "the quad stops at the screen's edge";
    EXPECT_TRUE(Near(target.PixelAt(125, 100), Color::red()));
    EXPECT_TRUE(Near(target.PixelAt(175, 100), Color::blue())) << "the background";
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
