/*
 * Builds the menu scenes and registers each builder under its scene name. A typical builder makes
 * a canvas with menu::Screen, adds the screen's game component, and fills that component's public
 * fields with the elements it creates. Buttons whose action is known here get a callback that
 * holds a Ref to the component and tests it on each tap; others are only stored in the component's
 * fields. Texts created empty are likewise handed over through those fields or given a LocalizeMe.
 */
#include "content/scenes/Menus.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/core/CoreObjects.h"
#include "content/scenes/ConsentTester.h"
#include "content/scenes/MenuKit.h"
#include "content/scenes/OtherGames.h"
#include "content/scenes/Settings.h"
#include "content/scenes/StartScreen.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/localization/LocalizedComponents.h"
#include "game/menus/BonusPanel.h"
#include "game/menus/CoinsPanel.h"
#include "game/menus/LevelPage.h"
#include "game/menus/LevelPanel_LevelButton.h"
#include "game/menus/LevelRate.h"
#include "game/menus/LevelsPanel.h"
#include "game/menus/NextLevelPanel.h"
#include "game/menus/RewardMultiplier.h"
#include "game/menus/ShopPanel.h"
#include "game/menus/TopPanel.h"
#include "game/menus/WheelPanel.h"

namespace content {

namespace {

using namespace engine;
using menu::IconButton;
using menu::LabelledButton;
using menu::LocalizedButton;
using menu::LocalizedText;
using menu::TextOn;
using menu::Group;
using menu::Picture;

void HomeTo(Transform* root, Vector2 at) {
    LocalizedButton(root, "HomeButton", "menu_home", at, {300, 130}, [] {
        // The manager is looked up at the tap, not while the screen is built, so the screen can be
        // built without one; a tap then does nothing.
        if (auto* gm = game::GameManager::instance()) gm->OpenLevel(0, "HomeButton");
    });
}

// A screen title: large, across the top.
Text* Title(Transform* root, Vector2 at, const std::string& key) {
    Text* title = LocalizedText(root, "Title", at, {900, 150}, key);
    title->SetFontSize(52.0f);
    return title;
}

// A titled screen with a home button, for the screens that hold nothing else.
void TitledScreen(const std::string& titleKey) {
    Transform* root = menu::Screen("menu_background")->transform();
    Title(root, {0, 600}, titleKey);
    HomeTo(root, {0, -600});
}

game::CoinsPanel* Coins(Transform* parent, Vector2 at) {
    GameObject* coins = Picture(parent, "CoinsPanel", at, {240, 90}, false);
    auto* panel = coins->AddComponent<game::CoinsPanel>();
    // The amount is shifted right: it spans -50 to 110 inside a picture that spans -120 to 120,
    // which leaves 70 units free at the left.
    panel->coinsTextField = TextOn(coins->transform(), "CoinsText", {30, 0}, {160, 80}, "");
    return panel;
}

// The multiplier bar: seven amounts, an arrow swinging over them and its ad button.
game::RewardMultiplier* Multiplier(Transform* root, game::NextLevelPanel* panel) {
    GameObject* holder = Group(root, "RewardMultiplierPanel", {0, 120}, {1000, 420});
    auto* m = holder->AddComponent<game::RewardMultiplier>();
    // The component sits on the very object it holds as its panel, so hiding the panel hides the
    // component's own object too.
    m->rewardMultiplierPanel = holder;
    GameObject* bar = Picture(holder->transform(), "RewardBar", {0, 80}, {910, 120}, false);
    m->_rewardBar = bar;
    for (int i = 0; i < 7; ++i) {
        // Seven steps of 130 fill the 910 wide bar: i = 0 gives -390, i = 3 gives 0 and i = 6
        // gives 390. The texts are 120 wide, so neighbours stay 10 units apart.
        float x = (static_cast<float>(i) - 3.0f) * 130.0f;
        m->_rewardAmountTexts.push_back(TextOn(bar->transform(), "Amount" + std::to_string(i), {x, 0}, {120, 100}, ""));
    }
    // Zone borders halfway between the printed amounts, outermost first.
    for (float x : {325.0f, 195.0f, 65.0f})
        m->_arrowTresholds.push_back(Group(bar->transform(), "Border" + std::to_string(static_cast<int>(x)), {x, 0}, {4, 120})->transform());
    // The marker and the arrow share one starting point. Its x of -420 lies within the leftmost
    // amount's zone, which runs from -455 to -325. Only the borders right of the centre exist as
    // objects; the left ones are their mirror images.
    m->_arrowStartPosition = Group(bar->transform(), "ArrowStart", {-420, 90}, {10, 10})->transform();
    m->_arrow = Picture(bar->transform(), "Arrow", {-420, 90}, {60, 80}, false)->transform();
    Button* ad = LocalizedButton(holder->transform(), "MultiplierAdButton", "menu_watch_ad", {0, -110}, {520, 150});
    // The label moves up to make room for the bulb text: it now covers y from -10 to 60, and the
    // bulb text covers -65 to -15.
    menu::Place(menu::LabelOf(ad), {0, 25}, {480, 70});
    m->_rewardedButton = ad->gameObject();
    // The callback outlives this function, so it keeps a Ref that it can test instead of the raw
    // pointer.
    Ref<game::RewardMultiplier> self = m;
    ad->onClick.AddListener([self] {
        if (self) self->ButtonRewarded();
    });
    m->_rewardedBulbText = TextOn(ad->transform(), "BulbText", {0, -40}, {300, 50}, "");
    // This field belongs to the panel although its text is a child of the multiplier's holder. It
    // spans x from 300 to 460, right of the ad button, which ends at 260.
    panel->coinAdRewardField = TextOn(holder->transform(), "CoinAdReward", {380, -110}, {160, 60}, "");
    return m;
}

// The success screen; "FinalLevel" is the same screen after a story's last level.
void SuccessScreen(const std::string& titleKey) {
    GameObject* canvas = menu::Screen("success_background");
    Transform* root = canvas->transform();
    // The panel goes on the canvas before any element exists, because the callbacks below and
    // Multiplier need its pointer.
    auto* panel = canvas->AddComponent<game::NextLevelPanel>();
    canvas->AddComponent<game::NextLevelWhoosh>();
    Title(root, {0, 750}, titleKey);
    // The level just passed, as the text table names a level.
    TextOn(root, "LevelTitle", {0, 610}, {600, 90}, "")->gameObject()->AddComponent<game::LocalizeMe>()->itemType =
        game::LocalizeMe::ItemType::title;
    Coins(root, {380, 880});
    GameObject* promo = Picture(root, "CrossPromo", {0, 420}, {900, 220}, true);
    LocalizedText(promo->transform(), "Label", {}, {860, 120}, "settings_try_our_other_games");
    // Starts hidden; the panel receives the reference and with it the choice to show the picture.
    promo->SetActive(false);
    panel->crossPromo = promo;

    GameObject* container = Group(root, "ClapDelayContainer", {0, -500}, {1000, 700});
    // The next, home and share buttons below are children of this container, so the panel can
    // treat them as one. Their positions count from its centre: the next button's 180 is -320 on
    // the screen.
    panel->clapDelayContainer = container;
    Transform* c = container->transform();
    panel->nextButton = LocalizedButton(c, "NextButton", "menu_next", {0, 180}, {520, 160});
    // This second next button hangs on the root, so it does not depend on the container. It is
    // centred at (0, 120), the same point as the multiplier's holder, and therefore starts hidden.
    panel->originalNextButton = LocalizedButton(root, "OriginalNextButton", "menu_next", {0, 120}, {520, 160});
    panel->originalNextButton->gameObject()->SetActive(false);
    Ref<game::NextLevelPanel> self = panel;
    LocalizedButton(c, "HomeButton", "menu_home", {-280, -120}, {300, 130}, [self] {
        if (self) self->HomeButton();
    });
    Button* share = LocalizedButton(c, "ShareButton", "settings_share", {280, -120}, {300, 130}, [self] {
        if (self) self->Share();
    });
    // The one-time bonus of sharing sits on the button's top edge, over none of its label.
    GameObject* bonus = Picture(share->transform(), "ShareBonusIcon", {0, 105}, {130, 70}, false);
    panel->shareBonusIcon = bonus;
    panel->shareRewardText = TextOn(bonus->transform(), "ShareRewardText", {}, {120, 60}, "");

    game::RewardMultiplier* m = Multiplier(root, panel);
    // Multiplier leaves both fields unset, so they are filled here. They refer to the same object:
    // hiding it through one hides it for the other as well.
    m->_nextButton = panel->originalNextButton->gameObject();
    m->originalNextButton = panel->originalNextButton->gameObject();
}

void BuildWheel() {
    GameObject* canvas = menu::Screen("wheel_background");
    Transform* root = canvas->transform();
    auto* wheel = canvas->AddComponent<game::WheelPanel>();
    wheel->spinAudio = AudioClip::Named("wheel_spin", 3.0f);
    wheel->giftAudio = AudioClip::Named("wheel_gift", 1.0f);
    Coins(root, {380, 880});
    GameObject* disc = Picture(root, "Wheel", {0, 250}, {860, 860}, false);
    wheel->wheel = disc->transform();
    // Segment i sits 45 × i degrees counter-clockwise from the top: a turn of -45 × i brings it
    // under the pointer.
    const char* labels[] = {"20", "-", "30", "-10%", "40", "-50%", "50", "-20%"};
    for (int i = 0; i < 8; ++i) {
        // Converts degrees to radians for std::sin and std::cos.
        float a = static_cast<float>(i) * 45.0f * 3.14159265f / 180.0f;
        // The minus sign makes the segments run counter-clockwise. For i = 2 the angle is 90
        // degrees and the label lands at (-300, 0), left of the centre; turning the disc by -90
        // degrees carries it to the top. The labels are children of the disc, so they turn with
        // it.
        TextOn(disc->transform(), "Segment" + std::to_string(i), {-std::sin(a) * 300.0f, std::cos(a) * 300.0f}, {160, 80}, labels[i]);
    }
    Picture(root, "Pointer", {0, 700}, {80, 100}, false);
    wheel->spinButton = LocalizedButton(root, "SpinButton", "wheel_spin", {0, -420}, {520, 160});
    // This is the same Text that LocalizedButton gave a LocalizeMe, so the panel and the
    // localization share one label.
    wheel->spinButtonTextField = menu::LabelOf(wheel->spinButton.get());
    wheel->skipButtom = LocalizedButton(root, "SkipButton", "menu_skip", {0, -650}, {360, 130});
    wheel->skipButtonTextField = menu::LabelOf(wheel->skipButtom.get());
    GameObject* prize = Picture(root, "BonusField", {0, 250}, {700, 420}, false);
    // Zero scale keeps the prize invisible while its object stays active, so it can be shown by
    // scaling it up, with no SetActive call.
    prize->transform()->SetLocalScale(Vector3::zero());
    wheel->bonusField = prize->transform();
    wheel->bonusTextField = TextOn(prize->transform(), "BonusText", {0, 60}, {640, 140}, "");
    wheel->timerField = TextOn(prize->transform(), "Timer", {0, -100}, {300, 90}, "");
}

void BuildBonus() {
    GameObject* canvas = menu::Screen("bonus_background");
    Transform* root = canvas->transform();
    auto* bonus = canvas->AddComponent<game::BonusPanel>();
    Coins(root, {380, 880});
    Title(root, {0, 620}, "bonus_title");
    // One controller serves all three packs, while each pack has its own Animator. A state added
    // or changed here therefore applies to every pack.
    auto opening = std::make_shared<AnimatorController>("BonusPack");
    opening->AddState("idle", {"bonus_pack_idle", 1.0f});
    opening->AddState("clicked", {"bonus_pack_open", 0.8f});
    Button* packs[3];
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i + 1);
        // The packs stand at x = -330, 0 and 330; being 300 wide, they leave gaps of 30. Their
        // names count from 1.
        packs[i] = IconButton(root, "Pack" + n, {(static_cast<float>(i) - 1.0f) * 330.0f, 100}, {300, 340});
        packs[i]->gameObject()->AddComponent<Animator>()->SetController(opening);
        // Pushed in pack order, so entry 0 belongs to pack1 and entry 2 to pack3. Keep this in
        // step with the assignments after the loop.
        bonus->rewardTextField.push_back(TextOn(packs[i]->transform(), "RewardText", {0, -120}, {260, 80}, ""));
    }
    bonus->pack1 = packs[0];
    bonus->pack2 = packs[1];
    bonus->pack3 = packs[2];
    bonus->collectButton = LocalizedButton(root, "CollectButton", "bonus_collect", {0, -400}, {460, 160});
    bonus->noThanksBtn = LocalizedButton(root, "NoThanksButton", "bonus_no_thanks", {0, -680}, {400, 120});
    // Despite the similar names, noThanksBtn holds the button and noThanksButton holds its label
    // text.
    bonus->noThanksButton = menu::LabelOf(bonus->noThanksBtn.get());
}

Prefab LevelPageTemplate() {
    // The prefab wraps a function that builds a page, so each run gives a new page with its own
    // buttons. The lambda captures nothing and can safely outlive this call. The page is created
    // without a parent, which leaves attaching it to whoever instantiates the prefab.
    return Prefab("LevelPage", [] {
        GameObject* page = Group(nullptr, "LevelPage", {0, -40}, {1000, 1300});
        auto* p = page->AddComponent<game::LevelPage>();
        for (int j = 0; j < game::LevelsPanel::kLevelsPerPage; ++j) {
            std::string n = std::to_string(j + 1);
            // Rows go down in steps of 200 from y = 440, with 30 units between the 170 high
            // buttons. Row j = 4 sits at -360, but a row j = 5 at -560 would run into the arrows
            // at -600, so raising kLevelsPerPage beyond five needs a new layout.
            GameObject* b = Picture(page->transform(), "LevelButton" + n, {0, 440.0f - 200.0f * static_cast<float>(j)}, {760, 170}, true);
            auto* level = b->AddComponent<game::LevelPanel_LevelButton>();
            level->button = b->AddComponent<Button>();
            // Picture has already put the Image on this object; the component swaps the three
            // sprites below on it.
            level->imageRenderer = b->GetComponent<Image>();
            level->enabledSprite = Sprite::Named("level_open", 760, 170);
            level->disabledSprite = Sprite::Named("level_locked", 760, 170);
            level->skippedSprite = Sprite::Named("level_skipped", 760, 170);
            // The text ends at x = 190 and the skipped mark starts at 215, so a skipped level can
            // show both.
            level->levelTextField = TextOn(b->transform(), "LevelText", {-70, 0}, {520, 120}, "");
            level->levelTextField->SetFontSize(48.0f);
            GameObject* mark = Picture(b->transform(), "SkippedMark", {290, 0}, {150, 80}, false);
            LocalizedText(mark->transform(), "Label", {}, {140, 70}, "level_skipped")->SetFontSize(24.0f);
            level->skippedTextField = mark;
            // The slot is assigned by index rather than appended, so buttons must have room for
            // kLevelsPerPage entries.
            p->buttons[static_cast<size_t>(j)] = level;
        }
        p->backButton = IconButton(page->transform(), "BackButton", {-380, -600}, {160, 130});
        p->forwardButton = IconButton(page->transform(), "ForwardButton", {380, -600}, {160, 130});
        // Only the forward arrow gets this extra component; the back arrow is a plain button.
        p->forwardButton->gameObject()->AddComponent<game::LevelsPanel_ForwButton>();
        return page;
    });
}

void BuildLevels() {
    GameObject* canvas = menu::Screen("menu_background");
    Transform* root = canvas->transform();
    // At y = 860 with a height of 200, the bar ends at 960, exactly the upper edge of the 1920
    // high screen.
    GameObject* top = Picture(root, "TopBar", {0, 860}, {1080, 200}, false);
    top->AddComponent<game::TopPanel>()->homeButton =
        LocalizedButton(top->transform(), "HomeButton", "menu_home", {-400, 0}, {220, 120});
    Coins(top->transform(), {380, 0});
    GameObject* panelObject = Group(root, "LevelsPanel", {0, -60}, {1000, 1400});
    auto* panel = panelObject->AddComponent<game::LevelsPanel>();
    // Only the recipe for a page is stored here; no page is built until the prefab is
    // instantiated.
    panel->levelPagePrefab = PrefabOf<game::LevelPage>(LevelPageTemplate());
    Ref<game::LevelsPanel> self = panel;
    LocalizedButton(root, "CloseButton", "menu_close", {0, 700}, {300, 120}, [self] {
        if (self) self->Close();
    });
}

void BuildRate() {
    GameObject* canvas = menu::Screen("rate_background");
    Transform* root = canvas->transform();
    auto* rate = canvas->AddComponent<game::LevelRate>();
    Title(root, {0, 500}, "rate_question");
    rate->starEmpty = Sprite::Named("star_empty", 160, 160);
    rate->starFull = Sprite::Named("star_full", 160, 160);
    for (int i = 0; i < 5; ++i) {
        // The stars stand at x = -380, -190, 0, 190 and 380, with gaps of 30.
        GameObject* star = Picture(root, "Star" + std::to_string(i + 1), {(static_cast<float>(i) - 2.0f) * 190.0f, 150}, {160, 160}, true);
        // Picture takes its sprite from the element's name, such as "Star1", so the shared empty
        // star has to replace it.
        star->GetComponent<Image>()->SetSprite(rate->starEmpty);
        // The position in the list gives the rating: entry 0 is the first star from the left and
        // entry 4 the fifth.
        rate->stars.push_back(star->AddComponent<Button>());
    }
    rate->submitButton = LocalizedButton(root, "SubmitButton", "menu_submit", {0, -300}, {460, 160});
    rate->correctPrefab = CorrectEffect();
}

void BuildShop() {
    GameObject* canvas = menu::Screen("shop_background");
    Transform* root = canvas->transform();
    auto* shop = canvas->AddComponent<game::ShopPanel>();
    Coins(root, {0, 700});
    Ref<game::ShopPanel> self = shop;
    // The label starts empty because LocalizedButton has no parameter for a format argument; the
    // Localize call below supplies both key and amount.
    Button* watch = LabelledButton(root, "WatchAdButton", "", {0, 100}, {640, 180}, [self] {
        if (self) self->ButtonRewarded();
    });
    // The reward is turned into text while the scene is built, so a later change of the amount
    // does not reach this label.
    menu::Localize(menu::LabelOf(watch), "shop_watch_ad", std::to_string(game::GameManager::coinAdReward()));
    LocalizedButton(root, "CloseButton", "menu_close", {0, -600}, {300, 130}, [self] {
        if (self) self->Close();
    });
}

}  // namespace

void RegisterMenuScenes(SceneRegistry& registry) {
    registry.Register("StartScreen", BuildStartScreen);
    // The two success scenes differ only in their title key. The lambdas are there to bind that
    // argument, since the other builders are passed as functions without parameters.
    registry.Register("NextLevel", [] { SuccessScreen("success_title"); });
    registry.Register("FinalLevel", [] { SuccessScreen("success_story_complete"); });
    registry.Register("WheelScreen", BuildWheel);
    registry.Register("BonusScreen", BuildBonus);
    registry.Register("Levels", BuildLevels);
    registry.Register("LevelRate", BuildRate);
    registry.Register("Shop", BuildShop);
    registry.Register("Settings", BuildSettings);
    registry.Register("OtherGames", BuildOtherGames);
    registry.Register("DrovikGdprTester", BuildConsentTester);
    registry.Register("ComingSoonLevel", [] { TitledScreen("menu_coming_soon"); });
}

}  // namespace content
