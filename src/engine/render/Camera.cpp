/*
 * Maps points between screen pixels and an orthographic view, and keeps the screen size, capture
 * count and clipboard text in file-local variables shared by the whole process. Both mappings read
 * the current screen size on every call, so a new resolution changes their results at once. A
 * capture builds a plain grey PNG in memory, chunk by chunk with its checksums, and then writes it
 * out in one go.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

namespace engine {
namespace {

int screenWidth = 1280;
int screenHeight = 720;
int captures = 0;
std::string clipboard;

/// The screen's size in pixels, at least one by one.
Vec2 ScreenSize() {
    return {static_cast<float>(screenWidth > 0 ? screenWidth : 1), static_cast<float>(screenHeight > 0 ? screenHeight : 1)};
}

// Most significant byte first, the order PNG lengths and checksums and the closing zlib sum need.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The sum is inverted on entry and on exit, so passing an earlier result as `crc` continues it
// over further data. The table is built once, on the first call.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

// The length counts the body alone, while the checksum covers the type and the body; that is why
// the two are joined first. `type` must have at least four characters.
void Chunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& body) {
    Put32(png, static_cast<std::uint32_t>(body.size()));
    std::vector<std::uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    png.insert(png.end(), typed.begin(), typed.end());
    Put32(png, Crc32(typed.data(), typed.size()));
}

/// A grey RGB picture, its pixel rows stored uncompressed in a zlib stream.
std::vector<std::uint8_t> Png(int width, int height) {
    std::vector<std::uint8_t> raw;
    // Three bytes a pixel plus the filter byte that starts each row: 1280 pixels make 3841 bytes.
    const std::size_t row = static_cast<std::size_t>(width) * 3 + 1;
    raw.reserve(row * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0); // no filter
        raw.insert(raw.end(), row - 1, 0x40);
    }
    std::vector<std::uint8_t> z{0x78, 0x01};
    std::size_t at = 0;
    // A stored block holds at most 65535 bytes, so the rows are cut into pieces without regard to
    // row ends. At 1280 x 720 the 2765520 bytes become 42 full blocks and a last one of 13050.
    do {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + n == raw.size();
        // Bit 0 marks the last block and the two type bits above it are 0 for stored data. Stored
        // blocks end on whole bytes, so each header can start with a fresh byte.
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n & 0xff));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        // The length is followed by its complement, also low byte first; a reader rejects the
        // block when the two disagree.
        z.push_back(static_cast<std::uint8_t>(~n & 0xff));
        z.push_back(static_cast<std::uint8_t>((~n >> 8) & 0xff));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                 raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    // The sum runs over the uncompressed rows, not over the block headers in `z`.
    std::uint32_t a = 1, b = 0; // Adler-32
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    Put32(z, (b << 16) | a);

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    Put32(header, static_cast<std::uint32_t>(width));
    Put32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    return png;
}

} // namespace

Vec3 Camera::Position() const {
    return Owner().GetTransform().Position();
}

void Camera::SetPosition(Vec3 p) {
    Owner().GetTransform().SetPosition(p);
}

Vec2 WorldView::ScreenToWorld(Vec2 screen) const {
    const Vec2 size = ScreenSize();
    const float halfWidth = halfHeight * size.x / size.y;
    // Pixels are first scaled to -1..1 across the screen. With 1280 x 720 and a half height of 5,
    // the half width is about 8.89, so pixel (1280, 360) lies 8.89 to the right of the centre and
    // level with it.
    return {center.x + (screen.x / size.x * 2 - 1) * halfWidth,
            center.y + (screen.y / size.y * 2 - 1) * halfHeight};
}

Vec2 WorldView::WorldToScreen(Vec2 world) const {
    const Vec2 size = ScreenSize();
    const float halfWidth = halfHeight * size.x / size.y;
    // A view without extent has no scale to divide by; every world point then maps to the middle
    // of the screen.
    if (halfWidth == 0 || halfHeight == 0) return size * 0.5f;
    return {((world.x - center.x) / halfWidth + 1) * 0.5f * size.x,
            ((world.y - center.y) / halfHeight + 1) * 0.5f * size.y};
}

WorldView Camera::View() const {
    const Vec3 at = Position();
    return {{at.x, at.y}, orthographicSize};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 world = View().ScreenToWorld({screen.x, screen.y});
    return {world.x, world.y, Position().z + screen.z};
}

Camera* Camera::Main(Engine& engine) {
    return engine.FindComponent<Camera>();
}

int Screen::Width() {
    return screenWidth;
}
int Screen::Height() {
    return screenHeight;
}

void Screen::SetResolution(int width, int height) {
    // One bad side refuses the pair, so width and height change together or not at all.
    if (width > 0 && height > 0) {
        screenWidth = width;
        screenHeight = height;
    }
}

// Also restarts the capture count; the clipboard text stays.
void Screen::Reset() {
    screenWidth = 1280;
    screenHeight = 720;
    captures = 0;
}

bool Screen::Capture(const std::filesystem::path& file) {
    const auto png = Png(screenWidth, screenHeight);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) return false;
    ++captures;
    return true;
}

int Screen::CaptureCount() {
    return captures;
}

void Clipboard::SetText(std::string text) {
    clipboard = std::move(text);
}

const std::string& Clipboard::Text() {
    return clipboard;
}

} // namespace engine
