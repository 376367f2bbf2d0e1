// An orchard: apples fly past, some dropping from the tree and some thrown up from below.
// Catch five falling ones.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level7.h"
#include "puzzles/Level7_Apple.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

PrefabOf<game::Level7_Apple> ApplePrefab() {
    Prefab picture = PicturePrefab("Apple", {150, 150});
    return PrefabOf<game::Level7_Apple>(Prefab("Apple", [picture] {
        GameObject* go = picture.builder()();
        go->GetComponent<Image>()->raycastTarget = true;
        // Placed from the level's left edge, on its middle line.
        go->rectTransform()->SetAnchorMin({0.0f, 0.5f});
        go->rectTransform()->SetAnchorMax({0.0f, 0.5f});
        go->AddComponent<game::ButtonExtended>();
        go->AddComponent<game::Level7_Apple>()->deleteSound = Sound("level7_catch", 0.3f);
        return go;
    }));
}

void BuildLevel7() {
    LevelScreen s = BeginLevel("level7_orchard");
    Picture(s.root, "Tree", {0, 700}, {kWidth, 500}, false);
    Picture(s.root, "Basket", {0, -800}, {400, 250}, false);
    GameObject* question = Label(s.root, "Question", {0, 850}, {960, 160}, "");
    auto* level = s.level->AddComponent<game::Level7>();
    level->questionTextField = question->GetComponent<Text>();
    level->applePrefab = ApplePrefab();
    level->correctPrefab = puzzles::scene::EffectPrefab("BasketFull", 3.0f);
}

}  // namespace

void RegisterLevel7(SceneRegistry& registry) {
    registry.Register("Level7", BuildLevel7);
    // Every falling apple in sight is caught until the basket is full.
    content::RegisterSolution("Level7", "while Level7\ntap FallingApple\nwait 0.2\nend\n");
}

}  // namespace stories
