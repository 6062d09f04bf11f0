#include "cgi/cgi.h"

int main() {
    // A buffered stream would read beyond CONTENT_LENGTH.
    std::setbuf(stdin, nullptr);
    cgiOut = stdout;
    const int status = cgiReadForm(stdin) ? cgiMain() : -1;
    cgiFreeResources();
    return status;
}
