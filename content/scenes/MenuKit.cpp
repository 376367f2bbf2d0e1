/*
 * Builds the elements that the scene builders compose, each maker resting on a simpler one:
 * LocalizedButton goes through LabelledButton and IconButton to Picture, and texts go through
 * TextOn and Group. The child name "Label" ties the button makers to LabelOf, so renaming it in
 * one place breaks the other.
 */
#include "content/scenes/MenuKit.h"

#include "content/core/CanvasKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizedComponents.h"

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

// The picture takes taps because the button sits on it. An empty onClick adds no listener, since
// calling an empty std::function throws; the caller can still add one later.
Button* IconButton(Transform* parent, const std::string& name, Vector2 at, Vector2 size, std::function<void()> onClick) {
    GameObject* go = Picture(parent, name, at, size, true);
    auto* button = go->AddComponent<Button>();
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

Button* LabelledButton(Transform* parent, const std::string& name, const std::string& label, Vector2 at, Vector2 size,
                       std::function<void()> onClick) {
    Button* button = IconButton(parent, name, at, size, std::move(onClick));
    // The label keeps a 10 unit margin on each side: a 520 x 160 button gets a 500 x 140 label.
    TextOn(button->transform(), "Label", {}, {size.x - 20.0f, size.y - 20.0f}, label);
    return button;
}

Button* LocalizedButton(Transform* parent, const std::string& name, const std::string& key, Vector2 at, Vector2 size,
                        std::function<void()> onClick) {
    Button* button = LabelledButton(parent, name, "", at, size, std::move(onClick));
    // LabelOf cannot return null here, as LabelledButton has just made the child; Localize uses
    // its text unchecked.
    Localize(LabelOf(button), key);
    return button;
}

// Null for a null button, for one without a "Label" child, and for a child without a Text.
Text* LabelOf(Button* button) {
    Transform* label = button ? button->transform()->Find("Label") : nullptr;
    return label ? label->gameObject()->GetComponent<Text>() : nullptr;
}

void Place(Text* text, Vector2 at, Vector2 size) {
    text->rectTransform()->SetAnchoredPosition(at);
    text->rectTransform()->SetSizeDelta(size);
}

Text* TextOn(Transform* parent, const std::string& name, Vector2 at, Vector2 size, const std::string& text) {
    auto* t = Group(parent, name, at, size)->AddComponent<Text>();
    t->SetText(text);
    t->SetAlignment(TextAnchor::MiddleCenter);
    // A label lies over its button, so it must not take the tap itself.
    t->raycastTarget = false;
    return t;
}

Text* LocalizedText(Transform* parent, const std::string& name, Vector2 at, Vector2 size, const std::string& key,
                    const std::string& special) {
    Text* t = TextOn(parent, name, at, size, "");
    Localize(t, key, special);
    return t;
}

void Localize(Text* text, const std::string& key, const std::string& special) {
    auto* localize = text->gameObject()->AddComponent<game::LocalizeMe>();
    // An empty special selects the plain entry, so an empty string cannot be passed as the
    // format's argument.
    localize->itemType = special.empty() ? game::LocalizeMe::ItemType::custom
                                         : game::LocalizeMe::ItemType::customWithOneSpecial;
    localize->customKey = key;
    localize->specialText1 = special;
}

}  // namespace content::menu
