// A farmyard: a hen holding a balloon on a string, a knife on the table, a pan on the stove.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level239.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Returns the object it hides, so a picture can be created, hidden and assigned in one expression.
GameObject* Hidden239(GameObject* go) {
    go->SetActive(false);
    return go;
}

void BuildLevel239() {
    LevelScreen s = BeginLevel("level239_farm");
    auto* level = s.level->AddComponent<game::Level239>();
    level->chicken = Picture(s.root, "Hen", {-250, 200}, {320, 320}, false)->GetComponent<Image>();
    level->chickenScaredSprite = Sprite::Named("HenScared", 320, 320);
    // Knife and pan stay put and carry the emitters; the balloon and the egg are what the player
    // drags onto them.
    level->knife = Emitter(Picture(s.root, "Knife", {-350, -300}, {260, 80}, false));
    level->tava = Emitter(Picture(s.root, "Pan", {250, -700}, {300, 200}, false));
    level->eggShell = Hidden239(Picture(s.root, "EggShell", {250, -620}, {120, 80}, false));
    level->omelette = Hidden239(Picture(s.root, "Omelette", {250, -700}, {220, 140}, false));
    GameObject* balloon = Hitbox(Picture(s.root, "Balloon", {-200, 650}, {220, 280}));
    // Level239 recognises the balloon by this tag and the egg by "Enemy", so a changed tag must be
    // changed there too.
    balloon->SetTag("Player");
    // Has to remain the balloon's first child, since Level239 shows child 0 when the balloon pops.
    Hidden239(Picture(balloon->transform(), "BalloonBurst", {0, 0}, {260, 300}, false));
    Draggable(balloon);
    GameObject* egg = Hitbox(Picture(s.root, "Egg", {-250, 10}, {100, 130}));
    egg->SetTag("Enemy");
    Draggable(egg);
    // Hidden once its hitbox, tag and drag are set up, so Level239 just has to activate it.
    level->egg = Hidden239(egg);
    level->baloonExplodeSound = Sound("level239_pop", 0.4f);
    level->eggExposedSpund = Sound("level239_cluck", 0.6f);
    level->eggBreakSound = Sound("level239_crack", 0.5f);
}

}  // namespace

void RegisterLevel239(SceneRegistry& registry) {
    registry.Register("Level239", BuildLevel239);
    // The wait is needed because the egg turns active half a second after the pop.
    content::RegisterSolution("Level239", "drag Balloon Knife\nwaitfor Egg\ndrag Egg Pan\n");
}

}  // namespace stories
