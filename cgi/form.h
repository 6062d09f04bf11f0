// The syntax of a request. Each function takes hostile bytes, runs in linear time, and returns
// views into its input; what is not found is the empty view.
#pragma once

#include <optional>
#include <string_view>

// Remove the first byte of a text that is not empty. Decoding reads "%XX" as one byte and "+" as
// a blank; a malformed escape stays as it is.
char takeByte(std::string_view& text);
char takeDecodedByte(std::string_view& text);

// Tokens, types and parameter names are given in lower case and match in any case.
bool isToken(std::string_view text, std::string_view token);
bool hasType(std::string_view header, std::string_view type);
std::string_view headerParameter(std::string_view header, std::string_view name);

// The value of the first field of that name, still encoded.
std::string_view urlEncodedField(std::string_view form, std::string_view name);

// The body up to its closing delimiter, if it has one: what multipartField searches.
std::optional<std::string_view> multipartParts(std::string_view body, std::string_view boundary);
// The content of the first part of that name, with the line break before the next delimiter.
std::string_view multipartField(std::string_view parts, std::string_view boundary,
                                std::string_view name);
