// A cliff path rising from the left to the edge at the right, over the sea. Two sailors walk up
// it in their sleep, arms held out; four mushrooms grow on a rock above them.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/CaptainMary/CaptainMary5.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// A sailor with a slot in each hand; the slots' images come on when filled.
GameObject* Sailor(LevelScreen& s, const std::string& name, Vector2 at, game::CaptainMary5* level, int index,
                   std::vector<Ref<GameObject>>& faces) {
    GameObject* guy = Picture(s.root, name, at, {160, 300}, true);
    Draggable(guy);
    faces = Looks(guy->transform(), {name + "Asleep", name + "Awake"}, {0, 100}, {100, 100});
    for (const char* hand : {"L", "R"}) {
        const float x = hand[0] == 'L' ? -70.0f : 70.0f;
        GameObject* slot = Hitbox(Picture(guy->transform(), "mushroom" + std::string(hand) + std::to_string(index),
                                          {x, -10}, {80, 80}, false));
        slot->GetComponent<Image>()->SetEnabled(false);
        level->mushrooms.push_back(slot->GetComponent<Image>());
    }
    return guy;
}

void BuildCaptainMary5() {
    LevelScreen s = BeginLevel("mary5_cliff");
    Picture(s.root, "CliffPath", {0, -100}, {1080, 500}, false);
    Picture(s.root, "Rock", {-50, 600}, {800, 160}, false);
    GameObject* edge = Group(s.root, "CliffEdge", {380, 150});
    auto* walk = s.level->AddComponent<AudioSource>();
    walk->clip = Sound("mary5_steps", 1.0f);
    walk->loop = true;
    walk->playOnAwake = true;

    auto* level = s.level->AddComponent<game::CaptainMary5>();
    std::vector<Ref<GameObject>> faces1, faces2;
    GameObject* g1 = Sailor(s, "Sailor1", {-250, -29}, level, 1, faces1);
    GameObject* g2 = Sailor(s, "Sailor2", {-450, -87}, level, 2, faces2);
    const float xs[] = {-350, -150, 50, 250};
    for (int i = 0; i < 4; ++i) {
        GameObject* shroom = Picture(s.root, "Shroom" + std::to_string(i + 1), {xs[i], 620}, {90, 90});
        Draggable(shroom);
        level->shrooms.push_back(Emitter(shroom));
    }
    level->removeAudio = Sound("mary5_pick", 0.4f);
    level->guysTarget = edge->rectTransform();
    level->guy1 = g1->rectTransform();
    level->guy2 = g2->rectTransform();
    level->guy1Face1 = faces1[0];
    level->guy1Face2 = faces1[1];
    level->guy2Face1 = faces2[0];
    level->guy2Face2 = faces2[1];
}

}  // namespace

void RegisterCaptainMary5(SceneRegistry& registry) {
    registry.Register("CaptainMary5", BuildCaptainMary5);
    // The one nearer the edge first.
    content::RegisterSolution("CaptainMary5",
                              "drag Shroom3 mushroomL1\n"
                              "drag Shroom4 mushroomR1\n"
                              "drag Shroom1 mushroomL2\n"
                              "drag Shroom2 mushroomR2\n");
}

}  // namespace stories
