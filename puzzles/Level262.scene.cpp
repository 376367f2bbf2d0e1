// A wizard has cast a princess into a sad horse; a hammer lies on the grass, a loose branch
// hangs from the tree, and a gap in the night sky waits for a star.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level262.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel262() {
    LevelScreen s = BeginLevel("level262_meadow");
    auto* level = s.level->AddComponent<game::Level262>();
    level->wiz = Picture(s.root, "Wizard", {-220, -150}, {360, 640}, false)->GetComponent<Image>();
    level->wizDizzySprite = Sprite::Named("WizardDizzy", 360, 640);
    Zone(s.root, "WizardHead", {-220, 100}, {200, 160});
    GameObject* dizzy = Picture(s.root, "DizzyStars", {-220, 260}, {300, 120}, false);
    level->dizzyFx = dizzy->GetComponent<Image>();
    level->dizzyFxEmptySprite = Sprite::Named("DizzyStarsOneMissing", 300, 120);
    dizzy->SetActive(false);
    GameObject* star = Picture(s.root, "Star", {-150, 270}, {90, 90});
    star->GetComponent<Image>()->SetColor({1, 1, 1, 0.8f});
    level->star = Draggable(star);
    star->SetActive(false);
    level->startMinPos = Group(s.root, "SkyLine", {0, 560}, {1080, 10})->transform();
    level->starSwiped = Picture(s.root, "StarInTheSky", {250, 780}, {90, 90}, false);
    level->starSwiped->SetActive(false);
    Picture(s.root, "Horse", {250, -250}, {440, 460}, false);
    level->horseSadEye = Picture(s.root, "HorseSadEye", {330, -130}, {50, 40}, false)->GetComponent<Image>();
    GameObject* happyEye = Picture(s.root, "HorseHappyEye", {330, -130}, {50, 40}, false);
    happyEye->GetComponent<Image>()->SetColor({1, 1, 1, 0});
    level->horseHappyEye = happyEye->GetComponent<Image>();
    GameObject* princess = Picture(s.root, "Princess", {250, -250}, {300, 560}, false);
    princess->GetComponent<Image>()->SetColor({1, 1, 1, 0});
    level->princess = princess->GetComponent<Image>();
    level->dal = Draggable(Picture(s.root, "Branch", {-300, 650}, {300, 90}));
    GameObject* hammer = Hitbox(Picture(s.root, "Hammer", {300, -750}, {240, 160}));
    Draggable(hammer);
    level->hammer = Emitter(hammer);
    level->ses1 = Sound("level262_bonk", 0.4f);
    level->ses = Sound("level262_dizzy", 1.0f);
}

}  // namespace

void RegisterLevel262(SceneRegistry& registry) {
    registry.Register("Level262", BuildLevel262);
    // The star is taken from around his head and put up into the sky.
    content::RegisterSolution("Level262", "drag Hammer WizardHead\nwaitfor Star\ndrag Star 790,1740\n");
}

}  // namespace stories
