// The persons picker of the 2005 import over a People.dbf of 10,000 persons against one of
// 1,000: every person listed with his document kind found by name, then all marked.
// Prints "peoplepicker": the larger run's time over the smaller one's, against its goal.
#include "forms/common/Dbf.h"
#include "forms/ndfl2/common/PeopleImport.h"
#include "forms/ndfl2/common/bench/BenchCertificates.h"
#include "platform/ui/UiApp.h"
#include "testkit/BenchGoal.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

bool PeopleMake(const std::string &File, int Rows) {
  TDbfWriter t;
  for (const char *f : {"CODE", "SURNAME", "NAME", "NAME2", "INN", "BORNDATE", "DOCUM", "DOCSER",
                        "DOCNUM", "STATUS"})
    t.FieldAdd(f, 'C', 24);
  for (int r = 0; r < Rows; ++r)
    t.RowAdd({std::to_string(r + 1), "Фамилия " + std::to_string((r * 7919) % Rows), "Имя",
              "Отчество", "", "19700101", r % 2 ? "Паспорт гражданина РФ" : "Военный билет",
              "45 01", std::to_string(100000 + r), "РЕЗИДЕНТ"});
  return t.Write(File);
}

bool DocumentsMake(const std::string &File) {
  TDbfWriter t;
  t.FieldAdd("CODE", 'C', 3);
  t.FieldAdd("NAME", 'C', 40);
  t.RowAdd({"07", "Военный билет"});
  t.RowAdd({"21", "Паспорт гражданина РФ"});
  return t.Write(File);
}

// The list loaded and all marked; -1 when a row is missing or unmarked.
double Run(const std::string &Folder, int Rows) {
  const std::string file = Folder + "People.dbf";
  if (!PeopleMake(file, Rows))
    return -1;
  ndfl2::TFormDPpl picker(Folder + "Document.cod");
  ndfl2::TDPplView &list = picker.Persons();
  list.Table->FileNameSet(file);
  bool right = true;
  const double seconds = BenchSeconds([&] {
    list.ListLoad(false);
    list.MarkAll(true);
    right = list.Codes.size() == size_t(Rows) && list.MarkCount() == Rows;
  });
  return right ? seconds : -1;
}

} // namespace

int main() {
  UiAppEnsure();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("PeoplePickerBench." + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = folder.string() + "/";
  if (!DocumentsMake(path + "Document.cod"))
    return 1;
  const double small = Run(path, 1000), big = Run(path, 10000);
  std::filesystem::remove_all(folder);
  if (small < 0 || big < 0)
    return 1;
  return benchgoal::Linear("peoplepicker", big, small, 10) ? 0 : 2;
}
