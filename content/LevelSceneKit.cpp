/*
 * Builds the screen that levels share and the elements a level scene puts on it. BeginLevel comes
 * first in a scene builder: it makes the camera, the event system, the canvases and the pop-up
 * layer, and returns pointers that the builder passes on as parents. The makers stack on one
 * another: Group and Picture make an element, Hitbox adds a collider to it, and Zone, Target,
 * Emitter and Whackable build on those. Nothing is kept here between calls; the results live in
 * the scene's objects.
 */
#include "content/LevelSceneKit.h"

#include <memory>
#include <string_view>

#include "content/core/CanvasKit.h"
#include "content/scenes/PopUpKit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "game/kit/ButtonTrigger.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/ExplosionFX.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "game/localization/LocalizedComponents.h"
#include "game/Story.h"

namespace content::scene {

using namespace engine;

namespace {

// A level of a story of the story list: its scene is named after the story and one of the
// story's playable level ids. The puzzle library's scenes and the Virus pack's are not.
bool IsStoryLevel(std::string_view scene) {
    // The story's name must be a prefix and the rest must equal an id exactly. For a story named
    // Joe with ids 0, 1, 13, 99, "Joe13" passes, while "Joe130" and "Joe99" do not. A name that
    // fits without a matching id does not end the search, so another story sharing the prefix is
    // still tried.
    for (const auto& [story, ids] : game::Strings::levels()) {
        std::string_view name = game::StoryName(story);
        if (!scene.starts_with(name)) continue;
        // The first and last entries are the start screen and the end marker, not levels.
        // Comparing i + 1 with the size, instead of subtracting from it, keeps an empty list from
        // wrapping the unsigned value.
        for (std::size_t i = 1; i + 1 < ids.size(); ++i)
            if (scene.substr(name.size()) == std::to_string(ids[i])) return true;
    }
    return false;
}

// The question across the screen's top, above the level's pieces (a canvas of its own, under
// the pop-ups' layer); it takes no taps, so a piece under it still can be touched.
Text* QuestionStrip() {
    GameObject* go = GameObject::CreateUI("QuestionCanvas");
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetReferenceResolution({kWidth, kHeight}, 0.5f);
    canvas->SetSortingOrder(10);
    // 960 - 876 - 4 gives 80. Centred at 876 + 40 = 916, the strip runs from 876 to 956 and leaves
    // 4 pixels below the screen's top edge.
    const float height = kHeight / 2 - kQuestionBottom - 4.0f;
    GameObject* strip = Picture(go->transform(), "QuestionBalloon", {0, kQuestionBottom + height / 2},
                                {kWidth - 20.0f, height}, false);
    // Dark and see-through: the scenery that reaches the screen's top edge still shows under it.
    strip->GetComponent<Image>()->SetColor({0.08f, 0.08f, 0.12f, 0.72f});
    GameObject* label = Group(strip->transform(), "QuestionText", {}, {kWidth - 60.0f, height - 4.0f});
    auto* text = label->AddComponent<Text>();
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetFontSize(38.0f);
    text->raycastTarget = false;
    return text;
}

}  // namespace

LevelScreen BeginLevel(const std::string& background, QuestionWriter writer) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetOrthographicSize(5.0f);
    cam->AddComponent<Physics2DRaycaster>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    LevelScreen s;
    s.canvas = GameObject::CreateUI("Canvas");
    s.canvas->AddComponent<Canvas>()->SetReferenceResolution({kWidth, kHeight}, 0.5f);
    s.root = s.canvas->transform();
    // Picture names the sprite after the element, so that sprite is replaced at once by the
    // level's own, while the object is called "Background" in every level.
    Picture(s.root, "Background", {}, {kWidth, kHeight}, false)->GetComponent<Image>()->SetSprite(
        Sprite::Named(background, static_cast<int>(kWidth), static_cast<int>(kHeight)));
    s.level = GameObject::CreateUI("Level", s.root);
    s.level->rectTransform()->SetSizeDelta({kWidth, kHeight});
    // The scene being built must already be the active one, because its name decides whether there
    // is a question strip. Without one, s.question stays null.
    const bool storyLevel = IsStoryLevel(SceneManager::GetActiveScene().name());
    if (storyLevel) {
        s.question = QuestionStrip();
        // For Officer the text is created but left unwritten here.
        if (writer == QuestionWriter::LocalizeMe)
            s.question->gameObject()->AddComponent<game::LocalizeMe>()->itemType = game::LocalizeMe::ItemType::question;
    }
    Transform* popUps = popups::Layer("LevelPopUps");
    popups::LevelBarAndPopUps(popUps, storyLevel);
    popups::GiftPopUps(popUps);
    return s;
}

GameObject* Picture(Transform* parent, const std::string& name, Vector2 at, Vector2 size, bool raycast) {
    return canvas::Picture(parent, name, at, size, raycast);
}

GameObject* Group(Transform* parent, const std::string& name, Vector2 at, Vector2 size) {
    return canvas::Group(parent, name, at, size);
}

GameObject* Label(Transform* parent, const std::string& name, Vector2 at, Vector2 size, const std::string& text) {
    GameObject* go = Group(parent, name, at, size);
    auto* t = go->AddComponent<Text>();
    t->SetText(text);
    t->raycastTarget = false;
    return go;
}

std::vector<Ref<GameObject>> Looks(Transform* parent, const std::vector<std::string>& names, Vector2 at, Vector2 size,
                                   bool raycast) {
    std::vector<Ref<GameObject>> looks;
    for (const std::string& name : names) {
        GameObject* look = Picture(parent, name, at, size, raycast);
        // The list is still empty only for the first name, so this must run before the look is
        // added.
        look->SetActive(looks.empty());
        looks.emplace_back(look);
    }
    return looks;
}

// Adds a collider without looking for one, so a second call on the same element adds a second
// collider.
GameObject* Hitbox(GameObject* go) {
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSizeToRect(true);
    box->SetIsTrigger(true);
    return go;
}

GameObject* Zone(Transform* parent, const std::string& name, Vector2 at, Vector2 size) {
    return Hitbox(Group(parent, name, at, size));
}

game::TriggerEmitter* Emitter(GameObject* go) {
    // A collider that is already there is kept as it is, with its own size and trigger setting.
    if (!go->GetComponent<BoxCollider2D>()) Hitbox(go);
    if (!go->GetComponent<Rigidbody2D>()) go->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    return go->AddComponent<game::TriggerEmitter>();
}

game::DraggableItem* Draggable(GameObject* go) { return go->AddComponent<game::DraggableItem>(); }

AudioClip Sound(const std::string& name, float seconds) { return AudioClip::Named(name, seconds); }

GameObject* Target(Transform* parent, const std::string& name, Vector2 at, Vector2 size) {
    return Hitbox(Picture(parent, name, at, size, false));
}

game::ButtonTrigger* Whackable(Transform* parent, const std::string& name, Vector2 at, Vector2 size) {
    return Target(parent, name, at, size)->AddComponent<game::ButtonTrigger>();
}

game::SwipeableItem* Swipes(GameObject* go, float angleMin, float angleMax, float dragSize) {
    auto* swipe = go->GetComponent<game::SwipeableItem>();
    // Repeated calls share one helper and add to its options: 135 to 225 and then -45 to 45 makes
    // one element answer both left and right.
    if (!swipe) swipe = go->AddComponent<game::SwipeableItem>();
    game::SwipeableItem::SwipeOption option;
    option.angleMin = angleMin;
    option.angleMax = angleMax;
    option.dragSize = dragSize;
    swipe->swipeOptions.push_back(std::move(option));
    return swipe;
}

game::ExplosionFX* Explosion(GameObject* go, const std::string& clip, float seconds) {
    auto* fx = go->AddComponent<game::ExplosionFX>();
    auto states = std::make_shared<AnimatorController>(clip);
    AnimationClip blast(clip, seconds);
    // The event sits at the clip's very end, and its name must be the same string that is bound
    // below, since the name alone links the two.
    blast.AddEvent(seconds, "_InternalExploded");
    states->AddState("blast", blast);
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(states);
    animator->events().Bind("_InternalExploded", fx, &game::ExplosionFX::_InternalExploded);
    return fx;
}

Prefab PicturePrefab(const std::string& name, Vector2 size) {
    // The name and size are captured by value because the builder can run after this function's
    // arguments are gone.
    return Prefab(name, [name, size] { return Picture(nullptr, name, {}, size, false); });
}

}  // namespace content::scene
