#include "content/scenes/Menus.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

using namespace engine;

// A titled screen; stands in for a menu until its own screen is built.
void TitledScreen(const std::string& title) {
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>()->SetReferenceResolution({1080, 1920}, 0.5f);
    GameObject* text = GameObject::CreateUI("Title", canvas->transform());
    text->rectTransform()->SetSizeDelta({900, 160});
    text->rectTransform()->SetAnchoredPosition({0, 600});
    text->AddComponent<Text>()->SetText(title);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

}  // namespace

void RegisterMenuScenes(SceneRegistry& registry) {
    for (const char* name : {"NextLevel", "FinalLevel", "Shop", "Settings", "Levels", "LevelRate", "BonusScreen",
                             "WheelScreen", "ComingSoonLevel", "OtherGames"})
        registry.Register(name, [title = std::string(name)] { TitledScreen(title); });
}

}  // namespace content
