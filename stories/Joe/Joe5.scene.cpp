// A back alley. The vampire sits on top of a brick wall out of reach; a barrel of powder stands
// in the corner. On the scorched spot at the foot of the wall, the barrel is in the path of Joe's
// arrow: the shot blows the wall up and the vampire falls.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Joe/Joe5.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildJoe5() {
    LevelScreen s = BeginLevel("joe5_alley");
    GameObject* wall = Picture(s.root, "Wall", {380, -100}, {220, 900}, false);
    GameObject* vampire = Picture(s.root, "Vampire", {380, 500}, {200, 300}, false);
    auto fall = std::make_shared<AnimatorController>("Joe5Vampire");
    fall->AddState("fall", {"joe5_vampire_fall", 1.2f});
    auto* animator = vampire->AddComponent<Animator>();
    animator->SetController(fall);
    animator->SetEnabled(false);
    Zone(s.root, "barrelTrig", {120, -300}, {160, 220});
    GameObject* target = Group(s.root, "ArrowTarget", {300, -280});

    GameObject* joe = Picture(s.root, "Joe", {-360, -300}, {240, 460});
    auto* button = joe->AddComponent<game::ButtonExtended>();
    GameObject* face = Picture(joe->transform(), "JoeFace", {0, 150}, {120, 120}, false);
    GameObject* arrow = Picture(s.root, "Arrow", {-200, -280}, {140, 40}, false);

    GameObject* barrel = Picture(s.root, "barrel", {-120, -760}, {150, 190});
    Draggable(barrel);
    GameObject* blast = Picture(s.root, "Explosion", {150, -250}, {520, 520}, false);
    blast->SetActive(false);

    auto* level = s.level->AddComponent<game::Joe5>();
    level->joeButton = button;
    level->arrow = Emitter(arrow);
    level->arrowTarget = target->transform();
    level->barrel = Emitter(barrel);
    level->exp = blast;
    level->wall = wall->GetComponent<Image>();
    level->wallDest = Sprite::Named("WallDestroyed", 220, 900);
    level->vampire = animator;
    level->joeFace = face->GetComponent<Image>();
    level->joeHappy = Sprite::Named("JoeFaceHappy", 120, 120);
    level->arrowAudio = Sound("joe5_arrow_shot", 0.5f);
    level->arrowHitAudio = Sound("joe5_arrow_hit", 0.4f);
    level->explodeAudioClip = Sound("joe5_explosion", 1.5f);
    level->vampireFallAudio = Sound("joe5_vampire_fall", 1.2f);
}

}  // namespace

void RegisterJoe5(SceneRegistry& registry) {
    registry.Register("Joe5", BuildJoe5);
    content::RegisterSolution("Joe5", "drag barrel barrelTrig\ntap Joe\n");
}

}  // namespace stories
