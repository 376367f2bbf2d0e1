// Dates: ISO 8601 text read back after its round-trip text, and custom format patterns.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "base/DateTime.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const std::string text(in.Text());
    const std::string pattern(in.Rest());
    auto date = base::DateTime::TryParse(text);
    if (!date) return 0;
    const auto back = base::DateTime::TryParse(date->ToString());
    fuzz::Check(back && back->Ticks() == date->Ticks());
    try {
        (void)date->ToString(pattern);
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
