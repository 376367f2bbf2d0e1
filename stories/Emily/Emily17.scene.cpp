// The carrot bed at harvest. Three carrots stand in the bed at the bottom, the basket waits on
// the right; on the left the rabbit's hole, a loose mound of earth that can be pushed under the
// rock pile above it. Emily looks on from the top.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Emily/Emily17.h"
#include "stories/Emily/EmilyKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEmily17() {
    LevelScreen s = BeginLevel("emily17_carrots");
    auto* level = s.level->AddComponent<game::Emily17>();
    level->emily = game::emily::Face(s.root, {-330, 680}, {220, 260});
    Picture(s.root, "Rocks", {-280, 250}, {360, 220}, false);
    Zone(s.root, "rocks", {-280, 230}, {260, 140});
    GameObject* holeTarget = Group(s.root, "HoleTargetPos", {-280, 150});
    GameObject* rabbitTarget = Group(s.root, "RabbitTargetPos", {180, -260});
    GameObject* xPos = Group(s.root, "XPos", {0, 300});
    GameObject* hole = Picture(s.root, "RabbitHole", {-300, -200}, {200, 130});
    Draggable(hole);
    // The bed, the carrots and the basket share one parent, the basket's front drawn last, so a
    // pulled carrot goes in front of the bed and behind the front.
    GameObject* field = Group(s.root, "Field", {0, 0}, {kWidth, kHeight});
    Picture(field->transform(), "Bed", {-100, -640}, {700, 200}, false);
    Picture(field->transform(), "BasketBack", {300, -380}, {300, 220}, false);
    const float placed[] = {-70.0f, 0.0f, 70.0f};
    for (int i = 0; i < 3; ++i) {
        GameObject* in = Picture(field->transform(), "CarrotPlaced" + std::to_string(i + 1), {300 + placed[i], -310}, {70, 160}, false);
        in->SetActive(false);
        level->carrotsPlaced.push_back(in);
    }
    for (int i = 0; i < 3; ++i) {
        const float x = -340.0f + 180.0f * static_cast<float>(i);
        GameObject* carrot = Picture(field->transform(), "Carrot" + std::to_string(i + 1), {x, -600}, {90, 200});
        Draggable(carrot);
        level->carrots.push_back(Emitter(carrot));
    }
    Target(field->transform(), "basketFront", {300, -420}, {300, 150});
    GameObject* rabbit = Picture(s.root, "Rabbit", {-300, -200}, {160, 200}, false);
    rabbit->SetActive(false);

    level->havusSokmeAudio = Sound("emily17_pull", 0.5f);
    level->havucEatAudio = Sound("emily17_munch", 1.0f);
    level->XPos = xPos->transform();
    level->hole = Emitter(hole);
    level->holeTargetPos = holeTarget->transform();
    level->rabbit = rabbit->GetComponent<Image>();
    level->rabbitEating = Sprite::Named("emily17_rabbit_eating", 200, 180);
    level->rabbitTargetPos = rabbitTarget->transform();
}

}  // namespace

void RegisterEmily17(SceneRegistry& registry) {
    registry.Register("Emily17", BuildEmily17);
    // The hole under the rocks first, then the carrots one by one into the basket.
    content::RegisterSolution("Emily17",
                              "drag RabbitHole rocks\n"
                              "drag Carrot1 basketFront\n"
                              "drag Carrot2 basketFront\n"
                              "drag Carrot3 basketFront\n");
}

}  // namespace stories
