// What a page sees of its request. The process entry reads the form, then calls cgiMain.
#pragma once

#include <cstdio>
#include <span>
#include <string_view>

// Defined by each page; its result is the exit status.
int cgiMain();

extern std::FILE* cgiOut;

// Takes the form from the environment and, for a POST, from `input`. False if it cannot be parsed.
bool cgiReadForm(std::FILE* input);
void cgiFreeResources();

// Copies what fits of the first field of that name, without CR and LF, and a closing zero byte.
// An absent field gives the empty text.
void cgiFormStringNoNewlines(std::string_view name, std::span<char> buffer);

void cgiHeaderContentType(std::string_view type);
void cgiWrite(std::string_view text);
// For element content only: quotes pass unchanged.
void cgiHtmlEscape(std::string_view text);
