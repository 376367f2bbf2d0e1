// The prison at night. Eddie sleeps in his cell at the bottom right with a dream in a thought
// bubble above him; the guards doze far down the corridor at the bottom left, and a lamp at the
// top left throws its beam across the wall.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/SwipeableItem.h"
#include "stories/Eddie/Eddie20.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEddie20() {
    LevelScreen s = BeginLevel("eddie20_prison");
    auto faces = Looks(s.root, {"EddieAsleep", "EddieLaughing", "EddieDazzled", "EddieCrying"}, {250, -600},
                       {260, 300});
    GameObject* bubble = Picture(s.root, "Bubble", {150, -50}, {520, 420});
    auto dreams = Looks(bubble->transform(), {"DreamBed", "DreamTreasure", "DreamFreedom"}, {}, {420, 320});
    auto guards = Looks(s.root, {"GuardsAway", "GuardsHere"}, {-300, -600}, {360, 340});
    Picture(s.root, "Mirror", {-330, -300}, {120, 160}, false);
    Picture(s.root, "Lamp", {-350, 720}, {140, 100}, false);
    // Hung from the lamp: at 0 degrees the beam points straight down onto the mirror.
    GameObject* beam = Picture(s.root, "LightBeam", {-350, 700}, {120, 800});
    beam->rectTransform()->SetPivot({0.5f, 1.0f});
    beam->transform()->SetLocalEulerAngles({0.0f, 0.0f, 60.0f});
    beam->AddComponent<game::ButtonExtended>();
    auto* turn = beam->AddComponent<game::RotateableItem>();
    turn->clampAngle = true;
    turn->angleMin = 0.0f;
    turn->angleMax = 90.0f;

    auto* level = s.level->AddComponent<game::Eddie20>();
    level->kaydirma = Sound("eddie20_dream", 0.6f);
    level->manLaugh = Sound("eddie20_laugh", 1.5f);
    level->isikYansima = Sound("eddie20_reflect", 0.8f);
    level->eddieCry = Sound("eddie20_cry", 1.5f);
    level->bubble = Swipes(bubble, 135.0f, 225.0f, 150.0f);
    level->dreams = dreams;
    level->guards = guards;
    level->lightBeam = turn;
    level->faces = faces;
}

}  // namespace

void RegisterEddie20(SceneRegistry& registry) {
    registry.Register("Eddie20", BuildEddie20);
    // Two dreams on, the guards come; the beam swung down to the mirror, round the lamp.
    content::RegisterSolution("Eddie20",
                              "swipe Bubble left\n"
                              "swipe Bubble left\n"
                              "waitfor GuardsHere\n"
                              "drag LightBeam 225,1260\n");
}

}  // namespace stories
