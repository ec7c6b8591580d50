#include "outside/RefBooks10a/Books.h"

#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "outside/common/CodeChoose.h"
#include "platform/os/Cp1251.h"

#include <vector>

namespace refbooks10a {

struct TBookRow {
  const char *Code, *Name, *From, *To; // To empty: still in force
};

struct TBook {
  const char *FileName;
  std::vector<TBookRow> Rows;
};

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
    }};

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
    }};

namespace {

std::string RowKey(const TBookRow &Row) { return std::string(Row.Code) + "." + Row.From; }

// Dates compare as their YYYYMMDD texts.
bool RowAt(const TBookRow &Row, const std::string &Date) { return !*Row.To || Date <= Row.To; }

} // namespace

std::string BookFileName(const TBook &Book, const std::string &SystemFolder) {
  return SystemFolder.empty() ? std::string(Book.FileName)
                              : PathSlashAdd(SystemFolder) + Book.FileName;
}

const TBook *BookOfFile(const std::string &File) {
  const std::string name = Cp1251UpperStr(File.substr(File.find_last_of("/\\") + 1));
  for (const TBook *book : {&BookOKOPF, &BookOKFS})
    if (name == book->FileName)
      return book;
  return nullptr;
}

bool BookKeyOfCode(const TBook &Book, const std::string &Date, const std::string &Code,
                   std::string &Key) {
  // The latest period wins where a code stands in several.
  const TBookRow *found = nullptr;
  for (const auto &row : Book.Rows)
    if (Code == row.Code && RowAt(row, Date) && (!found || std::string(row.From) > found->From))
      found = &row;
  if (!found)
    return false;
  Key = RowKey(*found);
  return true;
}

bool BookCodeOfKey(const TBook &Book, const std::string &Key, std::string &Code) {
  for (const auto &row : Book.Rows)
    if (RowKey(row) == Key) {
      Code = row.Code;
      return true;
    }
  return false;
}

bool BookChoose(const TBook &Book, const std::string &Caption, const std::string &Date,
                std::string &Key) {
  std::vector<const TBookRow *> offered;
  outside::TCodeRows cells;
  int current = -1;
  for (const auto &row : Book.Rows)
    if (RowAt(row, Date)) {
      if (RowKey(row) == Key)
        current = int(offered.size());
      offered.push_back(&row);
      cells.push_back({row.Code, row.Name, YMDToDateText(row.From, row.From),
                       *row.To ? YMDToDateText(row.To, row.To) : std::string()});
    }
  const int chosen =
      outside::CodeChoose(Caption, {"Код", "Наименование", "Действует с", "по"}, cells, current);
  if (chosen < 0)
    return false;
  Key = RowKey(*offered[size_t(chosen)]);
  return true;
}

} // namespace refbooks10a
