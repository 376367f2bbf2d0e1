// A kitchen. A greedy boy stands at the bottom left with a burger on a plate just above him; a
// big table fills the middle of the room and a fridge stands on the right. Wherever the burger
// goes he runs straight at it, and whatever he runs into ends the game.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "stories/Virus/Virus9.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildVirus9() {
    LevelScreen s = BeginLevel("virus9_kitchen");
    Transform* level = s.level->transform();
    Picture(level, "Counter", {0, 820}, {1080, 200}, false);
    Target(level, "Table", {150, 150}, {520, 260});
    Target(level, "Fridge", {400, -500}, {240, 460});
    Picture(level, "Plate", {-250, -440}, {170, 60}, false);
    GameObject* burger = Hitbox(Picture(level, "Burger", {-250, -430}, {130, 100}));
    GameObject* boy = Picture(level, "Boy", {-250, -700}, {160, 240}, false);
    Emitter(boy);

    auto* l = s.level->AddComponent<game::Virus9>();
    auto* chase = s.level->AddComponent<AudioSource>();
    chase->clip = Sound("virus9_running", 1.2f);
    chase->loop = true;
    chase->playOnAwake = false;
    l->burger = Draggable(burger);
    l->boy = boy->GetComponent<Image>();
    l->boySprites = {Sprite::Named("virus9_boy_chasing", 160, 240), Sprite::Named("virus9_boy_tired", 160, 240),
                     Sprite::Named("virus9_boy_beaten", 160, 240)};
}

}  // namespace

void RegisterVirus9(SceneRegistry& registry) {
    registry.Register("Virus9", BuildVirus9);
    // Up the left wall to the far corner: his straight run there passes clear of the table.
    content::RegisterSolution("Virus9", "drag Burger 110,1780\n");
}

}  // namespace stories
