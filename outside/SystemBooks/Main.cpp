// Lays the reference books into the System folder named by its one argument; the build runs
// it so that the built tree holds them.
#include "outside/SystemBooks/SystemBooks.h"

#include "platform/os/Cp1251.h"
#include "platform/os/OsPath.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: SystemBooksWrite <System folder>\n");
    return 2;
  }
  std::string folder = OsSuitePath(argv[1]);
  if (folder.empty() || folder.back() != OsPathSep)
    folder += OsPathSep;
  std::string failed;
  if (!systembooks::BooksWrite(folder, failed)) {
    std::fprintf(stderr, "SystemBooksWrite: %s not written in %s\n", Utf8OfCp1251(failed).c_str(),
                 argv[1]);
    return 1;
  }
  return 0;
}
