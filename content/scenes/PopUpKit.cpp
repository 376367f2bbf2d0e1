#include "content/scenes/PopUpKit.h"

#include <memory>
#include <string>

#include "content/scenes/MenuKit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/DailyGiftPanel.h"
#include "game/menus/GiftPanel.h"
#include "game/menus/NotificationBulbGiftPanel.h"
#include "game/menus/LevelBottomPanel.h"
#include "game/menus/ShowHint2Panel.h"
#include "game/menus/ShowHintPanel.h"
#include "game/menus/QuitGamePanel.h"
#include "game/menus/SkipLevelPanel.h"
#include "game/menus/WatchAdPanel.h"

namespace content::popups {

namespace {

using namespace engine;
using menu::Group;
using menu::LabelledButton;
using menu::Picture;
using menu::TextOn;

// The pop-up's own element (over the layer), its hidden dimmed background and its panel.
template <class T>
T* PopUp(Transform* layer, const std::string& name, Vector2 panelSize) {
    Frame f = MakeFrame(layer, name, name + "Bg", name + "Panel", panelSize);
    auto* p = f.root->AddComponent<T>();
    p->bg = f.bg;
    p->popUp = f.panel;
    return p;
}

template <class T>
void Closes(T* p, Transform* panel, const std::string& name, Vector2 at) {
    Ref<T> self = p;
    LabelledButton(panel, name, "X", at, {110, 110}, [self] {
        if (self) self->Close();
    });
}

void HintPopUps(Transform* layer) {
    auto* hint = PopUp<game::ShowHintPanel>(layer, "HintPopUp", {900, 1000});
    TextOn(hint->popUp.get(), "HintText", {0, 100}, {800, 600}, "Look closely at what the level shows.");
    Closes(hint, hint->popUp.get(), "HintCloseButton", {390, 440});
    auto* hint2 = PopUp<game::ShowHint2Panel>(layer, "Hint2PopUp", {900, 1000});
    TextOn(hint2->popUp.get(), "Hint2Text", {0, 100}, {800, 600}, "The answer is hidden in plain sight.");
    Closes(hint2, hint2->popUp.get(), "Hint2CloseButton", {390, 440});
}

void SkipAndWatchAd(Transform* layer) {
    auto* skip = PopUp<game::SkipLevelPanel>(layer, "SkipPopUp", {900, 700});
    Transform* sp = skip->popUp.get();
    TextOn(sp, "SkipTitle", {0, 200}, {800, 120}, "Skip this level?");
    skip->skipButton = LabelledButton(sp, "SkipConfirmButton", "Skip", {0, -100}, {460, 160});
    skip->costTextField = TextOn(skip->skipButton->transform(), "SkipCost", {150, 0}, {140, 80}, "");
    Closes(skip, sp, "SkipCloseButton", {390, 290});

    auto* watch = PopUp<game::WatchAdPanel>(layer, "WatchAdPopUp", {900, 700});
    Transform* wp = watch->popUp.get();
    TextOn(wp, "WatchAdTitle", {0, 200}, {800, 120}, "Watch an ad for 20 coins?");
    watch->skipButton = LabelledButton(wp, "WatchAdConfirmButton", "Watch", {0, -100}, {460, 160});
    Closes(watch, wp, "WatchAdCloseButton", {390, 290});
}

void Bar(Transform* layer) {
    // A thin strip along the screen's lower edge, under the levels' own pieces.
    GameObject* bar = Group(layer, "LevelBottomPanel", {0, -912}, {1080, 96});
    auto* panel = bar->AddComponent<game::LevelBottomPanel>();
    Transform* t = bar->transform();
    // The corners stay free for the levels.
    auto button = [t](const char* name, const char* label, float x) {
        return LabelledButton(t, name, label, {x, 0}, {150, 90});
    };
    panel->hintButton = button("BottomHintButton", "Hint", -330);
    panel->hint2Button = button("BottomHint2Button", "Hint 2", -165);
    panel->giftButton = button("BottomGiftButton", "Gift", 0);
    panel->adButton = button("BottomAdButton", "+", 165);
    panel->skipButton = button("BottomSkipButton", "Skip", 330);
    GameObject* price1 = Picture(panel->hintButton->transform(), "Hint1Price", {60, 20}, {120, 44}, false);
    panel->hint1PriceField.push_back(price1);
    panel->hintCostField = TextOn(price1->transform(), "Hint1Cost", {}, {110, 40}, "");
    GameObject* price2 = Picture(panel->hint2Button->transform(), "Hint2Price", {60, 20}, {120, 44}, false);
    panel->hint2PriceField.push_back(price2);
    panel->hint2CostField = TextOn(price2->transform(), "Hint2Cost", {}, {110, 40}, "");
    panel->rewardedCostField = TextOn(panel->adButton->transform(), "RewardedCost", {60, 20}, {110, 40}, "");
    panel->skipCostField = TextOn(panel->skipButton->transform(), "SkipCostField", {60, 20}, {110, 40}, "");
}

}  // namespace

Frame MakeFrame(Transform* parent, const std::string& name, const std::string& bgName, const std::string& panelName,
                Vector2 panelSize) {
    Frame f;
    f.root = Group(parent, name, {}, {menu::kWidth, menu::kHeight});
    f.bg = Picture(f.root->transform(), bgName, {}, {menu::kWidth, menu::kHeight}, true);
    f.bg->GetComponent<Image>()->SetColor({0, 0, 0, 0.6f});
    f.bg->SetActive(false);
    f.panel = Picture(f.root->transform(), panelName, {0, -3000}, panelSize, true)->rectTransform();
    return f;
}

Transform* Layer(const char* name) {
    GameObject* go = GameObject::CreateUI(name);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetReferenceResolution({menu::kWidth, menu::kHeight}, 0.5f);
    canvas->SetSortingOrder(50);
    // The pop-ups' parent: a screen-sized area they measure their parked places from.
    return Group(go->transform(), std::string(name) + "Area", {}, {menu::kWidth, menu::kHeight})->transform();
}

void LevelBarAndPopUps(Transform* layer) {
    Bar(layer);
    HintPopUps(layer);
    SkipAndWatchAd(layer);
}

void GiftPopUps(Transform* layer) {
    auto* daily = PopUp<game::DailyGiftPanel>(layer, "DailyGiftPopUp", {900, 1100});
    daily->gameObject()->AddComponent<AudioSource>()->clip = AudioClip::Named("coins_arrive", 0.8f);
    Transform* dp = daily->popUp.get();
    daily->coinPopPopAudio = AudioClip::Named("coin_pop", 0.5f);
    TextOn(dp, "DailyGiftTitle", {0, 420}, {800, 120}, "Daily gift");
    daily->coinPop = Picture(dp, "DailyCoinPop", {0, 150}, {300, 300}, false)->transform();
    daily->costTextField = TextOn(dp, "DailyGiftAmount", {0, -50}, {400, 90}, "");
    daily->particles = Picture(dp, "DailyGiftParticles", {0, 150}, {600, 600}, false);
    daily->particles->SetActive(false);
    daily->claimButton = LabelledButton(dp, "DailyClaimButton", "Claim", {0, -250}, {420, 140});
    daily->claimButtonImage = daily->claimButton->gameObject()->GetComponent<Image>();
    daily->claimButtonText = menu::LabelOf(daily->claimButton.get());
    daily->claimButtonText2 = TextOn(daily->claimButton->transform(), "Amount", {150, 0}, {100, 60}, "20");
    daily->adButton = LabelledButton(dp, "DailyAdButton", "x2", {0, -420}, {200, 110});

    auto* bulb = PopUp<game::NotificationBulbGiftPanel>(layer, "NotificationGiftPopUp", {900, 1100});
    bulb->gameObject()->AddComponent<AudioSource>()->clip = AudioClip::Named("gift_open", 0.8f);
    Transform* bp = bulb->popUp.get();
    bulb->titleField = TextOn(bp, "NotificationGiftTitle", {0, 420}, {800, 120}, "");
    GameObject* box = Group(bp, "GiftBox", {0, 150}, {400, 400});
    box->SetActive(false);
    bulb->box = box;
    bulb->giftUp = Picture(box->transform(), "GiftLid", {}, {400, 200}, false)->rectTransform();
    bulb->giftDown = Picture(box->transform(), "GiftBottom", {}, {400, 200}, false)->rectTransform();
    bulb->costTextField = TextOn(bp, "NotificationGiftAmount", {0, -50}, {400, 90}, "");
    bulb->particles = Picture(bp, "NotificationGiftParticles", {0, 150}, {600, 600}, false);
    bulb->particles->SetActive(false);
    bulb->claimButton = LabelledButton(bp, "NotificationClaimButton", "Claim", {0, -250}, {420, 140});
    bulb->adButton = LabelledButton(bp, "NotificationAdButton", "x2", {0, -420}, {200, 110});
}

void QuitPopUp(Transform* layer) {
    auto* quit = PopUp<game::QuitGamePanel>(layer, "QuitPopUp", {900, 600});
    Transform* qp = quit->popUp.get();
    TextOn(qp, "QuitTitle", {0, 150}, {800, 120}, "Leave the game?");
    Ref<game::QuitGamePanel> q = quit;
    LabelledButton(qp, "QuitYesButton", "Yes", {-200, -120}, {300, 140}, [q] {
        if (q) q->QuitGame();
    });
    LabelledButton(qp, "QuitNoButton", "No", {200, -120}, {300, 140}, [q] {
        if (q) q->Close();
    });
}

void GiftBox(Transform* layer, Transform* buttonParent, Vector2 buttonAt) {
    auto* gift = PopUp<game::GiftPanel>(layer, "GiftBoxPopUp", {900, 1000});
    gift->gameObject()->AddComponent<AudioSource>()->clip = AudioClip::Named("gift_open", 0.8f);
    Transform* gp = gift->popUp.get();
    gift->bgImage = gp->gameObject()->GetComponent<Image>();
    gift->spriteNormal = Sprite::Named("gift_panel", 900, 1000);
    gift->spriteOpened = Sprite::Named("gift_panel_opened", 900, 1000);
    auto states = std::make_shared<AnimatorController>("GiftBox");
    states->AddState("giftclose", {"gift_close", 0.5f});
    states->AddState("giftopen", {"gift_open", 0.8f});
    gift->anim = gp->gameObject()->AddComponent<Animator>();
    gift->anim->SetController(states);
    GameObject* content = Group(gp, "GiftContent", {}, {900, 1000});
    content->SetActive(false);
    gift->content = content;
    gift->giftUp = Picture(content->transform(), "GiftBoxLid", {0, 200}, {360, 160}, false);
    gift->giftDown = Picture(content->transform(), "GiftBoxBottom", {0, 40}, {360, 200}, false);
    gift->costTextField = TextOn(content->transform(), "GiftBoxAmount", {0, -150}, {300, 80}, "");
    gift->particles = Picture(content->transform(), "GiftBoxParticles", {0, 100}, {600, 600}, false);
    gift->particles->SetActive(false);
    gift->skipButton = LabelledButton(content->transform(), "GiftOpenButton", "Open", {0, -320}, {360, 140});
    GameObject* later = TextOn(gp, "ComeBackTomorrow", {}, {800, 200}, "Come back tomorrow!")->gameObject();
    later->SetActive(false);
    gift->comeBackTomorrow = later;
    Closes(gift, gp, "GiftBoxCloseButton", {390, 440});
    Ref<game::GiftPanel> g = gift;
    LabelledButton(buttonParent, "GiftBoxButton", "Gift", buttonAt, {160, 140}, [g] {
        if (g) g->Open();
    });
}

}  // namespace content::popups
