/*
 * Collects a star rating and passes it on, while a review request runs in the background from the
 * start. PrepareReviewObject() stores the ReviewInfo and sets IsReviewReadyToLunch; for a high
 * rating Submit() launches the review if both are there and opens the store page otherwise. The
 * store's callbacks only hand work to ThreadDispatcher, and the coroutines poll a shared flag each
 * frame. Submit() does not wait for the review: leaving the screen hangs on the tick's
 * destruction, which calls GoOn().
 */
#include "game/menus/LevelRate.h"

#include "base/Log.h"
#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/GameManager.h"
#include "game/menus/MenuFlow.h"
#include "game/officers/RateUsOfficer.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/Services.h"

namespace game {

void LevelRate::Start() {
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->onClick.AddListener([this, i] { ChooseStar(static_cast<int>(i)); });
    if (submitButton) submitButton->onClick.AddListener([this] { Submit(); });
    StartCoroutine(PrepareReviewObject());
    if (GameManager* gm = GameManager::instance(); gm && gm->rateUsOfficer) gm->rateUsOfficer->RateUsShowed();
}

void LevelRate::ChooseStar(int index) {
    // Buttons count from 0, ratings from 1: the third star has index 2, sets curStar to 3 and
    // fills stars 0 to 2.
    curStar = index + 1;
    for (size_t i = 0; i < stars.size(); ++i) {
        Image* image = stars[i] ? stars[i]->image() : nullptr;
        if (image) image->SetSprite(static_cast<int>(i) <= index ? starFull : starEmpty);
    }
}

Routine LevelRate::PrepareReviewObject() {
    co_await NextFrame{};
    _reviewManager = platform::Services::Shared<platform::InAppReview>();
    // Shared with the callback, which may outlive this coroutine if the screen is destroyed first;
    // a plain local would then be gone.
    auto done = std::make_shared<bool>(false);
    Ref<LevelRate> self = this;
    // The store may answer on another thread: the answer is taken on the main thread.
    _reviewManager->RequestReviewFlow([self, done](platform::ReviewErrorCode code, std::optional<platform::ReviewInfo> info) {
        ThreadDispatcher::AddAction([self, done, code, info] {
            *done = true;
            // The flag is already set here, so an error cannot leave the wait below running
            // forever.
            if (!self) return;
            if (code != platform::ReviewErrorCode::NoError) {
                base::Log::Info(std::string("PrepareReviewObject has error ") + platform::ToString(code));
                return;
            }
            self->_playReviewInfo = info;
            self->IsReviewReadyToLunch = true;
        });
    });
    while (!*done) co_await NextFrame{};
}

Routine LevelRate::LaunchReview() {
    base::Log::Info("launchFlowOperationRoutine");
    // Needs a stored info, which Submit() has checked. It is taken out and the flag cleared before
    // the launch, so one ReviewInfo serves one launch.
    platform::ReviewInfo info = *_playReviewInfo;
    _playReviewInfo.reset();
    IsReviewReadyToLunch = false;
    struct Answer {
        bool done = false;
        platform::ReviewErrorCode code = platform::ReviewErrorCode::NoError;
    };
    auto answer = std::make_shared<Answer>();
    _reviewManager->LaunchReviewFlow(info, [answer](platform::ReviewErrorCode code) {
        ThreadDispatcher::AddAction([answer, code] {
            answer->code = code;
            answer->done = true;
        });
    });
    while (!answer->done) co_await NextFrame{};
    if (answer->code != platform::ReviewErrorCode::NoError) {
        base::Log::Info(std::string("review launch error: ") + platform::ToString(answer->code));
        co_return;
    }
    base::Log::Info("finished");
    co_await NextFrame{};
}

void LevelRate::Submit() {
    AppOpenAdManager::SetSafeExit(0.0f);
    if (submitButton) submitButton->SetInteractable(false);
    GameManager* gm = GameManager::instance();
    if (gm && gm->rateUsOfficer) gm->rateUsOfficer->SetUserGivenRate(curStar);
    // 4 and 5 stars go to the store; 0 to 3 are only reported to rateUsOfficer.
    if (curStar > 3) {
        if (IsReviewReadyToLunch && _playReviewInfo && _reviewManager) StartCoroutine(LaunchReview());
        else Application::OpenURL("market://details?id=" + Application::identifier());
        PlayerPrefs::SetInt("app_rated", 1);
    }
    Transform* at = stars.size() > 2 && stars[2] ? stars[2]->transform() : transform();
    AutoDestroySelf* tick = Instantiate(correctPrefab, at->position(), Quaternion::identity(), transform());
    // Without a tick nothing would ever call GoOn(), so the path continues at once.
    if (!tick) {
        GoOn();
        return;
    }
    tick->OnDestroyed([this] { GoOn(); });
}

void LevelRate::GoOn() { MenuFlow::GoOn("LevelRate1", "LevelRate1"); }

}  // namespace game
