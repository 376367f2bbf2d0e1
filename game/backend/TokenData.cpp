#include "game/backend/TokenData.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "rest/core/JsonSettings.h"

namespace game::DrovikApiClient {

namespace {

// base64url without padding (padding is accepted); none for any other character.
std::optional<std::string> DecodeBase64Url(std::string_view text) {
    while (!text.empty() && text.back() == '=') text.remove_suffix(1);
    if (text.size() % 4 == 1) return std::nullopt;
    std::string out;
    out.reserve(text.size() * 3 / 4);
    std::uint32_t buffer = 0;
    int bits = 0;
    for (const char c : text) {
        int value;
        if (c >= 'A' && c <= 'Z') value = c - 'A';
        else if (c >= 'a' && c <= 'z') value = c - 'a' + 26;
        else if (c >= '0' && c <= '9') value = c - '0' + 52;
        else if (c == '-') value = 62;
        else if (c == '_') value = 63;
        else return std::nullopt;
        buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    return out;
}

std::optional<nlohmann::json> DecodeObject(std::string_view part) {
    const auto text = DecodeBase64Url(part);
    if (!text) return std::nullopt;
    try {
        nlohmann::json value = base::Json::Parse(*text);
        if (!value.is_object()) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<double> ReadJwtExpiry(std::string_view token) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = token.find('.', start);
        parts.push_back(token.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // A signed token: header, claims, signature (which is not checked).
    if (parts.size() != 3 || !DecodeObject(parts[0])) return std::nullopt;
    const auto claims = DecodeObject(parts[1]);
    if (!claims) return std::nullopt;
    const auto exp = claims->find("exp");
    if (exp == claims->end() || !exp->is_number()) return std::nullopt;
    return exp->get<double>();
}

TokenData TokenData::FromJson(std::string_view json) {
    const auto options = rest::core::ResolveJsonOptions(nullptr);
    auto record = rest::core::FromJsonText<std::optional<TokenData>>(json, options);
    return record ? std::move(*record) : TokenData();
}

std::string TokenData::ToJson() const {
    auto options = rest::core::ResolveJsonOptions(nullptr);
    options.Formatting = rest::core::JsonFormatting::Indented;
    return rest::core::ToJsonText(*this, options);
}

bool TokenData::IsExpired(base::DateTime dateTime, std::string_view token) {
    try {
        const auto exp = ReadJwtExpiry(token);
        if (!exp || !std::isfinite(*exp)) return true;
        // Whole seconds, halves to even; beyond the calendar's range the token cannot be valid.
        const double seconds = std::nearbyint(*exp);
        constexpr double kFirst = -62135596800.0;  // 0001-01-01
        constexpr double kLast = 253402300799.0;   // 9999-12-31T23:59:59
        if (seconds < kFirst || seconds > kLast) return true;
        const base::DateTime expiry = base::DateTime::FromUnixTimeSeconds(static_cast<std::int64_t>(seconds));
        return dateTime >= expiry;  // instants compared as they are, whatever their kind
    } catch (const std::exception&) {
        return true;
    }
}

}  // namespace game::DrovikApiClient
