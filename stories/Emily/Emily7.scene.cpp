// The orchard in spring. A bee sleeps in the honey pot at the bottom; the open flower stands on
// the left, three closed buds on the branches at the right. Where the honey goes, the bee
// follows; a dusting of pollen shows on it once it has been to the flower.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Emily/Emily7.h"
#include "stories/Tom/TomKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEmily7() {
    LevelScreen s = BeginLevel("emily7_orchard");
    auto* level = s.level->AddComponent<game::Emily7>();
    GameObject* face = Picture(s.root, "EmilyFace", {-320, 700}, {220, 260}, false);
    Target(s.root, "flower", {-300, 150}, {160, 160});
    const Vector2 buds[] = {{300, 550}, {320, 150}, {250, -250}};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject* bud = Target(s.root, "bud", buds[i], {110, 110});
        GameObject* opened = Picture(bud->transform(), "Opened" + n, {0, 0}, {40, 40}, false);
        opened->SetActive(false);
        auto* cue = s.level->AddComponent<game::tom::SpriteCue>();
        cue->image = bud->GetComponent<Image>();
        cue->sprite = Sprite::Named("emily7_bud_open", 110, 110);
        cue->cue = opened;
        level->flowerSprite = cue->sprite;
        // Named apart so that a finger can aim at each.
        Group(s.root, "Bud" + n, buds[i], {110, 110});
    }
    GameObject* pot = Picture(s.root, "Honey", {0, -650}, {150, 150});
    GameObject* bee = Picture(s.root, "Bee", {0, -650}, {90, 80}, false);
    GameObject* pollen = Picture(bee->transform(), "Pollen", {0, -30}, {60, 20}, false);
    pollen->SetActive(false);
    bee->SetActive(false);
    auto* dusted = s.level->AddComponent<game::tom::SpriteCue>();
    dusted->image = bee->GetComponent<Image>();
    dusted->sprite = Sprite::Named("emily7_bee_pollen", 90, 80);
    dusted->cue = pollen;

    level->beeAudio = Sound("emily7_bee", 1.0f);
    level->flowerAudio = Sound("emily7_bloom", 0.6f);
    level->polenAudio = Sound("emily7_pollen", 0.5f);
    level->bee = Emitter(bee);
    level->honey = Draggable(pot);
    level->beeHoneyed = dusted->sprite;
    level->emilyFace = face->GetComponent<Image>();
    level->emilyHappySprite = Sprite::Named("emily_happy", 220, 260);
}

}  // namespace

void RegisterEmily7(SceneRegistry& registry) {
    registry.Register("Emily7", BuildEmily7);
    // The honey held by each in turn until the bee has been there.
    content::RegisterSolution("Emily7",
                              "drag Honey flower 1.5\n"
                              "waitfor Pollen\n"
                              "drag Honey Bud1 1.5\n"
                              "waitfor Opened1\n"
                              "drag Honey Bud2 1.5\n"
                              "waitfor Opened2\n"
                              "drag Honey Bud3 1.5\n");
}

}  // namespace stories
