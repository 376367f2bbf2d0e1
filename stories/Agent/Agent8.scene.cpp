// The villain in disguise, close up: a wig over his hair and glasses on his nose; a desk fan
// stands on the table below.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Agent/Agent8.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildAgent8() {
    LevelScreen s = BeginLevel("agent8_closeup");
    Picture(s.root, "Head", {0, 400}, {460, 620}, false);
    GameObject* back = Picture(s.root, "HairBack", {0, 560}, {300, 160}, false);
    GameObject* hair = Target(s.root, "hair", {0, 560}, {260, 160});
    GameObject* wig = Target(s.root, "peruk", {0, 700}, {300, 140});
    GameObject* glasses = Picture(s.root, "Glasses", {0, 380}, {220, 80});
    Draggable(glasses)->SetEnabled(false);

    Picture(s.root, "Table", {0, -700}, {1000, 300}, false);
    GameObject* fan = Picture(s.root, "Fan", {0, -520}, {220, 220});
    Emitter(fan);
    Draggable(fan);
    GameObject* blades = Picture(fan->transform(), "FanInner", {0, 0}, {180, 180}, false);

    auto* level = s.level->AddComponent<game::Agent8>();
    level->perukAudio = Sound("agent8_blow", 0.6f);
    level->fanInner = blades->transform();
    level->fan = fan->GetComponent<game::TriggerEmitter>();
    level->peruk = wig->rectTransform();
    level->hair = hair->rectTransform();
    level->hairBack = back->rectTransform();
    level->glasses = glasses->GetComponent<game::DraggableItem>();
    level->glassesRT = glasses->rectTransform();
}

}  // namespace

void RegisterAgent8(SceneRegistry& registry) {
    registry.Register("Agent8", BuildAgent8);
    // The fan into the hair from the left, then the glasses off once they come loose.
    content::RegisterSolution("Agent8",
                              "drag Fan 420,1520\n"
                              "while Agent8\n"
                              "drag Glasses 540,900\n"
                              "wait 0.2\n"
                              "end\n");
}

}  // namespace stories
