// A rooftop. The enemy on the left lights a bomb with a five-second fuse and throws it at the
// heroes; Smith and Joe stand to the right. The pass button throws it on: from Smith to Joe, from
// Joe back to the enemy. The spark on the fuse flares in its last seconds.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/kit/ButtonExtended.h"
#include "stories/SmithJoe/SmithJoeKit.h"
#include "stories/SmithJoe2/SmithJoe37.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe37() {
    LevelScreen s = BeginLevel("smithjoe37_rooftop");
    Transform* root = s.level->transform();
    GameObject* man = Picture(root, "Enemy", {-360, -250}, {180, 320}, false);
    Picture(root, "Smith", {120, -250}, {170, 320}, false);
    Picture(root, "Joe", {380, -250}, {170, 320}, false);
    auto* level = s.level->AddComponent<game::SmithJoe37>();
    const Vector2 places[] = {{-250, -130}, {120, -40}, {380, -40}};
    const char* names[] = {"BombAtEnemy", "BombAtSmith", "BombAtJoe"};
    for (int i = 0; i < 3; ++i) level->bombPoses.emplace_back(Group(root, names[i], places[i])->rectTransform());
    GameObject* bomb = Picture(root, "Bomb", places[0], {90, 90}, false);
    GameObject* spark = Picture(bomb->transform(), "FuseSpark", {30, 50}, {40, 40}, false);
    GameObject* exp = Picture(root, "Explosion", places[0], {360, 360}, false);
    exp->SetActive(false);
    for (const char* who : {"Smith", "Joe"}) {
        auto calm = Looks(root->Find(who), {std::string(who) + "Calm", std::string(who) + "Scared"}, {0, 110}, {110, 90});
        level->face1.push_back(calm[0]);
        level->face2.push_back(calm[1]);
    }
    GameObject* button = Picture(root, "PassButton", {250, -780}, {300, 160});
    GameObject* ready = Picture(button->transform(), "PassReady", {0, 100}, {80, 40}, false);
    GameObject* count = Label(root, "Countdown", {0, 600}, {300, 200}, "5");
    Group(root, "EnemyThrown", {-700, 300});

    level->bomb = bomb->rectTransform();
    level->bombJumpSpeed = 1.2f;
    level->bombButton = button->AddComponent<game::ButtonExtended>();
    level->bombText = count->GetComponent<Text>();
    level->exp = exp->rectTransform();
    level->man = man->rectTransform();
    level->manTarget = root->Find("EnemyThrown")->asRect();
    level->tickAudio = Sound("smithjoe37_tick", 0.2f);
    level->bombJumpAudio = Sound("smithjoe37_throw", 0.5f);
    level->expAudio = Sound("smithjoe37_boom", 1.2f);
    level->dieAudio = Sound("smithjoe37_enemy_falls", 0.8f);
    // The pass button's light: the bomb lies with a hero and can be passed on.
    auto* canPass = s.level->AddComponent<game::smithjoe::ShownWhile>();
    canPass->mark = ready;
    ready->SetActive(false);
    canPass->condition = [level] { return level->bombPos == 1 || level->bombPos == 2; };
    auto* flare = s.level->AddComponent<game::smithjoe::ShownWhile>();
    flare->mark = spark;
    spark->SetActive(false);
    Ref<Text> text = level->bombText;
    flare->condition = [text] { return text && (text->text() == "2" || text->text() == "1"); };
}

}  // namespace

void RegisterSmithJoe37(SceneRegistry& registry) {
    registry.Register("SmithJoe217", BuildSmithJoe37);
    // Smith passes it to Joe at once; Joe holds it until the spark flares, so that it lands at
    // the enemy's feet too late for him to throw it back.
    content::RegisterSolution("SmithJoe217",
                              "waitfor PassReady\ntap PassButton\nwaitfor FuseSpark\nwaitfor PassReady\ntap PassButton\n");
}

}  // namespace stories
