// The stored token record ("tokenData.dat", which a damaged disk or another program may have
// changed) and the access token's expiry read from its claims. A record that reads writes back
// to text that reads as the same record.
#include <cstdint>
#include <exception>
#include <string>

#include "base/DateTime.h"
#include "fuzz/FuzzInput.h"
#include "game/backend/TokenData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using game::DrovikApiClient::TokenData;
    fuzz::Input in(data, size);
    const std::uint8_t when = in.Byte();
    const std::string record(in.Text());
    const std::string token(in.Rest());
    try {
        const TokenData read = TokenData::FromJson(record);
        const TokenData again = TokenData::FromJson(read.ToJson());
        fuzz::Check(again.AccessToken == read.AccessToken && again.RefreshToken == read.RefreshToken);
        (void)TokenData::IsExpired(base::DateTime::UtcNow(), read.Access());
    } catch (const std::exception&) {
    }
    // From the first instant to the last, and now.
    const base::DateTime at = when == 0   ? base::DateTime::MinValue()
                              : when == 1 ? base::DateTime::MaxValue()
                                          : base::DateTime::FromUnixTimeSeconds(static_cast<std::int64_t>(when) << 24);
    const bool expired = TokenData::IsExpired(at, token);
    if (!game::DrovikApiClient::ReadJwtExpiry(token)) fuzz::Check(expired);
    return 0;
}
