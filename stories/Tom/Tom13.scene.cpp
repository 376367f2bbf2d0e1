// The woman dozes in the deckchair with her feet on the socks Tom wants. The chair's lever tips
// her back, her feet come up, and the socks can be pulled out and onto Tom's paws.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "stories/Tom/Tom13.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildTom13() {
    LevelScreen s = BeginLevel("tom13_beach");
    GameObject* woman1 = Picture(s.root, "WomanSitting", {120, 200}, {520, 600}, false);
    GameObject* woman2 = Picture(s.root, "WomanLeaning", {160, 260}, {600, 500}, false);
    woman2->SetActive(false);
    GameObject* lever = Picture(s.root, "Lever", {430, -60}, {110, 200});
    GameObject* socks = Group(s.root, "Socks", {0, -100}, {200, 120});
    GameObject* sock1 = Picture(socks->transform(), "SocksRolled", {}, {200, 120});
    GameObject* sock2 = Picture(socks->transform(), "SocksOpen", {}, {220, 140});
    sock2->SetActive(false);
    Draggable(socks)->SetEnabled(false);
    // Her feet rest on the socks until she leans back.
    Picture(woman1->transform(), "Feet", {-120, -300}, {260, 140}, false);
    GameObject* tom1 = Picture(s.root, "Tom", {-280, -620}, {280, 420}, false);
    GameObject* tom2 = Picture(s.root, "TomWithSocks", {-280, -620}, {280, 420}, false);
    tom2->SetActive(false);
    Zone(s.root, "sockTrig", {-280, -760}, {220, 140});

    auto* level = s.level->AddComponent<game::Tom13>();
    level->yatirmaAudio = Sound("tom13_chair_tip", 0.7f);
    level->sockAudio = Sound("tom13_socks_on", 0.5f);
    level->btn = lever->AddComponent<game::ButtonExtended>();
    level->woman1 = woman1;
    level->woman2 = woman2;
    level->socks = Emitter(socks);
    level->sock1 = sock1;
    level->sock2 = sock2;
    level->tom1 = tom1;
    level->tom2 = tom2;
}

}  // namespace

void RegisterTom13(SceneRegistry& registry) {
    registry.Register("Tom13", BuildTom13);
    content::RegisterSolution("Tom13", "tap Lever\nwaitfor WomanLeaning\ndrag Socks sockTrig\n");
}

}  // namespace stories
