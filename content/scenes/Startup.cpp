/*
 * Builds the two scenes that run at startup and registers them by name. The splash scene assembles
 * its canvas, progress bar and controller, plus separate objects for the startup components. The
 * initialize scene creates the core objects first and then hands four of their components to the
 * game initializer. Registration only stores the builder functions; the objects come into being
 * when a builder is run.
 */
#include "content/scenes/Startup.h"

#include "content/core/CoreObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ads/MyAdManager.h"
#include "game/attribution/AdjustController.h"
#include "game/backend/DrovikSdk.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/crosspromo/CrossPromoController.h"
#include "game/startup/GameInitializer.h"
#include "game/startup/SmallStartupComponents.h"
#include "game/startup/SplashSceneController.h"

namespace content {

namespace {

using namespace engine;

// The backend's id of this game.
constexpr const char* kBackendGameId = "brainteaser-puzzles";

// Creates a root canvas laid out for 1080 by 1920. The sorting order decides which canvas lies on
// top; the splash passes 1000 to stay above canvases with lower orders.
GameObject* FullScreenCanvas(const char* name, int sortingOrder) {
    GameObject* go = GameObject::CreateUI(name);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetReferenceResolution({1080, 1920}, 0.5f);
    canvas->SetSortingOrder(sortingOrder);
    return go;
}

// Anchors on opposite corners with a zero size delta make the element exactly as large as its
// parent, at whatever size that is.
GameObject* Stretched(const char* name, Transform* parent) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->SetAnchorMin({0, 0});
    go->rectTransform()->SetAnchorMax({1, 1});
    go->rectTransform()->SetSizeDelta({0, 0});
    return go;
}

void BuildSplash() {
    GameObject* canvas = FullScreenCanvas("SplashCanvas", 1000);
    auto* group = canvas->AddComponent<CanvasGroup>();
    Stretched("Background", canvas->transform())->AddComponent<Image>()->SetSprite(Sprite::Named("splash_background", 1080, 1920));
    GameObject* fg = Stretched("Foreground", canvas->transform());
    auto* fgImage = fg->AddComponent<Image>();
    fgImage->SetSprite(Sprite::Named("splash_logo", 1080, 1920));
    GameObject* barBack = GameObject::CreateUI("ProgressBarBack", canvas->transform());
    barBack->rectTransform()->SetSizeDelta({720, 36});
    barBack->rectTransform()->SetAnchoredPosition({0, -700});
    barBack->AddComponent<Image>()->SetSprite(Sprite::Named("progress_back", 720, 36));
    GameObject* bar = GameObject::CreateUI("ProgressBar", barBack->transform());
    // Both anchors lie on the left edge and the pivot is there too, so the bar starts at zero
    // width and grows to the right at the full height of its back. A width delta of 360 would fill
    // half of the 720.
    bar->rectTransform()->SetAnchorMin({0, 0});
    bar->rectTransform()->SetAnchorMax({0, 1});
    bar->rectTransform()->SetPivot({0, 0.5f});
    bar->rectTransform()->SetSizeDelta({0, 0});
    auto* barImage = bar->AddComponent<Image>();
    barImage->SetSprite(Sprite::Named("progress_fill", 720, 36));
    auto* splash = canvas->AddComponent<game::SplashSceneController>();
    splash->_progressBarRectTransform = bar->rectTransform();
    splash->_progressBarImage = barImage;
    splash->_foregroundImage = fgImage;
    splash->_canvasGroup = group;
    GameObject::Create("SDKInitOfficer")->AddComponent<game::SDKInitOfficer>();
    GameObject::Create("TimeScaleCheck")->AddComponent<game::TimeScaleCheck>();
    GameObject::Create("DrovikLibsInitializer")->AddComponent<game::DrovikLibsInitializer>();
    // The id is assigned after AddComponent returns, so code that runs while the component is
    // being added does not see it yet.
    GameObject::Create("DrovikSdk")->AddComponent<game::DrovikSdk>()->gameId = kBackendGameId;
}

void BuildInitializeScene() {
    // Must come first: the lookups below read components from the objects this call returns.
    CoreObjects core = BuildCoreObjects();
    auto* init = GameObject::Create("GameInitializer")->AddComponent<game::GameInitializer>();
    init->audioManagerScript = core.audioManager->GetComponent<game::AudioManager>();
    init->adjustControllerScript = core.adjust->GetComponent<game::AdjustController>();
    init->crossPromoControllerScript = core.crossPromo->GetComponent<game::CrossPromoController>();
    init->myAdManagerScript = core.adManager->GetComponent<game::MyAdManager>();
}

}  // namespace

void RegisterStartupScenes(SceneRegistry& registry) {
    registry.Register("SplashScene", BuildSplash);
    registry.Register("InitializeScene", BuildInitializeScene);
}

}  // namespace content
