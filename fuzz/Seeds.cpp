// The seeds of the fuzz targets: small sound files of each kind, made by the test kit's fixture
// makers into Folder/<target>/. Usage: fuzz_seeds FOLDER
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/common/tests/TaxCardTables.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIndUs.h"
#include "fuzz/FuzzKit.h"
#include "outside/SystemBooks/SystemBooks.h"
#include "testkit/TestKit.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>

namespace {

using namespace fuzzkit;

// Ends in a slash and has to be set before the first Seed call, which puts the target's name
// straight after it.
std::string Out;
// Failed decides the exit code of the program; Made is only reported.
int Made = 0, Failed = 0;

// Makes a file through Make in the temporary folder and keeps its bytes as a seed of Target.
void Seed(const std::string &Target, const std::string &Name,
          const std::function<bool(const std::string &)> &Make) {
  // The maker works in the temporary folder, and the seed folder gets just the finished bytes.
  // Whatever else a maker leaves beside its file, such as the card file of IndexMake, does not
  // become a seed.
  const std::string file = Folder() + Name;
  Remove(file);
  // A failed maker is counted and named, and the run goes on, so one run shows all the seeds that
  // cannot be made.
  if (!Make(file)) {
    std::fprintf(stderr, "fuzz_seeds: %s/%s was not made\n", Target.c_str(), Name.c_str());
    ++Failed;
    return;
  }
  std::filesystem::create_directories(Out + Target);
  Put(Out + Target + "/" + Name, Read(file));
  ++Made;
}

// Put either answers the name it was given or aborts, so the maker passed here does not report a
// failure of its own.
void Text(const std::string &Target, const std::string &Name, const std::string &Bytes) {
  Seed(Target, Name, [&](const std::string &File) { return !Put(File, Bytes).empty(); });
}

// A record file of one slot size: its records' values long enough to take several slots.
bool SmallSlotsMake(const std::string &File) {
  TLxBase base;
  base.FileNameSet(File);
  // Set before BaseCreate, which writes the new file's header. 32 is the smallest slot size that
  // RecordHeaderGood accepts.
  base.RecordSizeSet(32);
  if (!base.BaseCreate() || !base.BaseOpen())
    return false;
  bool ok = true;
  // The first record holds a caption where the others hold a code: it stands in the place of the
  // dictionary record, which comes before the cards.
  for (const char *code : {"Код", "1", "2"}) {
    base.ItemsClear();
    base.ItemAdd("К", code);
    base.ItemAdd("Н", std::string("Значение, что занимает слоты: ") + code);
    // Append stands on the left, so it runs for each record even after an earlier one failed. In
    // the return below, BaseClose comes first for the same reason.
    ok = base.Append() && ok;
  }
  return base.BaseClose() && ok;
}

// Has the engine build a real index over the fixed card file, then copies its bytes to File,
// because the index goes under the name that index.FileName() gives and not under File.
bool IndexMake(const std::string &File) {
  const std::string cards = File + ".LXB";
  if (!FixedCardFileMake(cards))
    return false;
  TLxBase base;
  base.FileNameSet(cards);
  if (!base.BaseOpen())
    return false;
  TLxIndUs index;
  index.BaseNameSet(cards);
  // Copied from the open base before the index is built, so that the index is made with the stamp
  // of the very file it covers.
  index.BaseStamp = base.Stamp;
  const bool ok = base.RecordGo(1) && index.IndxControl(false, false, false, true, base);
  base.BaseClose();
  // Comparing the name that Put answers with File turns the write into the bool a maker returns;
  // the bytes are read only when the index was built.
  return ok && Put(File, Read(index.FileName())) == File;
}

// The lists differ in length and have gaps on purpose: four amounts with the third empty, two,
// three with the second empty, and one. The two groups share their first and third values and
// differ in the second, "2300" and "2760", so a reader that keys them by the first alone would mix
// them.
TFundsPerson FundsPerson(const std::string &Code) {
  TFundsPerson p;
  p.Code = Code;
  p.Tariff = "01";
  p.Months["ВС"] = {"1000.00", "2000.50", "", "300"};
  p.Months["ПФР"] = {"220", "440.11"};
  p.Groups.push_back({"ФССк", "2300", "ФСС", {"100", "", "50.5"}});
  p.Groups.push_back({"ФССк", "2760", "ФСС", {"7"}});
  return p;
}

// Keys repeat and their order counts: С1 and С2 come as two pairs, the second with an empty end. A
// container that sorted the keys or kept one value for each would lose the pairing. ФН is "1"
// followed by the code, so card "2" gets "12".
TFixtureItems PersonnelCard(const std::string &Code, const std::string &Surname) {
  return {{"К", Code},
          {"ФФ", Surname},
          {"ФИ", "Анна"},
          {"ФО", "Сергеевна"},
          {"ФФп", Surname + "а"},
          {"ФН", "1" + Code},
          {"ФПФН", "112-233-445 95"},
          {"С1", "20150101"},
          {"С2", "20161231"},
          {"С1", "20170201"},
          {"С2", ""},
          {"фВк", "НР"},
          {"фВ1", "20150101"},
          {"фВ2", ""},
          {"фВп", "1"},
          {"СТ", "ДЕТИ"},
          {"СС", "27-1"},
          {"СД", "ЗП80ПД"}};
}

// Cards made here differ in their code, their name and the file name built from it: "Вид" gives
// "Вид.dll". The other values are the same for each kind.
TFixtureItems KindCard(const std::string &Code, const std::string &Name) {
  return {{"К", Code},    {"Н", Name}, {"МВ", Name + ".dll"}, {"Мв", "/P"}, {"МФ", "Orgs08a.dll"},
          {"Дг", "2017"}, {"НК", "2"}};
}

// A record book of the System folder as the suite delivers it: its dictionary, then its first
// rows (a seed stays within the length the runs give an input).
bool RecordBookMake(const std::string &File, const std::string &Name, size_t Rows) {
  // A name that no book has ends in false, so a misspelt name in main shows up as a seed that was
  // not made.
  for (const systembooks::TRecordBook &book : systembooks::RecordBooks()) {
    if (Name != book.FileName)
      continue;
    TFixtureItems dictionary;
    for (const auto &key : book.Keys)
      dictionary.push_back({key.Key, key.Caption});
    std::vector<TFixtureItems> rows;
    for (const auto &row : book.Rows) {
      // Tested before a row is added: with Rows 10 the first ten are taken, and with 0 only the
      // dictionary is left.
      if (rows.size() == Rows)
        break;
      TFixtureItems &items = rows.emplace_back();
      // Stops at the shorter of keys and cells, so a short row is no error. An empty cell gives no
      // item at all, which leaves the key absent from the record instead of present with an empty
      // value.
      for (size_t i = 0; i < book.Keys.size() && i < row.size(); ++i)
        if (*row[i] != '\0')
          items.push_back({book.Keys[i].Key, row[i]});
    }
    return ForeignFileMake(File, rows, dictionary);
  }
  return false;
}

// The files made through each maker, one a part of the seed.
bool PartsMake(const std::string &File,
               const std::vector<std::function<bool(const std::string &)>> &Makers) {
  // The order of Makers is the order of the parts and has to be the one the target expects. Only
  // the last part may hold the separator itself, as Parts would cut an earlier one in two there.
  std::vector<std::string> parts;
  for (const auto &make : Makers) {
    const std::string name = File + ".part";
    // One temporary name serves all the makers, so it is cleared before each of them and again
    // once the part is read. A maker that failed without writing then cannot pass off its
    // neighbour's file as its own.
    Remove(name);
    if (!make(name))
      return false;
    parts.push_back(Read(name));
    Remove(name);
  }
  return Put(File, PartsJoin(parts)) == File;
}

// The returned maker runs after this call has ended, so it captures Name and Rows by value; a
// capture by reference would dangle. ElementTable and TextTable do the same.
std::function<bool(const std::string &)> RecordBook(const std::string &Name, size_t Rows = 10) {
  return [=](const std::string &File) { return RecordBookMake(File, Name, Rows); };
}

// A classifier table: NAME, SOCR, CODE (13 digits, 17 for streets), INDEX and the tax office.
std::function<bool(const std::string &)>
ElementTable(uint8_t CodeLength, const std::vector<TDbfWriter::TRow> &Rows) {
  // CodeLength is the width of the CODE field: 13 or 17 here, as long as the longest code in the
  // rows given.
  return [=](const std::string &File) {
    return DbfTableMake(File,
                        {{"NAME", 'C', 40, 0, 0},
                         {"SOCR", 'C', 10, 0, 0},
                         {"CODE", 'C', CodeLength, 0, 0},
                         {"INDEX", 'C', 6, 0, 0},
                         {"GNINMB", 'C', 4, 0, 0}},
                        Rows);
  };
}

// Two traps for a lookup: "г" stands at levels 3 and 4 with different codes, so the abbreviation
// alone does not decide, and the deleted "ул" row with 529 comes before the live one with 530, so
// a reader that ignores the deletion mark finds the wrong code.
bool AbbrsMake(const std::string &File) {
  return DbfTableMake(File,
                      {{"LEVEL", 'C', 5, 0, 0},
                       {"SCNAME", 'C', 10, 0, 0},
                       {"SOCRNAME", 'C', 29, 0, 0},
                       {"KOD_T_ST", 'C', 3, 0, 0}},
                      {{{"1", "Респ", "Республика", "102"}, false},
                       {{"3", "г", "Город", "301"}, false},
                       {{"4", "г", "Город", "405"}, false},
                       {{"5", "ул", "Улица", "529"}, true},
                       {{"5", "ул", "Улица", "530"}, false}});
}

// The regions as the suite's System folder holds them.
bool RegionsMake(const std::string &File) {
  // Field names, types and widths come from the built-in book, and each row is written as not
  // deleted. A book that is missing from the list makes the seed fail.
  for (const systembooks::TDbfBook &book : systembooks::AddressBooks()) {
    if (std::string(book.FileName) != "Rg643.dbf")
      continue;
    std::vector<TDbfField> fields;
    for (const auto &column : book.Columns)
      fields.push_back({column.Name, column.Type, column.Length, 0, 0});
    std::vector<TDbfWriter::TRow> rows;
    for (const auto &row : book.Rows)
      rows.push_back({std::vector<std::string>(row.begin(), row.end()), false});
    return DbfTableMake(File, fields, rows);
  }
  return false;
}

// A table of text fields as the income certificates' import tests write them.
std::function<bool(const std::string &)> TextTable(const std::vector<std::string> &Fields,
                                                   const std::vector<std::vector<std::string>> &Rows,
                                                   uint8_t Width = 10) {
  // One Width holds for all the fields, so a caller with longer values has to raise it: the people
  // table passes 24 because a document name there has 21 characters, and the region table 13 for
  // its 13-digit code.
  return [=](const std::string &File) { return ndfl2::TaxCardTableWrite(File, Fields, Rows, Width); };
}

} // namespace

int main(int argc, char **argv) {
  // Returns 2 for a wrong call, apart from the 1 that means some seeds were not made.
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
    return 2;
  }
  Out = std::string(argv[1]) + "/";

  Seed("record_file", "cards.LXB", FixedCardFileMake);
  // Created and nothing more: a header without a dictionary record or cards, the smallest file the
  // engine itself makes.
  Seed("record_file", "empty.LXB", [](const std::string &File) {
    TLxBase base;
    base.FileNameSet(File);
    return base.BaseCreate();
  });
  Seed("record_file", "slots32.LXB", SmallSlotsMake);

  Seed("index_file", "cards.LXi", IndexMake);
  Seed("index_file", "empty.LXi", [](const std::string &File) {
    TLxIndx index;
    index.FileNameSet(File);
    return index.IndxCreate();
  });

  // The codes stand out of order, ПК2 before ПК1, and only the second record has a Путь, although
  // the dictionary names it for both.
  Seed("settings_file", "IniM.LXB", [](const std::string &File) {
    return ForeignFileMake(File,
                           {{{"К", "ПК2"}, {"Имя", "Соседняя машина"}},
                            {{"К", "ПК1"}, {"Имя", "Машина бухгалтера"}, {"Путь", "/srv/данные"}}},
                           {{"К", "Код"}, {"Имя", "Имя машины"}, {"Путь", "Папка данных"}});
  });

  const std::vector<TDbfField> fields = {{"CODE", 'C', 6, 0, 0},   {"NAME", 'C', 24, 0, 0},
                                         {"YEAR", 'N', 4, 0, 0},   {"START", 'C', 8, 0, 0},
                                         {"FINISH", 'C', 8, 0, 0}, {"SUM", 'N', 10, 2, 0}};
  // The rows go through the ways a period can be given: a start alone, an end alone, neither, and
  // both. Code 2000 occurs twice for 2013, and its second row is deleted, so a reader that counted
  // it would find a false duplicate.
  const std::vector<TDbfWriter::TRow> rows = {
      {{"2000", "Заработная плата", "2013", "20120101", "", "1500.25"}, false},
      {{"2010", "Договор подряда", "2012", "", "20121231", "12"}, false},
      {{"2000", "Удалённая строка", "2013", "", "", "1"}, true},
      {{"1400", "Прочие", "2013", "20130101", "20131231", "0.5"}, false}};
  Seed("dbf_table", "Profit.mod",
       [&](const std::string &File) { return DbfTableMake(File, fields, rows); });
  Seed("dbf_table", "Tax.dba",
       [&](const std::string &File) { return DbfTableMake(File, fields, {rows[0]}, false); });
  // A table with a field but no rows: its header is sound and there is nothing to read after it.
  Seed("dbf_table", "People.ini", [&](const std::string &File) {
    return DbfTableMake(File, {{"CODE", 'C', 4, 0, 0}}, {});
  });
  // A finding's input, kept: a key with blanks only, a record whose name runs into the next.
  Text("dbf_table", "reverse-lookup.dbf",
       FileBytes(SourceFolder() + "/forms/common/tests/data/dbf-reverse-lookup.dbf"));

  // The persons stand in neither numeric nor text order reversed by chance: "12" comes before "7",
  // which is right when codes are compared as text and wrong when compared as numbers.
  Seed("deduzav", "DedUzav.LXB", [](const std::string &File) {
    return DedUzavMake(File, {FundsPerson("12"), FundsPerson("7")});
  });
  Seed("deduzav", "DedUzavBare.LXB", [](const std::string &File) {
    return DedUzavMake(File, {FundsPerson("3")}, TMonthKey::Bare);
  });

  Seed("personnel_main", "Main.LXB", [](const std::string &File) {
    return PersonnelMainMake(File, {PersonnelCard("1", "Иванова"), PersonnelCard("2", "Ёлкина")});
  });

  Seed("pay_totals", "PayTotals03.LXB", [](const std::string &File) {
    return PayTotalsMake(File, {{"2000", "1", "21", "30000.00"},
                                {"2300", "1", "5", "4500.50"},
                                {"2000", "2", "10", "15000"}});
  });
  // The third code is "2300" again with blanks round it: a reader that trims codes meets a
  // duplicate, one that does not meets a third kind.
  Seed("pay_totals", "NaUd.LXB", [](const std::string &File) {
    return AccrualKindsMake(File, {{"2300", "9.1.01.1"}, {"2000", "1.1"}, {" 2300 ", "9.1.01.1"}},
                            {"Пособие", "Оклад"});
  });

  Seed("funds_init", "Init.LXB", [](const std::string &File) {
    return FundsInitMake(File, {{"СтНС", "0.2"}, {"ОКВЭД", "62.01"}, {"Скидка", "0"}});
  });

  // Each line opens with the character that separates its fields, so the four lines use four
  // separators: semicolon, bar, slash and comma. The line ends vary too: CR LF, an empty line, a
  // bare LF and a bare CR. The second person has two empty fields and blanks round the last
  // number, and the last line has one field too many.
  Text("person_list", "persons.txt",
       ";Иванов;Иван;Иванович;112-233-445 95;500100732259\r\n"
       "|Петрова|Анна||| 770123456789 \r\n\r\n"
       "/Сидоров/Пётр/Ильич/\n"
       ",Иванов,Иван,Иванович,,500100732259,лишнее\r");

  Text("recode", "cp1251.txt", "Привет, Ёлка! №5 — «кавычки»");
  Text("recode", "cp866.txt", "\x8F\xE0\xA8\xA2\xA5\xE2 \xF0\xF1\xFC");
  // The u8 prefix keeps this literal in UTF-8 whatever charset the plain literals are compiled to.
  // Its characters are char8_t in C++20, hence the cast.
  Text("recode", "utf8.txt", reinterpret_cast<const char *>(u8"Привет, Ёлка! №5 — «кавычки»"));

  Seed("update_folder", "kinds", [](const std::string &File) {
    if (!ForeignFileMake(File, {KindCard("FSS17b", "4-ФСС 2017"), KindCard("K2", "Вид")}))
      return false;
    // The names mix plain files, one that leads out of the folder, one in a subfolder, and names
    // of digits: eight of them, eight with an extension, only six, and eight with a letter after
    // them.
    const std::string names = "Upd.so\nKinds10a.dll\n../Evil.so\nSub/Mod.dll\n24011500\n"
                              "24011507.old\n240115\n24011599x\n";
    // File is read in full before Put empties it, as the arguments are evaluated before the call,
    // so the card file can be its own first part.
    return Put(File, PartsJoin({Read(File), names})) == File;
  });

  Seed("vozpf", "VozPf.LXB", [](const std::string &File) {
    const auto row = [](const char *Start, const char *End, const char *From, const char *To,
                        const char *Tariff, const char *Mins, const char *Max, const char *Shv,
                        const char *Nak, const char *Sshv) -> TFixtureItems {
      TFixtureItems items = {{"СТР", Start}, {"КОН", End},  {"РНЧ", From}, {"РКН", To},
                             {"ПРД", Tariff}, {"МИНС", Mins}, {"МАКС", Max}, {"СХВ", Shv},
                             {"НАК", Nak}};
      // The other keys are written even when empty, but ССХВ is left out, so the reader meets both
      // a blank value and an absent key.
      if (*Sshv)
        items.push_back({"ССХВ", Sshv});
      return items;
    };
    // The first two rows part at birth years 1966 and 1967 and at bases 280000 and 280001. The
    // last two share the bound 415000, so that base fits both, and the last has no upper bound.
    // Its fixed sum 83000 is 20 % of 415000, what the row before reaches at its top.
    return ForeignFileMake(
        File,
        {row("2008", "2009", "", "1966", "НР", "0", "280000", "14", "0", ""),
         row("2008", "2009", "1967", "", "НР", "280001", "600000", "3.1", "2.4", "22400"),
         row("2010", "2010", "", "1966", "01", "0", "415000", "20", "0", ""),
         row("2010", "2010", "", "1966", "01", "415000", "", "0", "0", "83000")},
        {{"СТР", "Начало действия"}, {"КОН", "Окончание действия"}, {"РНЧ", "Год рождения с"},
         {"РКН", "Год рождения по"}, {"ПРД", "Код тарифа (категория)"}, {"МИНС", "База от"},
         {"МАКС", "База до"}, {"СХВ", "Страховая часть, %"}, {"НАК", "Накопительная часть, %"},
         {"ССХВ", "Страховая часть, сумма"}});
  });

  // The payroll tables, one file a part in the target's order: People.ini, Tax, Carry, Profit,
  // Deduct, Property.dbf, then the code books Profit.mod and Deduct.mod.
  Seed("payroll_tables", "tables", [](const std::string &File) {
    std::vector<TDbfField> tax = {{"CODE", 'C', 6, 0, 0}, {"YEAR", 'N', 4, 0, 0}};
    std::vector<TDbfField> profit = {{"CODE", 'C', 6, 0, 0}, {"YEAR", 'N', 4, 0, 0},
                                     {"PROFITC", 'C', 4, 0, 0}};
    std::vector<TDbfField> deduct = {{"CODE", 'C', 6, 0, 0}, {"YEAR", 'N', 4, 0, 0},
                                     {"DEDUCTC", 'C', 4, 0, 0}};
    std::vector<std::string> taxRow = {"1", "2013"}, profitRow = {"1", "2013", "2000"},
                             deductRow = {"1", "2013", "103"};
    // Field and value are added in the same step, so each row stays as long as its field list.
    // Month 2 adds INCOME2 with "2000.50", PROFIT2 with "4000" and DEDUCT2 with "400".
    for (int m = 1; m <= 3; ++m) {
      tax.push_back({"INCOME" + std::to_string(m), 'N', 10, 2, 0});
      taxRow.push_back(std::to_string(1000 * m) + ".50");
      profit.push_back({"PROFIT" + std::to_string(m), 'N', 10, 2, 0});
      profitRow.push_back(std::to_string(2000 * m));
      deduct.push_back({"DEDUCT" + std::to_string(m), 'N', 10, 2, 0});
      deductRow.push_back("400");
    }
    const std::vector<TDbfField> property = {
        {"FACE", 'C', 1, 0, 0},  {"NAME", 'C', 40, 0, 0},   {"INNCODE", 'C', 9, 0, 0},
        {"INN", 'C', 12, 0, 0},  {"TEL", 'C', 20, 0, 0},    {"PROFSUR", 'C', 20, 0, 0},
        {"PROFNAME", 'C', 20, 0, 0}};
    const std::vector<std::string> book = {"CODE",     "NDFLRUS", "NDFLNOT",
                                           "NDFL2DED", "START",   "FINISH"};
    // The fields and rows are often temporaries of the call below, so the maker keeps copies of
    // them.
    const auto table = [](const std::vector<TDbfField> &Fields,
                          const std::vector<TDbfWriter::TRow> &Rows) {
      return [=](const std::string &Name) { return DbfTableMake(Name, Fields, Rows); };
    };
    // Eight parts in the order given above. The profit row comes twice, the second time deleted,
    // so counting it would double the income. The only row of the last book has four values for
    // its six fields and leaves both dates out.
    return PartsMake(File, {table({{"YEAR", 'N', 4, 0, 0}}, {{{"2013"}, false}}),
                            table(tax, {{taxRow, false}}),
                            table({{"CODE", 'C', 6, 0, 0}}, {{{"1"}, false}}),
                            table(profit, {{profitRow, false}, {profitRow, true}}),
                            table(deduct, {{deductRow, false}}),
                            table(property, {{{"О", "ООО Ромашка", "771001001", "7710012345",
                                               "495-1234567", "Петрова", "Анна"},
                                              false}}),
                            TextTable(book, {{"2000", "П", "Б", "", "20100101", ""},
                                             {"1010", "Д", "Д", "", "", "20121231"}}),
                            TextTable(book, {{"103", "П", "", "С"}})});
  });

  // A full line of nine fields, an empty line, a line of eight fields with the third empty and a
  // path that leads upwards, and a line of blanks between separators.
  Text("importer_list", "Importer06a.txt",
       "Расчет 4-ФСС;Вид\\F14a;Орг\\1;2014;03;0;FSS4\\F14a0001;20140415;1\r\n"
       "\r\n"
       "Справка;Вид\\N13a;;2013;12;1;..\\Вне;20131231\n"
       " ; ; ;\n");

  // The tariff book, then a contribution scale.
  Seed("reference_books", "ktrf-taxfss",
       [](const std::string &File) {
         return PartsMake(File, {RecordBook("Ktrf.LXB"), RecordBook("TaxFSS.LXB")});
       });
  Seed("reference_books", "ktrf-fsstax",
       [](const std::string &File) {
         return PartsMake(File, {RecordBook("Ktrf.LXB"), RecordBook("FssTax.LXB")});
       });
  // Here the tariff book is cut down to one record with two keys and no captions passed, so the
  // scale is read beside a nearly empty book.
  Seed("reference_books", "taxfss15", [](const std::string &File) {
    return PartsMake(File, {[](const std::string &F) {
                              return ForeignFileMake(F, {{{"СТР", "2013"}, {"КОД", "01"}}});
                            },
                            RecordBook("TaxFSS15.LXB")});
  });

  // The abbreviations, then an element table: the regions, a district table sorted by code
  // with a deleted record, and streets out of order.
  Seed("address_classifier", "regions",
       [](const std::string &File) { return PartsMake(File, {AbbrsMake, RegionsMake}); });
  Seed("address_classifier", "districts", [](const std::string &File) {
    return PartsMake(
        File, {AbbrsMake, ElementTable(13, {{{"Зеленоград", "г", "7700000100000", "124460", "7735"}, false},
                                            {{"Троицк", "г", "7700000200000", "108840", ""}, true},
                                            {{"Щербинка", "г", "7700000300000", "", "7751"}, false},
                                            {{"Внуково", "п", "7700100000100", "", ""}, false},
                                            {{"Кокошкино", "п", "7700200000000", "", ""}, false}})});
  });
  // The first code is higher than the two after it, which breaks the order by code. The last two
  // rows have the same name, and their codes differ in the final digit alone.
  Seed("address_classifier", "streets", [](const std::string &File) {
    return PartsMake(
        File,
        {AbbrsMake, ElementTable(17, {{{"Тверская", "ул", "77000000000071800", "125009", ""}, false},
                                      {{"Арбат", "ул", "77000000000012300", "119002", ""}, false},
                                      {{"Арбат", "ул", "77000000000012301", "", ""}, false}})});
  });

  // People.dbf, Country.cod, Region.cod, Document.cod, SocrBase.dbf, Rg643.dbf, then the
  // element table of region 77 (districts, cities, towns and streets alike).
  Seed("people_cards", "people", [](const std::string &File) {
    const std::vector<std::string> fields = {
        "CODE",    "SURNAME", "NAME",     "NAME2",    "SEX",    "INN",     "BORNDATE", "DOCUM",
        "DOCSER",  "DOCNUM",  "STATUS",   "CITIZEN",  "COUNTRY", "POSTIND", "REGION",  "DISTRICT",
        "CITY",    "TOWNN",   "TOWNC",    "STREETN",  "STREETC", "HOUSE",  "BUILDING", "FLAT"};
    // The second person has 12 values for the 24 fields and so ends at CITIZEN, with no address.
    // The first one's address runs through the last part, where the codes nest: they begin with
    // 77001, then 77001001, then 77001001001.
    return PartsMake(
        File,
        {TextTable(fields,
                   {{"11", "Иванов", "Иван", "Иванович", "МУЖСКОЙ", "500100732259", "19700115",
                     "Паспорт гражданина РФ", "45 01", "123456", "РЕЗИДЕНТ", "РОССИЯ", "РОССИЯ",
                     "124460", "Москва", "Зеленоград", "", "Крюково", "Город", "Тверская",
                     "Улица", "5", "", "12"},
                    {"12", "Шмидт", "Ганс", "", "МУЖСКОЙ", "", "19650301", "Паспорт иностранца",
                     "", "C01X00T47", "НЕРЕЗИДЕНТ", "ГЕРМАНИЯ"}},
                   24),
         TextTable({"CODE", "NAME"}, {{"276", "ГЕРМАНИЯ"}, {"643", "РОССИЯ"}}),
         TextTable({"CODE", "NAME"}, {{"50", "МОСКОВСКАЯ"}, {"77", "МОСКВА"}}),
         TextTable({"CODE", "NAME"}, {{"21", "Паспорт гражданина РФ"}, {"10", "Паспорт иностранца"}},
                   24),
         AbbrsMake, TextTable({"NAME", "SOCR", "CODE", "INDEX"},
                              {{"Москва", "г", "7700000000000", ""}}, 13),
         ElementTable(17, {{{"Зеленоград", "г", "7700100000000", "124460", ""}, false},
                           {{"Крюково", "г", "7700100100000", "", ""}, false},
                           {{"Тверская", "ул", "77001001001002300", "", ""}, false}})});
  });

  // Code 643 comes twice with different names, so the result shows which of the two rows a reader
  // keeps.
  Seed("code_table", "Country.cod", TextTable({"CODE", "NAME"},
                                             {{"276", "ГЕРМАНИЯ"}, {"643", "РОССИЯ"}, {"643", "Повтор"}}));
  // The deleted row for code 10 stands before the live one, so a reader has to pass over the first
  // match.
  Seed("code_table", "Document.cod", [](const std::string &File) {
    return DbfTableMake(File, {{"CODE", 'C', 2, 0, 0}, {"NAME", 'C', 120, 0, 0}},
                        {{{"21", "Паспорт гражданина Российской Федерации"}, false},
                         {{"10", "Паспорт иностранного гражданина"}, true},
                         {{"10", "Паспорт иностранца"}, false}});
  });

  // The kinds' file, then the organisations' file, of an older register.
  Seed("import_catalogues", "catalogues", [](const std::string &File) {
    return PartsMake(File, {[](const std::string &F) {
                              return ForeignFileMake(
                                  F, {KindCard("F14a", "4-ФСС 2014"), KindCard("N13a", "2-НДФЛ")});
                            },
                            [](const std::string &F) {
                              // The dictionary captions only К and Н, while the first organisation
                              // also has ИНН and В, and the second has neither.
                              return ForeignFileMake(F,
                                                     {{{"К", "1"},
                                                       {"Н", "ООО Ромашка"},
                                                       {"ИНН", "7710012345"},
                                                       {"В", "2"}},
                                                      {{"К", "2"}, {"Н", "ИП Петрова"}}},
                                                     {{"К", "Код"}, {"Н", "Наименование"}});
                            }});
  });

  // Two persons of the head office, one of another, one without a person line, the 6-NDFL
  // headers with a comment that holds the separators the answers like best, and a fault line.
  Seed("pay_totals_text", "PayTotals.txt", [](const std::string &File) {
    // The product name and year given here are used again to write the data and to find the
    // finished text, so the three places have to change together.
    const TProductsRoot root(Folder() + "products", {"2019"}, {"Mirvan"});
    // The amounts of person 7 agree: two incomes of 50000 less the deduction of 1400 leave 98600,
    // and 13 % of that is the 12818 of the tax line. The 25636 of the 6-NDFL headers is twice as
    // much. Person 9 has an income but no person line.
    const std::vector<std::vector<std::string>> lines = {
        {"# the head office"},
        {"ЛИЦО", "7", "45382000", "770101001"},
        {"ДОХ", "7", "13", "1", "2000", "50000.00"},
        {"ДОХ", "7", "13", "2", "2000", "50000.00", "126", "1400"},
        {"ДОХ", "7", "13d", "3", "1010", "20000.00"},
        {"ВЫЧ", "7", "13", "311", "120000.00"},
        {"УВЕ", "7", "13", "12", "20190115", "7701"},
        {"НАЛ", "7", "13", "2", "12818", "0", "12818", "12818", "0", "0", "0"},
        {"ЛИЦО", "10", "45382000", "770101001"},
        {"ЛИЦО", "8", "45000000", "772201001"},
        {"ДОХ", "8", "30", "1", "2000", "30000.00"},
        {"ДОХ", "9", "13", "1", "2000", "50000.00"},
        {"6ЗАГ", "6", "45382000", "770101001", "2", "25636", "0", "0"},
        {"6СТ", "13", "100000.00", "0.00", "1400.00", "12818", "0", "0"},
        {"6ДАТ", "20190131", "20190205", "20190206", "50000.00", "6500", "зарплата #1; аванс"},
        {"6ЗАГ", "12", "", "", "3", "25636", "0", "0"},
        {"2СБОЙ", "Size", "12"}};
    // The text is read only after both steps before it succeeded: Read answers an empty string for
    // a missing file, which would pass as an empty seed.
    return root.Made && root.PayTotalsDataMake("2019", lines) &&
           Put(File, Read(root.YearFolder("Mirvan", "2019") + "PayTotals.txt")) == File;
  });

  // The same key with no blanks, with blanks round the sign, with blanks round a path that ends in
  // a slash, with no value, and with a second "=" inside the value; one line has another key.
  Seed("chdir_list", "_ChDir_._OK", [](const std::string &File) {
    return ChDirMake(File, {"LxBase=/srv/Филиал", "LxBase = /srv/нет", "Comment=x",
                            "LxBase=  /mnt/архив/  ", "LxBase=", "LxBase=a=b"});
  });

  std::printf("fuzz_seeds: %d seeds made in %s\n", Made, Out.c_str());
  // One failed seed is enough for a failing exit code, though the others have been written.
  return Failed ? 1 : 0;
}
