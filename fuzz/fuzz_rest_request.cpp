// What a request is built from and what an answer's headers name: multimaps of parameters, the
// path builder and its escaping, and the attachment names of a download.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "rest/core/CustomJsonCodec.h"
#include "rest/core/Multimap.h"
#include "rest/core/StringMap.h"
#include "rest/core/WebRequestPathBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rest::core;
    fuzz::Input in(data, size);
    const std::uint8_t steps = in.Byte();
    const std::string base(in.Text());
    const std::string path(in.Text());
    try {
        Multimap<std::string, std::string> query;
        StringMap pathParameters;
        // A few operations on the multimap, each taking a key and a value from the input.
        for (int i = 0; i < (steps & 7) + 1 && !in.Empty(); ++i) {
            const std::string key(in.Text());
            const std::string value(in.Text());
            switch (((steps >> 3) + i) & 3) {
                case 0: query.Add(key, value); break;
                case 1: query.Add(key, std::vector<std::string>{value, key}); break;
                case 2: (void)query.Remove(key); break;
                default: pathParameters.Set(key, value); break;
            }
        }
        for (const auto& key : query.Keys()) fuzz::Check(query.ContainsKey(key));
        WebRequestPathBuilder builder(base, path);
        builder.AddPathParameters(pathParameters);
        builder.AddQueryParameters(query);
        const std::string uri = builder.GetFullUri();
        fuzz::Check(uri.size() >= base.size());
    } catch (const UriFormatError&) {
    } catch (const ArgumentError&) {
    }
    const std::string rest(in.Rest());
    (void)detail::AttachmentFileName(rest);
    bool any = false;
    (void)detail::FirstAttachmentName({rest, "Content-Disposition=" + rest}, &any);
    return 0;
}
