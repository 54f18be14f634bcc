#pragma once

#include <png.h>

#include <string>

namespace tarnwell::testing {

// The PNG file of `width` × `height` pixels of four bytes each (red, green, blue, alpha), row by row.
inline std::string rgbaPNG(unsigned width, unsigned height, const void* pixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr);
    std::string bytes(size, '\0');
    png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, nullptr);
    bytes.resize(size);
    return bytes;
}

}  // namespace tarnwell::testing
