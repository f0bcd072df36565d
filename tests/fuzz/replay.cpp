// Replays fuzz inputs (seeds and reproducers) through the fuzz target, for builds without
// libFuzzer: each argument is a file or a directory of files.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n);

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> intrari;
    for (int i = 1; i < argc; ++i) {
        if (fs::is_directory(argv[i]))
            for (const auto& e : fs::directory_iterator(argv[i]))
                intrari.push_back(e.path());
        else
            intrari.push_back(argv[i]);
    }
    if (intrari.empty()) {
        std::fprintf(stderr, "no input to replay\n");
        return 1;
    }
    for (const auto& p : intrari) {
        std::ifstream f(p, std::ios::binary);
        std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    }
    std::printf("replayed %zu inputs\n", intrari.size());
    return 0;
}
