#pragma once
// Decompression of answers sent with a Content-Encoding.

#include <optional>
#include <string>
#include <string_view>

namespace karvo::net::detail {

enum class Decoded { Ok, Corrupt, TooLarge };

// Decodes by the first bytes: gzip, zlib, a zip entry, raw deflate otherwise.
Decoded decompress(std::string_view data, std::size_t limit, std::string& out);

} // namespace karvo::net::detail
