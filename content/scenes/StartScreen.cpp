/*
 * Builds the start screen on one canvas: a top bar, a scrolling list of story cards, a banner, a
 * feedback panel and a start panel, then a separate layer for the gift and quit pop-ups. Most of
 * the work is wiring: each part is created, then stored in the field of the component that drives
 * it. The sliding menu is the centre of this, as it receives the cards in order, the coming-soon
 * card, the banner and the feedback panel. The last two panels are built in full and then switched
 * off.
 */
#include "content/scenes/StartScreen.h"

#include <string>

#include "content/scenes/MenuKit.h"
#include "content/scenes/PopUpKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/kit/ButtonExtended.h"
#include "game/menus/CoinsPanel.h"
#include "game/menus/FeedbackCollector.h"
#include "game/menus/MainMenuOfferwallScript.h"
#include "game/menus/ProgressDisplayer.h"
#include "game/menus/SlidingMenu.h"
#include "game/menus/StartPanel.h"
#include "game/menus/StoryButton.h"
#include "game/menus/TopPanel.h"
#include "game/Story.h"

namespace content {

namespace {

using namespace engine;
using menu::Group;
using menu::Picture;

// Shared by the story cards and the coming-soon card. The offsets inside a card count from its
// centre, so its side edges lie at -500 and 500.
constexpr Vector2 kCard{1000.0f, 170.0f};

// A story's title is its art (the name drawn as the story's logo), the same in every language.
GameObject* StoryTitle(Transform* parent, game::Story story, Vector2 at, Vector2 size) {
    GameObject* title = Picture(parent, "Title", at, size, false);
    // Every story shown needs art under this key: the prefix followed by its StoryName.
    title->GetComponent<Image>()->SetSprite(Sprite::Named("story_title_" + std::string(game::StoryName(story)),
                                                          static_cast<int>(size.x), static_cast<int>(size.y)));
    return title;
}

// Builds one story card and points the StoryButton fields at its parts. The name argument becomes
// the object's name, while title only completes the key of the card art, so the two can differ.
game::StoryButton* Card(Transform* content, const std::string& name, game::Story story, const std::string& title) {
    GameObject* go = Picture(content, name, {}, kCard, true);
    go->GetComponent<Image>()->SetSprite(Sprite::Named("story_card_" + title, static_cast<int>(kCard.x), static_cast<int>(kCard.y)));
    auto* card = go->AddComponent<game::StoryButton>();
    card->story = story;
    card->button = go->AddComponent<game::ButtonExtended>();
    card->rt = go->rectTransform();
    card->background = go->GetComponent<Image>();
    Transform* t = go->transform();
    // Across the card the parts just fit: icon -485 to -355, text -340 to 160, play button 190 to
    // 430, info button 434 to 490. Widening one of them means moving its neighbour.
    card->iconSelected = Picture(t, "Icon", {-420, 0}, {130, 130}, false)->GetComponent<Image>();
    // Left to right: the icon, the title with the progress under it, the play or resume button.
    GameObject* info = Group(t, "InfoText", {-90, 0}, {500, 150});
    // Both fields refer to the same group, once as an object and once as a transform.
    card->infoTextNormalContent = info;
    card->infoText = info->transform();
    card->title = StoryTitle(info->transform(), story, {0, 40}, {500, 64})->transform();
    // The text group stacks downwards without overlap: title from 72 to 8, status from 2 to -42,
    // progress bar from -49 to -67.
    card->statusTextField = menu::TextOn(info->transform(), "Status", {0, -20}, {500, 44}, "");
    GameObject* bar = Picture(info->transform(), "ProgressBar", {0, -58}, {500, 18}, false);
    card->progressBar = bar;
    card->progressBarFillImage = Picture(bar->transform(), "ProgressFill", {}, {500, 18}, false)->GetComponent<Image>();
    // Starts the bar empty, so a card shows no progress before its real value is set.
    card->progressBarFillImage->SetFillAmount(0.0f);
    // The completed icon and the play and resume buttons share one spot, so only one of them
    // should be visible at a time. All three are created here; the choice is not made in this
    // function.
    card->completedIcon = Picture(t, "CompletedIcon", {310, 0}, {120, 120}, false);
    card->playButton = menu::LocalizedButton(t, "PlayButton", "menu_play", {310, 0}, {240, 110});
    card->resumeButton = menu::LocalizedButton(t, "ResumeButton", "menu_resume", {310, 0}, {240, 110});
    menu::LabelOf(card->playButton.get())->SetFontSize(32.0f);
    menu::LabelOf(card->resumeButton.get())->SetFontSize(32.0f);
    card->infoButton = menu::IconButton(t, "InfoButton", {462, 52}, {56, 56});
    return card;
}

}  // namespace

void BuildStartScreen() {
    GameObject* canvas = menu::Screen("menu_background");
    Transform* root = canvas->transform();

    // The top bar: coins, overall progress, settings and shop.
    GameObject* top = Picture(root, "TopBar", {0, 860}, {1080, 200}, false);
    Transform* bar = top->transform();
    auto* topPanel = top->AddComponent<game::TopPanel>();
    // Settings and shop are their icons, a cog and a cart.
    topPanel->settingsButton = menu::IconButton(bar, "SettingsButton", {-430, 30}, {180, 100});
    // The shop button is stored in the field named watchAdButton; look for it there when changing
    // what the shop icon does.
    topPanel->watchAdButton = menu::IconButton(bar, "ShopButton", {430, 30}, {180, 100});
    // The upper row of the bar is tightly packed: settings ends at -340, coins span -310 to -90,
    // progress -70 to 260, and the shop starts at 340.
    GameObject* coins = Picture(bar, "CoinsPanel", {-200, 30}, {220, 90}, false);
    coins->AddComponent<game::CoinsPanel>()->coinsTextField = menu::TextOn(coins->transform(), "CoinsText", {30, 0}, {150, 80}, "");
    auto* progress = Group(bar, "Progress", {95, 30}, {330, 90})->AddComponent<game::ProgressDisplayer>();
    progress->progressText = menu::TextOn(progress->transform(), "ProgressText", {}, {330, 86}, "");
    progress->progressText->SetFontSize(28.0f);
    // The game's name is its logo.
    Picture(bar, "GameTitle", {125, -62}, {490, 56}, false);
    Button* offerwallButton = menu::LocalizedButton(bar, "OfferwallButton", "menu_free_coins", {-265, -62}, {250, 60});
    menu::LabelOf(offerwallButton)->SetFontSize(20.0f);
    // The label is fitted just inside the button, 240 by 56 in 250 by 60, with a smaller font to
    // match.
    menu::Place(menu::LabelOf(offerwallButton), {}, {240, 56});
    GameObject* offerwall = offerwallButton->gameObject();
    offerwall->AddComponent<game::MainMenuOfferwallScript>();

    // The list of stories under the bar.
    GameObject* list = Group(root, "StoryList", {0, -100}, {1080, 1720});
    auto* listImage = list->AddComponent<Image>();
    // White with zero alpha: the image covers the list's area but lets the menu background show
    // through.
    listImage->SetColor({1, 1, 1, 0});
    // Clips the cards to the list's rectangle, whose top edge, -100 + 860 = 760, is also the
    // bottom edge of the top bar. Scrolled cards therefore do not draw over the bar.
    list->AddComponent<RectMask2D>();
    auto* scroll = list->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // Clamped keeps the content from being dragged beyond its ends.
    scroll->movementType = MovementType::Clamped;
    GameObject* content = GameObject::CreateUI("Content", list->transform());
    RectTransform* contentRect = content->rectTransform();
    // Anchored to the list's top edge with the pivot at the top, so a greater height extends the
    // content downwards and the first card stays put. A width delta of 0 means as wide as the
    // list; 1720 is the list's own height.
    contentRect->SetAnchorMin({0, 1});
    contentRect->SetAnchorMax({1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({0, 1720});
    scroll->content = contentRect;
    list->AddComponent<game::ButtonExtended>();
    auto* menu = list->AddComponent<game::SlidingMenu>();
    menu->swooshAudio = AudioClip::Named("swoosh", 0.4f);
    for (int s = 0; s < game::kStoryCount; ++s) {
        // The cards follow the default story order, not the numeric order of the enum.
        game::Story story = game::kDefaultStoryOrder[static_cast<size_t>(s)];
        std::string name(game::StoryName(story));
        // The cards are all created at the same point; their sequence is carried by their order in
        // buttons.
        menu->buttons.push_back(Card(content->transform(), "StoryButton" + name, story, name));
    }
    // The last card: no story of its own.
    GameObject* soon = Picture(content->transform(), "StoryButtonComingSoon", {}, kCard, true);
    auto* soonCard = soon->AddComponent<game::StoryButton>();
    // Only rt is set on this card; its button, texts and icons are not assigned here. Code that
    // walks buttons has to tell it apart, which comingSoonButton makes possible.
    soonCard->rt = soon->rectTransform();
    menu::LocalizedText(soon->transform(), "Title", {}, {900, 120}, "menu_coming_soon")->SetFontSize(44.0f);
    menu->comingSoonButton = soonCard;
    menu->buttons.push_back(soonCard);

    // The banner a pull past the top shows.
    GameObject* banner = Picture(root, "TopComingSoon", {0, 700}, {900, 110}, false);
    menu::LocalizedText(banner->transform(), "Label", {}, {860, 100}, "menu_new_stories");
    // A CanvasGroup lets the banner and its label fade together through one alpha.
    menu->topComingSoon = banner->AddComponent<CanvasGroup>();

    // The favourite-story panel: four story cards and a submit button.
    GameObject* feedback = Group(root, "FeedbackCollector", {}, {1080, 1920});
    auto* collector = feedback->AddComponent<game::FeedbackCollector>();
    GameObject* fbPanel = Picture(feedback->transform(), "FeedbackPanel", {0, 0}, {900, 1100}, true);
    collector->panel = fbPanel->transform();
    menu::LocalizedText(fbPanel->transform(), "Label", {0, 440}, {860, 120}, "feedback_question")->SetFontSize(44.0f);
    const game::Story favourites[] = {game::Story::Joe, game::Story::SmithJoe, game::Story::SmithJoe2,
                                      game::Story::SmithJoeBigzorbel};
    for (int i = 0; i < 4; ++i) {
        std::string name(game::StoryName(favourites[i]));
        // The rows sit at y 260, 90, -80 and -250, so cards 150 high stand 20 apart. The last one
        // ends at -325, above the buttons, whose top is at -375.
        GameObject* c = Picture(fbPanel->transform(), "Favourite" + name, {0, 260.0f - 170.0f * static_cast<float>(i)}, {760, 150}, true);
        auto* card = c->AddComponent<game::FeedbackControllerButton>();
        card->btn = c->AddComponent<game::ButtonExtended>();
        card->story = favourites[i];
        card->picker = Picture(c->transform(), "Picker", {-320, 0}, {70, 70}, false)->GetComponent<Image>();
        StoryTitle(c->transform(), favourites[i], {60, 0}, {560, 120});
        collector->buttons.push_back(card);
    }
    collector->submitButton =
        menu::LocalizedButton(fbPanel->transform(), "FeedbackSubmitButton", "menu_submit", {-180, -440}, {320, 130});
    Ref<game::FeedbackCollector> fc = collector;
    menu::LocalizedButton(fbPanel->transform(), "FeedbackCloseButton", "menu_close", {180, -440}, {320, 130}, [fc] {
        if (fc) fc->ClosePanel();
    });
    // Switched off only after it is complete; the menu keeps the object so that it can be
    // activated later.
    feedback->SetActive(false);
    menu->feedbackCollector = feedback;

    // The ready panel that starts the Tom story; nothing shows it on this screen yet.
    GameObject* startPanel = Picture(root, "StartPanel", {}, {900, 700}, true);
    startPanel->AddComponent<game::StartPanel>()->readyButton =
        menu::LocalizedButton(startPanel->transform(), "ReadyButton", "menu_ready", {0, -200}, {400, 140});
    startPanel->SetActive(false);

    Transform* popUps = popups::Layer("PopUps");
    popups::GiftPopUps(popUps);
    popups::QuitPopUp(popUps);
}

}  // namespace content
