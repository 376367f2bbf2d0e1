/*
 * Stores dates as text and truth values as integers in PlayerPrefs. Reading a date falls back to
 * the caller's default at each of three points: no key, text that is not a 64-bit number, and a
 * number outside the range of dates.
 */
#include "game/core/PlayerPrefsExtended.h"

#include <stdexcept>
#include <string>

#include "base/Invariant.h"
#include "engine/storage/PlayerPrefs.h"

namespace game {

using engine::PlayerPrefs;

void PlayerPrefsExtended::SetDateTime(std::string_view key, base::DateTime date) {
    PlayerPrefs::SetString(key, base::Invariant::ToString(date.ToBinary()));
}

base::DateTime PlayerPrefsExtended::GetDateTime(std::string_view key, base::DateTime defaultValue) {
    if (!PlayerPrefs::HasKey(key)) return defaultValue;
    auto packed = base::Invariant::ParseInt64(PlayerPrefs::GetString(key));
    if (!packed) return defaultValue;
    try {
        // Text can parse as a number and still be no valid date, so the range error is handled
        // like unreadable text.
        return base::DateTime::FromBinary(*packed);
    } catch (const std::out_of_range&) {
        return defaultValue;
    }
}

void PlayerPrefsExtended::SetBool(std::string_view key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

bool PlayerPrefsExtended::GetBool(std::string_view key, bool defaultValue) {
    (void)defaultValue;  // the stored 1 decides; an absent key reads false whatever the default
    // Compared with 1 rather than tested for non-zero, so a stored 2 reads false.
    return PlayerPrefs::HasKey(key) && PlayerPrefs::GetInt(key) == 1;
}

}  // namespace game
