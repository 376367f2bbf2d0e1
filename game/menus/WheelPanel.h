#pragma once
// The reward wheel ("WheelScreen"): a rewarded ad spins it; it stops on one of eight segments
// that grant coins or an hour of hint sale; with another ad ready the player may spin again.
#include <array>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/Ease.h"
#include "game/core/Strings.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class WheelPanel : public Behaviour {
public:
    enum class Reward { coin20 = 0, noPrize = 1, coin30 = 2, sale10 = 3, coin40 = 4, sale50 = 5, coin50 = 6, sale20 = 7 };

    static WheelPanel* instance();
    // The 18 languages whose players get the wheel (not CNT, HI, HU, RO).
    static const std::vector<Strings::Language>& supportedLanguages();

    std::vector<float> weights{1.0f, 0.1f, 1.0f, 0.2f, 1.0f, 0.1f, 1.0f, 0.2f};
    int turns = 5;
    float dur = 3.0f;
    Ease ease = Ease::InQuint;
    float overShoot = 1.0f;
    Ref<Transform> wheel;
    AudioClip spinAudio, giftAudio;
    Ref<Button> spinButton;
    Ref<Text> spinButtonTextField;
    Ref<Button> skipButtom;
    Ref<Text> skipButtonTextField;
    Ref<Transform> bonusField;
    Ref<Text> bonusTextField;
    Ref<Text> timerField;

    // Weighted choice: r uniform in [0, total], the first segment whose running sum reaches r.
    static int GetRandom(const std::vector<float>& weights);
    // The same choice for a given r.
    static int PickSegment(const std::vector<float>& weights, float r);
    // Coins of a segment (0 for the others) and the percent of a sale segment (0 for the others).
    static int CoinsOf(int reward);
    static int SalePercentOf(int reward);

    void Spin();
    void Spin(int val);
    void GiveReward(int reward);
    void Continue();
    void TestSale();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowButtonsAgain();
    void ArmSkipButton();
    float saleMinutes_ = 60.0f;
};

}  // namespace game
