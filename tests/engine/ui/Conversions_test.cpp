/*
 * Checks the conversions between screen pixels, viewport, world and canvas units on a 1080 by 1920
 * screen, then checks that UI hits agree with them. Expected values are worked out by hand from
 * the camera's size or the canvas's scale, so each test compares against fixed numbers. The tests
 * share the fixture's canvas and change its mode, scale or camera before asking. Where a change is
 * applied by the frame, a step comes between it and the query.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Compares each axis on its own with one absolute tolerance, used for pixels and world units
// alike. The checks do not stop the test, and a failure is reported at the line in here, not at
// the caller's.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class ConversionsTest : public uitest::UiTest {
protected:
    Camera* MainCamera(Vector3 at, float size) {
        auto* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition(at);
        auto* cam = go->AddComponent<Camera>();
        // The size is half the visible height: 5 shows 10 world units from bottom to top, and the
        // width follows from the aspect.
        cam->SetOrthographicSize(size);
        return cam;
    }
};

TEST_F(ConversionsTest, TheMainCameraMapsScreenViewportAndWorld) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* cam = MainCamera({10, 5, -10}, 5);
    ASSERT_EQ(Camera::main(), cam);
    EXPECT_FLOAT_EQ(cam->aspect(), 1080.0f / 1920.0f);
    struct Case {
        Vector3 screen, world;
    };
    // Half the visible width: 5 * 0.5625 = 2.8125 world units.
    const float halfW = 5.0f * 1080.0f / 1920.0f;
    // A screen point's z is its distance in front of the camera, so z 10 seen from -10 lands on
    // world z 0. In the last case x 270 is a quarter of the width, half of halfW left of centre,
    // and y 1440 is three quarters of the height, 5 + 2.5 = 7.5.
    const Case cases[] = {
        {{540, 960, 10}, {10, 5, 0}},
        {{0, 0, 0}, {10 - halfW, 0, -10}},
        {{1080, 1920, 1}, {10 + halfW, 10, -9}},
        {{270, 1440, 0}, {10 - halfW / 2, 7.5f, -10}},
    };
    for (const Case& c : cases) {
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
        Vector3 viewport = cam->ScreenToViewportPoint(c.screen);
        ExpectNear(cam->ViewportToWorldPoint(viewport), c.world);
        ExpectNear(cam->WorldToViewportPoint(c.world), viewport);
    }
    cam->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(ConversionsTest, ScaledCanvasesConvertScreenPixelsToCanvasUnits) {
    struct Case {
        Vector2 reference;
        float match, scale;
    };
    // Match 0 takes the width ratio, 1080 / 540 = 2, and match 1 the height ratio, 1920 / 960 = 2.
    // Halfway, ratios 1 and 2 blend to their geometric mean, the square root of 2, not to 1.5.
    const Case scales[] = {{{540, 960}, 0.0f, 2.0f}, {{1080, 960}, 1.0f, 2.0f}, {{1080, 960}, 0.5f, std::sqrt(2.0f)}};
    for (const Case& c : scales) {
        canvas->SetReferenceResolution(c.reference, c.match);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
        EXPECT_FLOAT_EQ(canvas->transform()->localScale().x, c.scale) << "the canvas's scale is the world-to-canvas factor";
    }
    canvas->SetReferenceResolution({540, 960}, 0.0f);
    EXPECT_EQ(canvas->rectTransform()->sizeDelta(), Vector2(540, 960));
    auto* box = Box("Box", {100, 50}, {50, 50});
    RectTransform* rt = box->rectTransform();

    Vector2 local;
    // Local points count from the canvas's centre in canvas units: (740 - 540) / 2 = 100 and (1060
    // - 960) / 2 = 50.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas->rectTransform(), {740, 1060}, nullptr, local));
    EXPECT_EQ(local, Vector2(100, 50));
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, rt->position()), Vector2(740, 1060));
    // The box is 50 units wide, 100 pixels at scale 2, so its right edge is at 740 + 50 = 790,
    // between the two points tried.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {789, 1060}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {791, 1060}));
    Vector3 world;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, {760, 1070}, nullptr, world));
    // On an overlay canvas world units are screen pixels, so the point comes back unchanged with z
    // 0.
    ExpectNear(world, {760, 1070, 0});
}

TEST_F(ConversionsTest, ACameraCanvasIsPlacedBeforeItsCameraAndHitThroughIt) {
    // Size 9.6 shows 19.2 units over 1920 pixels, 0.01 a pixel. The plane distance of 10 then puts
    // the canvas at z 0.
    Camera* cam = MainCamera({0, 0, -10}, 9.6f);
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    canvas->SetPlaneDistance(10);
    ExpectNear(canvas->transform()->position(), {0, 0, 0});
    EXPECT_FLOAT_EQ(canvas->transform()->localScale().x, 0.01f) << "one canvas unit per screen pixel";
    auto* box = Box("Box", {100, 0}, {50, 50});
    ExpectNear(box->transform()->position(), {1, 0, 0});

    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(cam, box->transform()->position()), Vector2(640, 960));
    // The right edge is at 640 + 25 = 665 pixels.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box->rectTransform(), {660, 960}, cam));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box->rectTransform(), {670, 960}, cam));
    auto hits = EventSystem::current()->RaycastAll(Vector2(650, 970));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->name(), "Box");
    EXPECT_EQ(hits[0].eventCamera.get(), cam);
    // 110 pixels right of the centre and 10 above it, at 0.01 units each.
    ExpectNear(hits[0].worldPosition, {1.1f, 0.1f, 0});

    cam->transform()->SetPosition({5, 0, -10});
    h.Step();  // the canvas follows its camera each frame
    ExpectNear(box->transform()->position(), {6, 0, 0});
}

TEST_F(ConversionsTest, MirroredTurnedAndFlattenedElements) {
    auto* box = Box("Box", {200, 0}, {100, 50});
    RectTransform* rt = box->rectTransform();
    rt->SetLocalEulerAngles({0, 180, 0});
    Vector2 local;
    // The point is 30 to the right of the pivot on screen, which the half turn about y makes 30 to
    // the left in the element's own axes.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, Screen({230, 10}), nullptr, local));
    EXPECT_NEAR(local.x, -30.0f, 1e-3f) << "mirrored about its pivot";
    EXPECT_NEAR(local.y, 10.0f, 1e-3f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, Screen({240, 0})));

    rt->SetLocalEulerAngles({0, 190, 55});
    // The turn is about the pivot, so the pivot's own screen point stays inside at any tilt that
    // leaves the element some visible area.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, Screen({200, 0})));

    rt->SetLocalEulerAngles({0, 0, 0});
    rt->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, Screen({200, 0})));
    EXPECT_TRUE(EventSystem::current()->RaycastAll(Screen({200, 0})).empty()) << "a flattened element takes no hits";
    // The conversion still succeeds without any width, since the element's plane can be met; only
    // the containment test fails.
    EXPECT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, Screen({200, 0}), nullptr, local));

    rt->SetLocalScale({1, 1, 0});  // a zero depth scale does not matter to a flat element
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, Screen({200, 0})));
}

// The event system keeps each canvas's camera and draw order until something changes them: a
// new render mode, a new camera, a nested canvas's own sorting switched on.
TEST_F(ConversionsTest, HitsFollowANewRenderModeCameraOrSorting) {
    // Both cameras stand at the same place with the same size, so the box is hit alike through
    // either and only the reported event camera tells them apart.
    Camera* first = MainCamera({0, 0, -10}, 9.6f);
    auto* secondObject = GameObject::Create("Second Camera");
    secondObject->transform()->SetPosition({0, 0, -10});
    Camera* second = secondObject->AddComponent<Camera>();
    second->SetOrthographicSize(9.6f);
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(first);
    canvas->SetPlaneDistance(10);
    Box("Box", {0, 0}, {100, 100});
    h.Step();
    auto front = [&] { return EventSystem::current()->RaycastAll(kCentre); };
    ASSERT_FALSE(front().empty());
    EXPECT_EQ(front()[0].eventCamera.get(), first);
    canvas->SetWorldCamera(second);
    h.Step();
    ASSERT_FALSE(front().empty());
    EXPECT_EQ(front()[0].eventCamera.get(), second);
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    h.Step();
    ASSERT_FALSE(front().empty());
    EXPECT_EQ(front()[0].eventCamera.get(), nullptr);

    // A nested canvas drawn before a later sibling comes to the front once it sorts on its own.
    auto* nested = GameObject::CreateUI("Nested", canvas->transform());
    Canvas* raised = nested->AddComponent<Canvas>();
    Box("Raised", {0, 0}, {100, 100}, nested->transform());
    Box("Top", {0, 0}, {100, 100});
    // The order of 5 has no effect while the nested canvas draws with its parent, so the later
    // sibling stays in front.
    raised->SetSortingOrder(5);
    h.Step();
    ASSERT_FALSE(front().empty());
    EXPECT_EQ(front()[0].gameObject->name(), "Top");
    // No step follows, so the query itself has to notice the switch.
    raised->SetOverrideSorting(true);
    ASSERT_FALSE(front().empty());
    EXPECT_EQ(front()[0].gameObject->name(), "Raised");
}

}  // namespace
