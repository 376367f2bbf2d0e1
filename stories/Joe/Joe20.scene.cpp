// A cellar with a bare wall. The pumpkin man stands on the left with a candle in his head; Joe
// stands before the wall with a hearth at his feet; a cold fire pit waits on the right and a
// piece of wood lies on the floor. Light the wood at the pumpkin's candle, set the fire pit
// going with it, and bring the fire close under Joe: his shadow grows huge on the wall and the
// pumpkin man takes fright.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Joe/Joe20.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildJoe20() {
    LevelScreen s = BeginLevel("joe20_cellar");
    Transform* level = s.level->transform();
    GameObject* shadow = Picture(level, "Shadow", {0, 350}, {260, 400}, false);
    shadow->SetActive(false);
    GameObject* pumpkin = Picture(level, "Pumpkin", {-330, -300}, {240, 340}, false);
    Zone(level, "pump", {-330, -170}, {160, 130});
    Picture(level, "Hearth", {0, -230}, {220, 90}, false);
    GameObject* joe = Picture(level, "Joe", {0, -150}, {220, 340}, false);
    GameObject* joeFace = Picture(joe->transform(), "JoeFace", {0, 110}, {100, 100}, false);

    GameObject* firePit = Picture(level, "firePit", {330, -650}, {180, 140});
    auto* pitBox = firePit->AddComponent<BoxCollider2D>();
    pitBox->SetSizeToRect(true);
    pitBox->SetIsTrigger(true);
    Picture(firePit->transform(), "Logs", {0, -20}, {160, 60}, false);
    Picture(firePit->transform(), "Fire", {0, 40}, {120, 140}, false)->SetActive(false);
    Draggable(firePit)->SetEnabled(false);

    GameObject* wood = Picture(level, "Wood", {-380, -700}, {200, 80});
    Picture(wood->transform(), "Flame", {70, 40}, {70, 90}, false)->SetActive(false);
    Draggable(wood);
    Emitter(wood);

    auto* l = s.level->AddComponent<game::Joe20>();
    l->wood = wood->rectTransform();
    l->firePit = firePit->rectTransform();
    l->shadow = shadow->rectTransform();
    l->joe = joe->rectTransform();
    l->pumpkin = pumpkin->GetComponent<Image>();
    l->pumpkinNormal = Sprite::Named("joe20_pumpkin", 240, 340);
    l->pumpkinSad = Sprite::Named("joe20_pumpkin_scared", 240, 340);
    l->pumpkin->SetSprite(l->pumpkinNormal);
    l->joeFace = joeFace->GetComponent<Image>();
    l->joehappy = Sprite::Named("joe20_joe_grin", 100, 100);
    l->shadowAudio = Sound("joe20_fire_whoosh", 1.2f);
}

}  // namespace

void RegisterJoe20(SceneRegistry& registry) {
    registry.Register("Joe20", BuildJoe20);
    content::RegisterSolution("Joe20", "drag Wood pump\nwaitfor Flame\ndrag Wood firePit\nwaitfor Shadow\ndrag firePit Hearth\n");
}

}  // namespace stories
