// Stands in for the service program in hand-over tests: writes the arguments it was given,
// one per line, to "started.txt" beside itself, and ends.
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    std::string self = argv[0];
    const auto slash = self.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : self.substr(0, slash);
    const std::string out = folder + "/started.txt";
    const std::string tmp = out + ".part";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f)
        return 1;
    std::fprintf(f, "%d\n", argc - 1);
    for (int i = 1; i < argc; ++i)
        std::fprintf(f, "%s\n", argv[i]);
    std::fclose(f);
    return std::rename(tmp.c_str(), out.c_str()) == 0 ? 0 : 1;
}
