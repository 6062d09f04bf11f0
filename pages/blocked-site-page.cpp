// The page shown in place of a blacklisted URL, with a link to report a mistake.
#include "cgi/cgi.h"
#include "pages/tools.h"

namespace {

std::string_view url() {
    static std::array<char, 512> url;
    cgiFormStringNoNewlines("url", url);
    return url.data();
}

std::string_view bl() {
    static std::array<char, 256> bl;
    cgiFormStringNoNewlines("bl", bl);
    return bl.data();
}

std::string_view ip() {
    static std::array<char, 16> ip;
    cgiFormStringNoNewlines("ip", ip);
    return withoutNetmask(ip.data());
}

std::string_view user() {
    static std::array<char, 256> user;
    cgiFormStringNoNewlines("user", user);
    return user.front() != '\0' ? user.data() : "-";
}

const char* emailBL(std::string_view requested_url, std::string_view category,
                    std::string_view client, std::string_view user_name) {
    static LinkBuffer mailto;
    std::array query{
        QueryItem{"?subject=BL mistakes&body=URL: ", requested_url},
        QueryItem{"%0ACategory: ", category},
        QueryItem{.label = "%0AIP: ", .value = client, .always_stays = true},
        QueryItem{"%0AUser: ", user_name},
    };
    return mailtoLink(mailto, query);
}

}  // namespace

int cgiMain() {
    const std::string_view requested_url = url();
    const std::string_view category = bl();
    const std::string_view client = ip();
    const std::string_view user_name = user();
    const char* link = emailBL(requested_url, category, client, user_name);

    beginPrintItem("Access denied", "URL Blacklisted", "This content is not allowed");
    printMessage(
        "Your web access provider has blocked this content at the gateway. If you think this is "
        "an error feel free to inform your provider at: ",
        link);
    printItem("Requested URL", requested_url);
    if (!category.empty()) printItem("Category", category);
    printItem("Source IP", client);
    printItem("User", user_name);
    endPrintItem();
    return 0;
}
