// The villains' army base: a tank stands in the middle of the yard and the agent beside it. A
// helicopter comes in from the left to lift the tank away; when its winch line hooks on, a kick
// of the agent's left leg turns the turret up into it. His right leg kicks the tank's tracks.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Agent/Agent18.h"
#include "stories/Agent/AgentCues.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildAgent18() {
    LevelScreen s = BeginLevel("agent18_base");
    auto* level = s.level->AddComponent<game::Agent18>();
    GameObject* tank = Picture(s.root, "Tank", {-50, 0}, {360, 220}, false);
    Zone(tank->transform(), "tank", {0, 170}, {200, 60});
    level->tank = tank;
    level->tankLeft = Picture(s.root, "TankTurretUp", {-50, 0}, {360, 260}, false);
    level->tankRight = Picture(s.root, "TankTracksHit", {-50, 0}, {360, 220}, false);
    level->tankLeft->SetActive(false);
    level->tankRight->SetActive(false);

    GameObject* copter = Picture(s.root, "Copter", {-600, 260}, {300, 160}, false);
    level->copter = Emitter(copter);
    GameObject* line = Picture(copter->transform(), "WinchLine", {0, -90}, {20, 60}, false);
    line->SetActive(false);
    auto* cue = s.level->AddComponent<game::agent::ContactCue>();
    cue->emitter = level->copter;
    cue->other = "tank";
    cue->cue = line;
    GameObject* exp = Picture(s.root, "Explosion", {-250, 300}, {360, 360}, false);
    exp->SetActive(false);
    level->exp = exp;

    GameObject* agent = Picture(s.root, "Agent", {300, -80}, {200, 420}, false);
    level->agent = agent;
    GameObject* dead = Picture(s.root, "AgentDead", {300, -240}, {420, 140}, false);
    // The legs are the agent's trousers, drawn over him standing and beaten alike.
    level->legLeft = Picture(s.root, "LegLeft", {250, -230}, {90, 160})->AddComponent<game::ButtonExtended>();
    level->legRight = Picture(s.root, "LegRight", {350, -230}, {90, 160})->AddComponent<game::ButtonExtended>();
    dead->SetActive(false);
    level->agentDead = dead;
    level->hitAudio = Sound("agent18_kick", 0.6f);
}

}  // namespace

void RegisterAgent18(SceneRegistry& registry) {
    registry.Register("Agent18", BuildAgent18);
    content::RegisterSolution("Agent18",
                              "waitfor WinchLine\n"
                              "tap LegLeft\n");
}

}  // namespace stories
