// The farmyard at feeding time. Emily watches from the top; the dog waits on the left, three
// chickens peck in a row on the right; the bone and three corns lie on the ground at the bottom.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Emily/Emily1.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEmily1() {
    LevelScreen s = BeginLevel("emily1_farmyard");
    GameObject* face = Picture(s.root, "EmilyFace", {0, 620}, {260, 300}, false);
    Picture(s.root, "Dog", {-330, 100}, {300, 260}, false);
    Zone(s.root, "dogTrig", {-330, 100}, {200, 160});
    auto* level = s.level->AddComponent<game::Emily1>();
    for (int i = 0; i < 3; ++i) {
        const float x = static_cast<float>(200 * i);
        Picture(s.root, "Chicken" + std::to_string(i + 1), {x, 0}, {180, 180}, false);
        Zone(s.root, "chickenTrig", {x, 0}, {120, 120});
    }
    GameObject* bone = Picture(s.root, "bone", {-330, -700}, {180, 80});
    Draggable(bone);
    for (int i = 0; i < 3; ++i) {
        GameObject* corn = Picture(s.root, "corn" + std::to_string(i + 1), {static_cast<float>(200 * i), -700}, {70, 110});
        Draggable(corn);
        level->corns.push_back(Emitter(corn));
    }

    level->misirAudio = Sound("emily1_corn", 0.4f);
    level->tavukAudio = Sound("emily1_chicken", 0.8f);
    level->dogAudio = Sound("emily1_dog", 0.8f);
    level->winAudio = Sound("emily1_win", 1.5f);
    level->bone = Emitter(bone);
    level->emilyFace = face->GetComponent<Image>();
    level->emilyHappy = Sprite::Named("emily_happy", 260, 300);
}

}  // namespace

void RegisterEmily1(SceneRegistry& registry) {
    registry.Register("Emily1", BuildEmily1);
    // Each straight up to its animal: the bone to the dog, two corns to two chickens.
    content::RegisterSolution("Emily1",
                              "drag bone 210,1060\n"
                              "drag corn1 540,960\n"
                              "drag corn2 740,960\n");
}

}  // namespace stories
