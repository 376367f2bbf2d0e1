// The start screen with the partner game's promotion: its welcome and end pop-ups above
// everything, and the egg on the partner story's card.
#include <functional>

#include "content/Solutions.h"
#include "content/scenes/MenuKit.h"
#include "content/scenes/PopUpKit.h"
#include "content/scenes/StartScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/ButtonExtended.h"
#include "stories/QuestForZorbelDragon/ZovuzaRivozEggIconActor.h"
#include "stories/QuestForZorbelDragon/ZovuzaRivozPopUpActor.h"

namespace stories {

namespace {

using namespace engine;
using content::menu::IconButton;
using content::menu::LocalizedButton;
using content::menu::LocalizedText;
using content::menu::Picture;

// A closed pop-up: a dimmed full-screen background (image off) whose tap also closes it, and its
// panel at scale 0.
Transform* PartnerPopUp(Transform* layer, const std::string& name, const std::string& textKey,
                        const std::function<void()>& close) {
    GameObject* popUp = Picture(layer, name, {}, {content::menu::kWidth, content::menu::kHeight}, true);
    auto* bg = popUp->GetComponent<Image>();
    bg->SetColor({0, 0, 0, 0.6f});
    bg->SetEnabled(false);
    popUp->AddComponent<Button>()->onClick.AddListener(close);
    GameObject* panel = Picture(popUp->transform(), name + "Panel", {}, {900, 1100}, true);
    panel->transform()->SetLocalScale(Vector3::zero());
    LocalizedText(panel->transform(), "Text", {0, 280}, {800, 300}, textKey)->SetFontSize(44.0f);
    IconButton(panel->transform(), name + "CloseButton", {390, 490}, {100, 100}, close);
    return panel->transform();
}

void BuildStartScreenWithPartner() {
    content::BuildStartScreen();
    auto* partner = GameObject::CreateUI("ZovuzaRivozPopUpActor")->AddComponent<game::ZovuzaRivozPopUpActor>();
    partner->firebaseListenDuration = 1.0f;
    Ref<game::ZovuzaRivozPopUpActor> p = partner;
    Transform* layer = content::popups::Layer("PartnerPopUps");
    PartnerPopUp(layer, "ZovuzaRivozWelcome", "partner_welcome", [p] {
        if (p) p->CloseTheWelcomePopUp();
    });
    partner->welcomePopUp = layer->Find("ZovuzaRivozWelcome")->gameObject();
    Transform* endPanel = PartnerPopUp(layer, "ZovuzaRivozEnd", "partner_end", [p] {
        if (p) p->CloseTheEndPopUp();
    });
    partner->endPopUp = layer->Find("ZovuzaRivozEnd")->gameObject();
    LocalizedButton(endPanel, "ZovuzaRivozClaimButton", "gift_claim", {0, -380}, {420, 150}, [p] {
        if (p) p->ClaimButtonProcess();
    });

    // The egg sits on the card's icon; its button takes the card's taps while it shows.
    GameObject* card = GameObject::Find("StoryButtonQuestForZorbelDragon");
    if (!card) return;
    GameObject* eggIcon = content::menu::Group(card->transform(), "ZovuzaRivozEggIcon", {-420, 0}, {130, 130});
    auto* egg = eggIcon->AddComponent<game::ZovuzaRivozEggIconActor>();
    egg->ref1 = content::menu::Group(card->transform(), "EggRef1", {-420, 0}, {10, 10})->transform();
    egg->ref2 = content::menu::Group(card->transform(), "EggRef2", {-420, 0}, {10, 10})->transform();
    egg->ref2->SetLocalEulerAngles({0, 0, 12});
    egg->ref3 = content::menu::Group(card->transform(), "EggRef3", {-420, 0}, {10, 10})->transform();
    egg->ref3->SetLocalEulerAngles({0, 0, -12});
    egg->visualObject = Picture(eggIcon->transform(), "ZovuzaRivozEgg", {}, {130, 130}, false);
    Ref<game::ZovuzaRivozEggIconActor> e = egg;
    // The whole card is the egg's button, so a tap anywhere on it offers the pop-up.
    egg->eggButton = Picture(card->transform(), "ZovuzaRivozEggButton", {}, {1000, 170}, true);
    egg->eggButton->GetComponent<Image>()->SetColor({1, 1, 1, 0});
    egg->eggButton->AddComponent<Button>()->onClick.AddListener([e] {
        if (e) e->DisplayTheEndPop(1);
    });
    egg->storyButton = card->GetComponent<game::ButtonExtended>();
    egg->visualObject->SetActive(false);
    egg->eggButton->SetActive(false);
    egg->eggFeatureIsEnabled = true;
}

}  // namespace

void RegisterStartScreenWithPartner(SceneRegistry& registry) {
    registry.Register("StartScreen", BuildStartScreenWithPartner);
    // A tap beside the welcome pop-up's panel closes it; without the pop-up the title takes no taps.
    content::RegisterSolution("StartScreen", "tap GameTitle\nwait 0.4\n");
}

}  // namespace stories
