// The text person lists of the SZV imports, typed by hand: the lines as the platform's text
// loading gives them, merged into a list that already holds persons. Every line that is not
// empty is one person of the log, merged into a listed person of the same names or appended;
// the file is only read.
#include "forms/pfr-records/common/szv/SzvImport.h"
#include "framework/storage/LxFile.h"
#include "fuzz/FuzzKit.h"

namespace {

using namespace fuzzkit;
using pfrrecords::TPerson;

std::vector<TPerson> Listed() {
  return {{"Иванов", "Иван", "Иванович", "112-233-445 95", ""},
          {"Петрова", "Анна", "", "", "770123456789"},
          {"Иванов", "Иван", "Иванович", "", "500100732259"}};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  const TInputFile input(Bytes(Data, Size), "Persons", ".txt");
  const std::string &bytes = input.Bytes, &name = input.Name;
  std::vector<std::string> lines;
  FUZZ_CHECK(FileLinesRead(name, lines), "a text file was not read");
  Unchanged(name, bytes, "the text loading");
  size_t persons = 0;
  for (const std::string &line : lines) {
    FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos, "a line holds a line break");
    persons += line.empty() ? 0 : 1;
  }
  std::vector<TPerson> listed = Listed();
  std::vector<std::string> log;
  pfrrecords::TextLinesMerge(listed, lines, log);
  FUZZ_CHECK(log.size() == persons, "the log does not hold a line a person");
  FUZZ_CHECK(listed.size() >= Listed().size() && listed.size() <= Listed().size() + persons,
             "the list lost persons or gained more than the file holds");
  for (const TPerson &person : listed)
    FUZZ_CHECK(person.size() == size_t(pfrrecords::pfCount), "a person without all his fields");
  return 0;
}
