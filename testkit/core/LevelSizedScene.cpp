/*
 * Fills the world with a canvas of about a hundred elements that keep physics, tweens and
 * coroutines busy at the same time. Nothing checks for an earlier build, so a second call adds
 * another set under the same names. Element makes the floor, the boxes and the decorations alike,
 * and Build then gives each group its own kind of work.
 */
#include "testkit/core/LevelSizedScene.h"

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace testkit {

namespace {

using namespace engine;

// Nudges its element a little every few frames, as level scripts poll and react.
class Wanderer : public Behaviour {
public:
    void Start() override { StartCoroutine(Wander()); }

private:
    Routine Wander() {
        for (;;) {
            // The wait hands control back to the engine; without it this endless loop would never
            // let the frame finish. At 1/60 s a frame it wakes about every six frames.
            co_await WaitForSeconds{0.1f};
            auto* rt = gameObject()->rectTransform();
            // Added to the current position, so the nudges build up into a drift along x.
            rt->SetAnchoredPosition(rt->anchoredPosition() + Vector2(Random::Range(-2.0f, 2.0f), 0.0f));
        }
    }
};

GameObject* Element(const std::string& name, Transform* parent, Vector2 at, Vector2 size) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->SetAnchoredPosition(at);
    go->rectTransform()->SetSizeDelta(size);
    go->AddComponent<Image>()->SetSprite(Sprite::Named("element", 64, 64));
    return go;
}

}  // namespace

void LevelSizedScene::Build() {
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>()->SetReferenceResolution({1080, 1920}, 0.5f);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Transform* root = canvas->transform();
    GameObject* floor = Element("Floor", root, {0, -900}, {1080, 40});
    floor->AddComponent<BoxCollider2D>()->SetSizeToRect(true);
    for (int i = 0; i < 19; ++i) {
        // Boxes 40 wide stand 50 apart, from x -450 to 450, so neighbours start with a gap of 10.
        // The heights repeat in five steps from -500 to -420, all above the floor.
        GameObject* box = Element("Box" + std::to_string(i), root, {-450.0f + 50.0f * i, -500.0f + 20.0f * (i % 5)}, {40, 40});
        box->AddComponent<BoxCollider2D>()->SetSizeToRect(true);
        // Awake throughout, so every frame pays for the physics in full.
        box->AddComponent<Rigidbody2D>()->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    }
    for (int i = 0; i < 80; ++i) {
        GameObject* deco = Element("Deco" + std::to_string(i), root, {-500.0f + 12.5f * i, 300.0f + 5.0f * (i % 10)}, {30, 30});
        // The first 15 get a tween, five of each kind by i % 3; the next 10 get a Wanderer, and
        // the other 55 only have to be drawn.
        if (i < 15) {
            auto* rt = deco->rectTransform();
            if (i % 3 == 0) Tweens::ShakeAnchorPos(rt, 2.0f, 10.0f).SetLoops(-1);
            else if (i % 3 == 1) Tweens::AnchorPosY(rt, 500.0f, 1.5f).SetLoops(-1, LoopType::Yoyo);
            else Tweens::Scale(rt, 1.5f, 0.8f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
        } else if (i < 25) {
            deco->AddComponent<Wanderer>();
        }
    }
}

}  // namespace testkit
