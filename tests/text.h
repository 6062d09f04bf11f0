// Texts that tests send, expect and take apart.
#pragma once

#include <string>

inline std::string repeat(const std::string& text, std::size_t times) {
    std::string result;
    for (std::size_t i = 0; i < times; ++i) result += text;
    return result;
}

inline std::string percentEncoded(const std::string& text) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string result;
    for (const char byte : text) result += {'%', digits[(byte >> 4) & 15], digits[byte & 15]};
    return result;
}

inline std::string between(const std::string& text, const std::string& before,
                           const std::string& after) {
    const std::size_t found = text.find(before);
    if (found == std::string::npos) return "(missing)";
    const std::size_t start = found + before.size();
    return text.substr(start, text.find(after, start) - start);
}

inline std::string cell(const std::string& page, const std::string& label) {
    return between(page, "<tr><td>" + label + "</td><td>", "</td></tr>\n");
}

inline std::string firstLink(const std::string& page) {
    return "<a " + between(page, "<a ", ".</td>");
}

inline std::string framed(const std::string& title, const std::string& rows) {
    return "Content-type: text/html; charset=utf-8\r\n\r\n"
           "<!DOCTYPE html>\n<html>\n<head>\n<title>" +
           title +
           "</title>\n<link rel='stylesheet' type='text/css' href='/styles.css' />\n"
           "</head>\n<body>\n<div id='wrap'><div id='content'>\n<table>\n" +
           rows + "</table>\n</div></div>\n</body>\n</html>\n";
}
