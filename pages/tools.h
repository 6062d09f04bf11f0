// The page toolkit. A buffer always holds a text ended by a zero byte.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

// The frame and its rows. printItem escapes its value and printMessage its message; all else is
// written as given. A suffix, even an empty one, is followed by a full stop.
using Suffix = std::optional<std::string_view>;
void beginPrintItem(std::string_view title, std::string_view first_heading,
                    std::string_view second_heading);
void printItem(std::string_view label, std::string_view value);
void printHTMLItem(std::string_view label, std::string_view value);
void printMessage(std::string_view message, Suffix suffix = {});
void printHTMLMessage(std::string_view message, Suffix suffix = {});
void endPrintItem();

// Overwrites the buffer with what fits of the texts.
const char* join(std::span<char> buffer, std::initializer_list<std::string_view> texts);

std::string_view withoutNetmask(std::string_view address);

// The destination may be the source's own buffer.
void decodeURL(std::string_view source, std::span<char> destination);

// Replaces until no occurrence is left. The text ends before an occurrence whose replacement does
// not fit. A replacement that contains the search text could never finish, and changes nothing.
void strreplace(std::span<char> text, std::string_view search, std::string_view replacement);

// A link to the address in the form field "email". If it does not fit, the values of the query
// give way in their order, each from its end, and the recipient after them.
using LinkBuffer = std::array<char, 1103>;
struct QueryItem {
    std::string_view label;  // written as given
    std::string_view value = {};
    bool always_stays = false;
};
const char* mailtoLink(LinkBuffer& link, std::span<QueryItem> query);
const char* email(std::string_view subject);

const char* asIsHref(std::span<char> out, std::string_view dir, std::string_view name);
const char* binaryHref(std::span<char> out, std::string_view dir, std::string_view name);

// Fills the buffer with the start of the file as it is stored, or with an error text in HTML.
const char* printSignatureContent(std::span<char, 256> buffer, const char* path);
