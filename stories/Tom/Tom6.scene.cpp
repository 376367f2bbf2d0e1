// A magician's top hat stands on the table with the cheese inside; the mouse sits sadly below.
// Turned over by circling a finger around it, the hat can then be shaken until the cheese drops.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "stories/Tom/Tom6.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildTom6() {
    LevelScreen s = BeginLevel("tom6_stage");
    Picture(s.root, "Table", {0, 0}, {700, 120}, false);
    GameObject* hat = Picture(s.root, "Hat", {0, 200}, {360, 300});
    auto* button = hat->AddComponent<game::ButtonExtended>();
    Draggable(hat)->SetEnabled(false);
    GameObject* cheese = Picture(hat->transform(), "Cheese", {0, 60}, {120, 90}, false);
    GameObject* sad = Picture(s.root, "MouseSad", {-200, -600}, {200, 200}, false);
    GameObject* happy = Picture(s.root, "MouseHappy", {-200, -600}, {200, 200}, false);
    happy->SetActive(false);
    GameObject* fallPos = Group(s.root, "CheeseFallPos", {-60, -640});

    auto* level = s.level->AddComponent<game::Tom6>();
    level->cheeseFallAudio = Sound("tom6_cheese_fall", 0.8f);
    level->canvas = s.canvas->rectTransform();
    level->hat = button;
    level->cheese = cheese;
    level->cheeseFallPos = fallPos->transform();
    level->mouseSad = sad;
    level->mouseHappy = happy;
}

}  // namespace

void RegisterTom6(SceneRegistry& registry) {
    registry.Register("Tom6", BuildTom6);
    // Half a turn: a stroke from the hat's right to its left, just above its middle; then the
    // hat shaken about for more than two seconds.
    content::RegisterSolution("Tom6", "drag 690,1170 390,1170 0.5\nwait 0.2\ndrag Hat 540,500 2.6\n");
}

}  // namespace stories
