// Tom sits grumpy on the living-room rug. Rubbing his belly with a finger makes him smile, then
// laugh; a finger that only rests on him does nothing.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "stories/Tom/Tom1.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildTom1() {
    LevelScreen s = BeginLevel("tom1_living_room");
    Picture(s.root, "Rug", {0, -420}, {900, 300}, false);
    GameObject* cat = Picture(s.root, "Cat", {0, -80}, {560, 700});
    auto* level = s.level->AddComponent<game::Tom1>();
    auto* purr = s.level->AddComponent<AudioSource>();
    purr->clip = Sound("tom1_purr", 1.5f);
    purr->loop = true;
    level->laughSound = Sound("tom1_laugh", 1.6f);
    level->image = cat->GetComponent<Image>();
    level->catStages = {Sprite::Named("tom1_cat_grumpy", 560, 700), Sprite::Named("tom1_cat_smiling", 560, 700),
                        Sprite::Named("tom1_cat_laughing", 560, 700)};
    level->image->SetSprite(level->catStages[0]);
    level->button = cat->AddComponent<game::ButtonExtended>();
}

}  // namespace

void RegisterTom1(SceneRegistry& registry) {
    registry.Register("Tom1", BuildTom1);
    // A slow stroke up the cat and beyond, longer than the two seconds of rubbing.
    content::RegisterSolution("Tom1", "drag Cat 540,1800 2.6\n");
}

}  // namespace stories
