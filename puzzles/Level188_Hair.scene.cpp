// A crying baby in a cot with one long hair stuck across her face.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level188_Hair.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel188_Hair() {
    LevelScreen s = BeginLevel("level188_cot");
    Picture(s.root, "Cot", {0, -200}, {1000, 900}, false);
    GameObject* cry = Picture(s.root, "BabyCrying", {0, 0}, {600, 600}, false);
    GameObject* happy = Picture(s.root, "BabyHappy", {0, 0}, {600, 600}, false);
    happy->SetActive(false);
    GameObject* hair = Picture(s.root, "Hair", {40, 80}, {260, 60});
    Draggable(hair);
    // The behaviour sits on the hair itself because it looks up the image, rect transform and drag
    // component on its own object.
    auto* level = hair->AddComponent<game::Level188_Hair>();
    level->sprite2 = Sprite::Named("HairPulled", 260, 60);
    level->bebeCry = cry;
    level->bebeHappy = happy;
    // The edges are measured from this rectangle's size, and without it the hair could never
    // leave.
    level->canvas = s.canvas->rectTransform();
    level->outSound = Sound("level188_whoosh", 0.5f);
    level->blinkSound = Sound("level188_blink", 0.3f);
}

}  // namespace

void RegisterLevel188_Hair(SceneRegistry& registry) {
    registry.Register("Level188_Hair", BuildLevel188_Hair);
    // On a 1080 by 1920 screen the drop point is 520 right of the centre, well past the side limit
    // of 370.
    content::RegisterSolution("Level188_Hair", "drag Hair 1060,1000\n");
}

}  // namespace stories
