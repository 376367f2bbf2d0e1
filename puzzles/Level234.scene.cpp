// A garden: a girl bouncing on a small trampoline above a hard floor, a soft mat lying aside.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level234.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel234() {
    LevelScreen s = BeginLevel("level234_garden");
    auto* level = s.level->AddComponent<game::Level234>();
    // The trampoline stands on the floor: without it she comes down on the boards.
    level->floorTE = Emitter(Picture(s.root, "Floor", {0, -680}, {1080, 300}, false));
    GameObject* tramp = Picture(s.root, "Trampoline", {0, -500}, {320, 60});
    Draggable(tramp);
    level->tramTE = Emitter(tramp);
    // Thicker than the trampoline: laid over it, the mat is what she meets first.
    GameObject* mat = Picture(s.root, "Mat", {-340, -460}, {300, 140});
    level->mattDI = Draggable(mat);
    level->mattTE = Emitter(mat);
    GameObject* girl = Target(s.root, "Girl", {0, -200}, {160, 220});
    girl->SetTag("Player");
    level->girl = girl->GetComponent<Image>();
    level->girlSprites = {Sprite::Named("GirlJumping", 160, 220), Sprite::Named("GirlFallen", 160, 220),
                          Sprite::Named("GirlLanded", 160, 220)};
    level->girl->SetSprite(level->girlSprites[0]);
    level->failSound = Sound("level234_fall", 0.6f);
    level->ses = Sound("level234_boing", 0.4f);
}

}  // namespace

void RegisterLevel234(SceneRegistry& registry) {
    registry.Register("Level234", BuildLevel234);
    content::RegisterSolution("Level234", "drag Mat Trampoline\n");
}

}  // namespace stories
