// A dark stage: a curtain across the back, a scary mask on the left wall, the board that pulls
// the curtain on the right, Smith and Joe in the front row.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho14.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Heroes, board and mask are built in this order because each later one stores pointers to the
// earlier ones: the board needs both heroes, and the mask needs the board as well.
void BuildSmithJoeVWho14() {
    ActorScreen a = BeginActorLevel("SmithJoeVWho", 14, "vwho14_stage", {});
    Transform* root = a.root;

    // The order of the names matters: the first look is the one shown at the start, and the board
    // later replaces it with the second.
    const auto curtain = Looks(root, {"CurtainClosed", "CurtainOpen"}, {0, 250}, {900, 700});

    const char* heroes[] = {"Smith", "Joe"};
    const Vector2 heroAt[] = {{-150, -500}, {150, -500}};
    game::SmithJoeVWho14_SmithAndJoeActor* hero[2] = {};
    for (int i = 0; i < 2; ++i) {
        const std::string n = heroes[i];
        GameObject* go = Picture(root, n, heroAt[i], {170, 300}, false);
        hero[i] = go->AddComponent<game::SmithJoeVWho14_SmithAndJoeActor>();
        // The faces hang under the hero's own transform, so they turn with him while he trembles.
        const auto faces = Looks(go->transform(), {n + "FaceCalm", n + "FaceShocked"}, {0, 100}, {90, 80});
        hero[i]->face1 = faces[0];
        hero[i]->face2 = faces[1];
    }

    GameObject* boardObject = Picture(root, "Board", {400, -150}, {160, 220});
    // The board starts locked. The mask's ObjectProcess is what unlocks it, so touching the board
    // first does nothing.
    Touchable(boardObject, Kind::Touch, false);
    auto* board = boardObject->AddComponent<game::SmithJoeVWho14_BoardActor>();
    board->curtain1 = curtain[0];
    board->curtain2 = curtain[1];
    board->smithAndJoeActor1 = hero[0];
    board->smithAndJoeActor2 = hero[1];
    board->levelActor = a.level;

    GameObject* maskObject = Picture(root, "Mask", {-400, -100}, {170, 210});
    Touchable(maskObject, Kind::Touch);
    auto* mask = maskObject->AddComponent<game::SmithJoeVWho14_MaskActor>();
    mask->boardActor = board;
    // The mask and the board must hold the same two heroes, since one starts the loops that the
    // other has to stop.
    mask->smithAndJoeActor1 = hero[0];
    mask->smithAndJoeActor2 = hero[1];
}

}  // namespace

void RegisterSmithJoeVWho14(SceneRegistry& registry) {
    registry.Register("SmithJoeVWho14", BuildSmithJoeVWho14);
    // The mask first: it frees the board.
    content::RegisterSolution("SmithJoeVWho14", "tap Mask\nwait 0.2\ntap Board\n");
}

}  // namespace stories
