// Stands in for a program that ours start: writes its environment, one variable a line, to the
// file named by its first argument, and ends.
#include <cstdio>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const std::string out = argv[1];
    const std::string tmp = out + ".part";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f)
        return 1;
    for (char** v = environ; *v; ++v)
        std::fprintf(f, "%s\n", *v);
    std::fclose(f);
    return std::rename(tmp.c_str(), out.c_str()) == 0 ? 0 : 1;
}
