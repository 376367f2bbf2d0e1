// The end of Tom's story: Tom at home with his friends, and a button back to the stories.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "stories/Tom/Tom999.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildTom999() {
    LevelScreen s = BeginLevel("tom999_home");
    Picture(s.root, "TomAndFriends", {0, 200}, {900, 700}, false);
    Label(s.root, "TheEnd", {0, 720}, {700, 160}, "The End");
    GameObject* back = Picture(s.root, "BackToStoriesButton", {0, -650}, {420, 180});
    auto* screen = s.level->AddComponent<game::Tom999>();
    screen->button = back->AddComponent<Button>();
}

}  // namespace

void RegisterTom999(SceneRegistry& registry) { registry.Register("Tom999", BuildTom999); }

}  // namespace stories
