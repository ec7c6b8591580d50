// A code table of the System folder (Document.cod, Country.cod) as the DBF access modules read it
// for the pension questionnaires and the income certificates: its rows of code and name, and the
// name of a code. A name found is the first live row's of that code, no live record is lost, and
// nothing is written.
#include "fuzz/FuzzKit.h"
#include "outside/DbfAccess08a/CodeTable.h"

#include "forms/common/DbfUse.h"
#include "framework/storage/LxStr.h"

namespace {

using namespace fuzzkit;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  BoxesClear();
  const TInputFile input(Bytes(Data, Size), "Country", ".cod");

  // The live records as the reader gives them one by one, up to a record that cannot be read.
  std::vector<std::pair<std::string, std::string>> live;
  {
    TRERuve table;
    table.FileNameSet(input.Name);
    if (table.DbfOpen()) {
      TDBF_Use::LiveRecords(table, [&] {
        live.emplace_back(table.FieldValue("CODE"), table.FieldValue("NAME"));
        return true;
      });
      table.DbfClose();
    }
  }

  outside::TCodeRows rows;
  const bool read = dbfaccess::CodeRowsRead(input.Name, rows);
  FUZZ_CHECK(read || rows.empty(), "rows were given of a table that did not open");
  FUZZ_CHECK(!read || rows.size() == live.size(), "a live record of the table was lost");
  for (size_t i = 0; i < rows.size(); ++i)
    FUZZ_CHECK(rows[i].size() == 2, "a row without its code and name");

  std::vector<std::string> codes = {"643", "", "\xFF"};
  for (size_t i = 0; i < live.size() && i < 6; ++i)
    codes.push_back(live[i].first);
  for (const std::string &code : codes) {
    std::string name = "?";
    if (!dbfaccess::CodeNameFind(input.Name, code, name))
      continue;
    const std::string *first = nullptr;
    for (const auto &[c, n] : live)
      if (c == StrTrim(code)) {
        first = &n;
        break;
      }
    FUZZ_CHECK(first && *first == name, "code " + code + " was named by another row");
  }
  Unchanged(input.Name, input.Bytes, "the code table's reader");
  return 0;
}
