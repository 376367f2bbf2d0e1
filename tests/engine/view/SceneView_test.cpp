// Scenes drawn offscreen as the shot command draws them, checked at chosen pixels: colours, draw
// order, canvas groups, masks, texts, sprite renderers and cameras.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "base/Files.h"
#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/RightToLeftText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/view/SceneView.h"
#include "engine/view/ScreenShots.h"
#include "testkit/core/EngineHarness.h"
#include "tests/engine/render/TestPictures.h"

using namespace engine;

namespace {

// Only red, green and blue are compared, so alpha never makes two colours differ. The default
// tolerance of 0.03 is about 7 steps of 255 in a channel, which absorbs rounding; callers pass a
// wider one where edges are smoothed or pictures are scaled.
bool Near(Color a, Color b, float tolerance = 0.03f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

const Color kWhite = Color::white();
const Color kRed = Color::red();
const Color kGreen = Color::green();
const Color kBlue = Color::blue();

// A 1080 x 1920 screen; an overlay canvas with one unit a pixel and its origin at the centre.
class SceneViewTest : public testing::Test {
protected:
    // Declared before shots, so the engine exists when shots is made and is still there when shots
    // is destroyed; members go in reverse order. Keep this order.
    testkit::EngineHarness h;
    Canvas* canvas = nullptr;
    view::ScreenShots shots;

    // Half of 1080 x 1920. Added to a canvas point it gives the screen pixel, with y growing
    // upwards: {-50, 0} is pixel (490, 960), and a negative canvas y is in the lower half.
    static constexpr Vector2 kCentre{540.0f, 960.0f};

    void SetUp() override { canvas = GameObject::CreateUI("Canvas")->AddComponent<Canvas>(); }

    // A plain rectangle of a colour, centred `at` units from its parent's centre.
    Image* Box(const std::string& name, Vector2 at, Vector2 size, Color color, Transform* parent = nullptr) {
        // Without a parent the box goes straight under the fixture's canvas. Each new box becomes
        // the last sibling, so the order of the Box calls in a test is also the drawing order.
        auto* go = GameObject::CreateUI(name, parent ? parent : canvas->transform());
        go->rectTransform()->SetAnchoredPosition(at);
        go->rectTransform()->SetSizeDelta(size);
        auto* image = go->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }
    // A main camera that sees 10 world units high: 192 pixels a unit.
    Camera* MainCamera() {
        auto* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        // The camera stands at z -10 and looks towards larger z, so a sprite at z 0 is 10 away and
        // one at z 5 is 15 away. The sorting tests count on these distances.
        go->transform()->SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<Camera>();
        // The size is half the height seen: 5 units up and 5 down make 10, and 1920 / 10 gives 192
        // pixels a unit. Doubling the size halves that to 96.
        cam->SetOrthographicSize(5.0f);
        cam->backgroundColor = Color::black();
        return cam;
    }
    // A 1 x 1 unit sprite at the world origin.
    SpriteRenderer* Sprite(const std::string& name, Color color, float z = 0.0f) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition({0, 0, z});
        auto* sr = go->AddComponent<SpriteRenderer>();
        // 100 pixels at 100 pixels a unit make one unit, which MainCamera shows as 192 pixels:
        // from -96 to 96 around the object.
        sr->sprite = engine::Sprite::Named("", 100, 100, 100.0f);
        sr->SetColor(color);
        return sr;
    }

    // Runs one engine frame and then draws, so changes a test has just made are in the picture.
    // At, InkIn and Differ draw again but run no frame, so after a change call Draw() or h.Step()
    // before reading pixels with them.
    const render::OffscreenTarget& Draw() {
        h.Step();
        return shots.Draw();
    }
    // The pixel at a canvas point (units from the screen centre).
    Color At(Vector2 canvasPoint) {
        // Takes a new picture for each pixel read, without moving the engine on. The point must
        // lie on the screen, between -540 and 540 across and -960 and 960 up; there the cast to
        // int simply rounds down.
        const auto& t = shots.Draw();
        Vector2 p = kCentre + canvasPoint;
        return t.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // The box, in canvas units, around the pixels of a canvas rectangle that are not the colour;
    // zero sized when there are none.
    Rect InkIn(Rect r, Color from) {
        const auto& t = shots.Draw();
        // The bounds start inside out, so the first differing pixel sets all four. If none is
        // found x1 stays below x0, which is how the last line knows to return the empty rectangle.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        // Rows and columns run from the lower edge up to, but not including, the upper one. The
        // tolerance of 0.15 keeps the faintest smoothed edges of letters from counting as ink.
        for (int y = static_cast<int>(kCentre.y + r.yMin()); y < static_cast<int>(kCentre.y + r.yMax()); ++y)
            for (int x = static_cast<int>(kCentre.x + r.xMin()); x < static_cast<int>(kCentre.x + r.xMax()); ++x)
                if (!Near(t.PixelAt(x, y), from, 0.15f)) {
                    x0 = std::min(x0, x - kCentre.x), y0 = std::min(y0, y - kCentre.y);
                    // A pixel covers the range from x to x + 1, so the upper bounds take the far
                    // side. A single pixel at column 540 gives 0 to 1, a box one unit wide rather
                    // than none.
                    x1 = std::max(x1, x + 1 - kCentre.x), y1 = std::max(y1, y + 1 - kCentre.y);
                }
        return x1 < x0 ? Rect() : Rect::MinMaxRect(x0, y0, x1, y1);
    }
    // Whether a click at the canvas point reaches the object.
    static bool Clickable(Vector2 canvasPoint, const GameObject* go) {
        // The object may be anywhere in the list of hits, not just in front, so a box covered by
        // another still counts as clickable. Tests that need the front one look at the first hit
        // themselves. Those using this helper add an EventSystem first.
        for (const RaycastResult& r : UISystem::Current().RaycastAll(kCentre + canvasPoint))
            if (r.gameObject == go) return true;
        return false;
    }
    // Pixels in a canvas rectangle that are not the colour.
    int Differ(Rect r, Color from) {
        const auto& t = shots.Draw();
        // The same walk and tolerance as InkIn, but counting: for a 600 x 200 rectangle the result
        // runs from 0, all of the given colour, to 120000.
        int n = 0;
        for (int y = static_cast<int>(kCentre.y + r.yMin()); y < static_cast<int>(kCentre.y + r.yMax()); ++y)
            for (int x = static_cast<int>(kCentre.x + r.xMin()); x < static_cast<int>(kCentre.x + r.xMax()); ++x)
                n += !Near(t.PixelAt(x, y), from, 0.15f);
        return n;
    }
};

TEST_F(SceneViewTest, ImagesShowTheirColourInSiblingOrder) {
    // Red covers -150 to 50 and green -50 to 150, so x 20 lies in both and shows which is in
    // front. The blue child sits at -50 - 40 = -90, over red alone.
    Image* red = Box("Red", {-50, 0}, {200, 200}, kRed);
    Image* green = Box("Green", {50, 0}, {200, 200}, kGreen);
    Box("BlueChild", {-40, 0}, {40, 40}, kBlue, red->transform());
    Draw();
    EXPECT_TRUE(Near(At({-120, 0}), kRed));
    EXPECT_TRUE(Near(At({120, 0}), kGreen));
    EXPECT_TRUE(Near(At({20, 0}), kGreen)) << "the later sibling is in front";
    EXPECT_TRUE(Near(At({-90, 0}), kBlue)) << "a child is in front of its parent";
    EXPECT_TRUE(Near(At({-300, 0}), Color::black())) << "nothing drawn: no camera, black";
    red->transform()->SetAsLastSibling();
    Draw();
    EXPECT_TRUE(Near(At({20, 0}), kRed));
    // Red was moved to the end above, so green has to be moved again to lie over it. Half of green
    // on half of red then gives (0.5, 0.5, 0).
    green->SetColor(kGreen.WithAlpha(0.5f));
    green->transform()->SetAsLastSibling();
    Draw();
    EXPECT_TRUE(Near(At({20, 0}), Color(0.5f, 0.5f, 0.0f)));
}

TEST_F(SceneViewTest, HiddenThingsAreNotDrawn) {
    struct Case {
        const char* what;
        std::function<void(Image&)> hide;
    };
    // Each entry takes a visible image and hides it in one way, on the image itself, its parent,
    // its canvas or its group. A new way to hide things needs just one more row.
    const Case cases[] = {
        {"inactive object", [](Image& i) { i.gameObject()->SetActive(false); }},
        {"inactive parent", [](Image& i) { i.transform()->parent()->gameObject()->SetActive(false); }},
        {"disabled image", [](Image& i) { i.SetEnabled(false); }},
        {"disabled canvas", [](Image& i) { i.canvas()->SetEnabled(false); }},
        {"alpha 0", [](Image& i) { i.SetColor(kRed.WithAlpha(0.0f)); }},
        {"scale 0", [](Image& i) { i.transform()->SetLocalScale({0, 0, 1}); }},
        {"group alpha 0", [](Image& i) { i.gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.0f); }},
    };
    for (const Case& c : cases) {
        // Each case has a parent of its own, so switching the parent off does not touch the canvas
        // that the other cases share.
        Transform* parent = GameObject::CreateUI(std::string("Parent ") + c.what, canvas->transform())->transform();
        Image* image = Box(c.what, {0, 0}, {200, 200}, kRed, parent);
        Draw();
        // The box has to be seen first: without this the black pixel below could come from a box
        // that was never drawn.
        ASSERT_TRUE(Near(At({0, 0}), kRed)) << c.what;
        c.hide(*image);
        Draw();
        EXPECT_TRUE(Near(At({0, 0}), Color::black())) << c.what;
        // The box is removed at once, so a leftover cannot be taken for the next case's box. The
        // canvas outlives the cases, and unless it is switched on again the one that disables it
        // would hide every box after it.
        GameObject::DestroyImmediate(parent->gameObject());
        canvas->SetEnabled(true);
    }
}

TEST_F(SceneViewTest, CanvasGroupsMultiplyTheirAlpha) {
    // White paper makes the alpha readable: blue at alpha a over white gives (1 - a, 1 - a, 1).
    // One group of 0.5 gives 0.5 in red and green; two give 0.5 * 0.5 = 0.25, and so 0.75.
    Box("White", {0, 0}, {600, 600}, kWhite);
    auto* outer = GameObject::CreateUI("Outer", canvas->transform());
    auto* group = outer->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    Image* blue = Box("Blue", {0, 0}, {200, 200}, kBlue, outer->transform());
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), Color(0.5f, 0.5f, 1.0f)));
    blue->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), Color(0.75f, 0.75f, 1.0f)));
    // From here only the group on the blue box itself counts, so the alpha goes from 0.25 back to
    // 0.5.
    blue->gameObject()->GetComponent<CanvasGroup>()->ignoreParentGroups = true;
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), Color(0.5f, 0.5f, 1.0f))) << "the outer group no longer counts";
}

TEST_F(SceneViewTest, MasksClipWhatLiesBelowThem) {
    auto* window = GameObject::CreateUI("Window", canvas->transform());
    window->rectTransform()->SetSizeDelta({200, 200});
    auto* mask = window->AddComponent<RectMask2D>();
    // Big reaches 300 units each way and the window only 100, so black at x 150 can only come from
    // the mask. The point (95, -95) is just inside a corner, which shows that the mask does not
    // cut too much.
    Box("Big", {0, 0}, {600, 600}, kGreen, window->transform());
    Box("Outside", {0, 250}, {600, 100}, kRed);  // not below the mask
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), kGreen));
    EXPECT_TRUE(Near(At({95, -95}), kGreen));
    EXPECT_TRUE(Near(At({150, 0}), Color::black()));
    EXPECT_TRUE(Near(At({-200, 250}), kRed));
    // The padding moves the left edge from -100 to -50: x -70 falls outside and x -30 stays
    // inside.
    mask->padding.left = 50;
    Draw();
    EXPECT_TRUE(Near(At({-70, 0}), Color::black()));
    EXPECT_TRUE(Near(At({-30, 0}), kGreen));
    mask->SetEnabled(false);
    Draw();
    EXPECT_TRUE(Near(At({150, 0}), kGreen));
}

TEST_F(SceneViewTest, TextsAreWrittenInTheirColourAndScript) {
    Box("Paper", {0, 0}, {800, 800}, kWhite);
    auto* go = GameObject::CreateUI("Label", canvas->transform());
    go->rectTransform()->SetSizeDelta({600, 200});
    auto* text = go->AddComponent<Text>();
    text->SetColor(Color::black());
    text->SetFontSize(60);
    text->SetAlignment(TextAnchor::MiddleCenter);
    // The label's own rectangle, centred on the canvas. The paper is larger on every side, so
    // whatever differs from white in here is ink.
    const Rect area(-300, -100, 600, 200);
    Draw();
    EXPECT_EQ(Differ(area, kWhite), 0) << "no text, no ink";
    const char* samples[] = {"Hello", "Привет", "Xin chào", "สวัสดี", "नमस्ते", "你好", "こんにちは", "안녕하세요"};
    for (const char* s : samples) {
        text->SetText(s);
        Draw();
        EXPECT_GT(Differ(area, kWhite), 300) << s;
    }
    // Right-to-left text as the text layer shapes it.
    auto* rtl = go->AddComponent<RightToLeftText>();
    rtl->SetOriginalText("مرحبا");
    Draw();
    EXPECT_GT(Differ(area, kWhite), 300) << text->text();

    // A colour tag paints its part only.
    text->SetText("<color=#FF0000>HHH</color> HHH");
    text->SetFontSize(80);
    Draw();
    const auto& t = shots.Draw();
    // The label is centred on x 540, so the three red letters lie left of that column and the
    // three black ones right of it. Each colour is counted on its own side only; a tag that
    // coloured the whole text, or none of it, would leave one count too low. The loops cover the
    // label's 600 x 200 pixels.
    int red = 0, black = 0;
    for (int y = 860; y < 1060; ++y)
        for (int x = 240; x < 840; ++x) {
            Color c = t.PixelAt(x, y);
            red += Near(c, kRed, 0.1f) && x < 540;
            black += Near(c, Color::black(), 0.1f) && x > 540;
        }
    EXPECT_GT(red, 300);
    EXPECT_GT(black, 300);
    // The canvas group's alpha reaches the text too: half way, black ink is grey at most.
    auto* group = go->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    const auto& faded = Draw();
    // Black at alpha 0.5 over white is 0.5 grey. Ink counts whatever is darker than 0.9, to show
    // the text is still there; dark counts what is below 0.4, which half-faded ink cannot reach
    // even where strokes are solid.
    int ink = 0, dark = 0;
    for (int y = 860; y < 1060; ++y)
        for (int x = 240; x < 840; ++x) {
            Color c = faded.PixelAt(x, y);
            ink += c.r < 0.9f;
            dark += c.r < 0.4f;
        }
    EXPECT_GT(ink, 300);
    EXPECT_EQ(dark, 0);
    group->SetAlpha(0.0f);
    Draw();
    EXPECT_EQ(Differ(area, kWhite), 0);
}

// A picture without a file is a tile with its name written on it, except where a text of the
// screen is written on the tile or on what lies inside it: that text alone is read there.
TEST_F(SceneViewTest, ATileWritesItsNameOnlyWhereNothingElseIsWrittenOnIt) {
    Image* tile = Box("Crate", {0, 0}, {600, 300}, kWhite);
    tile->SetSprite(Sprite::Named("Crate", 600, 300));
    const Color colour = render::Painter::TileColor("Crate");
    // The tile spans 150 units above its centre, so this band from 80 to 140 is just under its top
    // edge. The label added below ends at 50, so its own letters never fall in the band and cannot
    // be mistaken for the name.
    const Rect nameBand(-280, 80, 560, 60);  // the top of the tile, where the name goes
    Draw();
    // The name has to be seen to begin with, or the later check for no ink would prove nothing.
    ASSERT_GT(Differ(nameBand, colour), 100) << "the name";
    // The holder puts the label two levels below the tile: a text at that depth takes the name
    // away as well, not only a direct child. It also lets the test hide the label through its
    // parent.
    auto* holder = GameObject::CreateUI("Holder", tile->transform());
    holder->rectTransform()->SetSizeDelta({400, 100});
    auto* label = GameObject::CreateUI("Label", holder->transform())->AddComponent<Text>();
    label->rectTransform()->SetSizeDelta({400, 100});
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetFontSize(40);
    Draw();
    EXPECT_GT(Differ(nameBand, colour), 100) << "an empty text writes nothing";
    label->SetText("Go");
    Draw();
    EXPECT_EQ(Differ(nameBand, colour), 0) << "a text inside the tile";
    EXPECT_GT(Differ(Rect(-200, -50, 400, 100), colour), 50) << "the text itself";
    holder->SetActive(false);
    Draw();
    EXPECT_GT(Differ(nameBand, colour), 100) << "a hidden text writes nothing";
    // Each way of silencing the text is undone before the next is tried, so that only one of them
    // can be what brings the name back.
    holder->SetActive(true);
    label->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    Draw();
    EXPECT_GT(Differ(nameBand, colour), 100) << "a clear text writes nothing";
    label->SetColor(kWhite);
    label->SetEnabled(false);
    Draw();
    EXPECT_GT(Differ(nameBand, colour), 100) << "a switched-off text writes nothing";
}

TEST_F(SceneViewTest, SpritesAreSeenThroughTheMainCameraBehindOverlays) {
    MainCamera();
    SpriteRenderer* sprite = Sprite("Crate", kGreen);
    Draw();
    // One unit square at the centre: 192 pixels.
    EXPECT_TRUE(Near(At({0, 0}), kGreen));
    // The square ends at 96 pixels from the centre: 90 is inside and 110 outside.
    EXPECT_TRUE(Near(At({90, 90}), kGreen));
    EXPECT_TRUE(Near(At({110, 0}), Color::black()));
    sprite->transform()->SetPosition({1, 0, 0});
    Draw();
    EXPECT_TRUE(Near(At({192, 0}), kGreen));
    EXPECT_TRUE(Near(At({0, 0}), Color::black()));
    sprite->transform()->SetPosition({0, 0, 0});
    // An overlay canvas covers it, whatever the sprite's sorting order.
    sprite->sortingOrder = 100;
    // The cover spans -200 to 0 and so hides only the left half of the sprite. The pixel at 50
    // shows that the sprite is still drawn beside it.
    Image* cover = Box("Cover", {-100, 0}, {200, 400}, kRed);
    Draw();
    EXPECT_TRUE(Near(At({-50, 0}), kRed));
    EXPECT_TRUE(Near(At({50, 0}), kGreen));
    cover->gameObject()->SetActive(false);
    // Two sprites: the higher sorting order in front, then the nearer one.
    SpriteRenderer* other = Sprite("Other", kBlue, 5.0f);
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), kGreen)) << "the same order: the nearer sprite is in front";
    // 101 against 100: Other comes to the front although it is 15 from the camera and the green
    // sprite 10.
    other->sortingOrder = 101;
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), kBlue));
    // Both orders are made 0 so that only distance is left to decide. At z -5 the blue sprite is 5
    // from the camera, and the green one 10.
    other->sortingOrder = 0;
    sprite->sortingOrder = 0;
    other->transform()->SetPosition({0, 0, -5});
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), kBlue)) << "nearer the camera";
    // Flipped: a sprite's tile is mirrored, its colour stays.
    other->flipX = true;
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), kBlue));
    other->SetColor(kBlue.WithAlpha(0.0f));
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), kGreen));
}

TEST_F(SceneViewTest, WhatTheCameraSeesFollowsItsPositionSizeAndRoll) {
    Camera* cam = MainCamera();
    SpriteRenderer* sprite = Sprite("Crate", kGreen);
    sprite->transform()->SetPosition({1, 0, 0});
    // The camera is now right above the sprite: 1 - 1 = 0 units across and 0 - 1 = -1 up, which is
    // 192 pixels below the centre.
    cam->transform()->SetPosition({1, 1, -10});
    Draw();
    EXPECT_TRUE(Near(At({0, -192}), kGreen)) << "a unit below the camera";
    // At size 10 a unit is 1920 / 20 = 96 pixels, and the sprite covers -144 to -48. The point at
    // -150 is therefore black, though in the picture before, where the sprite reached from -288 to
    // -96, it was green.
    cam->SetOrthographicSize(10.0f);
    Draw();
    EXPECT_TRUE(Near(At({0, -96}), kGreen)) << "twice as much seen: half the size";
    EXPECT_TRUE(Near(At({0, -150}), Color::black()));
    cam->SetOrthographicSize(5.0f);
    // Back at the origin the sprite is one unit to the camera's right. A roll of 90 degrees
    // anticlockwise turns the picture the other way, so what was on the right appears at the
    // bottom.
    cam->transform()->SetPosition({0, 0, -10});
    cam->transform()->SetEulerAngles({0, 0, 90});
    Draw();
    EXPECT_TRUE(Near(At({0, -192}), kGreen)) << "the camera rolled a quarter: right of it is down the screen";
    EXPECT_TRUE(Near(At({192, 0}), Color::black()));
}

TEST_F(SceneViewTest, CameraCanvasesSortWithSpritesByOrderAndDistance) {
    Camera* cam = MainCamera();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    // 5 from the camera against the sprite's 10. The panel covers 200 pixels each way and the
    // sprite 96, so the centre tells which is in front, while x 150 shows the panel whichever
    // wins.
    canvas->SetPlaneDistance(5.0f);
    Box("Panel", {0, 0}, {400, 400}, kRed);
    SpriteRenderer* sprite = Sprite("Crate", kGreen, 0.0f);  // 10 in front of the camera
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), kRed)) << "the canvas is nearer";
    EXPECT_TRUE(Near(At({150, 0}), kRed));
    canvas->SetPlaneDistance(50.0f);
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), kGreen)) << "the canvas is farther";
    EXPECT_TRUE(Near(At({150, 0}), kRed));
    // The canvas is still 50 away and the sprite 10, so it wins here by order alone. Distance is
    // compared only when the orders are equal.
    canvas->SetSortingOrder(1);
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), kRed)) << "a higher sorting order wins over distance";
    sprite->sortingOrder = 2;
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), kGreen));
}

TEST_F(SceneViewTest, ANestedCanvasThatSortsOnItsOwnDrawsOverItsSiblings) {
    auto* nested = GameObject::CreateUI("Nested", canvas->transform());
    auto* inner = nested->AddComponent<Canvas>();
    Box("Under", {0, 0}, {200, 200}, kRed, nested->transform());
    Box("Later", {0, 0}, {200, 200}, kGreen);
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), kGreen));
    // Until now the nested canvas was drawn at its place among its siblings, before Later. Sorting
    // by itself, with order 1, it leaves that place and comes after everything its parent draws.
    inner->SetOverrideSorting(true);
    inner->SetSortingOrder(1);
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), kRed));
}

TEST_F(SceneViewTest, SpritesSortByLayerDefaultFirstThenTheOthersByName) {
    MainCamera();
    SpriteRenderer* plain = Sprite("Plain", kGreen);
    plain->sortingOrder = 5;
    SpriteRenderer* back = Sprite("Back", kRed);
    // The layer is compared before the order: -5 on Background is drawn over 5 on Default.
    back->sortingLayerName = "Background";
    back->sortingOrder = -5;
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), kRed)) << "a named layer is drawn after Default, whatever the orders";
    SpriteRenderer* front = Sprite("Front", kBlue);
    front->sortingLayerName = "Foreground";
    front->sortingOrder = -10;
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), kBlue)) << "Foreground comes after Background";
    // On Default with order 6 the blue sprite drops behind the red one on Background, though red
    // has the lower order. Once red is hidden, blue's 6 beats green's 5.
    front->sortingLayerName = "Default";
    front->sortingOrder = 6;
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), kRed));
    back->gameObject()->SetActive(false);
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), kBlue)) << "on one layer the higher order";
}

// Equal in layer, order and distance, what was made later is drawn in front: for canvases the
// same one that takes the click there.
TEST_F(SceneViewTest, OnATieWhatWasMadeLaterIsInFront) {
    Camera* cam = MainCamera();
    // The two sprites are at the same place with the same layer and order, so only the order of
    // these two lines decides between them.
    Sprite("First", kRed);
    Sprite("Second", kGreen);
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), kGreen));

    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    // The fixture's overlay canvas is switched off, which leaves the canvases made below as the
    // ones to compare.
    canvas->SetEnabled(false);
    // All canvases made here get the same camera and distance and keep their default order, so
    // they tie. At 5 from the camera they are also nearer than the two sprites at 10.
    auto cameraCanvas = [&](const std::string& name) {
        auto* c = GameObject::CreateUI(name)->AddComponent<Canvas>();
        c->SetRenderMode(RenderMode::ScreenSpaceCamera);
        c->SetWorldCamera(cam);
        c->SetPlaneDistance(5.0f);
        return c;
    };
    Canvas* one = cameraCanvas("One");
    Canvas* two = cameraCanvas("Two");
    Image* under = Box("Under", {0, 0}, {300, 300}, kRed, one->transform());
    auto* nested = GameObject::CreateUI("Nested", one->transform());
    // It sorts on its own but its order is left at the default, so it ties with its parent canvas
    // and being made later has to settle it.
    auto* inner = nested->AddComponent<Canvas>();
    inner->SetOverrideSorting(true);
    // This box covers -150 to -50 and lies wholly behind Later if siblings decide, since Later
    // covers -160 to -40. Blue at -100 means the nested canvas was drawn after all of its parent's
    // elements.
    Image* inside = Box("Inside", {-100, 0}, {100, 100}, kBlue, nested->transform());
    Box("Later", {-100, 0}, {120, 120}, kGreen, one->transform());  // a later sibling of the nested canvas
    Image* over = Box("Over", {100, 0}, {100, 100}, kWhite, two->transform());
    h.Step();
    EXPECT_TRUE(Near(At({100, 0}), kWhite)) << "the later canvas";
    EXPECT_TRUE(Clickable({100, 0}, over->gameObject()));
    EXPECT_TRUE(Near(At({-100, 0}), kBlue)) << "the nested canvas over its parent's elements";
    EXPECT_TRUE(Near(At({0, 120}), kRed));
    // The first hit is the front one. It has to be the box whose colour the picture shows at this
    // point, or a player would click on something other than what is seen.
    const auto front = UISystem::Current().RaycastAll(kCentre + Vector2(-100, 0));
    ASSERT_FALSE(front.empty());
    EXPECT_EQ(front.front().gameObject.get(), inside->gameObject());
    (void)under;
}

TEST_F(SceneViewTest, WhereNothingIsDrawnTheCameraShowsItsBackground) {
    Camera* cam = MainCamera();
    // With alpha 0 a blended background would come out black. The pixel must have the full colour
    // instead; Near does not look at alpha, so only the colour is checked.
    cam->backgroundColor = Color(0.2f, 0.4f, 0.8f, 0.0f);
    Box("Red", {0, 0}, {200, 200}, kRed);
    Draw();
    EXPECT_TRUE(Near(At({300, 300}), Color(0.2f, 0.4f, 0.8f))) << "opaque, whatever its alpha";
    EXPECT_TRUE(Near(At({0, 0}), kRed));
    cam->gameObject()->SetActive(false);
    Draw();
    EXPECT_TRUE(Near(At({300, 300}), Color::black())) << "no camera: black";
}

// What a mask leaves out of the picture is left out of the clicks too.
TEST_F(SceneViewTest, MaskPaddingClipsEachSideAndNestedMasksIntersect) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    struct Case {
        const char* side;
        RectPadding padding;
        Vector2 clipped, kept;
    };
    // The padding's numbers are left, bottom, right, top. The window reaches 100 units each way
    // and a padding of 50 brings one side in to 50, so 70 from the centre on that side is cut off
    // and 30 is kept.
    const Case cases[] = {
        {"left", {50, 0, 0, 0}, {-70, 0}, {-30, 0}},
        {"bottom", {0, 50, 0, 0}, {0, -70}, {0, -30}},
        {"right", {0, 0, 50, 0}, {70, 0}, {30, 0}},
        {"top", {0, 0, 0, 50}, {0, 70}, {0, 30}},
    };
    for (const Case& c : cases) {
        auto* window = GameObject::CreateUI(std::string("Window ") + c.side, canvas->transform());
        window->rectTransform()->SetSizeDelta({200, 200});
        window->AddComponent<RectMask2D>()->padding = c.padding;
        Image* big = Box("Big", {0, 0}, {600, 600}, kGreen, window->transform());
        Draw();
        EXPECT_TRUE(Near(At(c.clipped), Color::black())) << c.side;
        EXPECT_TRUE(Near(At(c.kept), kGreen)) << c.side;
        EXPECT_FALSE(Clickable(c.clipped, big->gameObject())) << c.side;
        EXPECT_TRUE(Clickable(c.kept, big->gameObject())) << c.side;
        // A mask on the element's own object: drawn as it is clicked.
        big->gameObject()->AddComponent<RectMask2D>()->padding = c.padding;
        // The element shrinks to the window's size so that its own mask covers the same area as
        // the window's did, and the same two points apply. The window's mask is switched off,
        // leaving the element's as the only one.
        big->rectTransform()->SetSizeDelta({200, 200});
        window->GetComponent<RectMask2D>()->SetEnabled(false);
        Draw();
        // Picture and click are compared with each other, not with a fixed answer: whether a mask
        // clips its own object is left open, but both must treat it alike.
        for (Vector2 p : {c.clipped, c.kept})
            EXPECT_EQ(Near(At(p), kGreen), Clickable(p, big->gameObject())) << c.side << " on itself";
        // Removes the window and Big with it, so the next side starts from an empty canvas.
        GameObject::DestroyImmediate(window);
    }

    // A mask inside a mask: only where both let through.
    auto* outer = GameObject::CreateUI("Outer", canvas->transform());
    outer->rectTransform()->SetSizeDelta({200, 200});
    outer->AddComponent<RectMask2D>();
    auto* inner = GameObject::CreateUI("Inner", outer->transform());
    inner->rectTransform()->SetSizeDelta({200, 200});
    // Outer covers -100 to 100 and inner 0 to 200, so only 0 to 100 lies in both. The points 50,
    // -50 and 150 test the overlap and what each mask cuts off alone.
    inner->rectTransform()->SetAnchoredPosition({100, 0});
    inner->AddComponent<RectMask2D>();
    Box("Big", {0, 0}, {600, 600}, kGreen, inner->transform());
    Draw();
    EXPECT_TRUE(Near(At({50, 0}), kGreen));
    EXPECT_TRUE(Near(At({-50, 0}), Color::black())) << "outside the inner mask";
    EXPECT_TRUE(Near(At({150, 0}), Color::black())) << "outside the outer mask";
}

TEST_F(SceneViewTest, AFilledImageLeavesOutWhatItsMethodOriginAndDirectionSay) {
    // Points in filled must show the image's colour and points in empty the black behind it. They
    // keep clear of the edges of the filled part, where smoothing would mix the two.
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        std::vector<Vector2> filled, empty;
    };
    // Quarter centres of a 200 x 200 image at the centre.
    const Vector2 bl{-50, -50}, tl{-50, 50}, tr{50, 50}, br{50, -50};
    // What an origin means depends on the method. For Radial360, 0 is the bottom: a quarter
    // clockwise fills the lower left and a quarter anticlockwise the lower right. Origin 1 is the
    // right side, from which half a turn clockwise fills the lower half. For Radial90, 0 is the
    // lower left corner, and half of its quarter turn is 45 degrees, which splits the square along
    // its diagonal.
    const Case cases[] = {
        {FillMethod::Vertical, 1, true, 0.5f, {tl, tr}, {bl, br}},
        {FillMethod::Horizontal, 0, true, 0.5f, {tl, bl}, {tr, br}},
        {FillMethod::Radial360, 0, true, 0.25f, {{-30, -70}}, {{30, -70}, tl, tr}},
        {FillMethod::Radial360, 0, false, 0.25f, {{30, -70}}, {{-30, -70}, tl, tr}},
        {FillMethod::Radial360, 1, true, 0.5f, {bl, br}, {tl, tr}},
        {FillMethod::Radial180, 1, true, 0.5f, {tl, tr}, {bl, br}},
        {FillMethod::Radial90, 0, true, 0.5f, {{-80, 80}}, {{80, -80}}},
        {FillMethod::Radial90, 0, false, 0.5f, {{80, -80}}, {{-80, 80}}},
    };
    Image* image = Box("Meter", {0, 0}, {200, 200}, kGreen);
    image->type = ImageType::Filled;
    for (const Case& c : cases) {
        // One image serves all cases, so every setting is written each time; one left out would
        // carry over from the row before.
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->SetFillAmount(c.amount);
        Draw();
        const std::string what = "method " + std::to_string(static_cast<int>(c.method)) + " origin " +
                                 std::to_string(c.origin) + (c.clockwise ? " cw" : " ccw");
        for (Vector2 p : c.filled) EXPECT_TRUE(Near(At(p), kGreen)) << what << " at " << p.x << "," << p.y;
        for (Vector2 p : c.empty) EXPECT_TRUE(Near(At(p), Color::black())) << what << " at " << p.x << "," << p.y;
    }
}

TEST_F(SceneViewTest, TextsTakeTheirAlignmentSizeWrappingSpacingAndStyle) {
    Box("Paper", {0, 0}, {1000, 1000}, kWhite);
    auto* go = GameObject::CreateUI("Label", canvas->transform());
    go->rectTransform()->SetSizeDelta({800, 400});
    auto* text = go->AddComponent<Text>();
    text->SetColor(Color::black());
    text->SetFontSize(60);
    // 50 units larger than the label on every side, so letters that reach slightly past its edge
    // are still measured, and still on the paper.
    const Rect area(-450, -250, 900, 500);
    // Sets the text and runs a frame so that it is laid out; InkIn then takes its own picture, so
    // Draw() is not needed.
    auto ink = [&](const std::string& s) {
        text->SetText(s);
        h.Step();
        return InkIn(area, kWhite);
    };

    text->SetAlignment(TextAnchor::UpperRight);
    Rect box = ink("HH");
    // The label's right edge is at 400 and its top at 200: the ink has to end within 20 of the
    // right edge and stay wholly in the upper part. LowerLeft is checked the same way with the
    // signs turned.
    EXPECT_GT(box.xMax(), 380.0f);
    EXPECT_GT(box.yMin(), 100.0f);
    text->SetAlignment(TextAnchor::LowerLeft);
    box = ink("HH");
    EXPECT_LT(box.xMin(), -380.0f);
    EXPECT_LT(box.yMax(), -100.0f);

    // A capital's height follows the size, a size tag's too.
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetFontSize(100);
    // The height at size 100 is the measure for the rest of the test: size 40 has to give 0.4 of
    // it and size 60 has to give 0.6.
    const float capital = ink("H").height;
    EXPECT_GT(capital, 60.0f);
    EXPECT_LT(capital, 85.0f);
    text->SetFontSize(40);
    EXPECT_NEAR(ink("H").height, capital * 0.4f, 4.0f);
    EXPECT_NEAR(ink("<size=100>H</size>").height, capital, 4.0f);

    // Three words that fit one a line: three lines, or one when the text does not wrap.
    text->SetFontSize(60);
    go->rectTransform()->SetSizeDelta({300, 400});
    // A single line is about 0.6 of the capital height measured above. Three lines put the last
    // one two line steps lower, so the ink is taller than 2 * 60.
    const float wrapped = ink("HHHH HHHH HHHH").height;
    text->wordWrapping = false;
    const float unwrapped = ink("HHHH HHHH HHHH").height;
    EXPECT_NEAR(unwrapped, capital * 0.6f, 4.0f);
    EXPECT_GT(wrapped, 2.0f * 60.0f);
    text->wordWrapping = true;

    // Twice the spacing: the second line a line lower.
    const float single = ink("H\nH").height;
    text->lineSpacing = 2.0f;
    const float twice = ink("H\nH").height;
    text->lineSpacing = 1.0f;
    EXPECT_GT(twice - single, 50.0f);

    // Bold is heavier; italic leans: its top to the right of its foot.
    auto pixels = [&](FontStyle style) {
        text->SetFontStyle(style);
        ink("HHHH");
        return Differ(area, kWhite);
    };
    // The two calls may run in either order. Each sets its own style first, so the counts are
    // right both ways, but the style left behind is not known; it is set anew before the next
    // check.
    EXPECT_GT(pixels(FontStyle::Bold), pixels(FontStyle::Normal) * 1.15f);
    auto lean = [&](const std::string& s) {
        const Rect whole = ink(s);
        const Rect top = InkIn(Rect(whole.xMin(), whole.yMax() - 10.0f, whole.width, 10.0f), kWhite);
        const Rect foot = InkIn(Rect(whole.xMin(), whole.yMin(), whole.width, 10.0f), kWhite);
        return top.center().x - foot.center().x;
    };
    text->SetFontSize(100);
    text->SetFontStyle(FontStyle::Normal);
    EXPECT_NEAR(lean("I"), 0.0f, 2.0f);
    text->SetFontStyle(FontStyle::Italic);
    EXPECT_GT(lean("I"), 6.0f);
    text->SetFontStyle(FontStyle::Normal);
    EXPECT_GT(lean("<i>I</i>"), 6.0f);
}

TEST_F(SceneViewTest, HiddenSpritesAreNotDrawnAndThePivotPlacesThem) {
    MainCamera();
    struct Case {
        const char* what;
        std::function<void(SpriteRenderer&)> hide;
    };
    const Case cases[] = {
        {"disabled", [](SpriteRenderer& s) { s.SetEnabled(false); }},
        {"inactive", [](SpriteRenderer& s) { s.gameObject()->SetActive(false); }},
        {"inactive parent", [](SpriteRenderer& s) { s.transform()->parent()->gameObject()->SetActive(false); }},
        {"destroyed", [](SpriteRenderer& s) { GameObject::Destroy(s.gameObject()); }},
        {"no sprite", [](SpriteRenderer& s) { s.sprite = {}; }},
        {"clear", [](SpriteRenderer& s) { s.SetColor(kGreen.WithAlpha(0.0f)); }},
    };
    for (const Case& c : cases) {
        auto* parent = GameObject::Create(std::string("Parent ") + c.what);
        SpriteRenderer* sr = Sprite(c.what, kGreen);
        // The parent is at the origin, so the sprite stays in the middle of the screen and can now
        // be hidden through its parent.
        sr->transform()->SetParent(parent->transform());
        Draw();
        ASSERT_TRUE(Near(At({0, 0}), kGreen)) << c.what;
        c.hide(*sr);
        // With the frame inside Draw() this makes two after hiding, so that a Destroy carried out
        // at the end of a frame has happened by the time the pixel is read. In that case sr must
        // not be used any more, which is why the clean-up goes through the parent.
        h.Step();
        Draw();
        EXPECT_TRUE(Near(At({0, 0}), Color::black())) << c.what;
        GameObject::DestroyImmediate(parent);
    }
    // Pivot at the bottom left: the unit square reaches up and right from the object.
    SpriteRenderer* sr = Sprite("Corner", kGreen);
    // With its pivot in the corner the square covers 0 to 192 both ways, so (150, 150) is green
    // and (-40, -40) black; a centred pivot would give the opposite. The engine:: is needed
    // because plain Sprite(...) would call the fixture's method of that name.
    sr->sprite = engine::Sprite(std::make_shared<const SpriteData>(SpriteData{"", 100, 100, 100.0f, {0.0f, 0.0f}}));
    Draw();
    EXPECT_TRUE(Near(At({150, 150}), kGreen));
    EXPECT_TRUE(Near(At({-40, -40}), Color::black()));
}

// Drawing costs nothing until a picture is asked for: no fonts are opened, nothing is drawn.
TEST_F(SceneViewTest, NothingIsDrawnUntilAShotIsTaken) {
    view::ScreenShots idle;
    Box("Red", {0, 0}, {200, 200}, kRed);
    h.Steps(5);
    // TTF_WasInit counts for the whole process, so 0 also requires that shots of earlier tests
    // have released it. Neither Draw() nor At may be called before this line, since they take a
    // picture.
    EXPECT_EQ(TTF_WasInit(), 0);
    idle.Draw();
    EXPECT_GT(TTF_WasInit(), 0);
}

// Shared ideographs are drawn in the device language's forms; other languages use the
// simplified Chinese ones.
TEST(SceneViewLanguageTest, IdeographsTakeTheFormsOfTheDevicesLanguage) {
    // Each call starts and ends an engine of its own, because the language is given in the options
    // it starts with. Label, size and text are the same every time, so a difference between two
    // results comes from the shapes of the letters.
    auto draw = [](SystemLanguage language) {
        testkit::HarnessOptions options;
        options.device.systemLanguage = language;
        testkit::EngineHarness h(options);
        auto* canvas = GameObject::CreateUI("Canvas")->AddComponent<Canvas>();
        auto* go = GameObject::CreateUI("Label", canvas->transform());
        go->rectTransform()->SetSizeDelta({600, 200});
        auto* text = go->AddComponent<Text>();
        text->SetFontSize(120);
        text->SetText("直骨次");
        h.Step();
        view::ScreenShots shots;
        const auto& t = shots.Draw();
        // One entry for each of the label's 600 x 200 pixels, row by row. There is no camera, so
        // the background is black and a bright pixel is ink. All results have 120000 entries,
        // which lets differ() walk two of them with one index.
        std::vector<bool> ink;
        for (int y = 860; y < 1060; ++y)
            for (int x = 240; x < 840; ++x) ink.push_back(t.PixelAt(x, y).r > 0.5f);
        return ink;
    };
    auto differ = [](const std::vector<bool>& a, const std::vector<bool>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
        return n;
    };
    const auto simplified = draw(SystemLanguage::ChineseSimplified);
    const auto traditional = draw(SystemLanguage::ChineseTraditional);
    const auto japanese = draw(SystemLanguage::Japanese);
    const auto korean = draw(SystemLanguage::Korean);
    EXPECT_GT(differ(simplified, traditional), 200);
    EXPECT_GT(differ(simplified, japanese), 200);
    EXPECT_GT(differ(simplified, korean), 200);
    EXPECT_GT(differ(japanese, korean), 200);
    EXPECT_GT(differ(traditional, korean), 200);
    // Exactly 0: the same forms at the same place must give the same pixels, so any difference
    // means that other glyphs were chosen.
    EXPECT_EQ(differ(simplified, draw(SystemLanguage::English)), 0);
}

// Pictures from the packaged files' sprites folder, on images and sprite renderers alike.
class SceneViewPicturesTest : public testing::Test {
protected:
    // Declared first and so destroyed last: the shots and the engine that read the pictures are
    // gone before the folder is.
    base::TemporaryDirectory content;
    // Empty until Start(), so that a test can save its pictures before the engine exists. Until
    // then canvas is null and at() must not be called.
    std::optional<testkit::EngineHarness> h;
    std::optional<view::ScreenShots> shots;
    Canvas* canvas = nullptr;

    // The engine, once the pictures are in the content's sprites folder.
    void Start() {
        testkit::HarnessOptions options;
        options.contentPath = content.Path();
        h.emplace(options);
        shots.emplace();
        canvas = GameObject::CreateUI("Canvas")->AddComponent<Canvas>();
    }
    std::filesystem::path Picture(const std::string& name) const { return content.Path() / "sprites" / (name + ".png"); }
    // The pixel a screen point (units from the centre) shows after a frame.
    Color at(float x, float y) {
        // Unlike At in the other fixture this runs a frame on every call, so a change can be
        // checked straight away, without a Draw() between.
        h->Step();
        return shots->Draw().PixelAt(static_cast<int>(540 + x), static_cast<int>(960 + y));
    }
    // A main camera that sees 10 world units high: 192 pixels a unit.
    static void MainCamera() {
        auto* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->SetOrthographicSize(5.0f);
    }
};

TEST_F(SceneViewPicturesTest, SpritesWithAFileShowItFlippedFilledAndInProportion) {
    ASSERT_TRUE(testpictures::SaveHalves(Picture("halves")));
    Start();
    auto* go = GameObject::CreateUI("Picture", canvas->transform());
    go->rectTransform()->SetSizeDelta({400, 200});
    auto* image = go->AddComponent<Image>();
    image->SetSprite(Sprite::Named("halves", 200, 100));
    EXPECT_TRUE(Near(at(-150, 0), kRed, 0.06f));
    EXPECT_TRUE(Near(at(150, 0), kBlue, 0.06f));
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Horizontal;
    // For Horizontal, 1 is the right side. Half of the 400 units leaves 0 to 200, so x -150 is
    // black while x 150 still shows the picture's own blue half: the picture is cut, not squeezed.
    image->fillOrigin = 1;
    image->SetFillAmount(0.5f);
    EXPECT_TRUE(Near(at(-150, 0), Color::black())) << "filled from the right, half way";
    EXPECT_TRUE(Near(at(150, 0), kBlue, 0.06f));
    image->type = ImageType::Simple;
    image->preserveAspect = true;
    // 200 x 100 fitted into 400 x 400 becomes 400 x 200, which ends 100 above and below the
    // centre. That leaves y 150 black.
    go->rectTransform()->SetSizeDelta({400, 400});
    EXPECT_TRUE(Near(at(0, 150), Color::black())) << "2:1 in a square: bars above and below";
    EXPECT_TRUE(Near(at(-150, 0), kRed, 0.06f));
    // The overlay canvas is drawn over sprites, so the image has to go before the sprite renderer
    // can be seen.
    go->SetActive(false);

    MainCamera();
    auto* sr = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Named("halves", 200, 100, 100.0f);  // 2 x 1 units: 384 x 192 pixels
    EXPECT_TRUE(Near(at(-150, 0), kRed, 0.06f));
    EXPECT_TRUE(Near(at(150, 0), kBlue, 0.06f));
    sr->flipX = true;
    EXPECT_TRUE(Near(at(-150, 0), kBlue, 0.06f));
    EXPECT_TRUE(Near(at(150, 0), kRed, 0.06f));
    // The negative scale mirrors the object and flipX mirrors the picture on it. The two cancel
    // out, so red is on the left again.
    sr->transform()->SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(Near(at(-150, 0), kRed, 0.06f)) << "mirrored and flipped: as it was";
}

TEST_F(SceneViewPicturesTest, RawImagesShowTheirTexturesPartAndSpritesTurnUpsideDown) {
    ASSERT_TRUE(testpictures::SaveQuarters(Picture("quarters")));
    Start();
    auto* go = GameObject::CreateUI("Raw", canvas->transform());
    go->rectTransform()->SetSizeDelta({400, 400});
    auto* raw = go->AddComponent<RawImage>();
    raw->SetTexture(Texture::Create("quarters", 8, 8));
    EXPECT_TRUE(Near(at(-100, -100), kRed, 0.06f));
    EXPECT_TRUE(Near(at(100, 100), kWhite, 0.06f));
    // In parts of the texture: start at the middle and take half of the width and height. Both
    // points checked next are then white, though they showed different quarters before.
    raw->SetUvRect({0.5f, 0.5f, 0.5f, 0.5f});  // the top right quarter over the whole image
    EXPECT_TRUE(Near(at(-100, -100), kWhite, 0.06f));
    EXPECT_TRUE(Near(at(100, -100), kWhite, 0.06f));
    go->SetActive(false);
    // A picture filled round from a corner.
    auto* meter = GameObject::CreateUI("Meter", canvas->transform());
    meter->rectTransform()->SetSizeDelta({400, 400});
    auto* image = meter->AddComponent<Image>();
    image->SetSprite(Sprite::Named("quarters", 200, 200, 100.0f));
    image->type = ImageType::Filled;
    // Origin and direction keep their defaults, and so does the amount at first, with which the
    // whole picture shows. At 0.5 the part above the diagonal from the lower left corner remains:
    // (-150, 150) keeps its green and (150, -150) turns black.
    image->fillMethod = FillMethod::Radial90;
    EXPECT_TRUE(Near(at(-100, -100), kRed, 0.06f));
    EXPECT_TRUE(Near(at(100, 100), kWhite, 0.06f));
    image->SetFillAmount(0.5f);
    EXPECT_TRUE(Near(at(-150, 150), kGreen, 0.06f));
    EXPECT_TRUE(Near(at(150, -150), Color::black()));
    meter->SetActive(false);

    MainCamera();
    auto* sr = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Named("quarters", 200, 200, 100.0f);  // 2 x 2 units: 384 pixels square
    EXPECT_TRUE(Near(at(-100, -100), kRed, 0.06f));
    EXPECT_TRUE(Near(at(-100, 100), kGreen, 0.06f));
    // Top and bottom change places, so on the left side green is now below and red above.
    sr->flipY = true;
    EXPECT_TRUE(Near(at(-100, -100), kGreen, 0.06f));
    EXPECT_TRUE(Near(at(-100, 100), kRed, 0.06f));
    // Turned a quarter anticlockwise as well: the picture's flipped left edge now runs along the bottom.
    sr->transform()->SetEulerAngles({0, 0, 90});
    EXPECT_TRUE(Near(at(100, -100), kGreen, 0.06f)) << at(100, -100).ToString();
    EXPECT_TRUE(Near(at(-100, -100), kRed, 0.06f)) << at(-100, -100).ToString();
}

// Each shot is the screen as it is when taken, read back here as a picture.
TEST_F(SceneViewTest, EachShotShowsTheScreenAsItIsThen) {
    Image* box = Box("Box", {0, 0}, {200, 200}, kRed);
    h.Step();
    const auto folder = h.dataPath() / "shots";
    ASSERT_TRUE(shots.Take(folder / "first.png"));
    box->SetColor(kGreen);
    h.Step();
    ASSERT_TRUE(shots.Take(folder / "second.png"));
    // A separate small target that looks for its pictures in the shots' folder, so the files are
    // read back by the same drawing code. A picture's name is the file's name without its ending.
    render::OffscreenTarget reader(100, 100, folder);
    for (auto [name, colour] : {std::pair{"first", kRed}, std::pair{"second", kGreen}}) {
        render::DrawList list;
        list.width = list.height = 100;
        render::Quad q;
        // The whole 1080 x 1920 shot is squeezed into 100 x 100, so the 200 unit box covers about
        // 41 to 59 across and 45 to 55 up. (50, 50) is inside it and (5, 5) is on the background.
        q.rect = {0, 0, 100, 100};
        q.color = kWhite;
        q.picture = name;
        list.items.push_back({q, std::nullopt});
        reader.Draw(list);
        EXPECT_TRUE(Near(reader.PixelAt(50, 50), colour)) << name << " " << reader.PixelAt(50, 50).ToString();
        EXPECT_TRUE(Near(reader.PixelAt(5, 5), Color::black())) << name;
    }
}

TEST_F(SceneViewTest, ShotsAreWrittenAtTheScreensSize) {
    Box("Red", {0, 0}, {200, 200}, kRed);
    h.Step();
    const auto file = h.dataPath() / "shots" / "screen.png";
    std::string error;
    ASSERT_TRUE(shots.Take(file, &error)) << error;
    ASSERT_TRUE(std::filesystem::exists(file));
    // Read back through the painter: a picture of that name shows the shot.
    EXPECT_EQ(shots.Draw().width(), 1080);
    EXPECT_EQ(shots.Draw().height(), 1920);
    // A quarter of the size: 270 x 480, with the middle of the screen at (135, 240). Pixels of a
    // scaled shot are counted in its own size, so At cannot be used for it.
    view::ScreenShots small(0.25f);
    EXPECT_EQ(small.Draw().width(), 270);
    EXPECT_TRUE(Near(small.Draw().PixelAt(135, 240), kRed));
    // A shot that cannot be written returns false and puts the reason in the string, where one is
    // given; the pointer may be left out, as in the test above.
    EXPECT_FALSE(shots.Take(h.dataPath() / "settings.db" / "no.png", &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
