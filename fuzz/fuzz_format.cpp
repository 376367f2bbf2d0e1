// Composite formatting of texts ("{0:D2}:{1,5}"), the format text and the arguments from the input.
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Format.h"
#include "fuzz/FuzzInput.h"

// Input layout: one byte of argument kinds, eight bytes of number, then argument text, format text
// and value format.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const std::uint8_t kinds = in.Byte();
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = bits << 8 | in.Byte();
    double number;
    // Copying the bits lets the input reach every double, NaN and infinities included.
    std::memcpy(&number, &bits, sizeof number);
    const std::string text(in.Text());
    const std::string format(in.Text());
    const std::string valueFormat(in.Rest());

    // Up to four arguments of the kinds the game passes.
    std::vector<base::FormatArg> args;
    for (int i = 0; i < 4; ++i) {
        // Two bits per argument, lowest first: 0xE4 gives integer, double, float, text.
        switch ((kinds >> (2 * i)) & 3) {
            case 0: args.emplace_back(static_cast<std::int64_t>(bits)); break;
            case 1: args.emplace_back(number); break;
            case 2: args.emplace_back(static_cast<float>(number)); break;
            default: args.emplace_back(text); break;
        }
    }
    (void)base::FormatList(format, args);
    // A refused value format is a valid answer here; FormatList above stands outside the try, so
    // an exception from it ends the run.
    for (const auto& arg : args) {
        try {
            (void)base::FormatValue(arg, valueFormat);
        } catch (const std::invalid_argument&) {
        }
    }
    return 0;
}
