/*
 * Stores the coin balance and animates gains. Start scatters empty slots over part of the screen,
 * and CreatePool then fills them with hidden bulbs, one at a time. A gain writes the balance first
 * and then runs FlyBulbs, which grows each bulb, moves it to the counter and puts it back in its
 * slot for reuse. The animation never changes the balance.
 */
#include "game/core/CoinOfficer.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/GameManager.h"

namespace game {

using engine::PlayerPrefs;

int CoinOfficer::coins() const { return PlayerPrefs::GetInt("coins", DEFAULT_COINS); }

void CoinOfficer::SetCoins(int value) {
    // Written and saved before the event, so listeners that read coins() get the new value. No
    // lower limit is applied here.
    PlayerPrefs::SetInt("coins", value);
    PlayerPrefs::Save();
    if (GameManager* gm = GameManager::instance()) gm->DataChangedEvent.Invoke("coins");
}

// With 30 coins, a change of -50 gives -20 and is stored as 0. A change of 0 writes nothing and
// raises no event.
void CoinOfficer::CoinAdditionAndSubstraction(int coinAmount) {
    if (coinAmount > 0) {
        SetCoins(coins() + coinAmount);
        StartCoroutine(FlyBulbs());
    } else if (coinAmount < 0) {
        int sum = coins() + coinAmount;
        SetCoins(sum < 0 ? 0 : sum);
    }
}

void CoinOfficer::Start() {
    if (bulbPanel) bulbPanelNormalScale = bulbPanel->transform()->localScale();
    if (bulbCanvas) Object::DontDestroyOnLoad(bulbCanvas->gameObject());
    if (!bulbPositionsContainer) return;
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    for (int i = 0; i < bulbPoolSize; ++i) {
        GameObject* slot = GameObject::CreateUI("Element_" + std::to_string(i), bulbPositionsContainer.get());
        // Offsets spread evenly around the container's origin: at a width of 1000 and xPortion
        // 0.6, x lies between -300 and 300.
        slot->transform()->SetLocalPosition({Random::Range(-0.5f * w * xPortion, 0.5f * w * xPortion),
                                             Random::Range(-0.5f * h * yPortion, 0.5f * h * yPortion), 0.0f});
        bulbPositions.emplace_back(slot->transform());
    }
    StartCoroutine(CreatePool());
}

Routine CoinOfficer::CreatePool() {
    for (int i = 0; i < bulbPoolSize && i < static_cast<int>(bulbPositions.size()); ++i) {
        // The wait spreads the creation over time; ten bulbs at 0.05 s take about half a second.
        co_await WaitForSeconds{poolCreatingFrequency};
        Transform* slot = bulbPositions[static_cast<size_t>(i)].get();
        if (!slot) continue;
        GameObject* bulb = GameObject::CreateUI("bulb_" + std::to_string(i), slot);
        auto* image = bulb->AddComponent<engine::Image>();
        image->SetSprite(bulbSprite);
        image->SetNativeSize();
        bulb->transform()->SetLocalScale(Vector3::one() * bulbScale);
        bulb->transform()->SetPosition(slot->position());
        bulb->transform()->SetLocalScale(Vector3::zero());
        bulb->SetActive(false);
    }
}

Routine CoinOfficer::FlyBulbs() {
    // Looked up by name for each gain. If either object is absent the flight is skipped, but the
    // coins are already counted.
    bulbPanel = GameObject::Find("CoinsPanel");
    bulbPanelIcon = GameObject::Find("CoinPanelIcon");
    if (!bulbPanel || !bulbPanelIcon) co_return;
    Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(nullptr, bulbPanelIcon->transform()->position());
    Vector3 target(screen.x, screen.y, 0.0f);
    // Ten bulbs over 1 s give 0.1 s each; the test avoids dividing by zero. The same interval is
    // the growing time, so a bulb is full size about when the next one starts.
    float interval = bulbPoolSize > 0 ? bulbSpawnDuration / static_cast<float>(bulbPoolSize) : 0.0f;
    // The loop is suspended between slots, so bulbPositions must not change while a flight runs.
    for (const auto& slotRef : bulbPositions) {
        Transform* slot = slotRef.get();
        // A slot whose bulb is not made yet (the pool still filling) is passed over.
        if (slot && slot->childCount() > 0) {
            Ref<GameObject> bulb = slot->GetChild(0)->gameObject();
            bulb->SetActive(true);
            float move = bulbMoveDuration;
            Tweens::Scale(bulb->transform(), 0.2f, interval).OnComplete([this, bulb, target, move] {
                // The bulb may be destroyed while a tween runs, so both callbacks test the
                // reference before using it.
                if (!bulb) return;
                Tweens::Move(bulb->transform(), target, move).SetEase(Ease::InBack).OnComplete([this, bulb] {
                    if (!bulb) return;
                    bulb->SetActive(false);
                    // Scale and local position go back to zero so that the next flight grows the
                    // bulb from nothing at its slot.
                    bulb->transform()->SetLocalScale(Vector3::zero());
                    bulb->transform()->SetLocalPosition(Vector3::zero());
                    Pulse();
                });
            });
        }
        co_await WaitForSeconds{interval};
    }
}

void CoinOfficer::Pulse() {
    if (!bulbPanel) return;
    Transform* panel = bulbPanel->transform();
    Vector3 normal = bulbPanelNormalScale;
    // Both steps start from the stored normal scale, not the current one, so pulses that overlap
    // as bulbs land cannot make the panel grow step by step.
    Tweens::Scale(panel, normal * 1.1f, 0.1f).OnComplete([panel = Ref<Transform>(panel), normal] {
        if (panel) Tweens::Scale(panel.get(), normal, 0.1f);
    });
}

}  // namespace game
