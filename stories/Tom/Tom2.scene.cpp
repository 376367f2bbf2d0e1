// Tom waits at his bowl in the kitchen; the meat lies on the counter across the room.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "stories/Tom/Tom2.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildTom2() {
    LevelScreen s = BeginLevel("tom2_kitchen");
    Picture(s.root, "Counter", {250, 380}, {520, 200}, false);
    // This is what the meat is meant to touch; Tom2 does not check names, so another trigger in
    // the meat's way would win too.
    GameObject* tom = Target(s.root, "Tom", {-220, -420}, {380, 520});
    // A child of Tom, so its position is relative to him.
    GameObject* face = Picture(tom->transform(), "TomFace", {0, 150}, {220, 200}, false);
    GameObject* meat = Picture(s.root, "Meat", {260, 520}, {200, 140});
    Draggable(meat);
    auto* level = s.level->AddComponent<game::Tom2>();
    // Tom2::Start subscribes to this emitter; left unset, the level could not be won.
    level->meat = Emitter(meat);
    level->tomFace = face->GetComponent<Image>();
    level->tomFaceHappySprite = Sprite::Named("tom2_tom_happy", 220, 200);
}

}  // namespace

void RegisterTom2(SceneRegistry& registry) {
    registry.Register("Tom2", BuildTom2);
    // The script finds both objects by name, so renaming either means changing it too.
    content::RegisterSolution("Tom2", "drag Meat Tom\n");
}

}  // namespace stories
