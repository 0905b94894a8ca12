#include <gtest/gtest.h>
#include <sys/resource.h>

#include <clocale>

// Every test, and every process that one starts, gets a stack of 1 MiB: recursion on a deep input will crash.
int main(int argc, char** argv) {
    const rlimit stack{1 << 20, 1 << 20};
    if (setrlimit(RLIMIT_STACK, &stack) != 0 || std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) return 1;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
