#include "core/TimeSpan.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// Whatever parses must print in the canonical form and read back to the same ticks.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto span = keystrel::TimeSpan::parseDotNet(text);
    if (!span) {
        return 0;
    }
    const auto printed = keystrel::TimeSpan::dotNetText(*span);
    const auto reread = keystrel::TimeSpan::parseDotNet(printed);
    if (!reread || *reread != *span || keystrel::TimeSpan::dotNetText(*reread) != printed) {
        std::abort();
    }
    return 0;
}
