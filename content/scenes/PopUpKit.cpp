/*
 * Builds the pop-ups shown over a level, the level's bottom bar and the gift box button. Layer
 * makes the canvas that carries them, and the other public builders take its transform as parent.
 * Each pop-up starts as a Frame from MakeFrame; PopUp puts the game component on the frame's root
 * and hands it the background and panel, and the builder then fills the component's remaining
 * fields. Pop-ups start out of sight, with the background inactive and the panel parked below the
 * screen, so opening one is the component's work.
 */
#include "content/scenes/PopUpKit.h"

#include <memory>
#include <string>
#include <vector>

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
#include "game/core/GameManager.h"
#include "game/localization/LocalizedComponents.h"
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
using menu::IconButton;
using menu::LabelledButton;
using menu::LocalizedButton;
using menu::LocalizedText;
using menu::Picture;
using menu::TextOn;

// The pop-up's own element (over the layer), its hidden dimmed background and its panel.
template <class T>
T* PopUp(Transform* layer, const std::string& name, Vector2 panelSize) {
    // The part names derive from the pop-up's: "HintPopUp" gets "HintPopUpBg" and
    // "HintPopUpPanel". T needs the fields bg and popUp. It sits on the root, which stays active
    // while the background is hidden.
    Frame f = MakeFrame(layer, name, name + "Bg", name + "Panel", panelSize);
    auto* p = f.root->AddComponent<T>();
    p->bg = f.bg;
    p->popUp = f.panel;
    return p;
}

template <class T>
void Closes(T* p, Transform* panel, const std::string& name, Vector2 at) {
    // T is deduced from p and needs a Close method. Callers place the cross at half the panel's
    // size minus 60, so a 900 x 1000 panel takes {390, 440} and the 110 wide cross stays 5 units
    // inside both edges.
    Ref<T> self = p;
    IconButton(panel, name, at, {110, 110}, [self] {
        if (self) self->Close();
    });
}

// A pop-up's title across its panel's top, clear of the close cross in the corner.
Text* Title(Transform* panel, const std::string& name, float y, const std::string& key, const std::string& special = "") {
    // At 660 wide the title ends at x = 330, and the close cross of a 900 wide panel begins at
    // 335. A wider title would reach under the cross.
    Text* title = LocalizedText(panel, name, {0, y}, {660, 130}, key, special);
    title->SetFontSize(46.0f);
    return title;
}

// The level's hint of that kind (its first or second tip), in the player's language.
void HintPopUp(Transform* panel, const std::string& prefix, const char* number, game::LocalizeMe::ItemType kind) {
    // "hint_number" is a format entry, so both pop-ups share one key and differ in the number
    // passed in.
    Title(panel, prefix + "Title", 380, "hint_number", number);
    // Created empty because the LocalizeMe added below supplies the words according to its
    // itemType. The text ends at y = 260, below the title, which starts at 315.
    Text* text = TextOn(panel, prefix + "Text", {0, -20}, {800, 560}, "");
    text->SetFontSize(44.0f);
    text->gameObject()->AddComponent<game::LocalizeMe>()->itemType = kind;
}

void HintPopUps(Transform* layer, bool withTips) {
    auto* hint = PopUp<game::ShowHintPanel>(layer, "HintPopUp", {900, 1000});
    auto* hint2 = PopUp<game::ShowHint2Panel>(layer, "Hint2PopUp", {900, 1000});
    // Both pop-ups and their crosses are built either way; without tips only the titles and texts
    // are left out, so the bar's hint buttons still have pop-ups to go with.
    if (withTips) {
        HintPopUp(hint->popUp.get(), "Hint", "1", game::LocalizeMe::ItemType::hint);
        HintPopUp(hint2->popUp.get(), "Hint2", "2", game::LocalizeMe::ItemType::hint2);
    }
    Closes(hint, hint->popUp.get(), "HintCloseButton", {390, 440});
    Closes(hint2, hint2->popUp.get(), "Hint2CloseButton", {390, 440});
}

void SkipAndWatchAd(Transform* layer) {
    auto* skip = PopUp<game::SkipLevelPanel>(layer, "SkipPopUp", {900, 700});
    Transform* sp = skip->popUp.get();
    Title(sp, "SkipTitle", 190, "skip_question");
    // The cost stays empty here; the panel gets the field to write it.
    skip->costTextField = TextOn(sp, "SkipCost", {0, 40}, {300, 80}, "");
    skip->skipButton = LocalizedButton(sp, "SkipConfirmButton", "menu_skip", {0, -130}, {460, 160});
    Closes(skip, sp, "SkipCloseButton", {390, 290});

    auto* watch = PopUp<game::WatchAdPanel>(layer, "WatchAdPopUp", {900, 700});
    Transform* wp = watch->popUp.get();
    // The reward is read once, while the pop-up is built, and put into the question as its format
    // argument.
    Title(wp, "WatchAdTitle", 150, "watch_ad_question", std::to_string(game::GameManager::coinAdReward()));
    // In this panel the field named skipButton holds the button that confirms watching the ad.
    watch->skipButton = LocalizedButton(wp, "WatchAdConfirmButton", "menu_watch_ad", {0, -130}, {460, 160});
    Closes(watch, wp, "WatchAdCloseButton", {390, 290});
}

// A button of the level bar: its label on its lower half, with room above for a price badge.
Button* BarButton(Transform* bar, const char* name, float x, const std::string& key, const std::string& special = "") {
    Button* button = IconButton(bar, name, {x, 0}, {160, 90});
    // The child is named "Label" so that menu::LabelOf finds it. It covers y from -43 to -1, and a
    // price badge covers 2 to 42, so the two do not overlap.
    Text* label = LocalizedText(button->transform(), "Label", {0, -22}, {150, 42}, key, special);
    label->SetFontSize(22.0f);
    return button;
}

// A price badge over a bar button's upper half; returns its amount text.
Text* Price(Button* button, const std::string& name, const std::string& amountName,
            std::vector<Ref<GameObject>>* badges) {
    // The badge takes no taps, so a tap on the price still reaches the button beneath it.
    GameObject* badge = Picture(button->transform(), name, {0, 22}, {110, 40}, false);
    // Badges are collected only for panels that keep a list of them; the skip button passes
    // nullptr and its badge goes unrecorded.
    if (badges) badges->push_back(badge);
    Text* amount = TextOn(badge->transform(), amountName, {}, {100, 38}, "");
    amount->SetFontSize(28.0f);
    return amount;
}

void Bar(Transform* layer) {
    // A thin strip along the screen's lower edge, under the levels' own pieces.
    GameObject* bar = Group(layer, "LevelBottomPanel", {0, -912}, {1080, 96});
    // The strip is centred at y = -912 and 96 high, so it covers -960 to -864 and ends flush with
    // the screen's lower edge.
    auto* panel = bar->AddComponent<game::LevelBottomPanel>();
    Transform* t = bar->transform();
    // The corners stay free for the levels.
    panel->hintButton = BarButton(t, "BottomHintButton", -330, "hint_number", "1");
    // Buttons stand 165 apart and are 160 wide, leaving gaps of 5. The outermost ones end at x =
    // -410 and 410, which keeps 130 units free in each corner.
    panel->hint2Button = BarButton(t, "BottomHint2Button", -165, "hint_number", "2");
    panel->giftButton = IconButton(t, "BottomGiftButton", {0, 0}, {160, 90});
    panel->adButton = IconButton(t, "BottomAdButton", {165, 0}, {160, 90});
    panel->skipButton = BarButton(t, "BottomSkipButton", 330, "menu_skip");
    // The price calls come after the buttons because each badge is a child of its button. The
    // badge goes into the price list and its amount text into the cost field.
    panel->hintCostField = Price(panel->hintButton.get(), "Hint1Price", "Hint1Cost", &panel->hint1PriceField);
    panel->hint2CostField = Price(panel->hint2Button.get(), "Hint2Price", "Hint2Cost", &panel->hint2PriceField);
    // The ad button is the video's picture with the coins it pays.
    panel->rewardedCostField = TextOn(panel->adButton->transform(), "RewardedCost", {0, -10}, {140, 60}, "");
    panel->skipCostField = Price(panel->skipButton.get(), "SkipPrice", "SkipCostField", nullptr);
}

// A claim button whose label leaves its right end to an amount.
Button* ClaimButton(Transform* panel, const std::string& name, Vector2 at) {
    Button* claim = IconButton(panel, name, at, {480, 140});
    // The label covers x from -225 to 105. An amount placed at x = 170 with a width of 110, as the
    // daily gift does, covers 115 to 225 and stays clear of it.
    LocalizedText(claim->transform(), "Label", {-60, 0}, {330, 120}, "gift_claim");
    return claim;
}

}  // namespace

Frame MakeFrame(Transform* parent, const std::string& name, const std::string& bgName, const std::string& panelName,
                Vector2 panelSize) {
    Frame f;
    f.root = Group(parent, name, {}, {menu::kWidth, menu::kHeight});
    // The background takes taps, so while it is shown, nothing behind it can be pressed.
    f.bg = Picture(f.root->transform(), bgName, {}, {menu::kWidth, menu::kHeight}, true);
    // Black at 60 percent opacity dims the level without hiding it.
    f.bg->GetComponent<Image>()->SetColor({0, 0, 0, 0.6f});
    f.bg->SetActive(false);
    // The panel is parked rather than deactivated. At y = -3000 even the 1100 high gift panels
    // reach up only to -2450, far below the screen's lower edge at -960.
    f.panel = Picture(f.root->transform(), panelName, {0, -3000}, panelSize, true)->rectTransform();
    return f;
}

// Returns the inner area's transform, not the canvas's, so pop-ups become children of the area.
// Unlike menu::Screen, this makes no EventSystem; the scene needs one from elsewhere for taps to
// arrive.
Transform* Layer(const char* name) {
    GameObject* go = GameObject::CreateUI(name);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetReferenceResolution({menu::kWidth, menu::kHeight}, 0.5f);
    // The high order puts this canvas above those with a lower one, such as the level's own.
    canvas->SetSortingOrder(50);
    // The pop-ups' parent: a screen-sized area they measure their parked places from.
    return Group(go->transform(), std::string(name) + "Area", {}, {menu::kWidth, menu::kHeight})->transform();
}

// The bar becomes the layer's first child and the pop-ups follow it as siblings. The tips flag
// matters only to the hint pop-ups.
void LevelBarAndPopUps(Transform* layer, bool withTips) {
    Bar(layer);
    HintPopUps(layer, withTips);
    SkipAndWatchAd(layer);
}

void GiftPopUps(Transform* layer) {
    auto* daily = PopUp<game::DailyGiftPanel>(layer, "DailyGiftPopUp", {900, 1100});
    // The AudioSource goes on the pop-up's root, which stays active, and not on the background,
    // which is switched off.
    daily->gameObject()->AddComponent<AudioSource>()->clip = AudioClip::Named("coins_arrive", 0.8f);
    Transform* dp = daily->popUp.get();
    daily->coinPopPopAudio = AudioClip::Named("coin_pop", 0.5f);
    Title(dp, "DailyGiftTitle", 420, "gift_daily_title");
    daily->coinPop = Picture(dp, "DailyCoinPop", {0, 150}, {300, 300}, false)->transform();
    daily->costTextField = TextOn(dp, "DailyGiftAmount", {0, -50}, {400, 90}, "");
    daily->particles = Picture(dp, "DailyGiftParticles", {0, 150}, {600, 600}, false);
    // Hidden from the start, so that the effect does not appear with the panel; the component
    // holds the reference to switch it on.
    daily->particles->SetActive(false);
    daily->claimButton = ClaimButton(dp, "DailyClaimButton", {0, -250});
    // The panel gets the claim button's image, label and amount separately, so it can change each
    // one without searching for it.
    daily->claimButtonImage = daily->claimButton->gameObject()->GetComponent<Image>();
    // Works because ClaimButton names its text "Label"; under another name this field would be
    // null.
    daily->claimButtonText = menu::LabelOf(daily->claimButton.get());
    daily->claimButtonText2 = TextOn(daily->claimButton->transform(), "Amount", {170, 0}, {110, 80},
                                     std::to_string(game::DailyGiftPanel::cost()));
    // "x2" is written as given, not looked up in the text table, so it reads the same in every
    // language.
    daily->adButton = LabelledButton(dp, "DailyAdButton", "x2", {0, -420}, {200, 110});

    auto* bulb = PopUp<game::NotificationBulbGiftPanel>(layer, "NotificationGiftPopUp", {900, 1100});
    bulb->gameObject()->AddComponent<AudioSource>()->clip = AudioClip::Named("gift_open", 0.8f);
    Transform* bp = bulb->popUp.get();
    bulb->titleField = TextOn(bp, "NotificationGiftTitle", {0, 420}, {620, 130}, "");
    bulb->titleField->SetFontSize(44.0f);
    // Lid and bottom are children of this hidden group, so activating the box reveals both at
    // once.
    GameObject* box = Group(bp, "GiftBox", {0, 150}, {400, 400});
    box->SetActive(false);
    bulb->box = box;
    // Both halves start at the box's centre, one over the other; the panel gets their
    // RectTransforms and can move them apart.
    bulb->giftUp = Picture(box->transform(), "GiftLid", {}, {400, 200}, false)->rectTransform();
    bulb->giftDown = Picture(box->transform(), "GiftBottom", {}, {400, 200}, false)->rectTransform();
    bulb->costTextField = TextOn(bp, "NotificationGiftAmount", {0, -50}, {400, 90}, "");
    bulb->particles = Picture(bp, "NotificationGiftParticles", {0, 150}, {600, 600}, false);
    bulb->particles->SetActive(false);
    bulb->claimButton = LocalizedButton(bp, "NotificationClaimButton", "gift_claim", {0, -250}, {420, 140});
    bulb->adButton = LabelledButton(bp, "NotificationAdButton", "x2", {0, -420}, {200, 110});
}

void QuitPopUp(Transform* layer) {
    auto* quit = PopUp<game::QuitGamePanel>(layer, "QuitPopUp", {900, 600});
    Transform* qp = quit->popUp.get();
    Title(qp, "QuitTitle", 150, "quit_question");
    // One Ref is copied into both callbacks. This pop-up has no close cross, so the stay button is
    // what closes it.
    Ref<game::QuitGamePanel> q = quit;
    LocalizedButton(qp, "QuitYesButton", "quit_leave", {-200, -120}, {340, 140}, [q] {
        if (q) q->QuitGame();
    });
    LocalizedButton(qp, "QuitNoButton", "quit_stay", {200, -120}, {340, 140}, [q] {
        if (q) q->Close();
    });
}

// The pop-up goes on the layer, while the button that opens it goes under buttonParent, so the
// button can stand among the level's own pieces.
void GiftBox(Transform* layer, Transform* buttonParent, Vector2 buttonAt) {
    auto* gift = PopUp<game::GiftPanel>(layer, "GiftBoxPopUp", {900, 1000});
    gift->gameObject()->AddComponent<AudioSource>()->clip = AudioClip::Named("gift_open", 0.8f);
    Transform* gp = gift->popUp.get();
    // The panel's own Image is handed over, so switching between the normal and opened sprites
    // changes the panel itself.
    gift->bgImage = gp->gameObject()->GetComponent<Image>();
    gift->spriteNormal = Sprite::Named("gift_panel", 900, 1000);
    gift->spriteOpened = Sprite::Named("gift_panel_opened", 900, 1000);
    auto states = std::make_shared<AnimatorController>("GiftBox");
    // The state names have no underscore but the clip names do; code that plays a state must use
    // "giftclose" or "giftopen".
    states->AddState("giftclose", {"gift_close", 0.5f});
    states->AddState("giftopen", {"gift_open", 0.8f});
    gift->anim = gp->gameObject()->AddComponent<Animator>();
    gift->anim->SetController(states);
    // The box, amount and open button share this hidden group, while the come-back message is its
    // sibling. Each view can therefore be shown without the other.
    GameObject* content = Group(gp, "GiftContent", {}, {900, 1000});
    content->SetActive(false);
    gift->content = content;
    gift->giftUp = Picture(content->transform(), "GiftBoxLid", {0, 200}, {360, 160}, false);
    gift->giftDown = Picture(content->transform(), "GiftBoxBottom", {0, 40}, {360, 200}, false);
    gift->costTextField = TextOn(content->transform(), "GiftBoxAmount", {0, -150}, {300, 80}, "");
    gift->particles = Picture(content->transform(), "GiftBoxParticles", {0, 100}, {600, 600}, false);
    gift->particles->SetActive(false);
    gift->skipButton = LocalizedButton(content->transform(), "GiftOpenButton", "gift_open", {0, -320}, {360, 140});
    GameObject* later = LocalizedText(gp, "ComeBackTomorrow", {}, {800, 200}, "gift_come_back_tomorrow")->gameObject();
    later->GetComponent<Text>()->SetFontSize(48.0f);
    later->SetActive(false);
    gift->comeBackTomorrow = later;
    // The cross hangs on the panel, outside both views, so it is there whichever one is shown.
    Closes(gift, gp, "GiftBoxCloseButton", {390, 440});
    Ref<game::GiftPanel> g = gift;
    Button* open = LocalizedButton(buttonParent, "GiftBoxButton", "menu_gift", buttonAt, {160, 140}, [g] {
        if (g) g->Open();
    });
    // The button is only 160 wide, which leaves its label 140, so the font is set smaller.
    menu::LabelOf(open)->SetFontSize(28.0f);
}

}  // namespace content::popups
