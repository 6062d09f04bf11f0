#pragma once

#include <string>

// The values of a report as the page has read them.
struct Report {
    std::string address, url, category, ip, user;
};

// The first promise that the link of the blacklisted-URL page breaks, or the empty text. Shares no
// code with the toolkit, so that tests and the fuzzer can hold one against the other.
std::string brokenPromise(const Report& report, const std::string& link);
