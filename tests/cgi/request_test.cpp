/*
 * Runs the block page as a child process with a hand-made CGI environment, a body on standard
 * input, and reads back the Requested URL cell. request() builds the variables, post() adds a body
 * with its matching length, and expectUrl() judges the exit status and the cell. Since request()
 * also sets the query string to url=query, the value shown tells whether the page has read the
 * query, the body or neither.
 */
#include <gtest/gtest.h>

#include "tests/process.h"
#include "tests/text.h"

using namespace std::string_literals;

namespace {

const Strings page = program("virus-block-page");
const std::string url_encoded = "application/x-www-form-urlencoded";
const std::string multipart = "multipart/form-data; boundary=XY";
const std::string url_header = "Content-Disposition: form-data; name=\"url\"\r\n";
// A complete part with its delimiter line but no closing delimiter, so that others can go before
// or after it. It uses url_header during static initialization and so must stay below it.
const std::string url_part = "--XY\r\n" + url_header + "\r\nbody\r\n";

Strings request(const std::string& method, const std::string& type, const std::string& length) {
    // The sanitizer option makes a huge allocation return null instead of ending the process, so
    // that the page itself decides what happens next.
    return {"REQUEST_METHOD=" + method, "CONTENT_TYPE=" + type, "CONTENT_LENGTH=" + length,
            "QUERY_STRING=url=query", "ASAN_OPTIONS=allocator_may_return_null=1"};
}

Outcome post(const std::string& type, const std::string& body, const Strings& command = page) {
    return run(command, request("POST", type, std::to_string(body.size())), body);
}

void expectUrl(const Outcome& outcome, const std::string& url, const char* what) {
    EXPECT_EQ(outcome.status, 0) << what << '\n' << outcome.err;
    EXPECT_EQ(cell(outcome.out, "Requested URL"), url) << what;
}

TEST(Request, MethodAndTypeDecideWhereTheFieldsAre) {
    const struct {
        const char* what;
        Strings environment;
        std::string url, unread = "url=body and more";
    } cases[] = {
        {"GET ignores a body and its length", request("gEt", url_encoded, "x"), "query"},
        {"POST reads exactly its length", request("post", url_encoded, "8"), "body", " and more"},
        {"a type has any case and parameters",
         request("POST", "Application/X-WWW-Form-URLEncoded ; charset=utf-8", "08"), "body",
         " and more"},
        {"another type has no fields", request("POST", url_encoded + "x", "8"), ""},
        {"another method has no fields", request("PUT", url_encoded, "8"), ""},
        {"an empty length is none", request("POST", url_encoded, ""), ""},
        {"an empty body needs no boundary", request("POST", "multipart/form-data", "0"), ""},
        {"no environment at all", {}, ""},
    };
    // Through a pipe, because on a file the C library gives back what it has read ahead.
    const Strings page_then_rest = Strings{"sh", "-c", R"(cat | { "$@" && cat; })", "sh"} + page;
    // With a length of 8 the page must take "url=body" and leave the rest in the pipe, where the
    // second cat finds " and more" and prints it behind the page. Where no body may be read, the
    // whole input comes out there. The && lets it through only after a zero status.
    for (const auto& [what, environment, url, unread] : cases) {
        const Outcome outcome = run(page_then_rest, environment, "url=body and more");
        expectUrl(outcome, url, what);
        EXPECT_TRUE(outcome.out.ends_with("</html>\n" + unread)) << what;
    }
}

// A malformed escape does not spoil its neighbours: in %%41 the first % stays and %41 becomes A,
// and in %+1 the plus still becomes a blank. In the last case, dropping line breaks first leaves
// 600 letters, cut to 511; cutting the 1800 decoded bytes first would leave only 171.
TEST(Request, UrlEncodedFields) {
    const struct {
        const char* what;
        std::string form, url;
    } cases[] = {
        {"escapes and plus are decoded once", "url=%41+%2b%2541%e9", "A +%41\xE9"},
        {"a malformed escape stays", "url=%zz%%41%-1%+1%4g%4", "%zz%A%-1% 1%4g%4"},
        {"an escape ends with its pair", "url=%4&1", "%4"},
        {"only an ampersand separates", "&&url=a;b=c&&", "a;b=c"},
        {"the first counts, even without a value", "url&url=second", ""},
        {"names are decoded", "%75r%6C=a", "a"},
        {"names match whole and exactly", "URL=a&ur=b&urls=c&url%00=d&xurl=e&url=f", "f"},
        {"a zero byte ends the value", "url=a%00b", "a"},
        {"line breaks go before the cut", "url=" + repeat("a%0D%0A", 600), repeat("a", 511)},
    };
    // Each form goes once as a query and once as a body, because both must decode alike.
    for (const auto& [what, form, url] : cases) {
        EXPECT_EQ(cell(get(page, form), "Requested URL"), url) << what;
        expectUrl(post(url_encoded, form), url, what);
    }
}

TEST(Request, MultipartFields) {
    // Puts the part under test ahead of url_part. If the page takes it for the url field, its
    // content wins as the first; otherwise "body" is shown, which also proves that the reader has
    // found the next part.
    const auto before = [](const std::string& headers, const std::string& content) {
        return "--XY\r\n" + headers + "\r\n" + content + "\r\n" + url_part + "--XY--\r\n";
    };
    const struct {
        const char* what;
        std::string body, url, type = multipart;
    } cases[] = {
        {"the first counts and is not decoded", before(url_header, "%41+\r\n b"), "%41+ b"},
        {"a quoted boundary among other parameters",
         "--a; b\r\n" + url_header + "\r\nv\r\n--a; b--", "v",
         R"(Multipart/Form-Data; x="; boundary=no"; BOUNDARY="a; b"; y=z)"},
        {"a bare name, any case, further headers",
         before("A: b\r\ncontent-DISPOSITION:Form-Data;x=y;NAME=url \r\nC: d\r\n", "v"), "v"},
        {"a folded header", before("Content-Disposition:\r\n form-data;\r\n\tname=url\r\n", "v"),
         "v"},
        {"near-boundaries are content",
         before(url_header, "a--XY\r\n--X\r\n--XYZ\r\n--XY-\r\n--XY--x\n--XY"),
         "a--XY--X--XYZ--XY---XY--x--XY"},
        {"an upload disturbs nothing",
         before(R"(Content-Disposition: form-data; filename="\"; name=url; "; name="f")"
                "\r\n"s,
                "\0\xFF\r\n"s + url_header + "\r\nno"),
         "body"},
        {"only a form-data disposition names a part",
         before("X: form-data; name=url\r\nContent-Disposition: inline; name=url\r\n", "no"),
         "body"},
        {"a part without headers has no name", before("", url_header + "\r\nno"), "body"},
        {"a zero byte does not end a name",
         before("Content-Disposition: form-data; name=\"url\0x\"\r\n"s, "no"), "body"},
        {"a preamble and padded delimiters",
         url_header + "\r\nno\r\n--XY \t\r\n" + url_header + "\r\nv\r\n--XY-- \r\n", "v"},
        {"the epilogue holds no fields", "--XY--\r\n" + url_part + "--XY--\r\n", ""},
    };
    for (const auto& [what, body, url, type] : cases) expectUrl(post(type, body), url, what);
}

// A refused form ends with status 255 and no output, while finish() reports a death by signal as a
// negative number. The wrapping lengths are 2^32 + 8 and 2^64 + 8, which a count that is too
// narrow would take for the true 8.
TEST(Request, AFormThatCannotBeParsedGetsNoPage) {
    const auto announcing = [](const std::string& length) {
        return run(page, request("POST", url_encoded, length), "url=body");
    };
    const std::pair<const char*, Outcome> cases[] = {
        {"a short body", announcing("9")},
        {"a negative length", announcing("-1")},
        {"a length with a sign", announcing("+8")},
        {"a length with a tail", announcing("8 ")},
        {"a length that wraps to 8 in 32 bits", announcing("4294967304")},
        {"a length that wraps to 8 in 64 bits", announcing("18446744073709551624")},
        {"a length beyond all memory", announcing("18446744073709551615")},
        {"no boundary", post("multipart/form-data", "--\r\n" + url_header + "\r\nv\r\n----\r\n")},
        {"an unfinished boundary", post("multipart/form-data; boundary=\"\\", url_part)},
        {"no closing delimiter", post(multipart, url_part + "--XY\r\n")},
    };
    for (const auto& [what, outcome] : cases) {
        EXPECT_EQ(outcome.status, 255) << what << '\n' << outcome.err;
        EXPECT_EQ(outcome.out, "") << what;
    }
}

// The limit on address space leaves 4 MiB beyond the 64 MiB of the body for the program, its
// libraries and its data. The first body holds 16777216 fields of 4 bytes, so a single byte kept
// for each would already take 16 MiB. The second holds 8388608 near-boundaries of 8 bytes.
TEST(Request, AHugeBodyNeedsLittleMoreMemoryThanItself) {
    constexpr std::size_t size = 64 << 20;
    // A sanitizer or an emulator takes memory of its own; there only the answer is checked.
    Strings limited = page;
#ifndef __SANITIZE_ADDRESS__
    if (std::string_view(EMULATOR).empty())
        limited = Strings{"prlimit", "--as=" + std::to_string(size + (4 << 20))} + page;
#endif
    expectUrl(post(url_encoded, repeat("a=1&", size / 4) + "url=body", limited), "body",
              "tiny fields");
    expectUrl(
        post(multipart, "--XY\r\n" + repeat("\r\n--XY-x", size / 8) + "\r\n" + url_part + "--XY--",
             limited),
        "body", "near-boundaries");
}

// Writing to /dev/full fails for lack of space. exec puts the page in the shell's place, so the
// status is the page's own.
TEST(Request, AFailedWriteLeavesTheStatusZero) {
    EXPECT_EQ(run(Strings{"sh", "-c", R"(exec "$@" >/dev/full)", "sh"} + page).status, 0);
}

}  // namespace
