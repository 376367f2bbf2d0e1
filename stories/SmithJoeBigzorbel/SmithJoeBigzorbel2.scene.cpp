// A kitchen table. Smith holds out his hand for the letter, which lies under a whole
// watermelon; the knife beside it cuts the melon open and the letter can be picked up.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel2.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel2() {
    LevelScreen s = BeginLevel("bigzorbel2_kitchen");
    auto smiths = Looks(s.root, {"SmithPuzzled", "SmithSurprised"}, {-300, 200}, {360, 720});
    GameObject* arm = Picture(s.root, "SmithHand", {-80, 60}, {160, 110});
    GameObject* armLetter = Picture(s.root, "SmithHandLetter", {-80, 60}, {160, 140}, false);
    armLetter->SetActive(false);
    Picture(s.root, "Table", {200, -420}, {760, 300}, false);
    // The letter lies under the melon: the whole melon takes the touches meant for it.
    GameObject* letter = Picture(s.root, "letter", {260, -240}, {150, 100});
    GameObject* half = Picture(s.root, "WatermelonHalves", {300, -300}, {420, 140}, false);
    half->SetActive(false);
    GameObject* melon = Picture(s.root, "Watermelon", {260, -230}, {320, 240});
    GameObject* knife = Picture(s.root, "knife", {-120, -380}, {260, 70});

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel2>();
    level->watermelon = Emitter(melon);
    level->watermelonHalf = half;
    level->knife = Draggable(knife);
    Emitter(knife);
    level->letter = Draggable(letter);
    Emitter(letter);
    level->armFront = Emitter(arm);
    level->armFrontWithLetter = armLetter;
    level->smiths = smiths;
    level->jazz = Sound("bigzorbel_jazz", 20.0f);
    level->pickup = Sound("bigzorbel_pickup", 0.3f);
    level->cutWatermelon = Sound("bigzorbel_cut_watermelon", 0.6f);
    level->smithWhat = Sound("bigzorbel_smith_what", 0.8f);
}

}  // namespace

void RegisterSmithJoeBigzorbel2(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel2", BuildSmithJoeBigzorbel2);
    content::RegisterSolution("SmithJoeBigzorbel2", "drag knife Watermelon\nwaitfor WatermelonHalves\ndrag letter SmithHand\n");
}

}  // namespace stories
