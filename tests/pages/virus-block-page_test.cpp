/*
 * Requests the virus page through get() and compares its HTML with fixed texts, first the whole
 * page and then single cells. The cells show how the page trims a scanner's verdict, removes a
 * netmask, cuts long values and escapes markup.
 */
#include <gtest/gtest.h>

#include "tests/process.h"
#include "tests/text.h"

namespace {

const Strings page = program("virus-block-page");

TEST(VirusBlockPage, WritesTheWholePage) {
    const std::string out =
        get(page,
            "url=192.0.2.7%2Fget%3Ffile%3Dsetup.exe%26lang%3Den&virus=stream%3A+Test.Sample-1+FOUND"
            "&source=192.0.2.10%2F32&user=guest");
    // This number does not depend on framed(), which helps to build the expected text below.
    EXPECT_EQ(out.size(), 648U);
    EXPECT_EQ(out, framed("Access denied", R"(<tr>
<td>Malware detected</td><td>This content has been blocked</td></tr>
<tr><td>Message</td><td>Your web access provider has blocked this content at the gateway.</td></tr>
<tr><td>Requested URL</td><td>192.0.2.7/get?file=setup.exe&amp;lang=en</td></tr>
<tr><td>Description</td><td>Test.Sample-1</td></tr>
<tr><td>Source IP</td><td>192.0.2.10</td></tr>
<tr><td>User</td><td>guest</td></tr>
)"));
}

// The prefix "stream: " goes before the suffix " FOUND" is looked for, so "stream: FOUND" has no
// blank left for the suffix and keeps FOUND. Cutting comes earlier still: 250 letters and " FOUND"
// make 256 bytes, the last one is lost, and " FOUN" is no suffix. Quotes stay as they are, because
// a cell is text and not an attribute.
TEST(VirusBlockPage, Cells) {
    const struct {
        const char* what;
        std::string query, label, shown;
    } cases[] = {
        {"the prefix goes only at the start", "virus=scan stream: A FOUND", "Description",
         "scan stream: A"},
        {"the suffix goes only at the end", "virus=stream: Worm FOUNDRY kit", "Description",
         "Worm FOUNDRY kit"},
        {"case counts", "virus=Stream: A found", "Description", "Stream: A found"},
        {"prefix and suffix share no blank", "virus=stream: FOUND", "Description", "FOUND"},
        {"nothing may be left", "virus=stream:  FOUND%0D%0A", "Description", ""},
        {"a verdict is cut first", "virus=" + repeat("v", 250) + " FOUND", "Description",
         repeat("v", 250) + " FOUN"},
        {"only the last slash cuts", "source=10.0.0.1/24/x", "Source IP", "10.0.0.1/24"},
        {"an address is cut first", "source=2001:db8:1:2:3::4/64", "Source IP", "2001:db8:1:2:3:"},
        {"no user is an empty cell", "", "User", ""},
        {"a long user is cut", "user=" + repeat("u", 256), "User", repeat("u", 255)},
        {"only markup is escaped", "user=<b>%26lt;'\"%s\xC3\xA9", "User",
         "&lt;b&gt;&amp;lt;'\"%s\xC3\xA9"},
    };
    for (const auto& [what, query, label, shown] : cases)
        EXPECT_EQ(cell(get(page, query), label), shown) << what;
}

}  // namespace
