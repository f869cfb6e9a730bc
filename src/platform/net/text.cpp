// Percent-encoding, masking of secrets, and the URL rules of redirects.
#include "platform/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace karvo::net {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool unreserved(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    return std::string_view("-._~!$'()*,").find(char(c)) != std::string_view::npos;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The secret as it may stand inside a JSON string.
std::string jsonEscaped(std::string_view s)
{
    std::string out;
    for (unsigned char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '/':
            out += "\\/";
            break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 15];
            } else {
                out += char(c);
            }
        }
    }
    return out;
}

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
using Url = std::unique_ptr<CURLU, UrlDeleter>;

// With flags 0 a text without a scheme, such as "host/x", is refused. Null stands for that and for
// a failed allocation, so callers test the result before using the handle.
Url parse(const std::string& text)
{
    Url u(curl_url());
    if (!u || curl_url_set(u.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        return nullptr;
    return u;
}

// libcurl allocates the string and it must go back through curl_free, so it is copied first. A
// part that the URL lacks gives an empty string.
std::string part(CURLU* u, CURLUPart which, unsigned flags = 0)
{
    char* value = nullptr;
    if (curl_url_get(u, which, &value, flags) != CURLUE_OK)
        return {};
    std::string out = value;
    curl_free(value);
    return out;
}

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

} // namespace

// Works byte by byte, so a UTF-8 "é" (C3 A9) becomes "%C3%A9"; a blank becomes "%20", not a plus.
std::string percentEncode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (unreserved(c)) {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// An escape is decoded only when two hex digits follow the percent sign; anything else is copied
// as it stands, so "%41%" gives "A%". A plus stays a plus.
std::string percentDecode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += char(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string mask(std::string_view text, const std::vector<std::string>& secrets)
{
    std::vector<std::string> forms;
    for (const auto& s : secrets) {
        if (s.empty())
            continue;
        // For a secret of letters and digits the three forms are equal; the repeats find their
        // places already covered and add no span.
        forms.push_back(s);
        forms.push_back(percentEncode(s));
        forms.push_back(jsonEscaped(s));
    }
    // The longest first, so that a secret holding another is masked whole.
    std::sort(forms.begin(), forms.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    // The spans to mask are found in the text as it came, never in a mask already put: a secret that looks
    // like the mask itself ("*") cannot make the text grow with every form of every secret.
    std::vector<bool> covered(text.size(), false);
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (const auto& f : forms) {
        for (std::size_t at = text.find(f); at != std::string::npos;) {
            const auto first = covered.begin() + std::ptrdiff_t(at), last = first + std::ptrdiff_t(f.size());
            // A form is taken only where none of its bytes is covered yet. With the secrets
            // "abcdef" and "abc", the text "x abcdef" has 2 to 8 covered by the longer one, so
            // "abc" at 2 is passed over and the result is "x ****".
            if (std::find(first, last, true) == last) {
                std::fill(first, last, true);
                spans.emplace_back(at, at + f.size());
                at = text.find(f, at + f.size());
            } else {
                at = text.find(f, at + 1);
            }
        }
    }
    // Spans were found form by form, so they must be put in text order before the copy. They never
    // overlap, which keeps begin - done from going below zero.
    std::sort(spans.begin(), spans.end());
    std::string out;
    std::size_t done = 0;
    for (const auto& [begin, end] : spans) {
        out.append(text.substr(done, begin - done));
        out += "****";
        done = end;
    }
    out.append(text.substr(done));
    return out;
}

std::vector<std::string> secretValues(std::string_view text, const std::vector<std::string>& names)
{
    std::vector<std::string> values;
    for (const auto& name : names) {
        const std::string quoted = '"' + name + '"';
        for (auto at = text.find(quoted); at != std::string_view::npos; at = text.find(quoted, at + 1)) {
            auto p = text.find_first_not_of(" \t\r\n", at + quoted.size());
            if (p == std::string_view::npos || text[p] != ':')
                continue;
            p = text.find_first_not_of(" \t\r\n", p + 1);
            // Only string values are collected; a number, null or an object after the colon is
            // passed over.
            if (p == std::string_view::npos || text[p] != '"')
                continue;
            std::string value;
            // Escapes are kept as they stand, so the value matches the text it came from: a\"b
            // keeps its backslash, and the escaped quote does not end it. Without a closing quote
            // the value runs to the end of the text.
            for (++p; p < text.size() && text[p] != '"'; ++p) {
                if (text[p] == '\\' && p + 1 < text.size())
                    value += text[p++];
                value += text[p];
            }
            if (!value.empty())
                values.push_back(value);
        }
        const std::string assigned = name + '=';
        for (auto at = text.find(assigned); at != std::string_view::npos; at = text.find(assigned, at + 1)) {
            // The name must open the text or follow a separator. For the name "token",
            // "access_token=x" is passed over, and "a=1&token=xyz&b=2" gives "xyz".
            // Percent-encoding in the value is left in place.
            if (at > 0 && std::string_view("&? \t\r\n").find(text[at - 1]) == std::string_view::npos)
                continue;
            auto start = at + assigned.size();
            auto end = text.find_first_of("& \t\r\n", start);
            std::string value(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
            if (!value.empty())
                values.push_back(value);
        }
    }
    return values;
}

std::string resolveLocation(const std::string& base, const std::string& location)
{
    Url u = parse(base);
    if (!u || location.empty())
        return {};
    // Relative references resolve against the URL that answered, as a browser would.
    if (curl_url_set(u.get(), CURLUPART_URL, location.c_str(), 0) != CURLUE_OK)
        return {};
    return part(u.get(), CURLUPART_URL);
}

bool sameOrigin(const std::string& a, const std::string& b)
{
    Url ua = parse(a), ub = parse(b);
    if (!ua || !ub)
        return false;
    return lower(part(ua.get(), CURLUPART_SCHEME)) == lower(part(ub.get(), CURLUPART_SCHEME))
        && lower(part(ua.get(), CURLUPART_HOST)) == lower(part(ub.get(), CURLUPART_HOST))
        && part(ua.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT) == part(ub.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
}

bool isHttps(const std::string& url)
{
    Url u = parse(url);
    return u && lower(part(u.get(), CURLUPART_SCHEME)) == "https";
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// 307 and 308 keep the method. A PUT stays PUT after 302 but becomes GET after 303; send drops the
// body when the method changes to GET.
std::string methodAfterRedirect(int status, const std::string& method)
{
    if (status == 303 && method != "HEAD")
        return "GET";
    if ((status == 301 || status == 302) && method == "POST")
        return "GET";
    return method;
}

// A password alone still counts as empty, since it unlocks material but is none itself.
bool ClientCertificate::empty() const
{
    return certificate.empty() && certificateFile.empty() && privateKey.empty() && privateKeyFile.empty() && pfx.empty()
        && pfxFile.empty();
}

std::string Response::header(std::string_view name) const
{
    for (const auto& [n, v] : headers) {
        // The sizes are compared first because this form of std::equal reads as many characters
        // from name as n has.
        if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char x, char y) {
                return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
            }))
            return v;
    }
    return {};
}

} // namespace karvo::net
