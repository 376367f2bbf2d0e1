// Open sea. Smith floats on a swim ring at the bottom; the enemy's boat lies at the top behind two
// rows of mines, each row with a gap at one end. Buoys mark the channel through the gaps. A press
// on the water steers the ring there; the ring's sonar warns of a mine close by.
#include <string>
#include <vector>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoe2.h"
#include "stories/SmithJoe/SmithJoeKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe2() {
    LevelScreen s = BeginLevel("smithjoe2_sea");
    Transform* root = s.level->transform();
    GameObject* sea = Picture(root, "Sea", {}, {kWidth, kHeight});
    Target(root, "enemy", {0, 720}, {320, 220});
    const Vector2 mines[] = {{-400, 0}, {0, 0}, {250, 0}, {400, 350}, {0, 350}, {-250, 350}};
    int n = 0;
    for (Vector2 at : mines) {
        // Just under the surface: hard to make out.
        GameObject* mine = Target(root, "mine" + std::to_string(++n), at, {120, 120});
        mine->GetComponent<Image>()->SetColor(Color(1, 1, 1, 0.2f));
    }

    auto* marks = s.level->AddComponent<game::smithjoe::ArrivalMarks>();
    const Vector2 buoys[] = {{400, -160}, {400, 180}, {-420, 180}, {-420, 560}};
    n = 0;
    for (Vector2 at : buoys) {
        std::string name = "Buoy" + std::to_string(++n);
        GameObject* buoy = Picture(root, name, at, {44, 44}, false);
        GameObject* lit = Picture(buoy->transform(), name + "Lit", {}, {60, 60}, false);
        lit->SetActive(false);
        marks->marks.push_back({buoy->rectTransform(), lit});
    }

    GameObject* ring = Picture(root, "Ring", {0, -700}, {150, 150}, false);
    // The sonar: its own body, so what it spots does not reach the ring.
    GameObject* sonar = Group(ring->transform(), "Detector", {}, {400, 400});
    GameObject* sign = Picture(ring->transform(), "WarningSign", {0, 130}, {90, 80}, false);
    sign->SetActive(false);
    GameObject* exp = Picture(root, "Explosion", {}, {320, 320}, false);
    exp->SetActive(false);

    auto* level = s.level->AddComponent<game::SmithJoe2>();
    level->simit = ring->rectTransform();
    Emitter(ring);
    level->simitSpeed = 300.0f;
    level->btn = sea->AddComponent<game::ButtonExtended>();
    level->canvas = s.canvas->rectTransform();
    level->detector = Emitter(sonar);
    level->sign = sign;
    level->exp = exp;
    level->expAudio = Sound("smithjoe2_explosion", 1.5f);
    marks->mover = level->simit;
}

}  // namespace

void RegisterSmithJoe2(SceneRegistry& registry) {
    registry.Register("SmithJoe2", BuildSmithJoe2);
    // From buoy to buoy through the gaps, then on to the boat.
    content::RegisterSolution("SmithJoe2",
                              "tap Buoy1\nwaitfor Buoy1Lit\n"
                              "tap Buoy2\nwaitfor Buoy2Lit\n"
                              "tap Buoy3\nwaitfor Buoy3Lit\n"
                              "tap Buoy4\nwaitfor Buoy4Lit\n"
                              "tap enemy\n");
}

}  // namespace stories
