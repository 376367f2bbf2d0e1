// The living room with the internet down: the kids sit bored on the carpet, moaning; the sofa
// stands along the bottom, the modem hidden behind its right end. Held, the sofa tips up on its
// left feet; let go, it drops back.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "stories/Family/Family10.h"
#include "stories/Family/FamilyKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFamily10() {
    LevelScreen s = BeginLevel("family10_living_room");
    auto* level = s.level->AddComponent<game::Family10>();
    auto* moaning = s.level->AddComponent<AudioSource>();
    moaning->clip = Sound("family10_kids_moaning", 3.0f);
    moaning->loop = true;
    moaning->playOnAwake = true;

    GameObject* before = Group(s.root, "KidsBored", {0, 300}, {900, 600});
    Picture(before->transform(), "KidsMoaning", {0, 0}, {700, 500}, false);
    GameObject* after = game::family::Hidden(Group(s.root, "KidsOnline", {0, 300}, {900, 600}));
    Picture(after->transform(), "KidsHappy", {0, 0}, {700, 500}, false);

    GameObject* modem = Picture(s.root, "Modem", {250, -560}, {140, 90});
    GameObject* sofa = Picture(s.root, "Sofa", {-450, -640}, {900, 380});
    sofa->rectTransform()->SetPivot({0.0f, 0.0f});
    auto* sofaBtn = sofa->AddComponent<game::ButtonExtended>();
    auto* tilt = s.level->AddComponent<game::family::TiltWhileHeld>();
    tilt->btn = sofaBtn;
    tilt->target = sofa->transform();

    level->clickAudio = Sound("family10_click", 0.3f);
    level->btnSofa = sofaBtn;
    level->btnModem = modem->AddComponent<game::ButtonExtended>();
    level->items1 = before;
    level->items2 = after;
}

}  // namespace

void RegisterFamily10(SceneRegistry& registry) {
    registry.Register("Family10", BuildFamily10);
    // One finger tips the sofa up, another presses the modem under it.
    content::RegisterSolution("Family10",
                              "press Sofa\n"
                              "wait 0.2\n"
                              "tap Modem\n"
                              "lift\n");
}

}  // namespace stories
