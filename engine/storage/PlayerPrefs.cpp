/*
 * Forwards each settings call to whichever store is current at that moment, and keeps no settings
 * or state of its own.
 */
#include "engine/storage/PlayerPrefs.h"

#include <stdexcept>

#include "engine/storage/SettingsStore.h"

namespace engine {
namespace {

// Looked up anew on every call and never cached, so a change of current store takes effect with
// the next call.
SettingsStore& Store() {
    SettingsStore* store = SettingsStore::Current();
    // Throwing keeps a missing store from passing for a missing key: GetInt("x", 5) throws here
    // instead of returning 5.
    if (!store) throw std::logic_error("PlayerPrefs used with no current settings store (the engine is not running)");
    return *store;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
// Returns a string of its own, which stays valid after the views passed in are gone.
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
// False comes only from the store's own Save; having no store throws instead.
bool PlayerPrefs::Save() { return Store().Save(); }

}  // namespace engine
