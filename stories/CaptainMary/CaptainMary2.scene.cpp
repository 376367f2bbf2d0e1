// On deck: the mast in the middle with its sail furled, the rope that sets it hanging at the
// mast's foot, and at the bow the windlass valve with the anchor chain running down over the side.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/SwipeableItem.h"
#include "stories/CaptainMary/CaptainMary2.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildCaptainMary2() {
    LevelScreen s = BeginLevel("mary2_deck");
    Picture(s.root, "Mast", {-120, 300}, {60, 1100}, false);
    auto sails = Looks(s.root, {"SailFurled", "SailSet"}, {-120, 450}, {600, 600});
    // The chain hangs from the valve's foot: its top edge stays put while it shortens.
    GameObject* chain = Picture(s.root, "AnchorChain", {330, -430}, {50, 460}, false);
    chain->rectTransform()->SetPivot({0.5f, 1.0f});
    chain->rectTransform()->SetAnchoredPosition({330, -200});
    GameObject* valve = Picture(s.root, "Valve", {330, -130}, {220, 220});
    GameObject* rope = Picture(s.root, "Rope", {-40, -350}, {90, 500});

    auto* level = s.level->AddComponent<game::CaptainMary2>();
    level->capaAudio = Sound("mary2_chain", 0.75f);
    level->sail2Audio = Sound("mary2_sail", 1.0f);
    // Both are turned or pulled downwards.
    level->vana = Swipes(valve, 225.0f, 315.0f, 100.0f);
    level->capa1 = chain->rectTransform();
    level->halat = Swipes(rope, 225.0f, 315.0f, 100.0f);
    level->sail1 = sails[0];
    level->sail2 = sails[1];
}

}  // namespace

void RegisterCaptainMary2(SceneRegistry& registry) {
    registry.Register("CaptainMary2", BuildCaptainMary2);
    content::RegisterSolution("CaptainMary2",
                              "swipe Rope down\n"
                              "swipe Valve down\n"
                              "swipe Valve down\n"
                              "swipe Valve down\n"
                              "swipe Valve down\n"
                              "swipe Valve down\n");
}

}  // namespace stories
