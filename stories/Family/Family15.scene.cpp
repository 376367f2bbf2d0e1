// The living room by the stairs. The mother sits on the sofa at the top left, watching the
// loud television at the top right; the headphones lie on the side table. The baby crawls from
// the middle towards the stairs at the bottom right; the father reads by the window on the left.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Family/Family15.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFamily15() {
    LevelScreen s = BeginLevel("family15_stairs");
    auto* level = s.level->AddComponent<game::Family15>();
    Picture(s.root, "Television", {330, 650}, {320, 260}, false);
    Picture(s.root, "Sofa", {-250, 520}, {520, 240}, false);
    Picture(s.root, "Mom", {-250, 620}, {220, 380}, false);
    GameObject* onMom = Hitbox(Picture(s.root, "headOnMom", {-250, 760}, {160, 110}, false));
    onMom->GetComponent<Image>()->SetEnabled(false);
    Picture(s.root, "SideTable", {40, 380}, {160, 140}, false);
    GameObject* headphones = Picture(s.root, "Headphones", {40, 470}, {150, 110});
    Draggable(headphones);
    Picture(s.root, "Stairs", {330, -650}, {360, 520}, false);
    GameObject* target = Group(s.root, "BabyTarget", {330, -560}, {20, 20});
    GameObject* dad = Hitbox(Picture(s.root, "bab", {-330, -150}, {240, 480}));
    Draggable(dad);
    GameObject* baby = Picture(s.root, "Baby", {-80, -420}, {160, 120}, false);

    level->tvAudio = Sound("family15_tv", 4.0f);
    level->headPhone = Emitter(headphones);
    level->headOnMom = onMom->GetComponent<Image>();
    Emitter(baby);
    level->beb = baby->rectTransform();
    level->bebTarget = target->rectTransform();
    level->bab = dad->GetComponent<Image>();
    level->babHappy = Sprite::Named("family15_dad_happy", 240, 480);
    level->bebSpeed = 120.0f;
}

}  // namespace

void RegisterFamily15(SceneRegistry& registry) {
    registry.Register("Family15", BuildFamily15);
    // The headphones on the mother, then the father to the baby before it gets to the stairs.
    content::RegisterSolution("Family15",
                              "drag Headphones headOnMom\n"
                              "drag bab Baby 0.6\n");
}

}  // namespace stories
