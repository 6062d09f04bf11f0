// What the toolkit promises beyond the use that the pages make of it.
#include "pages/tools.h"

#include <gtest/gtest.h>

#include "cgi/cgi.h"

namespace {

// The three functions differ in what they escape: printItem() the value but not the label,
// printHTMLItem() neither, and printMessage() its first text but not its second.
TEST(Tools, EachRowEscapesOnlyWhatItShould) {
    std::array<char, 256> out{};
    cgiOut = fmemopen(out.data(), out.size(), "w");
    printItem("<l>", "<v>");
    printHTMLItem("<l>", "<v>");
    printMessage("<m>", "<s>");
    // The stream is buffered, so the text is sure to be in the array only after closing.
    std::fclose(cgiOut);
    EXPECT_STREQ(out.data(),
                 "<tr><td><l></td><td>&lt;v&gt;</td></tr>\n"
                 "<tr><td><l></td><td><v></td></tr>\n"
                 "<tr><td>Message</td><td>&lt;m&gt;<s>.</td></tr>\n");
}

// The buffer has 8 bytes, so 7 characters fit. The last case can be followed as "aab", "abbaa",
// "bbaabaa"; the next replacement would need 9 characters, so the text ends before it, at "bba".
TEST(Tools, StrreplaceEndsAndStaysWithinItsBuffer) {
    const struct {
        const char *what, *text, *search, *replacement, *result;
    } cases[] = {
        {"joined occurrences go too", "aabb", "ab", "", ""},
        {"the buffer may fill up", "a<bc", "<", "&lt;", "a&lt;bc"},
        {"no room ends the text", "ab<cd", "<", "&lt;", "ab"},
        {"join has cut a text that is too long", "abcdefghi", "h", "x", "abcdefg"},
        {"an empty search text", "ab", "", "", "ab"},
        {"a replacement that holds the search text", "ab", "a", "a", "ab"},
        {"a pair that keeps forming its search text", "aab", "ab", "bbaa", "bba"},
    };
    for (const auto& [what, text, search, replacement, result] : cases) {
        std::array<char, 8> buffer{};
        join(buffer, {text});
        strreplace(buffer, search, replacement);
        EXPECT_STREQ(buffer.data(), result) << what;
    }
}

}  // namespace
