/*
 * Runs the notice page in a sandbox where /www/ca is a temporary folder, so that each test decides
 * which signature files the page finds. One test compares the whole page, one the fingerprint text
 * for files in various states, and one the mailto link made from the email field. The fixture
 * builds the sandbox command once, and get() then runs it like any other page.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/process.h"
#include "tests/text.h"

using namespace std::string_literals;

namespace {

// The page reads fixed paths, so it runs in a mount namespace with a /www of its own.
struct InfoNotice : testing::Test {
    TemporaryFolder ca;
    // ca must be declared first, because its path is used here. bwrap takes options up to the
    // first word that is none, so the constructor adds the program last.
    Strings page = Strings{"bwrap", "--ro-bind", ca.path, "/www/ca"};

    InfoNotice() {
        // --ro-bind-try passes over a folder that does not exist, as /lib64 may not.
        for (const char* folder : {"/usr", "/lib", "/lib64", "/proc", PROGRAMS})
            page = page + Strings{"--ro-bind-try", folder, folder};
        page = page + program("info-notice");
    }
};

TEST_F(InfoNotice, WritesTheWholePage) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the page runs. The page copies its text as it stands, with markup, leading blank and
    // line break.
    std::ofstream(ca.path / "ca.der.sha1") << " <b>AA:BB</b> &\r\n";
    std::ofstream(ca.path / "ca.crt.sha1") << "CC";
    EXPECT_EQ(get(page, "email=admin(at)example.org&url=ignored"),
              framed("Secure Gateway", R"(<tr>
<td>Secure Gateway</td><td>Secure Gateway</td></tr>
<tr><td></td><td>You can securely access the internet via this Gateway. In addition network traffic passing through this gateway can be optimized for better performances. Accessing the internet via this gateway may be restricted.<p>In case where the SSL mediation is activated on this gateway, encrypted traffic may be decrypted by this gateway in order to be inspected and/or cached. In this case, you should trust the CA certificate used to sign dynamically generated certificates used to re encrypt traffic (see below).</td></tr>
<tr><td></td><td>Email any requests to your gateway administrator at: <a href='mailto:admin@example.org?subject=Info Notice'>admin@example.org</a>.</td></tr>
<tr><td></td><td>You can find the CA certificate of this web Gateway in DER form at: <a href='/ca/ca.der'>ca.der</a> - <strong>CAUTION</strong>: always check the authenticity of a CA before any installation. The fingerprint of this CA is <b>AA:BB</b> &)"
                                       "\r\n"
                                       R"(.</td></tr>
<tr><td></td><td>You can find the CA of this web Gateway in PEM form at: <a href='/ca/ca.crt' download>ca.crt</a> - <strong>CAUTION</strong>: always check the authenticity of a CA before any installation. The fingerprint of this CA isCC.</td></tr>
)"));
}

TEST_F(InfoNotice, SignatureFiles) {
    // Runs the page anew on each call and so sees the file as it is at that moment.
    const auto fingerprint = [&] { return between(get(page, ""), "of this CA is", ".</td>"); };
    const std::string unreadable = "<i>Error 1: can't read the signature</i>";
    const std::filesystem::path file = ca.path / "ca.der.sha1";

    EXPECT_EQ(fingerprint(), "<i>Error 1: can't open the signature file</i>") << "missing";
    // A folder can be opened for reading but not read, which leads to the other message. It has to
    // go before a file can take its name.
    std::filesystem::create_directory(file);
    EXPECT_EQ(fingerprint(), unreadable) << "a folder";
    std::filesystem::remove(file);

    const struct {
        const char* what;
        std::string content, shown;
    } cases[] = {
        {"an empty file", "", unreadable},
        {"a long file is cut", repeat("f", 256), repeat("f", 255)},
        {"a zero byte ends the text", "\0ab"s, ""},
    };
    for (const auto& [what, content, shown] : cases) {
        std::ofstream(file) << content;
        EXPECT_EQ(fingerprint(), shown) << what;
    }
}

// The address is decoded twice: a%2540b%252Bc%2Bd%25zz becomes a%40b%2Bc+d%zz and then a@b+c d%zz.
// In the last case 161 references of 5 bytes make 805; with 255 shown bytes and 42 fixed ones the
// link has 1102 bytes, and one more reference would pass the limit known from the blocked-site
// page.
TEST_F(InfoNotice, Address) {
    const struct {
        const char* what;
        std::string field, target, shown = target;
    } cases[] = {
        {"none", "", ""},
        {"decoded a second time", "a%2540b%252Bc%2Bd%25zz", "a@b+c d%zz"},
        {"a zero byte ends it", "a%2500b", "a"},
        {"every exact (at) is replaced", "a(at)b%2528at)c(AT)", "a@b@c(AT)"},
        {"escaped for its place", "%253C>%26'\"", "&lt;&gt;&amp;&#39;&quot;", "&lt;&gt;&'\""},
        {"an ampersand alone starts no reference", "a%26b", "a&amp;b", "a&b"},
        {"a long one is cut", repeat("a", 256), repeat("a", 255)},
        {"the recipient gives way", repeat("'", 255), repeat("&#39;", 161), repeat("'", 255)},
    };
    for (const auto& [what, field, target, shown] : cases)
        EXPECT_EQ(firstLink(get(page, "email=" + field)),
                  "<a href='mailto:" + target + "?subject=Info Notice'>" + shown + "</a>")
            << what;
}

}  // namespace
