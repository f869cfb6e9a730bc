/*
 * Unpacks a whole compressed body in one call, with a cap on the unpacked size. decompress picks
 * the format from the leading bytes and passes the data to inflateAll or firstZipEntry; a deflated
 * zip entry ends up in inflateAll too, while a stored one is copied. The caller's out is written
 * only when the result is Ok, so a corrupt or too large body leaves it as it was.
 */
#include "platform/net/decode.h"

#include <zlib.h>

#include <cstring>

namespace karvo::net::detail {
namespace {

// windowBits: 15 + 32 detects gzip and zlib headers, -15 reads raw deflate.
Decoded inflateAll(std::string_view data, int windowBits, std::size_t limit, std::string& out)
{
    z_stream z{};
    if (inflateInit2(&z, windowBits) != Z_OK)
        return Decoded::Corrupt;
    std::string result;
    char buffer[16384];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END)
            break;
        result.append(buffer, sizeof buffer - z.avail_out);
        // Checked after each chunk, so result passes limit by at most one buffer, 16384 bytes,
        // however far the input would expand.
        if (result.size() > limit) {
            inflateEnd(&z);
            return Decoded::TooLarge;
        }
        // A gzip body may hold further members one after the other.
        if (rc == Z_STREAM_END && z.avail_in > 0 && windowBits > 0 && inflateReset(&z) == Z_OK)
            rc = Z_OK;
        // A full buffer may mean that zlib still holds output, so the loop then goes on even with
        // no input left.
        if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0)
            break; // input ended without the stream's end: cut
    }
    inflateEnd(&z);
    if (rc != Z_STREAM_END)
        return Decoded::Corrupt;
    out = std::move(result);
    return Decoded::Ok;
}

unsigned le16(const unsigned char* p)
{
    return p[0] | (p[1] << 8u);
}
std::uint32_t le32(const unsigned char* p)
{
    return le16(p) | (std::uint32_t(le16(p + 2)) << 16u);
}

// The first entry of a zip archive: stored or deflated.
Decoded firstZipEntry(std::string_view data, std::size_t limit, std::string& out)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    if (data.size() < 30)
        return Decoded::Corrupt;
    unsigned method = le16(p + 8);
    // The fixed part of the local header takes 30 bytes, then come name and extra field: lengths 8
    // and 4 put the content at 42.
    std::size_t start = 30 + std::size_t(le16(p + 26)) + le16(p + 28);
    if (start > data.size())
        return Decoded::Corrupt;
    std::string_view content = data.substr(start);
    // The deflate stream marks its own end, and with negative windowBits inflateAll ignores the
    // bytes after it, such as the archive's directory.
    if (method == 8)
        return inflateAll(content, -15, limit, out);
    if (method != 0)
        return Decoded::Corrupt;
    std::size_t size = le32(p + 18);
    if (size > content.size())
        return Decoded::Corrupt;
    if (size > limit)
        return Decoded::TooLarge;
    out.assign(content.substr(0, size));
    return Decoded::Ok;
}

bool startsWith(std::string_view data, std::initializer_list<unsigned char> bytes)
{
    if (data.size() < bytes.size())
        return false;
    return std::equal(bytes.begin(), bytes.end(), reinterpret_cast<const unsigned char*>(data.data()));
}

bool zlibHeader(std::string_view data)
{
    if (data.size() < 2)
        return false;
    auto b0 = static_cast<unsigned char>(data[0]), b1 = static_cast<unsigned char>(data[1]);
    // 0x78 0x9C passes: low half 8, high half 7, and 120 * 256 + 156 = 30876 = 31 * 996.
    return (b0 & 0x0F) == 8 && (b0 >> 4) <= 7 && (b0 * 256 + b1) % 31 == 0;
}

} // namespace

Decoded decompress(std::string_view data, std::size_t limit, std::string& out)
{
    if (data.empty()) {
        out.clear();
        return Decoded::Ok;
    }
    if (startsWith(data, {0x1F, 0x8B, 0x08}) || zlibHeader(data))
        return inflateAll(data, 15 + 32, limit, out);
    if (startsWith(data, {'P', 'K', 0x03, 0x04}))
        return firstZipEntry(data, limit, out);
    return inflateAll(data, -15, limit, out);
}

} // namespace karvo::net::detail
