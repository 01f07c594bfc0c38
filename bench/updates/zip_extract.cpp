// zip_extract ARCHIVE FOLDER: runs the launcher's release ZIP reader on any
// archive, so that archives of other producers can be tried by hand.
// Exit 0 on success; 1 with the reader's failure text on one line (stderr);
// 2 on wrong arguments.
#include "services/updates/zip_reader.h"

#include <QString>

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: zip_extract ARCHIVE FOLDER\n");
        return 2;
    }
    try {
        bf::extractZip(std::filesystem::path(argv[1]), std::filesystem::path(argv[2]));
    } catch (const std::exception &e) {
        std::string text = e.what();
        for (char &c : text)
            if (c == '\n' || c == '\r')
                c = ' ';
        std::fprintf(stderr, "%s\n", text.c_str());
        return 1;
    }
    return 0;
}
