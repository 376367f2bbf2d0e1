// The prison yard: the newcomer in the middle with his hat on, a gang member at the right, and
// the gang's boss walking in from the left. The hat goes to the gang member, who throws a
// bandana back; the bandana on the newcomer's head makes him one of the gang.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Prison/Prison2.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildPrison2() {
    LevelScreen s = BeginLevel("prison2_yard");
    GameObject* andy = Picture(s.root, "Andy", {0, -250}, {300, 700}, false);
    std::vector<Ref<GameObject>> faces = Looks(andy->transform(), {"AndyFace1", "AndyFace2"}, {0, 220}, {180, 180});
    GameObject* onHead = Picture(andy->transform(), "HatOnHead", {0, 320}, {200, 90}, false);
    onHead->GetComponent<Image>()->SetEnabled(false);
    Zone(andy->transform(), "bandanaOnHead", {0, 300}, {220, 160});
    GameObject* gang = Picture(s.root, "GangMember", {330, -200}, {300, 720}, false);
    Zone(gang->transform(), "hatTrig", {0, 290}, {240, 180});
    GameObject* boss = Picture(s.root, "BadGuy1", {-760, -220}, {320, 760}, false);
    GameObject* bossStop = Group(s.root, "BadGuy1Target", {-330, -220});
    GameObject* friendly = Picture(s.root, "BadGuy2", {-330, -220}, {320, 760}, false);
    friendly->SetActive(false);
    GameObject* bossGone = Group(s.root, "BadGuy2Target", {-900, -220});

    GameObject* hat = Picture(s.root, "Hat", {0, 80}, {200, 110});
    Draggable(hat);
    GameObject* bandana = Picture(s.root, "Bandana", {330, 200}, {180, 90});
    bandana->SetActive(false);
    game::DraggableItem* bandanaDrag = Draggable(bandana);
    bandanaDrag->SetEnabled(false);
    GameObject* hand1 = Picture(s.root, "Hand1", {60, 20}, {120, 120}, false);
    hand1->SetActive(false);
    GameObject* hand2 = Picture(s.root, "Hand2", {330, 200}, {120, 120}, false);
    hand2->SetActive(false);

    auto* level = s.level->AddComponent<game::Prison2>();
    level->laughAudio = Sound("prison2_laugh", 1.2f);
    level->hatAudio = Sound("prison2_hat", 0.4f);
    level->speed = 80.0f;
    level->badGuy1 = boss->rectTransform();
    level->badGuy1Target = bossStop->rectTransform();
    level->badGuy2 = friendly->rectTransform();
    level->badGuy2Target = bossGone->rectTransform();
    level->face1 = faces[0];
    level->face2 = faces[1];
    level->hat = Emitter(hat);
    level->gangMember = gang->GetComponent<Image>();
    level->gangMember2 = Sprite::Named("prison2_gang_member_hat", 300, 720);
    level->bandana = Emitter(bandana);
    level->hatOnHead = onHead->GetComponent<Image>();
    level->hand1 = hand1;
    level->hand2 = hand2;
}

}  // namespace

void RegisterPrison2(SceneRegistry& registry) {
    registry.Register("Prison2", BuildPrison2);
    // The hat to the gang member; the bandana he throws can be taken once the hint shows it.
    // The boss then arrives to find one of his own.
    content::RegisterSolution("Prison2",
                              "drag Hat hatTrig\n"
                              "waitfor Hand2\n"
                              "drag Bandana bandanaOnHead\n");
}

}  // namespace stories
