/*
 * Switches a placement between its static cross-promotion and a live ad. Enabling it starts a
 * coroutine that waits for the controller, shows the cross-promotion and asks a builder for an ad;
 * the builder's loaded event then brings up the ad frame, and its failed event brings the
 * cross-promotion back. The builder is shared and chosen by the subclass through PickBuilder.
 */
#include "game/ads/ImmersiveAdPlace.h"

#include "engine/core/Routine.h"
#include "game/ads/ImmersiveAdController.h"

namespace game {

void ImmersiveAdPlace::OnEnable() { StartCoroutine(WaitAndRequest()); }

void ImmersiveAdPlace::OnDisable() { RemoveReactions(); }

void ImmersiveAdPlace::OnDestroy() { RemoveReactions(); }

Routine ImmersiveAdPlace::WaitAndRequest() {
    // Checks once per frame, since the controller may not exist yet or its service may still be
    // starting. It is asked for afresh each time, so no pointer is held across frames.
    while (!ImmersiveAdController::Instance() || !ImmersiveAdController::Instance()->ImmersiveInGameDisplayAdInitialized())
        co_await NextFrame{};
    // Shown before the request, so the placement has content while the ad loads, or when no
    // builder is found.
    EnableCrossPromo();
    RequestImmersiveAd();
}

void ImmersiveAdPlace::RemoveReactions() {
    // A builder that was destroyed leaves an empty Ref, and there is nothing to remove from it.
    // The ids are cleared in either case, so reactionCount() falls to 0.
    if (reactingTo_) {
        reactingTo_->OnAdLoaded.RemoveListener(loadedReaction_);
        reactingTo_->OnAdFailedToLoad.RemoveListener(failedReaction_);
    }
    reactingTo_ = nullptr;
    loadedReaction_ = {};
    failedReaction_ = {};
}

void ImmersiveAdPlace::RequestImmersiveAd() {
    ImmersiveAdBuilder* builder = PickBuilder();
    adBuilder = builder;
    if (!builder) return;
    // The holder of the matching shape is switched on and the other off before the ad arrives, and
    // its parent is remembered for the loaded reaction. None leaves the holders and the parent as
    // they were.
    switch (builder->AspectRatio()) {
        case ImmersiveAdAspectRatio::SixByFive:
            if (immersiveAdPlace1x1.UnitAdHolder) immersiveAdPlace1x1.UnitAdHolder->SetActive(false);
            if (immersiveAdPlace6x5.UnitAdHolder) immersiveAdPlace6x5.UnitAdHolder->SetActive(true);
            ImmersiveAdParent = immersiveAdPlace6x5.UnitAdParent;
            break;
        case ImmersiveAdAspectRatio::OneByOne:
            if (immersiveAdPlace6x5.UnitAdHolder) immersiveAdPlace6x5.UnitAdHolder->SetActive(false);
            if (immersiveAdPlace1x1.UnitAdHolder) immersiveAdPlace1x1.UnitAdHolder->SetActive(true);
            ImmersiveAdParent = immersiveAdPlace1x1.UnitAdParent;
            break;
        case ImmersiveAdAspectRatio::None: break;
    }
    builder->BuildImmersiveAd(true);
    RemoveReactions();
    reactingTo_ = builder;
    failedReaction_ = builder->OnAdFailedToLoad.AddListener([this](platform::AdError) { EnableCrossPromo(); },
                                                             {.owner = lifeToken()});
    loadedReaction_ = builder->OnAdLoaded.AddListener(
        [this](ImmersiveAdBuilder* loaded) {
            EnableImmersiveAdFrame();
            if (!loaded || !loaded->InGameAd()) return;
            // The builder has already placed the ad under its own game object; this second
            // placement moves it here. Without a parent for the shape, the placement's own object
            // serves.
            GameObject* parent = ImmersiveAdParent ? ImmersiveAdParent.get() : gameObject();
            platform::ImmersiveAd::Placement placement;
            placement.parentInstanceId = parent->GetInstanceID();
            loaded->InGameAd()->Place(placement);
        },
        {.owner = lifeToken()});
}

void ImmersiveAdPlace::EnableImmersiveAdFrame() {
    if (staticCrossPromoHolder) staticCrossPromoHolder->SetActive(false);
    if (immersiveAdHolder) immersiveAdHolder->SetActive(true);
}

void ImmersiveAdPlace::EnableCrossPromo() {
    if (staticCrossPromoHolder) staticCrossPromoHolder->SetActive(true);
    if (immersiveAdHolder) immersiveAdHolder->SetActive(false);
}

}  // namespace game
