#include "host/cli/command_line.hpp"

#include <iostream>

int main(int argc, char** argv) {
    try {
        return tarnwell::host::run(argc, argv, {std::cin, std::cout, std::cerr});
    } catch (...) {
        // Even writing the message failed; the status still says so.
        return 1;
    }
}
