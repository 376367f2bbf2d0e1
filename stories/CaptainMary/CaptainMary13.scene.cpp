// A chasm in the jungle. The captain's man stands on the left ledge, the captain on the right,
// holding the end of a rope tied round him; a spider hangs from a branch above. A shake brings
// the spider down and the ledges sliding apart: the rope held, the man swings across with her.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/ShakeDetector.h"
#include "stories/CaptainMary/CaptainMary13.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildCaptainMary13() {
    LevelScreen s = BeginLevel("captainmary13_chasm");
    Transform* root = s.level->transform();
    GameObject* spider1 = Picture(root, "SpiderOnBranch", {0, 640}, {160, 200}, false);
    GameObject* left = Picture(root, "LedgeLeft", {-300, -250}, {480, 700}, false);
    GameObject* right = Picture(root, "LedgeRight", {300, -250}, {480, 700}, false);
    GameObject* guy = Picture(left->transform(), "Crewman", {60, 470}, {150, 260}, false);
    auto faces = Looks(right->transform(), {"MaryWorried", "MaryRelieved"}, {-40, 480}, {170, 280});
    // The rope's end in her hands: the finger holds it.
    GameObject* rope = Picture(right->transform(), "Rope", {-150, 420}, {160, 160});
    GameObject* spider2 = Picture(root, "SpiderDown", {0, -120}, {160, 160}, false);
    spider2->SetActive(false);
    GameObject* front = Picture(root, "Dust", {0, -250}, {1080, 400}, false);
    front->SetActive(false);

    auto* level = s.level->AddComponent<game::CaptainMary13>();
    level->batAudio = Sound("captainmary13_spider", 0.8f);
    level->fallAudio = Sound("captainmary13_rumble", 1.2f);
    level->button = rope->AddComponent<game::ButtonExtended>();
    level->shakeDetector = s.level->AddComponent<game::ShakeDetector>();
    level->left = left->rectTransform();
    level->right = right->rectTransform();
    level->leftPos = Group(root, "LedgeLeftEnd", {-760, -250})->rectTransform();
    level->rightPos = Group(root, "LedgeRightEnd", {760, -250})->rectTransform();
    level->spider1 = spider1;
    level->spider2 = spider2;
    level->front = front;
    level->face1 = {faces[0]};
    level->face2 = {faces[1]};
    level->guy = guy->rectTransform();
}

}  // namespace

void RegisterCaptainMary13(SceneRegistry& registry) {
    registry.Register("CaptainMary13", BuildCaptainMary13);
    // The rope held through the shake.
    content::RegisterSolution("CaptainMary13", "press Rope\nshake\nlift\n");
}

}  // namespace stories
