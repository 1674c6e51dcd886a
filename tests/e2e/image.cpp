#include "image.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace e2e {

std::filesystem::path OutputFolder() {
    const char* set = std::getenv("VORPEK_TEST_OUTPUT");
    const std::filesystem::path folder =
        set ? std::filesystem::path(set) : std::filesystem::temp_directory_path() / "vorpek-test-output";
    std::filesystem::create_directories(folder);
    return folder;
}

std::string SavePng(const Image& image, const std::string& name) {
    if (image.pixels.empty()) return "(no picture: the window was not on the screen)";
    const std::filesystem::path folder = OutputFolder();
    std::string stem = name;
    std::replace(stem.begin(), stem.end(), ' ', '-');
    const std::string path = (folder / (stem + ".png")).string();

    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) return path + " (not written)";
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<size_t>(image.width) * 3);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint32_t p = image.at(x, y);
            row[x * 3] = static_cast<png_byte>(p >> 16);
            row[x * 3 + 1] = static_cast<png_byte>(p >> 8);
            row[x * 3 + 2] = static_cast<png_byte>(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return path;
}

}  // namespace e2e
