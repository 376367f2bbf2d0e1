// A river bank with the bad guys coming through the trees behind. Joe has no boat, only his big
// hat lying crown down on the grass. Turned over and laid on the water it floats like a boat; Joe
// jumps in and is carried off upstream.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoe12.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe12() {
    LevelScreen s = BeginLevel("smithjoe12_river");
    Transform* root = s.level->transform();
    Picture(root, "River", {0, -300}, {kWidth, 420}, false);
    Zone(root, "hatTrig", {0, -300}, {520, 220});
    Picture(root, "BadGuys", {-300, 700}, {420, 260}, false);

    GameObject* boat = Picture(root, "HatBoat", {0, -300}, {260, 120}, false);
    GameObject* seat = Group(boat->transform(), "HatSeat", {0, 30});
    boat->SetActive(false);
    GameObject* far = Group(root, "Upstream", {220, -140});

    GameObject* joe = Picture(root, "Joe", {-320, 200}, {160, 300}, false);
    GameObject* face1 = Picture(joe->transform(), "JoeFace", {0, 100}, {100, 90}, false);
    GameObject* face2 = Picture(joe->transform(), "JoeFaceHappy", {0, 100}, {100, 90}, false);
    face2->SetActive(false);

    GameObject* hat = Picture(root, "Hat", {250, 150}, {240, 140});
    // Where a finger takes the brim to turn the hat, and two points on its way over: a hundred
    // degrees round, then two hundred.
    Group(hat->transform(), "HatBrim", {100, 0}, {40, 40});
    Group(root, "HatTurn1", {233, 248});
    Group(root, "HatTurn2", {156, 116});
    auto* turn = hat->AddComponent<game::RotateableItem>();
    turn->Reset();
    Emitter(hat);
    Draggable(hat)->SetEnabled(false);

    auto* level = s.level->AddComponent<game::SmithJoe12>();
    level->hat = turn;
    level->hatPlaced = boat->rectTransform();
    level->hatPlacedTarget = far->rectTransform();
    level->hat2 = seat;
    level->joe = joe->rectTransform();
    level->face1 = face1;
    level->face2 = face2;
    level->jumpAudio = Sound("smithjoe12_jump", 0.6f);
    level->goAudio = Sound("smithjoe12_paddle_off", 1.5f);
}

}  // namespace

void RegisterSmithJoe12(SceneRegistry& registry) {
    registry.Register("SmithJoe12", BuildSmithJoe12);
    content::RegisterSolution("SmithJoe12", "drag HatBrim HatTurn1\ndrag HatBrim HatTurn2\ndrag Hat hatTrig\n");
}

}  // namespace stories
