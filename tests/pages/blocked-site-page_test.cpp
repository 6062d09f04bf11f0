/*
 * Requests the blocked-site page through get() and compares its HTML, first as a whole and then
 * cell by cell. The remaining tests look at the mailto link, which repeats the request's values in
 * a mail body and has a limited length. Where that limit forces cuts, brokenPromise() judges the
 * link by rules instead of a fixed text.
 */
#include <gtest/gtest.h>

#include "tests/pages/link_promises.h"
#include "tests/process.h"
#include "tests/text.h"

namespace {

const Strings page = program("blocked-site-page");

TEST(BlockedSitePage, WritesTheWholePage) {
    const std::string out =
        get(page, "url=192.0.2.7/dice/index.html&bl=gambling&ip=192.0.2.15/24&email=admin");
    EXPECT_EQ(out.size(), 824U);
    EXPECT_EQ(out, framed("Access denied", R"(<tr>
<td>URL Blacklisted</td><td>This content is not allowed</td></tr>
<tr><td>Message</td><td>Your web access provider has blocked this content at the gateway. If you think this is an error feel free to inform your provider at: <a href='mailto:admin?subject=BL mistakes&body=URL: 192.0.2.7/dice/index.html%0ACategory: gambling%0AIP: 192.0.2.15%0AUser: -'>admin</a>.</td></tr>
<tr><td>Requested URL</td><td>192.0.2.7/dice/index.html</td></tr>
<tr><td>Category</td><td>gambling</td></tr>
<tr><td>Source IP</td><td>192.0.2.15</td></tr>
<tr><td>User</td><td>-</td></tr>
)"));
}

// An address is cut to 15 bytes before its netmask is looked for: 2001:db8:1:2:3::4/64 has lost
// its slash by then, and the final colon is the fifteenth byte. The URL cell shows 511 ampersands,
// whatever the link has to leave out.
TEST(BlockedSitePage, Cells) {
    const struct {
        const char* what;
        std::string query, label, shown;
    } cases[] = {
        {"no category, no row", "bl=", "Category", "(missing)"},
        {"a user of line breaks is none", "user=%0D%0A", "User", "-"},
        {"a row keeps the URL that the link cuts", "url=" + repeat("%26", 600), "Requested URL",
         repeat("&amp;", 511)},
        {"a long category is cut", "bl=" + repeat("c", 256), "Category", repeat("c", 255)},
        {"a long user is cut", "user=" + repeat("u", 256), "User", repeat("u", 255)},
        {"an address is cut first", "ip=2001:db8:1:2:3::4/64", "Source IP", "2001:db8:1:2:3:"},
    };
    for (const auto& [what, query, label, shown] : cases)
        EXPECT_EQ(cell(get(page, query), label), shown) << what;
}

// A decoded & must go out as %26, since a bare one would start a further mail field such as bcc.
// Likewise %250A arrives as the text %0A and must go out as %250A, or the mail program would read
// a line break.
TEST(BlockedSitePage, NoValueBreaksOutOfTheMailBody) {
    EXPECT_EQ(firstLink(get(page, "url=p?a=1%26bcc=spy@evil.example&bl=%23x&ip=%250A&user='\"<>")),
              "<a href='mailto:?subject=BL mistakes&body=URL: p?a=1%26bcc=spy@evil.example"
              "%0ACategory: %23x%0AIP: %250A%0AUser: &#39;&quot;&lt;&gt;'></a>");
}

// The link may have 1102 bytes. In the first case it starts with 1100, and each added x counts
// twice, in the recipient and in the shown address. One shift gives 1102 and fits; the next would
// give 1104 and costs the URL its last two bytes.
TEST(BlockedSitePage, ALinkThatDoesNotFitStaysAUsefulReport) {
    // A Report holds values as the page has read them, so the ones below keep to its limits, even
    // after eight shifts: 511 bytes for the URL, 15 for the IP and 255 for the others.
    const std::string url = repeat("u", 511);
    const std::string name = repeat("n", 248);
    const std::pair<const char*, Report> cases[] = {
        {"just fitting, and just not", {"a@b", url, name, "1.2.3", name}},
        {"the URL, among escapes", {"a@b", repeat("%&'", 170), "c", "1.2.3.4", "u"}},
        {"the URL, among UTF-8", {repeat("a", 240), repeat("é€😀", 56), "c", "1.2.3.4", name}},
        {"the URL, among stray bytes",
         {repeat("a", 240), repeat("u\x80\x80\x80\x80\x80", 85), "c", "1.2.3.4", name}},
        {"then the category", {"a@b", url, repeat("\"", 255), "1.2.3.4", name}},
        {"then the user", {"a@b", url, name, "1.2.3.4", repeat("'", 255)}},
        {"then the recipient", {repeat("\"", 240), url, name, repeat("'", 15), name}},
        {"the shown address, among our references", {repeat("<>", 120), "u", "c", "1", "u"}},
        {"the shown address, among its own",
         {repeat("<", 55) + repeat("&#x41;", 9), "", "", "", "u"}},
        {"the shown address, among UTF-8", {repeat(">", 40) + repeat("😀", 40), "", "", "", "u"}},
    };
    // A copy, because the inner loop lengthens the address.
    for (auto [what, report] : cases) {
        // Each further byte moves the cut, so that it meets every position within an escape.
        for (int shift = 0; shift < 9; ++shift, report.address.insert(0, "x")) {
            const std::string link = firstLink(get(
                page,
                "email=" + percentEncoded(report.address) + "&url=" + percentEncoded(report.url) +
                    "&bl=" + percentEncoded(report.category) + "&ip=" + percentEncoded(report.ip) +
                    "&user=" + percentEncoded(report.user)));
            EXPECT_EQ(brokenPromise(report, link), "") << what << '\n' << link;
        }
    }
}

}  // namespace
