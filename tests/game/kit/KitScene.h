#pragma once
// A booted game with a phone-sized overlay canvas named "Canvas" (one canvas unit per pixel,
// origin at the screen centre), an event system and a main camera that sees world units as
// pixels, so canvas elements and sprites share one coordinate system: the screen's.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "testkit/GameHarness.h"

namespace kittest {

class KitScene : public testing::Test {
protected:
    testkit::GameHarness h;
    engine::Canvas* canvas = nullptr;
    engine::Camera* camera = nullptr;

    static constexpr engine::Vector2 kCentre{540.0f, 960.0f};

    void SetUp() override {
        h.Boot();
        canvas = engine::GameObject::CreateUI("Canvas")->AddComponent<engine::Canvas>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({kCentre.x, kCentre.y, -10.0f});
        camera = cam->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(960.0f);
    }

    testkit::InputDriver& input() { return h.input(); }

    // A canvas element with an image, centred `at` canvas units from its parent's centre.
    engine::GameObject* Box(const std::string& name, engine::Vector2 at, engine::Vector2 size,
                            engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::CreateUI(name, parent ? parent : canvas->transform());
        go->rectTransform()->SetAnchoredPosition(at);
        go->rectTransform()->SetSizeDelta(size);
        go->AddComponent<engine::Image>();
        return go;
    }
    // A box collider that follows the element's rectangle (a trigger when asked), with a
    // kinematic body when it moves.
    static engine::BoxCollider2D* Collide(engine::GameObject* go, bool trigger, bool moving) {
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSizeToRect(true);
        box->SetIsTrigger(trigger);
        if (moving) go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        return box;
    }
    // The screen point of a canvas position.
    static engine::Vector2 Screen(engine::Vector2 canvasPoint) { return kCentre + canvasPoint; }
    static engine::Vector2 Anchored(engine::GameObject* go) { return go->rectTransform()->anchoredPosition(); }
};

}  // namespace kittest
