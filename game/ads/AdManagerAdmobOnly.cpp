#include "game/ads/AdManagerAdmobOnly.h"

#include "engine/core/StaticState.h"

namespace game {

namespace {
RunStatic<Ref<AdManagerAdmobOnly>> g_instance;
}  // namespace

AdManagerAdmobOnly* AdManagerAdmobOnly::Instance() {
    Ref<AdManagerAdmobOnly>& instance = g_instance.value();
    if (!instance) instance = GameObject::Create("AdManagerAdmobOnly")->AddComponent<AdManagerAdmobOnly>();
    return instance.get();
}

}  // namespace game
