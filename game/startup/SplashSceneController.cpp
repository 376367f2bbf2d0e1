/*
 * Runs the splash as one coroutine: fade the foreground, load the next scene additively while the
 * bar follows it, wait for "StartScreen", then fade the whole canvas. The sceneLoaded listener and
 * the coroutine meet in isGameSceneLoaded, which the listener sets and the coroutine polls. Finish
 * is reached through a scope guard, so leaving the routine early also unloads the splash.
 */
#include "game/startup/SplashSceneController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

void SplashSceneController::OnEnable() {
    loadedListener_ = SceneManager::sceneLoaded().AddListener(
        [this](Scene s, LoadSceneMode) {
            if (s.name() == "StartScreen") isGameSceneLoaded = true;
        },
        {.owner = lifeToken()});
}

void SplashSceneController::OnDisable() { SceneManager::sceneLoaded().RemoveListener(loadedListener_); }

// The bar grows by its right anchor, so `progress` is the fraction of the parent's width. Zero or
// less hides the image and leaves the anchor as it was.
void SplashSceneController::UpdateProgress(float progress) {
    if (progress > 0.0f) {
        if (_progressBarRectTransform) {
            Vector2 max = _progressBarRectTransform->anchorMax();
            _progressBarRectTransform->SetAnchorMax({progress, max.y});
        }
        if (_progressBarImage) _progressBarImage->SetEnabled(true);
    } else if (_progressBarImage) {
        _progressBarImage->SetEnabled(false);
    }
}

void SplashSceneController::Start() { StartCoroutine(Run()); }

// Whenever the routine ends (also by a failure) the splash removes itself.
void SplashSceneController::Finish() {
    // A second unload of the same scene must not be started.
    if (finished_) return;
    finished_ = true;
    SceneManager::sceneLoaded().RemoveListener(loadedListener_);
    (void)SceneManager::UnloadSceneAsync(ownScene_);
}

namespace {
// Waits for a tween to end (complete or killed).
Routine WaitFor(Tween tween) {
    while (tween.IsActive() && !tween.IsComplete()) co_await NextFrame{};
}
}  // namespace

Routine SplashSceneController::Run() {
    // A local object's destructor runs on a normal end, on an exception and when the suspended
    // coroutine is destroyed, which a call at the end of Run would not cover.
    struct FinishOnExit {
        SplashSceneController* self;
        ~FinishOnExit() {
            // Not while the object itself is being torn down: its scene goes with it anyway.
            if (!self->IsDestroyed()) self->Finish();
        }
    } finishOnExit{this};
    // Stored before the first wait, because Finish needs it however early the routine ends.
    ownScene_ = gameObject()->scene();
    if (_progressBarImage) _progressBarImage->SetEnabled(false);
    Application::SetTargetFrameRate(60);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    // Real-time waits, and tweens that ignore the time scale, keep the splash moving even at a
    // time scale of 0.
    co_await WaitForSecondsRealtime{FOREGROUND_IMAGE_PRE_FADE_OUT_DURATION};
    if (_foregroundImage) {
        // The tween's lambdas hold their own Ref instead of `this`, so they can test whether the
        // image still exists on each call.
        Ref<engine::Image> image = _foregroundImage;
        Tween fade = Tweens::To([image] { return image ? image->color() : Color::clear(); },
                                [image](Color c) {
                                    if (image) image->SetColor(c);
                                },
                                Color(1, 1, 1, 0), FOREGROUND_IMAGE_FADE_OUT_DURATION)
                         .SetTarget(image.get())
                         .SetIgnoreTimeScale();
        co_await WaitFor(fade);
    }
    co_await NextFrame{};
    // Taken before the load, so MIN_WAIT_TIME includes the loading time: a load of 1 s leaves at
    // most 0.5 s to wait.
    double t0 = Time::realtimeSinceStartupAsDouble();
    auto load = SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive);
    while (load && !load->isDone()) {
        // Scaled so that loading leaves the last tenth free: a load progress of 0.5 shows as 0.45,
        // and the bar fills up after the minimum wait.
        UpdateProgress(PROGRESS_SCALE_DOWN_VALUE * load->progress());
        co_await NextFrame{};
    }
    while (Time::realtimeSinceStartupAsDouble() - t0 < MIN_WAIT_TIME && !isGameSceneLoaded) co_await NextFrame{};
    // A full bar does not yet mean that "StartScreen" is there; the next loop waits for it without
    // a limit.
    UpdateProgress(1.0f);
    while (!isGameSceneLoaded) co_await NextFrame{};
    co_await WaitForSecondsRealtime{DELAY_AFTER_FINAL_STATUS_UPDATE};
    if (_canvasGroup) {
        Ref<engine::CanvasGroup> group = _canvasGroup;
        Tween fade = Tweens::To([group] { return group ? group->alpha() : 0.0f; },
                                [group](float a) {
                                    if (group) group->SetAlpha(a);
                                },
                                0.0f, CANVAS_GROUP_FADE_OUT_DURATION)
                         .SetTarget(group.get())
                         .SetIgnoreTimeScale();
        co_await WaitFor(fade);
    }
}

}  // namespace game
