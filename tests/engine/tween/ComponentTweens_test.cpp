/*
 * Runs tweens against real components and reads the driven values back midway and at the end. The
 * fixture supplies an engine harness, a UI object and a plain object; the tests add components to
 * these, start tweens and advance frames by hand. Thirty default steps make half a second, so two
 * batches of thirty carry a one-second tween to its end.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/AudioTweens.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "testkit/core/EngineHarness.h"

using namespace engine;

namespace {

class ComponentTweenTest : public testing::Test {
protected:
    // Declared before the objects because members initialise in declaration order: the harness has
    // to exist when they are created.
    testkit::EngineHarness h;
    GameObject* ui = GameObject::CreateUI("Element");
    GameObject* sprite = GameObject::Create("Sprite");
};

TEST_F(ComponentTweenTest, ColoursAlphasAndLevelsOfComponents) {
    auto* image = ui->AddComponent<Image>();
    auto* text = GameObject::CreateUI("Label", ui->transform())->AddComponent<Text>();
    auto* group = ui->AddComponent<CanvasGroup>();
    auto* renderer = sprite->AddComponent<SpriteRenderer>();
    auto* source = sprite->AddComponent<AudioSource>();
    image->SetColor({1, 0, 0, 1});
    renderer->SetColor({0, 1, 0, 1});
    struct Case {
        const char* name;
        std::function<Tween()> make;
        std::function<Color()> read;  // what the tween drives, as a colour
        Color half, end;
    };
    // Scalars such as alpha or volume travel in the alpha channel, so one comparison serves all
    // rows. Row order matters: the sprite fade leaves alpha at 0.5, so the colour row after it
    // starts at (0, 1, 0, 0.5) and is at (0, 0.5, 0, 0.25) halfway.
    const Case cases[] = {
        {"image fade keeps the colour", [&] { return Tweens::Fade(image, 0, 1); }, [&] { return image->color(); },
         {1, 0, 0, 0.5f}, {1, 0, 0, 0}},
        {"text colour", [&] { return Tweens::ColorTo(text, Color::black(), 1); }, [&] { return text->color(); },
         {0.5f, 0.5f, 0.5f, 1}, Color::black()},
        {"sprite fade", [&] { return Tweens::Fade(renderer, 0.5f, 1); }, [&] { return renderer->color(); },
         {0, 1, 0, 0.75f}, {0, 1, 0, 0.5f}},
        {"sprite colour", [&] { return Tweens::ColorTo(renderer, Color::clear(), 1); },
         [&] { return renderer->color(); }, {0, 0.5f, 0, 0.25f}, Color::clear()},
        {"canvas group", [&] { return Tweens::Fade(group, 0, 1); }, [&] { return Color(0, 0, 0, group->alpha()); },
         {0, 0, 0, 0.5f}, Color::clear()},
        {"fill amount", [&] { return Tweens::FillAmount(image, 0, 1); },
         [&] { return Color(0, 0, 0, image->fillAmount()); }, {0, 0, 0, 0.5f}, Color::clear()},
        {"volume", [&] { return Tweens::Fade(source, 0, 1); }, [&] { return Color(0, 0, 0, source->volume()); },
         {0, 0, 0, 0.5f}, Color::clear()},
    };
    for (const Case& c : cases) {
        // The tween is made here, not when the table is built, so it starts from what earlier rows
        // left. Linear easing makes half the time equal half the change.
        Tween tw = c.make().SetEase(Ease::Linear);
        h.Steps(30);
        EXPECT_EQ(c.read(), c.half) << c.name << " " << c.read().ToString();
        h.Steps(30);
        EXPECT_EQ(c.read(), c.end) << c.name << " " << c.read().ToString();
        EXPECT_FALSE(tw.IsActive()) << c.name;
    }
    // The tween dies with the component it drives.
    Tween fade = Tweens::Fade(renderer, 1, 1);
    // Two frames are far less than the tween's one second, so only the destroyed renderer can
    // explain its ending.
    Object::Destroy(renderer);
    h.Steps(2);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(ComponentTweenTest, ScrollPosition) {
    auto* scroll = ui->AddComponent<ScrollRect>();
    auto* content = GameObject::CreateUI("Content", ui->transform())->rectTransform();
    content->SetSizeDelta({100, 300});
    scroll->content = content;
    scroll->SetVerticalNormalizedPosition(1);
    Tweens::VerticalNormalizedPos(scroll, 0, 1).SetEase(Ease::Linear);
    h.Steps(30);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
    h.Steps(30);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-5f);
    // With zero duration a single frame is enough to bring y back from 0 to 1.
    Tweens::NormalizedPos(scroll, {0, 1}, 0);
    h.Step();
    EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f, 1e-5f);
}

}  // namespace
