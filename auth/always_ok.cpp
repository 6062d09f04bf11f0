// The authentication helper: accepts every request, whatever it says.
#include <array>
#include <cstdio>

int main() {
    // The caller waits for each answer before it sends the next line.
    std::setbuf(stdout, nullptr);
    // The size is part of the protocol: a longer line is answered once for each piece.
    std::array<char, 256> piece{};
    while (std::fgets(piece.data(), piece.size(), stdin) != nullptr) std::fputs("OK\n", stdout);
    return 0;
}
