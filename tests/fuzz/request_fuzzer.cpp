// Sends the blacklisted-URL page a request and holds its link to its promises. The input's first
// line is the content type of a POST, and the rest its body; without that line it is a query.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cgi/cgi.h"
#include "pages/tools.h"
#include "tests/pages/link_promises.h"
#include "tests/text.h"

namespace {

std::string field(const char* name, std::size_t size) {
    std::string buffer(size, '\0');
    cgiFormStringNoNewlines(name, buffer);
    return buffer.data();  // NOLINT(readability-redundant-string-cstr): ends at the zero byte
}

void checkPage() {
    static std::array<char, 16384> page;
    cgiOut = fmemopen(page.data(), page.size(), "w");
    cgiMain();
    std::fclose(cgiOut);

    std::array<char, 256> address{};
    decodeURL(field("email", 256), address);
    strreplace(address, "(at)", "@");
    const std::string user = field("user", 256);
    const Report report{address.data(), field("url", 512), field("bl", 256),
                        std::string(withoutNetmask(field("ip", 16))), user.empty() ? "-" : user};
    const std::string link = firstLink(page.data());
    if (const std::string broken = brokenPromise(report, link); !broken.empty()) {
        std::fprintf(stderr, "%s\n%s\n", broken.c_str(), link.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(data, data + size);
    const std::size_t line_end = input.find('\n');
    std::string body = input.substr(line_end + 1);

    // setenv() would keep every value that it has ever been given.
    std::array<std::string, 4> variables{
        line_end == std::string::npos ? "REQUEST_METHOD=GET" : "REQUEST_METHOD=POST",
        "QUERY_STRING=" + body, "CONTENT_TYPE=" + input.substr(0, line_end),
        "CONTENT_LENGTH=" + std::to_string(body.size())};
    for (std::string& variable : variables) putenv(variable.data());

    std::FILE* stream = fmemopen(body.data(), body.size(), "r");
    if (cgiReadForm(stream)) checkPage();
    cgiFreeResources();
    std::fclose(stream);
    clearenv();
    return 0;
}
