/*
 * Runs `bake` on the folder given as the one argument; exits with 0 when done, 1 on a standard
 * exception and 2 on wrong usage.
 */
#include <exception>

#include <fmt/format.h>

#include "kit/Oven.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: {} RESOURCE_FOLDER\n", argv[0]);
        return 2;
    }
    try {
        art::bake(art::Oven(argv[1]));
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", argv[0], failure.what());
        return 1;
    }
}
