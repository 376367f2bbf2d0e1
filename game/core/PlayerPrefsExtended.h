#pragma once
// Dates and truth values in the settings store. A date is kept as the signed decimal text of
// its 64-bit packed form (ticks and kind; a local time as its UTC instant with the local flag).
#include <string_view>

#include "base/DateTime.h"

namespace game {

class PlayerPrefsExtended {
public:
    static void SetDateTime(std::string_view key, base::DateTime date);
    // `defaultValue` when the key is absent or its text is not a packed date.
    static base::DateTime GetDateTime(std::string_view key, base::DateTime defaultValue);
    static void SetBool(std::string_view key, bool value);
    // True only when the key exists and holds 1.
    static bool GetBool(std::string_view key, bool defaultValue = false);
};

}  // namespace game
