#include "cgi/form.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

constexpr std::string_view crlf = "\r\n";

// Stands in for substr(), whose exception would link the C++ runtime into every page.
std::string_view take(std::string_view& text, std::size_t size) {
    const std::string_view head(text.data(), std::min(size, text.size()));
    text.remove_prefix(head.size());
    return head;
}

bool skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string_view takeUntil(std::string_view& text, std::string_view separator) {
    const std::string_view head = take(text, text.find(separator));
    skip(text, separator);
    return head;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view white_space = " \t\r\n";
    take(text, text.find_first_not_of(white_space));
    return take(text, text.find_last_not_of(white_space) + 1);
}

bool decodesTo(std::string_view encoded, std::string_view plain) {
    for (const char byte : plain)
        if (encoded.empty() || takeDecodedByte(encoded) != byte) return false;
    return encoded.empty();
}

// A ";" within quotes, as in a file name, does not end the parameter.
std::string_view takeParameter(std::string_view& header) {
    std::size_t size = 0;
    for (bool quoted = false; size < header.size() && (quoted || header[size] != ';'); ++size) {
        if (header[size] == '"')
            quoted = !quoted;
        else if (quoted && header[size] == '\\')
            ++size;
    }
    const std::string_view parameter = take(header, size);
    skip(header, ";");
    return parameter;
}

// A line that begins with white space continues the header before it.
std::string_view takeHeader(std::string_view& part) {
    std::string_view header = takeUntil(part, crlf);
    while (!header.empty() && (part.starts_with(' ') || part.starts_with('\t')))
        header = {header.begin(), takeUntil(part, crlf).end()};
    return header;
}

// Removes all headers of the part, which leaves its content.
std::string_view takeFieldName(std::string_view& part) {
    std::string_view name;
    for (auto header = takeHeader(part); !header.empty(); header = takeHeader(part))
        if (isToken(takeUntil(header, ":"), "content-disposition") && hasType(header, "form-data"))
            name = headerParameter(header, "name");
    return name;
}

// Whole lines are compared, so content that nearly matches is neither mistaken nor read twice.
std::string_view takeUntilDelimiter(std::string_view& body, std::string_view boundary,
                                    std::string_view suffix) {
    std::string_view content = take(body, 0);
    while (!body.empty()) {
        std::string_view line = takeUntil(body, crlf);
        if (skip(line, "--") && skip(line, boundary) && skip(line, suffix) &&
            line.find_first_not_of(" \t") == std::string_view::npos)
            break;
        content = {content.begin(), body.begin()};
    }
    return content;
}

}  // namespace

char takeByte(std::string_view& text) {
    return take(text, 1).front();
}

char takeDecodedByte(std::string_view& text) {
    const char byte = takeByte(text);
    if (byte == '+') return ' ';
    if (byte != '%' || text.size() < 2) return byte;

    std::string_view rest = text;
    const std::string_view digits = take(rest, 2);
    unsigned char value = 0;
    if (std::from_chars(digits.begin(), digits.end(), value, 16).ptr != digits.end()) return byte;
    text = rest;
    return static_cast<char>(value);
}

bool isToken(std::string_view text, std::string_view token) {
    return std::ranges::equal(trim(text), token, {},
                              [](unsigned char byte) { return std::tolower(byte); });
}

bool hasType(std::string_view header, std::string_view type) {
    return isToken(takeUntil(header, ";"), type);
}

std::string_view headerParameter(std::string_view header, std::string_view name) {
    while (!header.empty()) {
        std::string_view value = takeParameter(header);
        if (!isToken(takeUntil(value, "="), name)) continue;
        value = trim(value);
        if (skip(value, "\"") && value.ends_with('"')) value.remove_suffix(1);
        return value;
    }
    return {};
}

std::string_view urlEncodedField(std::string_view form, std::string_view name) {
    while (!form.empty()) {
        std::string_view pair = takeUntil(form, "&");
        if (decodesTo(takeUntil(pair, "="), name)) return pair;
    }
    return {};
}

std::optional<std::string_view> multipartParts(std::string_view body, std::string_view boundary) {
    const std::size_t whole = body.size();
    const std::string_view parts = takeUntilDelimiter(body, boundary, "--");
    if (boundary.empty() || parts.size() == whole) return std::nullopt;
    return parts;
}

std::string_view multipartField(std::string_view parts, std::string_view boundary,
                                std::string_view name) {
    takeUntilDelimiter(parts, boundary, "");  // the preamble
    while (!parts.empty()) {
        std::string_view part = takeUntilDelimiter(parts, boundary, "");
        if (takeFieldName(part) == name) return part;
    }
    return {};
}
