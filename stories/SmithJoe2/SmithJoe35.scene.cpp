// A pit under a locked hatch. Seven crates stand and hang about the left of the pit; an old crate
// sits fixed at the bottom of the shaft on the right, under the hatch. Six crates piled on it in
// the shaft make the ladder; Joe waits beside it. The wrench opens the hatch.
//
// Physics: the crates are solid boxes of 150 x 120 canvas units with their turn frozen, so a
// pile in the shaft stands straight and every run of the same moves gives the same pile; gravity
// at the engine's default, no bounce. The count: the old crate ("oldbox") counts once for the
// crate on it, each pair of loose crates twice, so the ladder of six reads 2 x 5 + 1 = 11.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/kit/CratePile.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe2/SmithJoe35.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe35() {
    LevelScreen s = BeginLevel("smithjoe35_pit");
    Transform* root = s.level->transform();
    auto solid = [&](const char* name, Vector2 at, Vector2 size) {
        GameObject* go = Picture(root, name, at, size, false);
        go->AddComponent<BoxCollider2D>()->SetSizeToRect(true);
        return go;
    };
    solid("ground", {0, -820}, {kWidth, 120});
    solid("wallLeft", {145, -610}, {20, 300});
    solid("wallRight", {355, -610}, {20, 300});
    solid("oldbox", {250, -700}, {150, 120});
    GameObject* lid = Target(root, "lid", {250, 520}, {220, 50});
    GameObject* joe = Picture(root, "Joe", {460, -640}, {110, 240}, false);
    Zone(joe->transform(), "joeTrig", {}, {60, 200});
    GameObject* exit = Group(root, "ExitArea", {350, -100}, {400, 1300});
    GameObject* wrench = Picture(root, "Wrench", {-380, 830}, {180, 60});
    Draggable(wrench);
    GameObject* still = Picture(root, "PileStill", {460, -450}, {50, 50}, false);
    Group(root, "ShaftTop", {250, 420});
    Group(root, "Aside", {-300, 100});

    auto* level = s.level->AddComponent<game::SmithJoe35>();
    // On hooks along the left wall, three rows and one above.
    const Vector2 places[] = {{-400, 250}, {-230, 250}, {-60, 250}, {-400, 450},
                              {-230, 450}, {-60, 450},  {-230, 650}};
    int i = 0;
    for (Vector2 at : places) {
        GameObject* box = solid(("box" + std::to_string(++i)).c_str(), at, {150, 120});
        box->GetComponent<Image>()->raycastTarget = true;
        auto* body = box->AddComponent<Rigidbody2D>();
        body->SetBodyType(RigidbodyType2D::Kinematic);
        body->SetFreezeRotation(true);
        Draggable(box)->useRb2d = true;
        box->AddComponent<game::TriggerEmitter>();
        level->boxes.emplace_back(body);
    }
    level->wrench = Emitter(wrench);
    level->lid = lid->rectTransform();
    level->exitTrig = Emitter(exit);
    exit->SetActive(false);
    level->sokAudio = Sound("smithjoe35_wrench", 0.6f);
    level->slideAudio = Sound("smithjoe35_hatch", 0.8f);
    auto* lamp = s.level->AddComponent<game::crates::PileStill>();
    lamp->boxes = level->boxes;
    lamp->mark = still;
    still->SetActive(false);
}

}  // namespace

void RegisterSmithJoe35(SceneRegistry& registry) {
    registry.Register("SmithJoe215", BuildSmithJoe35);
    // Six crates into the shaft, each from nearest the shaft in its row, once the pile is still;
    // then the hatch.
    std::string moves;
    for (int box : {6, 5, 4, 7, 3, 2}) moves += "waitfor PileStill\ndrag box" + std::to_string(box) + " ShaftTop\n";
    content::RegisterSolution("SmithJoe215", moves + "waitfor PileStill\ndrag Wrench lid\n");
}

}  // namespace stories
