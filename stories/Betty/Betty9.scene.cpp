// Betty at the wash basin, her face filling the top of the screen, her two hands at her sides and
// a big leaf on the shelf at the bottom right. Hands cupped over the basin scoop the water; a
// drying leaf can be taken only once her face is wet.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Betty/Betty9.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildBetty9() {
    LevelScreen s = BeginLevel("betty9_bathroom");
    auto* level = s.level->AddComponent<game::Betty9>();
    GameObject* face = Picture(s.root, "Face", {0, 380}, {440, 480}, false);
    face->GetComponent<Image>()->SetSprite(Sprite::Named("BettyFace", 440, 480));
    Zone(s.root, "faceTrig", {0, 360}, {260, 260});
    for (int i = 0; i < 3; ++i) {
        GameObject* line = Picture(face->transform(), "WaterRun" + std::to_string(i + 1), {-110.0f + 110.0f * i, -40.0f}, {18, 120}, false);
        line->SetActive(false);
        level->seaLines.push_back(line->GetComponent<Image>());
    }
    Picture(s.root, "Basin", {0, -420}, {520, 220}, false);
    Zone(s.root, "centerTrig", {0, -300}, {120, 120});

    GameObject* left = Picture(s.root, "HandLeft", {-360, -200}, {150, 150});
    Draggable(left);
    GameObject* right = Picture(s.root, "HandRight", {360, -200}, {150, 150});
    Draggable(right);
    GameObject* together = Picture(s.root, "HandsTogether", {0, -300}, {220, 160});
    Draggable(together);
    level->handsTogether = Emitter(together);
    together->SetActive(false);
    GameObject* washing = Picture(s.root, "HandsWashing", {0, 300}, {300, 220}, false);
    washing->SetActive(false);

    Picture(s.root, "Shelf", {340, -800}, {360, 60}, false);
    GameObject* leaf = Picture(s.root, "Leaf", {340, -740}, {170, 110});
    Draggable(leaf)->SetEnabled(false);

    level->yayAudio = Sound("betty9_yay", 0.8f);
    level->washFaceAudio = Sound("betty9_splash", 1.0f);
    level->kurulamaAudio = Sound("betty9_dry", 0.8f);
    level->damlaAudio = Sound("betty9_drop", 0.3f);
    level->hand1 = Emitter(left);
    level->hand2 = Emitter(right);
    level->handsTogether2 = washing;
    level->face = face->GetComponent<Image>();
    level->face2 = Sprite::Named("BettyFaceWet", 440, 480);
    level->face3 = Sprite::Named("BettyFaceDried", 440, 480);
    level->leaf = Emitter(leaf);
}

}  // namespace

void RegisterBetty9(SceneRegistry& registry) {
    registry.Register("Betty9", BuildBetty9);
    content::RegisterSolution("Betty9",
                              "drag HandLeft centerTrig\ndrag HandRight centerTrig\nwaitfor HandsTogether\n"
                              "drag HandsTogether faceTrig\nwaitfor WaterRun1\ndrag Leaf faceTrig\n");
}

}  // namespace stories
