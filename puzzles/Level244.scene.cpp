// A kitchen counter with six microbes bobbing on it, a napkin at one end and a bin at the other.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level244.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel244() {
    LevelScreen s = BeginLevel("level244_counter");
    auto* level = s.level->AddComponent<game::Level244>();
    // Scattered along the counter's diagonal, each within a napkin's width of one sweep.
    const Vector2 spots[] = {{-250, 480}, {-120, 390}, {-60, 180}, {80, 90}, {120, -120}, {260, -200}};
    for (int i = 0; i < 6; ++i) {
        GameObject* m = Target(s.root, "Microbe" + std::to_string(i + 1), spots[i], {110, 110});
        m->SetTag("Enemy");
        level->microbes.push_back(m->rectTransform());
    }
    GameObject* bin = Target(s.root, "Bin", {380, -650}, {240, 300});
    bin->SetTag("Player");
    GameObject* napkin = Picture(s.root, "Napkin", {-380, 700}, {200, 200});
    Draggable(napkin);
    level->napkinTE = Emitter(napkin);
    level->napkinClean = Sprite::Named("NapkinClean", 200, 200);
    level->napkinDirty = Sprite::Named("NapkinDirty", 200, 200);
    napkin->GetComponent<Image>()->SetSprite(level->napkinClean);
    level->ses = Sound("level244_wipe", 0.3f);
}

}  // namespace

void RegisterLevel244(SceneRegistry& registry) {
    registry.Register("Level244", BuildLevel244);
    // One sweep down the counter through every microbe and on into the bin.
    content::RegisterSolution("Level244", "drag Napkin Bin 1.5\n");
}

}  // namespace stories
