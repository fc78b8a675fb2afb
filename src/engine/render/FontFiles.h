// FontFiles: where a font family's regular face is. The desktop asks fontconfig; the web build,
// which has no fontconfig, reads the list of the fonts packed with its data ("/fonts/fonts.txt",
// one "family<TAB>file<TAB>face index" a line, written by scripts/web).
#pragma once

#include <string>

namespace wm {

struct FontFile {
    std::string path;  // empty when the family is not there (a substitute does not count)
    int index = 0;     // face within a collection file
};

class FontFiles {
public:
    static FontFile Find(const std::string& family);
    // How a missing family is explained in the start-up error.
    static const char* Source();
};

}  // namespace wm
