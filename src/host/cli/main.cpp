#include "host/cli/cli.hpp"

#include <iostream>

int main(int argc, char** argv) {
    return tarnwell::host::run(argc, argv, {std::cin, std::cout, std::cerr});
}
