/*
 * Strips white space from the product name and then cuts it by bytes: "My Game" becomes "MyGame",
 * six bytes, and so "MyGam", while a five-byte name stays whole.
 */
#include "game/backend/DrovikUtil.h"

#include <cctype>

#include "engine/core/Application.h"

namespace game {

std::string DrovikUtil::ShortenedAndCleaned(const std::string& productName) {
    std::string cleaned;
    // The cast keeps isspace defined for bytes above 127.
    for (const char c : productName)
        if (!std::isspace(static_cast<unsigned char>(c))) cleaned.push_back(c);
    return cleaned.size() >= 6 ? cleaned.substr(0, 5) : cleaned;
}

std::string DrovikUtil::GetShortenedAndCleanedGameName() { return ShortenedAndCleaned(engine::Application::productName()); }

}  // namespace game
