// A crowd stands in front of the crypt gate and Joe cannot get through. The pizza shop's sign has
// a blank before "PIZZA"; the word "FREE" from a leaflet on the ground fills it, and the crowd
// turns round and goes into the shop.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "game/localization/LocalizedComponents.h"
#include "stories/Joe/Joe4.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// The word "free" in the player's language, centred in its box.
void Joe4Word(Text* text) {
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetFontSize(30.0f);
    auto* localize = text->gameObject()->AddComponent<game::LocalizeMe>();
    localize->customKey = "custom1_Joe4";
}

void BuildJoe4() {
    LevelScreen s = BeginLevel("joe4_square");
    // Three people side by side, numbered from `first`.
    auto Row = [](Transform* parent, const std::string& name, Vector2 at, int first) {
        GameObject* row = Group(parent, name, at, {420, 400});
        for (int i = 0; i < 3; ++i)
            Picture(row->transform(), "Person" + std::to_string(first + i), {-140.0f + 140.0f * i, 0}, {130, 380}, false);
        return row;
    };
    Picture(s.root, "CryptGate", {-140, 60}, {420, 640}, false);
    GameObject* back = Row(s.root, "PeopleBack", {-120, -230}, 1);
    // Both rows end up behind the shop's front once they are in.
    Picture(s.root, "PizzaShop", {330, -180}, {420, 900}, false);
    GameObject* front = Row(s.root, "PeopleFront", {-100, -420}, 4);
    GameObject* backTarget = Group(s.root, "PeopleBackTarget", {330, -230});
    GameObject* frontTarget = Group(s.root, "PeopleFrontTarget", {330, -420});

    // The shop's sign is its picture (a pizza and the word); the free word is the player's and
    // reads in the player's language, on the leaflet and once it has landed in the sign's gap.
    Picture(s.root, "Sign", {330, 380}, {420, 200}, false);
    Picture(s.root, "PizzaWord", {420, 380}, {180, 90}, false);
    GameObject* slot = Zone(s.root, "freeSnapped", {240, 380}, {170, 90});
    auto* slotText = slot->AddComponent<Text>();
    slotText->raycastTarget = false;
    slotText->SetEnabled(false);
    Joe4Word(slotText);

    Picture(s.root, "Leaflet", {-330, -790}, {280, 180}, false);
    GameObject* word = Label(s.root, "FreeWord", {-330, -790}, {200, 100}, "");
    Joe4Word(word->GetComponent<Text>());
    word->GetComponent<Text>()->raycastTarget = true;
    Emitter(word);
    Draggable(word);
    Picture(s.root, "Joe", {-420, -380}, {200, 420}, false);

    auto* level = word->AddComponent<game::Joe4>();
    level->peopleBack = back->transform();
    level->peopleFront = front->transform();
    level->peopleBackTargetPos = backTarget->transform();
    level->peopleFrontTargetPos = frontTarget->transform();
    level->swipeAudio = Sound("joe4_crowd_leaves", 1.2f);
}

}  // namespace

void RegisterJoe4(SceneRegistry& registry) {
    registry.Register("Joe4", BuildJoe4);
    content::RegisterSolution("Joe4", "drag FreeWord freeSnapped\n");
}

}  // namespace stories
