#pragma once
// Easing functions (the usual Penner set). A tween with no ease named uses kDefaultEase
// (OutQuad); a sequence's own timeline runs linearly unless an ease is set on it.
namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Back eases overshoot by this much unless told otherwise.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased value of t in [0, 1]; every ease gives exactly 0 at 0 and 1 at 1.
// `overshootOrAmplitude` is the overshoot of Back eases (default 1.70158) and the amplitude of
// Elastic ones (default 1; values below 1 count as 1); a negative value asks for the default.
// `period` (elastic only) is a fraction of the duration; 0 asks for the default, 0.3 (0.45 for
// InOut).
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = -1.0f, float period = 0.0f);

}  // namespace engine
