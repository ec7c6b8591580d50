#include "outside/RefBooks10a/Books.h"

#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "outside/common/CodeChoose.h"
#include "platform/os/Cp1251.h"

#include <vector>

namespace refbooks10a {

const TBook BookOKOPF = {
    "OKOPF.RBK",
    {
        // OK 028-99
        {"47", "Открытые акционерные общества", "20000101", "20121231"},
        {"65", "Общества с ограниченной ответственностью", "20000101", "20121231"},
        {"67", "Закрытые акционерные общества", "20000101", "20121231"},
        // OK 028-2012
        {"12247", "Публичные акционерные общества", "20130101", ""},
        {"12267", "Непубличные акционерные общества", "20130101", ""},
        {"12300", "Общества с ограниченной ответственностью", "20130101", ""},
        {"14100",
         "Производственные кооперативы (кроме сельскохозяйственных производственных "
         "кооперативов)",
         "20130101", ""},
        {"20716", "Товарищества собственников жилья", "20130101", ""},
        {"50101", "Главы крестьянских (фермерских) хозяйств", "20130101", ""},
        {"50102", "Индивидуальные предприниматели", "20130101", ""},
        {"65241", "Государственные унитарные предприятия субъектов Российской Федерации",
         "20130101", ""},
        {"65242", "Муниципальные унитарные предприятия", "20130101", ""},
        {"65243", "Федеральные государственные унитарные предприятия", "20130101", ""},
        {"75403", "Муниципальные бюджетные учреждения", "20130101", ""},
        {"75404", "Муниципальные казенные учреждения", "20130101", ""},
    },
    false,
    true};

const TBook BookOKFS = {
    "OKFS.RBK",
    {
        {"12", "Федеральная собственность", "20000101", ""},
        {"13", "Собственность субъектов Российской Федерации", "20000101", ""},
        {"14", "Муниципальная собственность", "20000101", ""},
        {"15", "Собственность общественных и религиозных организаций (объединений)", "20000101",
         ""},
        {"16", "Частная собственность", "20000101", ""},
        {"18", "Собственность российских граждан, постоянно проживающих за границей", "20000101",
         ""},
        {"21", "Собственность международных организаций", "20000101", ""},
        {"22", "Собственность иностранных юридических лиц", "20000101", ""},
        {"23", "Собственность иностранных граждан и лиц без гражданства", "20000101", ""},
        {"34", "Совместная частная и иностранная собственность", "20000101", ""},
        {"41", "Смешанная российская собственность с долей федеральной собственности", "20000101",
         ""},
        {"49", "Иная смешанная российская собственность", "20000101", ""},
    },
    false,
    true};

namespace {

std::string RowKey(const TBookRow &Row) { return Row.Code + "." + Row.From; }

// Dates compare as their YYYYMMDD texts.
bool RowAt(const TBook &Book, const TBookRow &Row, const std::string &Date) {
  return (Book.LaterRows || Row.From <= Date) && (Row.To.empty() || Date <= Row.To);
}

bool RowPasses(const TBookRow &Row, const TRowFilter &Filter) {
  return (Filter.Tax.empty() || StrHasAnyChar(Row.Tax, Filter.Tax)) &&
         (Filter.Red.empty() || StrHasAnyChar(Row.Red, Filter.Red));
}

} // namespace

std::string BookFileName(const TBook &Book, const std::string &SystemFolder) {
  return SystemFolder.empty() ? Book.FileName : PathSlashAdd(SystemFolder) + Book.FileName;
}

const TBook *BookOfFile(const std::string &File) {
  const std::string name = Cp1251UpperStr(File.substr(File.find_last_of("/\\") + 1));
  for (const TBook *book : {&BookOKOPF, &BookOKFS, &BookNDFLTax, &BookNDFLPro, &BookNDFLDed,
                            &BookDocumFNS, &BookCategory})
    if (name == Cp1251UpperStr(book->FileName))
      return book;
  return nullptr;
}

bool BookKeyOfCode(const TBook &Book, const std::string &Date, const std::string &Code,
                   std::string &Key) {
  // The latest period wins where a code stands in several.
  const TBookRow *found = nullptr;
  for (const auto &row : Book.Rows)
    if (Code == row.Code && RowAt(Book, row, Date) && (!found || row.From > found->From))
      found = &row;
  if (!found)
    return false;
  Key = RowKey(*found);
  return true;
}

bool BookFieldOfKey(const TBook &Book, const std::string &Key, TRowField Field,
                    std::string &Value) {
  for (const auto &row : Book.Rows)
    if (RowKey(row) == Key) {
      switch (Field) {
      case TRowField::Code:
        Value = row.Code;
        break;
      case TRowField::Name:
        Value = row.Name;
        break;
      case TRowField::Rem:
        Value = row.Rem;
        break;
      case TRowField::Tax:
        Value = row.Tax;
        break;
      case TRowField::Red:
        Value = row.Red;
        break;
      }
      return true;
    }
  return false;
}

bool BookChoose(const TBook &Book, const std::string &Caption, const std::string &Date,
                const TRowFilter &Filter, TChooserLook Look, std::string &Key) {
  const bool periods = Look == TChooserLook::Periods;
  std::vector<std::string> headers = {"Код", "Наименование"};
  if (Book.RemShown)
    headers.push_back("Примечание");
  if (periods)
    headers.insert(headers.end(), {"Действует с", "по"});
  std::vector<const TBookRow *> offered;
  outside::TCodeRows cells;
  int current = -1;
  for (const auto &row : Book.Rows)
    if (RowAt(Book, row, Date) && RowPasses(row, Filter)) {
      if (RowKey(row) == Key)
        current = int(offered.size());
      offered.push_back(&row);
      std::vector<std::string> line = {row.Code, row.Name};
      if (Book.RemShown)
        line.push_back(row.Rem);
      if (periods)
        line.insert(line.end(), {YMDToDateText(row.From, row.From),
                                 row.To.empty() ? std::string() : YMDToDateText(row.To, row.To)});
      cells.push_back(std::move(line));
    }
  const int chosen = outside::CodeChoose(Caption, headers, cells, current);
  if (chosen < 0)
    return false;
  Key = RowKey(*offered[size_t(chosen)]);
  return true;
}

} // namespace refbooks10a
