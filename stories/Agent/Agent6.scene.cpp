// A time bomb on the table: its clock counts down, a blue cable runs down its left side and a red
// one down its right; three lamps on its lid light as the time runs out. The scissors lie below.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Agent/Agent6.h"
#include "stories/Agent/AgentKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildAgent6() {
    LevelScreen s = BeginLevel("agent6_table");
    auto* level = s.level->AddComponent<game::Agent6>();
    GameObject* bomb = Picture(s.root, "Bomb", {0, 300}, {700, 600}, false);
    GameObject* clock = Label(s.root, "Sayac", {0, 420}, {360, 140}, game::Agent6::Shown(level->timer));
    GameObject* blue = Target(s.root, "cableBlue", {-280, 150}, {50, 300});
    GameObject* red = Target(s.root, "cableRed", {280, 150}, {50, 300});
    level->items = {bomb, clock, blue, red};

    auto* lamps = s.level->AddComponent<game::agent::TimeLamps>();
    lamps->marks = {30.0f, 20.0f, 10.0f};
    for (int i = 0; i < 3; ++i) {
        GameObject* lamp = Picture(bomb->transform(), "Lamp" + std::to_string(static_cast<int>(lamps->marks[i])),
                                   {-120.0f + 120.0f * static_cast<float>(i), 220}, {70, 70}, false);
        lamp->SetActive(false);
        lamps->lamps.push_back(lamp);
    }
    game::Agent6* owner = level;
    Ref<game::Agent6> watched = owner;
    lamps->timeLeft = [watched] { return watched ? watched->timer : 0.0f; };

    GameObject* boom = Picture(s.root, "Explosion", {0, 300}, {900, 900}, false);
    boom->SetActive(false);
    GameObject* scissors = Picture(s.root, "Makas", {0, -600}, {160, 220});
    Emitter(scissors);
    Draggable(scissors);

    level->explodeAudio = Sound("agent6_boom", 1.5f);
    level->cutAudio = Sound("agent6_cut", 0.3f);
    level->timerAudio = Sound("agent6_tick", 0.2f);
    level->sayac = clock->GetComponent<Text>();
    level->makas = scissors->GetComponent<game::TriggerEmitter>();
    level->exp = boom;
}

}  // namespace

void RegisterAgent6(SceneRegistry& registry) {
    registry.Register("Agent6", BuildAgent6);
    // Blue when the first lamp lights (30 s), red when the second does (20 s).
    content::RegisterSolution("Agent6",
                              "waitfor Lamp30\n"
                              "drag Makas cableBlue\n"
                              "waitfor Lamp20\n"
                              "drag Makas cableRed\n");
}

}  // namespace stories
