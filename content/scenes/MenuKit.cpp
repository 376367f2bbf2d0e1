#include "content/scenes/MenuKit.h"

#include "content/core/CanvasKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::menu {

using namespace engine;

GameObject* Group(Transform* parent, const std::string& name, Vector2 at, Vector2 size) {
    return canvas::Group(parent, name, at, size);
}

GameObject* Picture(Transform* parent, const std::string& name, Vector2 at, Vector2 size, bool raycast) {
    return canvas::Picture(parent, name, at, size, raycast);
}

GameObject* Screen(const std::string& background) {
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>()->SetReferenceResolution({kWidth, kHeight}, 0.5f);
    Picture(canvas->transform(), background, {}, {kWidth, kHeight}, false);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    return canvas;
}

Button* LabelledButton(Transform* parent, const std::string& name, const std::string& label, Vector2 at, Vector2 size,
                       std::function<void()> onClick) {
    GameObject* go = Picture(parent, name, at, size, true);
    auto* button = go->AddComponent<Button>();
    if (onClick) button->onClick.AddListener(std::move(onClick));
    TextOn(go->transform(), "Label", {}, {size.x - 20.0f, size.y - 20.0f}, label);
    return button;
}

Text* LabelOf(Button* button) {
    Transform* label = button ? button->transform()->Find("Label") : nullptr;
    return label ? label->gameObject()->GetComponent<Text>() : nullptr;
}

Text* TextOn(Transform* parent, const std::string& name, Vector2 at, Vector2 size, const std::string& text) {
    auto* t = Group(parent, name, at, size)->AddComponent<Text>();
    t->SetText(text);
    t->raycastTarget = false;
    return t;
}

}  // namespace content::menu
