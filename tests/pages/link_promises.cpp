/*
 * Works out from a report what the mailto link may look like and names the first difference.
 * units() escapes a value into pieces that must stay whole, and longestStart() joins as many of
 * them as fit. brokenPromise() first takes the link apart at its labels and rebuilds it to find
 * anything extra, then checks that the values were cut in the right order and no more than needed.
 */
#include "tests/pages/link_promises.h"

#include <bit>
#include <cstring>
#include <map>
#include <numeric>
#include <vector>

#include "tests/text.h"

namespace {

using Escapes = std::map<char, std::string>;
const Escapes text_escapes{{'<', "&lt;"}, {'>', "&gt;"}};
const Escapes address_escapes{
    {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"}, {'&', "&amp;"}};
// In a mailto address & starts a further field, % an escape and # a fragment, so these three get
// URL escapes. The others matter only to HTML.
const Escapes value_escapes{{'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"},
                            {'&', "%26"},  {'%', "%25"},  {'#', "%23"}};

// Gives 0 for ASCII, 1 for a UTF-8 continuation byte and 2 to 4 for the first byte of a longer
// character.
int leadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

// The escaped text, in the pieces that no cut may split.
std::vector<std::string> units(const std::string& text, const Escapes& escapes) {
    constexpr const char* reference_name =
        "#0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::vector<std::string> result;
    for (std::size_t at = 0, end = 1; at < text.size(); at = end++) {
        if (escapes.contains(text[at])) {
            result.push_back(escapes.at(text[at]));
            continue;
        }
        // Reached only when & itself is not escaped, as in the shown address. A reference in the
        // text stays whole: in "&#x41;" the name ends at index 5, on the semicolon, and end
        // becomes 6. At the end of the text both indexes meet the string's own zero byte, which
        // matches nothing.
        if (text[at] == '&') {
            const std::size_t name_end = end + std::strspn(&text[end], reference_name);
            if (text[name_end] == ';') end = name_end + 1;
        }
        // A first byte takes at most the continuation bytes that it announces, so 😀 with four
        // leading ones takes three more. A stray continuation byte starts with left at 0 and is a
        // piece by itself.
        for (int left = std::min(leadingOnes(text[at]), 4) - 1;
             left > 0 && leadingOnes(text[end]) == 1; --left)
            ++end;
        result.push_back(text.substr(at, end - at));
    }
    return result;
}

std::string whole(const std::vector<std::string>& pieces) {
    return std::accumulate(pieces.begin(), pieces.end(), std::string());
}

std::string longestStart(const std::vector<std::string>& pieces, std::size_t room) {
    std::string result;
    for (const std::string& piece : pieces) {
        // Ends at the first piece that does not fit, even if a shorter one follows, so that the
        // result is a true start of the text.
        if (result.size() + piece.size() > room) break;
        result += piece;
    }
    return result;
}

}  // namespace

std::string brokenPromise(const Report& report, const std::string& link) {
    constexpr std::size_t longest_link = 1102;
    if (link.size() > longest_link) return "too long";

    // Values hold no "%0A" and no bare "&", so the labels can be found again.
    const std::string target = between(link, "<a href='mailto:", "'>");
    const std::size_t subject = target.rfind("?subject=BL mistakes&body=URL: ");
    if (subject == std::string::npos) return "no subject";
    const std::string address = target.substr(0, subject);
    const std::string query = target.substr(subject);
    const std::string url = between(query, "&body=URL: ", "%0A");
    const std::string category = between(query, "%0ACategory: ", "%0A");
    const std::string user = between(query, "%0AUser: ", "%0A");
    // The IP and the shown address are taken from the report, not from the link, so neither may
    // give way to the limit; the shown address has only its own limit of 255 bytes.
    if (link != "<a href='mailto:" + address + "?subject=BL mistakes&body=URL: " + url +
                    "%0ACategory: " + category +
                    "%0AIP: " + whole(units(report.ip, value_escapes)) + "%0AUser: " + user + "'>" +
                    longestStart(units(report.address, text_escapes), 255) + "</a>")
        return "not one anchor with four labels, the client and the shown address";

    const std::pair<std::string, std::vector<std::string>> most_important_first[] = {
        {address, units(report.address, address_escapes)},
        {user, units(report.user, value_escapes)},
        {category, units(report.category, value_escapes)},
        {url, units(report.url, value_escapes)},
    };
    bool cut = false;
    for (const auto& [written, pieces] : most_important_first) {
        // The room is what was written plus what the link has left, so a cut made too early fails
        // too. The length check at the top keeps the sum from falling below the written size.
        // After the first cut value the less important ones must be empty.
        const std::size_t room = cut ? 0 : written.size() + longest_link - link.size();
        if (written != longestStart(pieces, room)) return "wrongly escaped or cut: " + written;
        cut = cut || written != whole(pieces);
    }
    return "";
}
