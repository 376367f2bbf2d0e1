// Five balls of wool lie scattered on the floor around Tom's basket. Dropped onto each other
// they roll into one, bigger each time, until one big ball is left for Tom.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "stories/Tom/Tom4.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildTom4() {
    LevelScreen s = BeginLevel("tom4_floor");
    GameObject* tom = Picture(s.root, "Tom", {0, 560}, {360, 420}, false);
    GameObject* face = Picture(tom->transform(), "TomFace", {0, 100}, {200, 180}, false);
    auto* level = s.level->AddComponent<game::Tom4>();
    const Vector2 spots[] = {{0, -250}, {-330, 40}, {330, 40}, {-300, -620}, {300, -620}};
    int i = 0;
    for (Vector2 at : spots) {
        GameObject* ball = Picture(s.root, "Ball" + std::to_string(++i), at, {240, 240});
        ball->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
        Draggable(ball);
        level->balls.emplace_back(Emitter(ball));
    }
    level->snapAudio = Sound("tom4_wool_snap", 0.3f);
    level->smileAudio = Sound("tom4_smile", 0.8f);
    level->tomFace = face->GetComponent<Image>();
    level->tomFaceHappySprite = Sprite::Named("tom4_tom_happy", 200, 180);
}

}  // namespace

void RegisterTom4(SceneRegistry& registry) {
    registry.Register("Tom4", BuildTom4);
    // Each ball onto the middle one, which is the bigger after the first merge.
    content::RegisterSolution("Tom4",
                              "drag Ball2 Ball1\nwait 1.0\n"
                              "drag Ball3 Ball1\nwait 1.0\n"
                              "drag Ball4 Ball1\nwait 1.0\n"
                              "drag Ball5 Ball1\n");
}

}  // namespace stories
