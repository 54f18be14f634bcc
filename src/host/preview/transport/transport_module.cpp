#include "host/preview/transport/preview_transport.hpp"

#include <dlfcn.h>

#include <mutex>

namespace tarnwell::host {

MakePreviewTransport loadTransportModule(const std::string& path, std::optional<std::string>& problem) {
    static std::mutex mutex;
    static MakePreviewTransport make = nullptr;
    static std::string loadError;
    const std::lock_guard lock(mutex);
    if (make == nullptr && loadError.empty()) {
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (module != nullptr) make = reinterpret_cast<MakePreviewTransport>(dlsym(module, makePreviewTransportSymbol));
        if (make == nullptr) {
            const char* error = dlerror();
            loadError =
                std::string("the preview's HTTP module cannot be loaded: ") + (error != nullptr ? error : path.c_str());
        }
    }
    if (make == nullptr) problem = loadError;
    return make;
}

}  // namespace tarnwell::host
