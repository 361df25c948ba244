#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/Fuzzer.h"

// Takes libFuzzer's place: gives the fuzzer each file of one folder, and fails when there is none.
int main(int argc, char** argv) {
    if (argc != 2) return EXIT_FAILURE;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        std::fprintf(stderr, "%s\n", entry.path().filename().c_str());
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        ++count;
    }
    return count > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
