// A street: a bully stands over a crying kid; across the road is the hero's house, its door
// shut and a window above it. A whistle lies on the pavement.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level267.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel267() {
    LevelScreen s = BeginLevel("level267_street");
    Picture(s.root, "House", {300, 0}, {460, 1000}, false);
    GameObject* door = Picture(s.root, "Door", {300, -330}, {200, 340}, false);
    // The level's own object is the hero's window: what is blown at it calls him.
    s.level->rectTransform()->SetAnchoredPosition({300, 250});
    s.level->rectTransform()->SetSizeDelta({220, 200});
    s.level->transform()->SetAsLastSibling();
    auto* level = s.level->AddComponent<game::Level267>();
    Emitter(s.level);
    auto* knock = s.level->AddComponent<Text>();
    knock->SetText("?");
    knock->SetFontSize(120);
    level->door = door->GetComponent<Image>();
    level->doorSprite2 = Sprite::Named("DoorOpen", 200, 340);
    level->bully = Picture(s.root, "Bully", {-120, -420}, {300, 560}, false)->GetComponent<Image>();
    level->bullySprite2 = Sprite::Named("BullyScared", 300, 560);
    level->kid = Picture(s.root, "Kid", {-380, -520}, {220, 380}, false)->GetComponent<Image>();
    level->kidSprite2 = Sprite::Named("KidHappy", 220, 380);
    level->hero = Picture(s.root, "Hero", {300, -330}, {300, 600}, false);
    level->hero->SetActive(false);
    level->heroTargetPos = Group(s.root, "HeroStop", {80, -400}, {20, 20})->transform();
    GameObject* help = Label(s.root, "HelpText", {-150, 200}, {700, 200}, "!!!");
    help->GetComponent<Text>()->SetFontSize(90);
    help->SetActive(false);
    level->helpText = help->GetComponent<Text>();
    Draggable(Hitbox(Picture(s.root, "Whistle", {-350, -820}, {160, 100})));
    level->doorSound = Sound("level267_door", 0.5f);
    level->crySound = Sound("level267_cry", 4.5f);  // a long sob
    level->happySound = Sound("level267_happy", 1.0f);
    level->victorySound = Sound("level267_fanfare", 1.5f);
}

}  // namespace

void RegisterLevel267(SceneRegistry& registry) {
    registry.Register("Level267", BuildLevel267);
    content::RegisterSolution("Level267", "drag Whistle Level\n");
}

}  // namespace stories
