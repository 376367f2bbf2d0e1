/*
 * Builds the objects that the start-up scene holds and wires them together by direct pointers.
 * BuildCoreObjects works through three groups: the game manager with its officers, the audio
 * manager, and the service controllers for ads, attribution, notifications, social and analytics.
 * One mixer is looked up at the start and shared by the game manager and the audio manager, so
 * both use the same "Sound" group. The tick and cross effects are prefabs, which the game manager
 * receives and other code can also ask for.
 */
#include "content/core/CoreObjects.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ads/ImmersiveAdController.h"
#include "game/ads/MyAdManager.h"
#include "game/attribution/AdjustController.h"
#include "game/core/AudioManager.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/CoinOfficer.h"
#include "game/core/GameManager.h"
#include "game/core/SceneHierarchyOfficer.h"
#include "game/crosspromo/CrossPromoController.h"
#include "game/engagement/CleverTapAnalyticsInitializer.h"
#include "game/engagement/CleverTapConfig.h"
#include "game/notifications/MyNotificationController.h"
#include "game/officers/NotificationPrepareOfficer.h"
#include "game/officers/RateUsOfficer.h"
#include "game/social/FacebookController.h"

namespace content {

using namespace engine;
using game::Strings;

namespace {

// The lambda captures the three pointers, not the characters, and may run long after this call.
// The callers pass string literals, which live as long as the program; text from a temporary
// string would leave the prefab with dangling pointers.
engine::PrefabOf<game::AutoDestroySelf> Effect(const char* name, const char* sprite, const char* sound) {
    return engine::PrefabOf<game::AutoDestroySelf>(Prefab(name, [name, sprite, sound] {
        GameObject* go = GameObject::CreateUI(name);
        go->rectTransform()->SetSizeDelta({220, 220});
        go->AddComponent<Image>()->SetSprite(Sprite::Named(sprite, 220, 220));
        // The effect's picture takes no taps, so it does not block what lies under it.
        go->GetComponent<Image>()->raycastTarget = false;
        auto* audio = go->AddComponent<AudioSource>();
        audio->clip = AudioClip::Named(sound, 0.8f);
        go->AddComponent<game::AutoDestroySelf>();
        return go;
    }));
}

// Fonts by script: the Latin faces serve most languages.
Font FontFor(Strings::Language lang, bool bold, bool menu) {
    using L = Strings::Language;
    // Languages without a case below keep this value, so a newly added language gets the Latin
    // faces until it has a case of its own.
    const char* script = "Latin";
    switch (lang) {
        case L::RU: script = "Cyrillic"; break;
        case L::AR: script = "Arabic"; break;
        case L::CNS: script = "ChineseSimplified"; break;
        case L::CNT: script = "ChineseTraditional"; break;
        case L::JP: script = "Japanese"; break;
        case L::KR: script = "Korean"; break;
        case L::TH: script = "Thai"; break;
        case L::HI: script = "Devanagari"; break;
        case L::VN: script = "Vietnamese"; break;
        default: break;
    }
    // The parts are joined in a fixed order: Russian, bold, for the menu gives
    // "Font-Cyrillic-Menu-Bold", and a Latin language, regular, outside the menu gives
    // "Font-Latin-Regular". A font must go by exactly such a name.
    return Font::Named(std::string("Font-") + script + (menu ? "-Menu" : "") + (bold ? "-Bold" : "-Regular"));
}

// The layout is built on the first call and then kept, so the returned reference stays valid. The
// group names are the ones passed to FindGroup below, so a renamed group has to be changed there
// too.
const AudioMixerLayout& MixerLayout() {
    static const AudioMixerLayout layout{{"Music", "Sound"}, {{"musicvol", 0.0f}, {"soundvol", 0.0f}}};
    return layout;
}

}  // namespace

engine::PrefabOf<game::AutoDestroySelf> CorrectEffect() { return Effect("Correct", "tick", "correct"); }
engine::PrefabOf<game::AutoDestroySelf> WrongEffect() { return Effect("Wrong", "cross", "wrong"); }

// The returned struct points to five of the root objects. The bulb canvas, the in-game ad
// controller and the notification, Facebook and CleverTap objects are created in the scene as
// well, but a caller has to find those by other means.
CoreObjects BuildCoreObjects() {
    CoreObjects out;
    AudioMixer mixer = AudioMixer::Named("MasterMixer", MixerLayout());

    // GameManager and its officers.
    GameObject* gmObject = GameObject::Create("GameManager");
    // The officers are children of the GameManager object and are made before its component, so
    // their pointers are at hand when its fields are filled in below.
    auto* coins = GameObject::Create("CoinOfficer", gmObject->transform())->AddComponent<game::CoinOfficer>();
    // This canvas is a root object of its own, not a child of GameManager, and the coin officer
    // reaches it only through the two pointers set below.
    GameObject* bulbCanvas = GameObject::CreateUI("BulbCanvas");
    // The order of 100 is well above the 10 that the level kit gives its question canvas.
    bulbCanvas->AddComponent<Canvas>()->SetSortingOrder(100);
    bulbCanvas->rectTransform()->SetSizeDelta({1080, 1920});
    GameObject* container = GameObject::CreateUI("BulbPositions", bulbCanvas->transform());
    coins->bulbCanvas = bulbCanvas->GetComponent<Canvas>();
    // The container has no children at this point; only its transform is handed over.
    coins->bulbPositionsContainer = container->transform();
    coins->bulbSprite = Sprite::Named("bulb", 64, 64);
    auto* rate = GameObject::Create("RateUsOfficer", gmObject->transform())->AddComponent<game::RateUsOfficer>();
    auto* hierarchy =
        GameObject::Create("SceneHierarchyOfficer", gmObject->transform())->AddComponent<game::SceneHierarchyOfficer>();
    // These are scene names compared as text elsewhere in the game's data: "StartScreen" is
    // spelled as in the build list, and a renamed scene has to be changed here as well.
    hierarchy->scenesToGetBack = {"StartScreen", "Levels", "Settings"};
    // Unlike the other three officers, this one is not handed to the game manager; it is only
    // placed under it.
    GameObject::Create("NotificationPrepareOfficer", gmObject->transform())
        ->AddComponent<game::NotificationPrepareOfficer>();
    auto* gm = gmObject->AddComponent<game::GameManager>();
    gm->coinOfficer = coins;
    gm->rateUsOfficer = rate;
    gm->sceneHierarchyOfficer = hierarchy;
    gm->correctPrefab = CorrectEffect();
    gm->wrongPrefab = WrongEffect();
    gm->soundMixer = mixer.FindGroup("Sound");
    // The cast relies on the language values running from 0 without gaps up to LanguageCount. Each
    // language gets an entry in all four font tables, so a lookup by any of these languages finds
    // a font.
    for (int i = 0; i < Strings::LanguageCount; ++i) {
        auto lang = static_cast<Strings::Language>(i);
        gm->fontsBold.Set(lang, FontFor(lang, true, false));
        gm->fontsregular.Set(lang, FontFor(lang, false, false));
        gm->fontsBoldMenu.Set(lang, FontFor(lang, true, true));
        gm->fontsRegularMenu.Set(lang, FontFor(lang, false, true));
    }
    out.gameManager = gmObject;

    // Audio.
    GameObject* audioObject = GameObject::Create("AudioManager");
    auto* audio = audioObject->AddComponent<game::AudioManager>();
    // The audio manager gets the whole mixer besides its two groups.
    audio->masterMixer = mixer;
    audio->musicGroup = mixer.FindGroup("Music");
    audio->soundGroup = mixer.FindGroup("Sound");
    // Each clip is named with its length in seconds. A story's music has a field of its own, so a
    // new story's track needs both a field and a line here.
    audio->music = AudioClip::Named("music_menu", 96.0f);
    audio->musicJoe = AudioClip::Named("music_joe", 88.0f);
    audio->musicSmithAndJoeVWho = AudioClip::Named("music_smith_and_joe", 90.0f);
    audio->musicBetty = AudioClip::Named("music_betty", 84.0f);
    audio->musicFitness = AudioClip::Named("music_fitness", 92.0f);
    audio->musicCaptainMary = AudioClip::Named("music_captain_mary", 86.0f);
    audio->musicHighSchool = AudioClip::Named("music_high_school", 94.0f);
    audio->musicEddie = AudioClip::Named("music_eddie", 80.0f);
    audio->musicParty = AudioClip::Named("music_party", 70.0f);
    audio->musicBubbaNeedsFriends = AudioClip::Named("music_bubba_needs_friends", 88.0f);
    audio->musicQuestForZorbelDragon = AudioClip::Named("music_quest_for_zorbel_dragon", 98.0f);
    audio->buttonClickSound = AudioClip::Named("button_click", 0.2f);
    audio->dailyGiftSound = AudioClip::Named("daily_gift", 1.2f);
    audio->getCoinsSound = AudioClip::Named("get_coins", 0.9f);
    audio->swishSound = AudioClip::Named("swish", 0.4f);
    audio->snapSound = AudioClip::Named("snap", 0.3f);
    out.audioManager = audioObject;

    // Services that start themselves.
    out.adManager = GameObject::Create("MyAdManager");
    auto* ads = out.adManager->AddComponent<game::MyAdManager>();
    // Only Android fields are filled in here. The rewarded backfill takes a list of units, while
    // the other formats take one each.
    auto settings = std::make_shared<game::AdManagerSettings>();
    settings->_androidMediation = game::MediationType::MaxAndAdmob;
    settings->_maxAndroidBannerAdUnitId = "a1b2c3d4e5f60001";
    settings->_maxAndroidInterstitialAdUnitId = "a1b2c3d4e5f60002";
    settings->_maxAndroidRewardedAdUnitId = "a1b2c3d4e5f60003";
    settings->_adMobAndroidBackfillBannerAdUnitId = "ca-app-pub-7351902468135790/1100000001";
    settings->_adMobAndroidBackfillInterstitialAdUnitId = "ca-app-pub-7351902468135790/1100000002";
    settings->_adMobAndroidBackfillRewardedAdUnitIds = {"ca-app-pub-7351902468135790/1100000003"};
    settings->_adMobAndroidAppOpenAdUnitId = "ca-app-pub-7351902468135790/1100000004";
    // The pointer is moved, so the local one is null afterwards and further settings must be
    // filled in above this line.
    ads->adManagerSettings = std::move(settings);
    out.adjust = GameObject::Create("AdjustController");
    out.adjust->AddComponent<game::AdjustController>();
    out.crossPromo = GameObject::Create("CrossPromoController");
    out.crossPromo->AddComponent<game::CrossPromoController>();
    {
        // The in-game ad slots: a square one on the menus' canvases, a 6x5 object in levels. The
        // builders come first, so the controller finds them when it wakes.
        GameObject* immersive = GameObject::Create("ImmersiveAdController");
        // One row describes one ad slot. Another slot needs just another row in the list below, as
        // the loop copies the fields over to its builder.
        struct Slot {
            const char* name;
            platform::ImmersiveAdKind kind;
            game::ImmersiveAdPlacement placement;
            game::ImmersiveAdAspectRatio ratio;
            const char* unit;
        };
        for (const Slot& slot : {Slot{"MenuCanvasAd", platform::ImmersiveAdKind::Canvas, game::ImmersiveAdPlacement::Menu,
                                      game::ImmersiveAdAspectRatio::OneByOne, "ca-app-pub-7351902468135790/1100000005"},
                                 Slot{"LevelObjectAd", platform::ImmersiveAdKind::Object3D, game::ImmersiveAdPlacement::InLevel,
                                      game::ImmersiveAdAspectRatio::SixByFive, "ca-app-pub-7351902468135790/1100000006"}}) {
            GameObject* go = GameObject::Create(slot.name);
            // The slot's object starts as a root and is then moved under the controller's object,
            // which has no controller component until the loop is done.
            go->transform()->SetParent(immersive->transform());
            auto* builder = go->AddComponent<game::ImmersiveAdBuilder>();
            builder->immersiveInGameAdType = slot.kind;
            builder->AdPlacementType = slot.placement;
            builder->aspectRatio = slot.ratio;
            builder->ANDROID_AD_UNIT = slot.unit;
        }
        immersive->AddComponent<game::ImmersiveAdController>();
    }
    GameObject::Create("MyNotificationController")->AddComponent<game::MyNotificationController>();
    GameObject::Create("FacebookController")->AddComponent<game::FacebookController>();
    auto* cleverTap = GameObject::Create("CleverTapAnalytics")->AddComponent<game::CleverTapAnalyticsInitializer>();
    cleverTap->_cleverTapConfig = std::make_shared<game::CleverTapConfig>("eu1", "TEST-R7K-9Z4-5W6Z", "b2c-4d1");
    return out;
}

}  // namespace content
