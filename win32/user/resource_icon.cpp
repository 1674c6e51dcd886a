// LoadIconA: the group's image nearest the system icon size (32 x 32), decoded once per resource so
// that the same icon always gives the same handle.
#include "win32/user/resource_icon.h"

#include <cstdlib>
#include <map>
#include <mutex>

#include "win32/user/resource.h"
#include "win32/user/resource_reader.h"

namespace win32::user {
namespace {

constexpr int kIconSize = 32;
constexpr DWORD kBitmapHeaderSize = 40;

// The RT_ICON number of the group's best image: the nearest to 32 x 32, then the most colours.
WORD BestImage(std::span<const std::byte> group) {
    ResourceReader in(group);
    in.Word();
    in.Word();
    WORD count = in.Word();
    WORD best = 0;
    std::pair<int, int> bestScore{};
    for (WORD i = 0; i < count; ++i) {
        int width = in.Byte(), height = in.Byte();
        in.Skip(4);  // colour count, reserved, planes
        int bitCount = in.Word();
        in.Dword();
        WORD id = in.Word();
        // The size fields are single bytes, in which 0 stands for 256.
        width = width ? width : 256;
        height = height ? height : 256;
        // The distance is negated so that a greater score is better, and the bit count decides
        // between equal distances. 48 x 48 scores -32; 32 x 32 scores 0, where 8 bits beat 4.
        std::pair<int, int> score{-(std::abs(width - kIconSize) + std::abs(height - kIconSize)), bitCount};
        // Entries read past the end of the group are ignored, and of equal scores the first stays.
        if (!in.Failed() && (best == 0 || score > bestScore)) {
            best = id;
            bestScore = score;
        }
    }
    return best;
}

uint32_t Opaque(uint32_t rgb) { return 0xFF000000u | rgb; }

}  // namespace

// The image is a bitmap header, a palette, the colour rows and then a one-bit mask. Uncompressed
// images of 1, 4 or 8 bits per pixel are accepted; others give nullopt.
std::optional<gdi::IconImage> DecodeIconImage(std::span<const std::byte> image) {
    ResourceReader in(image);
    DWORD headerSize = in.Dword();
    int width = static_cast<int>(in.Dword());
    // The stored height counts colour and mask rows together: 64 for an icon 32 pixels high.
    int doubledHeight = static_cast<int>(in.Dword());
    in.Word();  // planes
    int bitCount = in.Word();
    DWORD compression = in.Dword();
    in.Skip(12);  // image size, resolution
    DWORD coloursUsed = in.Dword();
    // 36 header bytes have been read by now; skipping the rest, 4 for a 40-byte header, leads to
    // the palette.
    in.Skip(headerSize - 36);
    if (in.Failed() || headerSize < kBitmapHeaderSize || compression != 0 || width <= 0 || width > 256 ||
        doubledHeight <= 0 || doubledHeight > 512 || (bitCount != 1 && bitCount != 4 && bitCount != 8) ||
        coloursUsed > 1u << bitCount) {
        return std::nullopt;
    }
    const int height = doubledHeight / 2;
    // A count of 0 means a full palette, such as 16 colours at 4 bits.
    std::vector<uint32_t> palette(coloursUsed ? coloursUsed : 1u << bitCount);
    for (uint32_t& colour : palette) {
        colour = Opaque(in.Dword() & 0xFFFFFF);  // blue, green, red, 0 reads as 0x00RRGGBB
    }
    // Rows are padded to whole 32-bit units: 48 pixels at 1 bit need 6 bytes and take 8.
    const size_t colourStride = ((width * bitCount + 31) / 32) * 4;
    const size_t maskStride = ((width + 31) / 32) * 4;
    const size_t colourStart = in.Position();
    const size_t maskStart = colourStart + colourStride * height;
    // This one check covers each offset the loop below passes to byteAt, which does no checking
    // itself.
    if (image.size() < maskStart + maskStride * height) {
        return std::nullopt;
    }
    auto byteAt = [&](size_t offset) { return std::to_integer<unsigned>(image[offset]); };
    gdi::IconImage icon{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        const size_t row = height - 1 - y;  // rows are stored bottom-up
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel is in the high bits of each byte, for the colours and the mask.
            const int bit = x * bitCount;
            // At 4 bits, x = 3 gives bit 12: byte 1 shifted by 0, its low half. x = 2 gives bit 8:
            // the same byte shifted by 4.
            unsigned index = byteAt(colourStart + row * colourStride + bit / 8) >> (8 - bitCount - bit % 8);
            index &= (1u << bitCount) - 1;
            const bool transparent = byteAt(maskStart + row * maskStride + x / 8) & (0x80u >> (x % 8));
            // A palette may be shorter than the bit count allows, so an index beyond it becomes
            // opaque black.
            const uint32_t colour = index < palette.size() ? palette[index] : Opaque(0);
            // A transparent pixel keeps its colour and gets alpha 0.
            icon.argb[static_cast<size_t>(y) * width + x] = transparent ? colour & 0xFFFFFF : colour;
        }
    }
    return icon;
}

}  // namespace win32::user

using namespace win32::user;

HICON WINAPI LoadIconA(HINSTANCE instance, LPCSTR name) {
    std::span<const std::byte> group = FindResourceBytes(instance, RT_GROUP_ICON, name);
    if (group.empty()) {
        return nullptr;
    }
    static std::mutex mutex;
    // Keyed by the address of the group's bytes, which is stable because resource bytes live for
    // the process.
    static std::map<const std::byte*, HICON> loaded;
    // Held through decoding as well, so two threads that ask for the same icon cannot create two
    // handles.
    std::lock_guard lock(mutex);
    if (auto found = loaded.find(group.data()); found != loaded.end()) {
        return found->second;
    }
    std::optional<win32::gdi::IconImage> image =
        DecodeIconImage(FindResourceBytes(instance, RT_ICON, MAKEINTRESOURCE(BestImage(group))));
    // A failure is not remembered: the next call tries to decode again.
    if (!image) {
        return nullptr;
    }
    HICON icon = win32::gdi::CreateIconFromImage(std::move(*image));
    loaded.emplace(group.data(), icon);
    return icon;
}
