// A man at the bus stop coughs; on the bench beside him lies a face mask, inside out. Two fingers
// turn it the right way round, one finger puts it on his face.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/RotateableItem.h"
#include "stories/Virus/Virus2.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildVirus2() {
    LevelScreen s = BeginLevel("virus2_busstop");
    Picture(s.root, "BusStopSign", {380, 500}, {160, 700}, false);
    GameObject* guy = Picture(s.root, "Guy", {-150, 250}, {460, 1000}, false);
    Target(s.root, "GuyFace", {-150, 620}, {220, 160});
    Picture(s.root, "Bench", {150, -500}, {700, 160}, false);
    GameObject* mask = Picture(s.root, "Mask", {200, -380}, {340, 240});
    Draggable(mask);
    Emitter(mask);
    mask->GetComponent<BoxCollider2D>()->SetEnabled(false);
    mask->AddComponent<game::ButtonExtended>();
    auto* turn = mask->AddComponent<game::RotateableItem>();
    turn->SetEnabled(false);

    auto* level = s.level->AddComponent<game::Virus2>();
    level->mask = turn;
    level->guy = guy->GetComponent<Image>();
    level->guyMasked = Sprite::Named("GuyMasked", 460, 1000);
}

}  // namespace

void RegisterVirus2(SceneRegistry& registry) {
    registry.Register("Virus2", BuildVirus2);
    content::RegisterSolution("Virus2", "twist Mask 180\ndrag Mask GuyFace\n");
}

}  // namespace stories
