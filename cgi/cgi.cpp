#include "cgi/cgi.h"

#include <charconv>
#include <cstdlib>
#include <optional>

#include "cgi/form.h"

std::FILE* cgiOut;

namespace {

// The form stays as it arrived and is searched anew for each field. A page asks for five at most,
// and without an index no number of fields costs memory.
std::string_view form;
std::string_view boundary;  // empty for a URL-encoded form
char* body_memory;

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::optional<std::string_view> readBody(std::FILE* input) {
    const std::string_view digits = environment("CONTENT_LENGTH");
    if (digits.empty()) return "";
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), length);
    if (error != std::errc{} || end != digits.end()) return std::nullopt;
    if (length == 0) return "";  // malloc(0) may give null

    body_memory = static_cast<char*>(std::malloc(length));
    if (body_memory == nullptr || std::fread(body_memory, 1, length, input) != length)
        return std::nullopt;
    return std::string_view(body_memory, length);
}

}  // namespace

bool cgiReadForm(std::FILE* input) {
    const std::string_view method = environment("REQUEST_METHOD");
    const std::string_view type = environment("CONTENT_TYPE");
    const bool multipart = hasType(type, "multipart/form-data");

    std::optional<std::string_view> fields = "";
    if (isToken(method, "get")) {
        fields = environment("QUERY_STRING");
    } else if (isToken(method, "post") &&
               (multipart || hasType(type, "application/x-www-form-urlencoded"))) {
        fields = readBody(input);
        if (multipart && fields && !fields->empty()) {
            boundary = headerParameter(type, "boundary");
            fields = multipartParts(*fields, boundary);
        }
    }
    form = fields.value_or("");
    return fields.has_value();
}

void cgiFreeResources() {
    std::free(body_memory);
    body_memory = nullptr;
    form = boundary = {};
}

void cgiFormStringNoNewlines(std::string_view name, std::span<char> buffer) {
    const bool encoded = boundary.empty();
    std::string_view value =
        encoded ? urlEncodedField(form, name) : multipartField(form, boundary, name);
    std::size_t size = 0;
    while (!value.empty() && size + 1 < buffer.size()) {
        const char byte = encoded ? takeDecodedByte(value) : takeByte(value);
        if (byte != '\r' && byte != '\n') buffer[size++] = byte;
    }
    buffer[size] = '\0';
}

void cgiHeaderContentType(std::string_view type) {
    cgiWrite("Content-type: ");
    cgiWrite(type);
    cgiWrite("\r\n\r\n");
}

void cgiWrite(std::string_view text) {
    if (!text.empty()) std::fwrite(text.data(), 1, text.size(), cgiOut);
}

void cgiHtmlEscape(std::string_view text) {
    for (const char byte : text) {
        if (byte == '<')
            cgiWrite("&lt;");
        else if (byte == '>')
            cgiWrite("&gt;");
        else if (byte == '&')
            cgiWrite("&amp;");
        else
            std::fputc(byte, cgiOut);
    }
}
