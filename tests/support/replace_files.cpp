// A small writer for tests: replaces files as the programs do, so that a test can stop it at any file call
// (under strace) and leave the state that an interrupted replacement leaves.
//
//     replace-files KEYSTONE|- TARGET SOURCE [TARGET SOURCE ...]
//
// Each target gets the bytes of its source; "-" names no keystone. Status 0 when the new files stand.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/files/replacement.h"

int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) return 2;
    FileReplacement replacement;
    if (std::string(argv[1]) != "-") replacement.set_keystone(argv[1]);
    for (int i = 2; i + 1 < argc; i += 2) {
        std::ifstream source(argv[i + 1], std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
        if (!source.eof() && !source.good()) return 1;
        if (!replacement.stage(argv[i], bytes)) return 1;
    }
    return replacement.commit() ? 0 : 1;
}
