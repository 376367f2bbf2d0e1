#include "content/scenes/Menus.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"

namespace content {

namespace {

using namespace engine;

GameObject* ButtonOn(Transform* parent, const std::string& name, const std::string& label, Vector2 at,
                     std::function<void()> onClick) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->SetSizeDelta({420, 140});
    go->rectTransform()->SetAnchoredPosition(at);
    go->AddComponent<Image>()->SetSprite(Sprite::Named("button", 420, 140));
    go->AddComponent<Button>()->onClick.AddListener(std::move(onClick));
    GameObject* text = GameObject::CreateUI("Label", go->transform());
    text->rectTransform()->SetSizeDelta({400, 120});
    text->AddComponent<Text>()->SetText(label);
    return go;
}

// A titled screen; stands in for a menu until its own screen is built. The success screens have
// a home button, and "NextLevel" a next button that opens the following level.
void TitledScreen(const std::string& title) {
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>()->SetReferenceResolution({1080, 1920}, 0.5f);
    GameObject* text = GameObject::CreateUI("Title", canvas->transform());
    text->rectTransform()->SetSizeDelta({900, 160});
    text->rectTransform()->SetAnchoredPosition({0, 600});
    text->AddComponent<Text>()->SetText(title);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Transform* root = canvas->transform();
    if (title == "NextLevel") {
        ButtonOn(root, "NextButton", "Next", {0, -300}, [] {
            if (auto* gm = game::GameManager::instance()) gm->OpenLevel(gm->currentLevel() + 1, "NextLevelPanel2");
        });
    }
    ButtonOn(root, "HomeButton", "Home", {0, -600}, [] {
        if (auto* gm = game::GameManager::instance()) gm->OpenLevel(0, "HomeButton");
    });
}

}  // namespace

void RegisterMenuScenes(SceneRegistry& registry) {
    for (const char* name : {"NextLevel", "FinalLevel", "Shop", "Settings", "Levels", "LevelRate", "BonusScreen",
                             "WheelScreen", "ComingSoonLevel", "OtherGames"})
        registry.Register(name, [title = std::string(name)] { TitledScreen(title); });
}

}  // namespace content
