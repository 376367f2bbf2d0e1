// The sewer. A pipe runs along the left wall over two arachnos; the monkeman crouches on a
// ledge at the right, ready to jump at Joe on the walkway below. Two taps break the pipe; its
// water leaves a puddle that can be carried to the walkway's landing spot before the jump.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel23.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel23() {
    LevelScreen s = BeginLevel("bigzorbel23_sewer");
    GameObject* pipe = Picture(s.root, "Pipe", {-300, 520}, {420, 90});
    auto* pipeButton = pipe->AddComponent<game::ButtonExtended>();
    GameObject* crack = Picture(pipe->transform(), "PipeCrack", {0, 0}, {90, 90}, false);
    crack->SetActive(false);
    GameObject* broken = Picture(pipe->transform(), "PipeBroken", {0, 0}, {140, 110}, false);
    Picture(broken->transform(), "Water", {0, -320}, {90, 560}, false);
    broken->SetActive(false);
    auto arachnos = Looks(s.root, {"Arachnos", "ArachnosWet"}, {-300, 0}, {460, 300});
    GameObject* tail = Picture(s.root, "Tail", {-80, -40}, {40, 200}, false);
    GameObject* puddle = Picture(s.root, "waterPile", {-300, -260}, {220, 70});
    auto* puddleDrag = Draggable(puddle);
    Hitbox(puddle);
    puddle->SetActive(false);

    auto monkemans = Looks(s.root, {"MonkemanReady", "MonkemanSlipping"}, {330, 420}, {240, 300});
    GameObject* lines = Picture(s.root, "FallingLines", {200, -500}, {260, 200}, false);
    lines->SetActive(false);
    GameObject* fallTo = Group(s.root, "MonkemanLastPos", {380, -820});
    GameObject* joe = Picture(s.root, "Joe", {-280, -600}, {240, 480}, false);
    auto* landing = Emitter(Picture(s.root, "Platform", {120, -800}, {300, 80}, false));

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel23>();
    level->pipe = pipeButton;
    level->crack = crack;
    level->broken = broken;
    level->waterPile = puddleDrag;
    level->arachnos = arachnos;
    level->tail = tail;
    level->monkemans = monkemans;
    level->joe = joe;
    level->platform = landing;
    level->fallingLines = lines;
    level->monkemanLastPos = fallTo;
    level->basDonme = Sound("bigzorbel_dizzy", 1.0f);
    level->boruCatlama = Sound("bigzorbel_pipe_crack", 0.4f);
    level->suyunDokulme = Sound("bigzorbel_water_pour", 1.5f);
    level->dogsFight = Sound("bigzorbel_fight", 1.5f);
    level->ziplama = Sound("bigzorbel_jump", 0.5f);
    level->pickup = Sound("bigzorbel_pickup", 0.3f);
    level->maymunFallHit = Sound("bigzorbel_fall_hit", 0.8f);
}

}  // namespace

void RegisterSmithJoeBigzorbel23(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel23", BuildSmithJoeBigzorbel23);
    // The pipe cracked and broken; the puddle onto the landing spot before the jump.
    content::RegisterSolution("SmithJoeBigzorbel23", "tap Pipe\ntap Pipe\nwaitfor waterPile\ndrag waterPile Platform\n");
}

}  // namespace stories
