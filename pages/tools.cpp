#include "pages/tools.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>

#include "cgi/cgi.h"
#include "cgi/form.h"

namespace {

void print(std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) cgiWrite(text);
}

void printRow(std::string_view label, void (&write)(std::string_view), std::string_view value,
              Suffix suffix = {}) {
    print({"<tr><td>", label, "</td><td>"});
    write(value);
    if (suffix) print({*suffix, "."});
    cgiWrite("</td></tr>\n");
}

// Moves `room` on to the new zero byte, so a series of calls never searches for the text's end.
void append(std::span<char>& room, std::string_view text) {
    const std::size_t size = std::min(text.size(), room.size() - 1);
    std::copy_n(text.begin(), size, room.begin());
    room = room.subspan(size);
    room.front() = '\0';
}

// An escape gives what is written for one byte.
using Escape = std::string_view (&)(const char& byte);

std::string_view unchanged(const char& byte) {
    return {&byte, 1};
}

std::string_view inAttribute(const char& byte) {
    if (byte == '&') return "&amp;";
    if (byte == '<') return "&lt;";
    if (byte == '>') return "&gt;";
    if (byte == '"') return "&quot;";
    if (byte == '\'') return "&#39;";
    return unchanged(byte);
}

// The browser undoes character references before the mail client reads the link, so they alone
// would let a value add a recipient, forge a line or end the body.
std::string_view inQuery(const char& byte) {
    if (byte == '%') return "%25";
    if (byte == '&') return "%26";
    if (byte == '#') return "%23";
    return inAttribute(byte);
}

void appendEscaped(std::span<char>& room, std::string_view text, Escape escape) {
    for (const char& byte : text) append(room, escape(byte));
}

std::ptrdiff_t escapedSize(std::string_view text, Escape escape) {
    std::ptrdiff_t size = 0;
    for (const char& byte : text) size += std::ssize(escape(byte));
    return size;
}

// A UTF-8 sequence, or one byte that belongs to none. The leading one bits of a byte give the
// length of the sequence that it starts; a single one marks a continuation.
std::string_view lastCharacter(std::string_view text) {
    for (int size = 1; size <= 4 && size <= std::ssize(text); ++size) {
        const int ones = std::countl_one(static_cast<unsigned char>(text.end()[-size]));
        if (ones == 1) continue;
        if (ones >= size) return {text.end() - size, text.end()};
        break;
    }
    return {text.end() - 1, text.end()};
}

// Cutting the text before it is escaped keeps every escape whole. Returns the excess that is left.
std::ptrdiff_t shorten(std::string_view& text, Escape escape, std::ptrdiff_t excess) {
    while (excess > 0 && !text.empty()) {
        const std::string_view last = lastCharacter(text);
        excess -= escapedSize(last, escape);
        text.remove_suffix(last.size());
    }
    return excess;
}

constexpr std::ptrdiff_t longest_address = 255;

// Escapes the address in `work`, and returns as much of it as an address may be long.
std::string_view shownAddress(std::span<char> work, std::string_view address) {
    join(work, {address});
    strreplace(work, "<", "&lt;");
    strreplace(work, ">", "&gt;");
    std::string_view shown = work.data();
    shorten(shown, unchanged, std::ssize(shown) - longest_address);

    // The last "&" may begin a reference, ours or the address's own, whose ";" was cut off. Only
    // the whole text, which is still in `work`, can tell.
    const std::size_t reference = shown.rfind('&');
    if (reference == std::string_view::npos) return shown;
    std::size_t end = reference + 1;
    while (work[end] == '#' || std::isalnum(static_cast<unsigned char>(work[end])) != 0) ++end;
    if (work[end] == ';' && end >= shown.size()) return {shown.data(), reference};
    return shown;
}

}  // namespace

void beginPrintItem(std::string_view title, std::string_view first_heading,
                    std::string_view second_heading) {
    cgiHeaderContentType("text/html; charset=utf-8");
    print({"<!DOCTYPE html>\n<html>\n<head>\n<title>", title, "</title>\n"});
    cgiWrite("<link rel='stylesheet' type='text/css' href='/styles.css' />\n</head>\n");
    cgiWrite("<body>\n<div id='wrap'><div id='content'>\n<table>\n");
    print({"<tr>\n<td>", first_heading, "</td><td>", second_heading, "</td></tr>\n"});
}

void printItem(std::string_view label, std::string_view value) {
    printRow(label, cgiHtmlEscape, value);
}

void printHTMLItem(std::string_view label, std::string_view value) {
    printRow(label, cgiWrite, value);
}

void printMessage(std::string_view message, Suffix suffix) {
    printRow("Message", cgiHtmlEscape, message, suffix);
}

void printHTMLMessage(std::string_view message, Suffix suffix) {
    printRow("", cgiWrite, message, suffix);
}

void endPrintItem() {
    cgiWrite("</table>\n</div></div>\n</body>\n</html>\n");
}

const char* join(std::span<char> buffer, std::initializer_list<std::string_view> texts) {
    std::span<char> room = buffer;
    for (const std::string_view text : texts) append(room, text);
    return buffer.data();
}

std::string_view withoutNetmask(std::string_view address) {
    return {address.data(), std::min(address.rfind('/'), address.size())};
}

void decodeURL(std::string_view source, std::span<char> destination) {
    std::size_t size = 0;
    while (!source.empty() && size + 1 < destination.size())
        destination[size++] = takeDecodedByte(source);
    destination[size] = '\0';
}

void strreplace(std::span<char> text, std::string_view search, std::string_view replacement) {
    if (replacement.find(search) != std::string_view::npos) return;
    // Any other pair that would never finish lengthens the text, and so runs out of room.
    for (;;) {
        const std::string_view current = text.data();
        const std::size_t found = current.find(search);
        if (found == std::string_view::npos) return;
        if (current.size() - search.size() + replacement.size() >= text.size()) {
            text[found] = '\0';
            return;
        }
        const std::size_t rest = found + search.size();
        std::memmove(&text[found + replacement.size()], &text[rest], current.size() - rest + 1);
        std::ranges::copy(replacement, &text[found]);
    }
}

const char* mailtoLink(LinkBuffer& link, std::span<QueryItem> query) {
    constexpr std::string_view opening = "<a href='mailto:";
    constexpr std::string_view middle = "'>";
    constexpr std::string_view closing = "</a>";

    std::array<char, longest_address + 1> address{};
    cgiFormStringNoNewlines("email", address);
    decodeURL(address.data(), address);  // a second time: callers may rely on it
    strreplace(address, "(at)", "@");
    std::string_view recipient = address.data();
    std::array<char, 4 * address.size()> work{};  // "&lt;" is four bytes
    const std::string_view shown = shownAddress(work, recipient);

    std::ptrdiff_t size = std::ssize(opening) + escapedSize(recipient, inAttribute) +
                          std::ssize(middle) + std::ssize(shown) + std::ssize(closing);
    for (const QueryItem& item : query)
        size += std::ssize(item.label) + escapedSize(item.value, inQuery);
    std::ptrdiff_t excess = size - (std::ssize(link) - 1);
    for (QueryItem& item : query)
        if (!item.always_stays) excess = shorten(item.value, inQuery, excess);
    shorten(recipient, inAttribute, excess);

    std::span<char> room = link;
    append(room, opening);
    appendEscaped(room, recipient, inAttribute);
    for (const QueryItem& item : query) {
        append(room, item.label);
        appendEscaped(room, item.value, inQuery);
    }
    join(room, {middle, shown, closing});
    return link.data();
}

const char* email(std::string_view subject) {
    static LinkBuffer mailto;
    // The subject is a fixed text, so it goes in as a label: neither escaped nor cut.
    std::array query{QueryItem{"?subject="}, QueryItem{subject}};
    return mailtoLink(mailto, query);
}

const char* asIsHref(std::span<char> out, std::string_view dir, std::string_view name) {
    return join(out, {"<a href='", dir, "/", name, "'>", name, "</a>"});
}

const char* binaryHref(std::span<char> out, std::string_view dir, std::string_view name) {
    return join(out, {"<a href='", dir, "/", name, "' download>", name, "</a>"});
}

const char* printSignatureContent(std::span<char, 256> buffer, const char* path) {
    std::FILE* file = std::fopen(path, "r");
    if (file == nullptr) return join(buffer, {"<i>Error 1: can't open the signature file</i>"});
    std::setbuf(file, nullptr);  // a buffer for one read only adds to the start-up time
    const std::size_t size = std::fread(buffer.data(), 1, buffer.size() - 1, file);
    std::fclose(file);
    if (size == 0) return join(buffer, {"<i>Error 1: can't read the signature</i>"});
    buffer[size] = '\0';
    return buffer.data();
}
