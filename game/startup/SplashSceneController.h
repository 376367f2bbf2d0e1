#pragma once
#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "game/Prelude.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

// The first scene: shows the splash and a progress bar while the build's second scene loads on
// top of it, then fades out and unloads itself once "StartScreen" is there.
class SplashSceneController : public Behaviour {
public:
    Ref<engine::RectTransform> _progressBarRectTransform;
    Ref<engine::Image> _progressBarImage;
    Ref<engine::Image> _foregroundImage;
    Ref<engine::CanvasGroup> _canvasGroup;
    bool isGameSceneLoaded = false;

    static constexpr float FOREGROUND_IMAGE_PRE_FADE_OUT_DURATION = 0.5f;
    static constexpr float FOREGROUND_IMAGE_FADE_OUT_DURATION = 0.5f;
    static constexpr float PROGRESS_SCALE_DOWN_VALUE = 0.9f;
    static constexpr float MIN_WAIT_TIME = 1.5f;
    static constexpr float DELAY_AFTER_FINAL_STATUS_UPDATE = 0.25f;
    static constexpr float CANVAS_GROUP_FADE_OUT_DURATION = 1.0f;

    void UpdateProgress(float progress);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Routine Run();
    void Finish();
    base::ListenerId loadedListener_;
    Scene ownScene_;
    bool finished_ = false;
};

}  // namespace game
