// The extension's Info.plist, XML or binary, as a damaged or hand-edited bundle may hold it.

#include "platform/property_list.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace tarnwell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)platform::propertyListValueInBytes(bytes, "TarnwellAppGroup");
    return 0;
}
