// The garden. A cloud hides the sun at the top right; the water tap stands on the right without
// its handle, which lies under the cow sleeping on the left; three sprouts wait in the bed below.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Emily/Emily5.h"
#include "stories/Emily/EmilyKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// The component's single-object fields are filled at the end, once the objects they point at
// exist; spouts and flowers are filled inside the loop.
void BuildEmily5() {
    LevelScreen s = BeginLevel("emily5_garden");
    auto* level = s.level->AddComponent<game::Emily5>();
    GameObject* face = Picture(s.root, "EmilyFace", {-300, 650}, {220, 260}, false);
    Picture(s.root, "Sun", {250, 650}, {220, 220}, false);
    Zone(s.root, "sunTrig", {250, 650}, {200, 200});
    GameObject* tap = Picture(s.root, "Tap", {250, -150}, {160, 260}, false);
    // A child of the tap, so its place is relative to it: 0, 90 from a tap at 250, -150 comes to
    // 250, -60.
    Zone(tap->transform(), "valveTrig", {0, 90}, {90, 90});
    GameObject* water = Picture(s.root, "Water", {280, -420}, {60, 300}, false);
    water->SetActive(false);
    // The handle under the cow: its picture takes no finger while she sleeps on it.
    GameObject* valve = Group(s.root, "Valve", {-250, -160}, {110, 110});
    // The solution drags this picture by name, while the Draggable and the Emitter sit on its
    // parent group; as a child it moves along.
    Picture(valve->transform(), "ValveHandle", {0, 0}, {110, 110}, false);
    Draggable(valve);
    GameObject* awake = Picture(s.root, "CowAwake", {-250, 40}, {380, 300}, false);
    awake->SetActive(false);
    GameObject* sleeping = Picture(s.root, "CowSleeping", {-250, -120}, {400, 260});
    for (int i = 0; i < 3; ++i) {
        // Gives x of -300, 0 and 300. Each turn adds one entry to spouts and one to flowers, so
        // the same index in both means the same spot in the bed.
        const Vector2 at{-300.0f + 300.0f * static_cast<float>(i), -700.0f};
        level->spouts.push_back(Picture(s.root, "Sprout" + std::to_string(i + 1), at, {100, 120}, false));
        GameObject* flower = Picture(s.root, "Flower" + std::to_string(i + 1), at, {160, 220}, false);
        flower->SetActive(false);
        level->flowers.push_back(flower);
    }
    // Same centre and height as the sun but 360 wide against 220, so it spans the sun and sunTrig
    // until dragged away.
    GameObject* cloud = Picture(s.root, "Cloud", {250, 650}, {360, 220});
    Draggable(cloud);

    level->cowPokeAudio = Sound("emily5_cow", 0.8f);
    level->winAudio = Sound("emily5_win", 1.5f);
    level->flowerAudio = Sound("emily5_bloom", 1.0f);
    level->muslukAudio = Sound("emily5_tap", 0.6f);
    level->waterAS = game::emily::LoopingSound(s.level, "emily5_water", 2.0f);
    level->cloud = Emitter(cloud);
    level->cowSleeping = sleeping->AddComponent<game::ButtonExtended>();
    level->cowAwake = awake;
    level->valve = Emitter(valve);
    level->water = water;
    level->emilyFace = face->GetComponent<Image>();
    level->emilyHappy = Sprite::Named("emily_happy", 220, 260);
}

}  // namespace

void RegisterEmily5(SceneRegistry& registry) {
    registry.Register("Emily5", BuildEmily5);
    // The steps find objects by the names given above, so renaming an object means changing its
    // step. The cow comes first because the handle lies under her.
    content::RegisterSolution("Emily5",
                              "tap CowSleeping\n"
                              "waitfor CowAwake\n"
                              "drag ValveHandle valveTrig\n"
                              "drag Cloud 300,1500\n");
}

}  // namespace stories
