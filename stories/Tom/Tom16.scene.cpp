// A clearing with a coconut palm. The monkey that stole Tom's fish jumps from place to place
// whenever Tom comes near; the coconut above its second place drops when tapped, but only Tom on
// the stone by the palm shakes it loose onto the monkey.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "stories/Tom/Tom16.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildTom16() {
    LevelScreen s = BeginLevel("tom16_jungle");
    Picture(s.root, "Palm", {250, 500}, {300, 900}, false);
    auto* level = s.level->AddComponent<game::Tom16>();
    const Vector2 places[] = {{-300, 200}, {250, 350}, {300, -300}, {-250, -350}};
    int i = 0;
    for (Vector2 at : places) level->monkeyPoses.emplace_back(Group(s.root, "MonkeyPos" + std::to_string(i++), at)->transform());
    Picture(s.root, "SpecialStone", {-50, 400}, {160, 120}, false);
    GameObject* special = Zone(s.root, "specialPos", {-50, 400}, {160, 120});
    GameObject* monkey = Picture(s.root, "Monkey", places[0], {200, 200}, false);
    GameObject* dizzy = Picture(s.root, "MonkeyDizzy", places[1], {200, 200}, false);
    dizzy->SetActive(false);
    GameObject* coconut = Picture(s.root, "Coconut", {250, 760}, {120, 120});
    GameObject* hit = Group(s.root, "CoconutTargetPosWin", {250, 430});
    GameObject* miss = Group(s.root, "CoconutTargetPos", {250, -20});
    GameObject* tom = Picture(s.root, "TomSide", {0, -700}, {200, 260});
    Draggable(tom);
    Emitter(tom);

    level->monkeyScreamAudio = Sound("tom16_monkey_scream", 1.0f);
    level->slideAudio = Sound("tom16_slide", 0.4f);
    level->coconutAudio = Sound("tom16_coconut_hit", 0.5f);
    level->coconutAudio2 = Sound("tom16_coconut_drop", 0.5f);
    level->monkey = Emitter(monkey);
    level->coconutButton = coconut->AddComponent<game::ButtonExtended>();
    level->coconut = coconut->rectTransform();
    level->coconutTargetPos = miss->rectTransform();
    level->coconutTargetPosWin = hit->rectTransform();
    level->specialPos = Emitter(special);
    level->monkeyDizzy = dizzy;
}

}  // namespace

void RegisterTom16(SceneRegistry& registry) {
    registry.Register("Tom16", BuildTom16);
    // Tom goes to where the monkey sits, which sends it to its second place; then onto the stone.
    content::RegisterSolution("Tom16", "drag TomSide 240,1160\nwait 0.7\ndrag TomSide specialPos\ntap Coconut\n");
}

}  // namespace stories
