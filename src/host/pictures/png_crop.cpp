#include "host/pictures/png_crop.hpp"

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tarnwell::host {

namespace {

constexpr std::size_t channels = 4;

// A picture is refused past this many pixels (a 16384 × 16384 screenshot), before any is decoded.
constexpr std::uint64_t largestPixelCount = std::uint64_t{1} << 28;

struct Box {
    std::size_t left = 0;
    std::size_t top = 0;
    std::size_t right = 0;  // one past the last column
    std::size_t bottom = 0;
};

}  // namespace

platform::Result<PNGCrop, std::string> cropToOpaquePixels(std::string_view png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        return std::string("not a PNG picture: ") + image.message;
    }
    if (image.width == 0 || image.height == 0 ||
        std::uint64_t{image.width} * std::uint64_t{image.height} > largestPixelCount) {
        png_image_free(&image);
        return std::string("the picture is too large to crop");
    }
    // 8-bit sRGB with straight (not premultiplied) alpha: the pixels come back as they were stored.
    image.format = PNG_FORMAT_RGBA;
    const std::size_t width = image.width;
    const std::size_t height = image.height;
    const std::size_t stride = width * channels;
    std::vector<png_byte> pixels(stride * height);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        std::string message = std::string("the PNG picture cannot be read: ") + image.message;
        png_image_free(&image);
        return message;
    }

    Box box{width, height, 0, 0};
    for (std::size_t y = 0; y < height; ++y) {
        const png_byte* row = pixels.data() + y * stride;
        for (std::size_t x = 0; x < width; ++x) {
            if (row[x * channels + 3] == 0) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x + 1);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y + 1);
        }
    }
    if (box.right == 0) return std::string("the picture is empty: every pixel is transparent");

    PNGCrop crop;
    crop.width = static_cast<unsigned>(box.right - box.left);
    crop.height = static_cast<unsigned>(box.bottom - box.top);
    crop.touchesEdge = box.left == 0 || box.top == 0 || box.right == width || box.bottom == height;

    png_image cropped{};
    cropped.version = PNG_IMAGE_VERSION;
    cropped.width = crop.width;
    cropped.height = crop.height;
    cropped.format = PNG_FORMAT_RGBA;
    const png_byte* first = pixels.data() + box.top * stride + box.left * channels;
    // The source rows keep their full stride; only the box is written.
    const auto rowStride = static_cast<png_int_32>(stride);
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&cropped, nullptr, &size, 0, first, rowStride, nullptr)) {
        return std::string("the cropped picture cannot be written: ") + cropped.message;
    }
    crop.png.resize(size);
    if (!png_image_write_to_memory(&cropped, crop.png.data(), &size, 0, first, rowStride, nullptr)) {
        return std::string("the cropped picture cannot be written: ") + cropped.message;
    }
    crop.png.resize(size);
    return crop;
}

}  // namespace tarnwell::host
