// The page shown in place of content in which malware was found.
#include "cgi/cgi.h"
#include "pages/tools.h"

namespace {

void url() {
    static std::array<char, 512> url;
    cgiFormStringNoNewlines("url", url);
    printItem("Requested URL", url.data());
}

void virus() {
    constexpr std::string_view scanner_prefix = "stream: ";
    constexpr std::string_view scanner_suffix = " FOUND";
    static std::array<char, 256> virus;
    cgiFormStringNoNewlines("virus", virus);
    std::string_view verdict = virus.data();
    if (verdict.starts_with(scanner_prefix)) verdict.remove_prefix(scanner_prefix.size());
    if (verdict.ends_with(scanner_suffix)) verdict.remove_suffix(scanner_suffix.size());
    printItem("Description", verdict);
}

void source() {
    static std::array<char, 16> ip;
    cgiFormStringNoNewlines("source", ip);
    printItem("Source IP", withoutNetmask(ip.data()));
}

void user() {
    static std::array<char, 256> user;
    cgiFormStringNoNewlines("user", user);
    printItem("User", user.data());
}

void HandleSubmit() {
    url();
    virus();
    source();
    user();
}

}  // namespace

int cgiMain() {
    beginPrintItem("Access denied", "Malware detected", "This content has been blocked");
    printMessage("Your web access provider has blocked this content at the gateway.");
    HandleSubmit();
    endPrintItem();
    return 0;
}
