// The persons picker of the 2005 import over a People.dbf of 10,000 persons against one of
// 1,000: every person listed with his document kind found by name, then all marked.
// Prints "peoplepicker": the larger run's time over the smaller one's, against its goal.
#include "forms/common/Dbf.h"
#include "forms/ndfl2/common/PeopleImport.h"
#include "forms/ndfl2/common/bench/BenchCertificates.h"
#include "platform/ui/UiApp.h"
#include "testkit/BenchGoal.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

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

// The picker over People.dbf of Rows persons in Folder, made anew before each round so that
// every round marks the persons from none.
struct TPicker {
  std::string Folder;
  int Rows = 0;
  std::unique_ptr<ndfl2::TFormDPpl> Form;
  bool Right = true;

  void Open(const std::string &Documents) {
    Form = std::make_unique<ndfl2::TFormDPpl>(Documents);
    Form->Persons().Table->FileNameSet(Folder + "People.dbf");
  }
  // The list loaded and all marked; Right turns false when a row is missing or unmarked.
  void Run() {
    ndfl2::TDPplView &list = Form->Persons();
    list.ListLoad(false);
    list.MarkAll(true);
    Right = Right && list.Codes.size() == size_t(Rows) && list.MarkCount() == Rows;
  }
};

} // namespace

int main() {
  UiAppEnsure();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("PeoplePickerBench." + std::to_string(::getpid()));
  const std::string path = folder.string() + "/", documents = path + "Document.cod";
  std::filesystem::create_directories(folder);
  if (!DocumentsMake(documents))
    return 1;
  std::vector<TPicker> pickers(2);
  std::vector<benchgoal::TStep> steps;
  for (size_t i = 0; i < pickers.size(); ++i) {
    TPicker &p = pickers[i];
    p.Rows = i == 0 ? 1000 : 10000;
    p.Folder = path + std::to_string(p.Rows) + "/";
    std::filesystem::create_directories(p.Folder);
    if (!PeopleMake(p.Folder + "People.dbf", p.Rows))
      return 1;
    steps.push_back({.Work = [&p] { p.Run(); }, .Setup = [&p, documents] { p.Open(documents); }});
  }
  // The two lists' runs by turns, each the median of five groups of rounds or more.
  const std::vector<benchgoal::TTime> t = benchgoal::MedianByTurns(steps);
  const bool right = pickers[0].Right && pickers[1].Right;
  pickers.clear();
  std::filesystem::remove_all(folder);
  if (!right)
    return 1;
  return benchgoal::Linear("peoplepicker", t[1], t[0], 10) ? 0 : 2;
}
