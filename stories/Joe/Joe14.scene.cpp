// Night on the hill: the wolf's three hearts float above his head. Joe stands level with the
// wolf and has one arrow; climb him up to the branch, in line with the hearts, and shoot before
// the wolf pounces.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Joe/Joe14.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildJoe14() {
    LevelScreen s = BeginLevel("joe14_moonlit_hill");
    Picture(s.root, "Tree", {-400, 50}, {300, 900}, false);
    Picture(s.root, "Branch", {-380, 150}, {280, 70}, false);
    GameObject* lifeHeart = Picture(s.root, "JoeHeart", {-420, 820}, {110, 100}, false);
    GameObject* wolf = Target(s.root, "wolf", {300, -200}, {300, 400});
    for (float x : {170.0f, 290.0f, 410.0f}) Target(s.root, "heart", {x, 150}, {100, 100});

    GameObject* joe = Picture(s.root, "Joe", {-380, -200}, {220, 360});
    Draggable(joe)->dragType = game::DraggableItem::DragType::Vertical;
    GameObject* face = Picture(joe->transform(), "JoeFace", {0, 120}, {110, 110}, false);
    GameObject* arrow = Picture(joe->transform(), "Arrow", {150, 0}, {160, 40}, false);
    Emitter(arrow);

    GameObject* shoot = Picture(s.root, "Shoot", {0, -760}, {320, 170});
    auto* button = shoot->AddComponent<Button>();

    auto* level = s.level->AddComponent<game::Joe14>();
    level->btn = button;
    level->arrow = arrow->rectTransform();
    level->wolf = wolf->transform();
    level->joe = joe->transform();
    level->heart = lifeHeart->GetComponent<Image>();
    level->joeFace = face->GetComponent<Image>();
    level->joeHappy = Sprite::Named("joe14_joe_happy", 110, 110);
    level->arrowReleaseAudio = Sound("joe14_bow_release", 0.4f);
    level->hitAudio = Sound("joe14_arrow_hit", 0.3f);
}

}  // namespace

void RegisterJoe14(SceneRegistry& registry) {
    registry.Register("Joe14", BuildJoe14);
    content::RegisterSolution("Joe14", "drag Joe Branch\ntap Shoot\n");
}

}  // namespace stories
