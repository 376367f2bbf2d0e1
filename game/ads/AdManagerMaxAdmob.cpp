#include "game/ads/AdManagerMaxAdmob.h"

#include "engine/core/StaticState.h"

namespace game {

namespace {
RunStatic<Ref<AdManagerMaxAdmob>> g_instance;
}  // namespace

AdManagerMaxAdmob* AdManagerMaxAdmob::Instance() {
    Ref<AdManagerMaxAdmob>& instance = g_instance.value();
    if (!instance) instance = GameObject::Create("AdManagerMaxAdmob")->AddComponent<AdManagerMaxAdmob>();
    return instance.get();
}

}  // namespace game
