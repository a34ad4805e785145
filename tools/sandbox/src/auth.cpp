#include "auth.h"

namespace zuno::sandbox {

namespace {
// Blanks at the end of a header field are not part of its value in HTTP, so "Apikey " with an
// empty key may arrive as "Apikey"; both sides are compared without them.
std::string_view withoutTrailingBlanks(std::string_view text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Takes as long for a near miss as for a far one, so the key cannot be guessed piece by piece.
bool sameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}
} // namespace

bool isAuthorised(const httplib::Request &req, const std::string &apiKey)
{
    // Header names are matched without regard to letter case by the parser's header map.
    if (req.get_header_value_count("Authorization") != 1)
        return false;
    const std::string received = req.get_header_value("Authorization");
    const std::string expected = "Apikey " + apiKey;
    return sameText(withoutTrailingBlanks(received), withoutTrailingBlanks(expected));
}

} // namespace zuno::sandbox
