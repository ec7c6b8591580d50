/*
 * Gathers the calculation window's fields and lists into one set of values and writes them out as
 * an XML file through a table of rows. On a write the window calls its Values function, takes the
 * file id, turns the values into keyed data with repeating groups, and hands that data and the
 * table to the writer. Table and data are joined by text keys alone, so a key such as "r1.Paid" or
 * "kbk." plus a box name must be spelled alike in TableMake and MainFileData. The id has to be
 * taken before the data is built, because building the data uses the values up.
 */
#include "forms/fns/InsuranceContrib17a/MainFile.h"

#include "forms/fns/InsuranceContrib17a/FormMain.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace insurancecontrib17a {

namespace {

using R = TXmlRule;

// The five columns of a count or sum row: the period, the last three months and each month.
const char *const Row5[] = {"Y", "Q", "1", "2", "3"};
// The same columns of the section edits.
const char *const Edit5[] = {"y", "q", "m1", "m2", "m3"};

// A blank or missing figure counts as 0, so "" and "  " are settled here without asking
// NumStrIsZero.
bool IsZero(const std::string &V) { return StrTrim(V).empty() || NumStrIsZero(StrTrim(V)); }

// Count picks the attribute names, Prefix plus suffix gives the keys. The suffixes are taken as a
// reference to an array of five, so a list of another length does not compile.
std::vector<TXmlAttr> Row5Attrs(bool Count, const std::string &Prefix,
                                const char *const (&Suffixes)[5]) {
  // The names pair with Row5 and Edit5 by index: period, last three months, then months one to
  // three. Reordering one list alone would put figures under the wrong attribute.
  const char *const counts[] = {"КолВсегоПер", "КолВсегоПосл3М", "Кол1Посл3М", "Кол2Посл3М",
                                "Кол3Посл3М"};
  const char *const sums[] = {"СумВсегоПер", "СумВсегоПосл3М", "Сум1Посл3М", "Сум2Посл3М",
                              "Сум3Посл3М"};
  std::vector<TXmlAttr> a;
  for (int i = 0; i < 5; ++i)
    a.push_back({Count ? counts[i] : sums[i], Prefix + Suffixes[i], R::Number});
  return a;
}

// A count or sum row of appendix 1 from a value group of the tariff block.
TXmlRow Block(int Level, const char *Name, bool Count, const std::string &Group) {
  return {Level, Name, Row5Attrs(Count, Group, Row5)};
}
// A count or sum row of appendix 2 from the five edits of its line.
TXmlRow Line(const char *Name, bool Count, const std::string &Line) {
  // For example "010" with Count set reads КолВсегоПер from EditR1P2s010y and Кол1Посл3М from
  // EditR1P2s010m1. In here the parameter Line hides the function's own name.
  return {10, Name, Row5Attrs(Count, "EditR1P2s" + Line, Edit5)};
}

// Edits is a field name without its last digit: "EditR1s03" gives EditR1s030 for the period and
// EditR1s031 to EditR1s033 for the months. The "kbk." key exists just for the boxes listed in
// MainFileData, so a new payment row needs its box added there.
std::vector<TXmlAttr> Payment(const std::string &Combo, const std::string &Edits) {
  return {{"КБК", "kbk." + Combo},
          {"СумСВУплПер", Edits + "0", R::Number},
          {"СумСВУпл1М", Edits + "1", R::Number},
          {"СумСВУпл2М", Edits + "2", R::Number},
          {"СумСВУпл3М", Edits + "3", R::Number}};
}

// The patronymic alone has the if-text rule, as a person may have none.
std::vector<TXmlAttr> ListName(const std::string &F, const std::string &I, const std::string &O) {
  return {{"Фамилия", F, R::Trimmed}, {"Имя", I, R::Trimmed}, {"Отчество", O, R::TrimmedIfText}};
}

// Line 110's column, written when it is not 0 or line 120's column is 0.
TXmlAttr Paid(const char *Name, int Column) {
  // Both names are captured by value, because the function is kept in the table long after this
  // call has returned.
  const std::string paid = "EditR1s11" + StrOfInt(Column), excess = "EditR1s12" + StrOfInt(Column);
  return {Name, paid, R::Number, [paid, excess](const TXmlScope &S, std::string &Value) {
            // Returning false leaves the attribute out. With paid 0 and excess 5 it is dropped,
            // with both 0 it is written as 0, and with paid 7 it is written whatever the excess.
            // MainFileData repeats this test over the four columns for "r1.Paid", so the two must
            // change together.
            if (IsZero(S.Value(paid)) && !IsZero(S.Value(excess)))
              return false;
            return XmlValueOf(S, paid, R::Number, Value);
          }};
}

// A month's pension figure: every value with the zero-payment flag, the non-zero ones without.
TXmlAttr MonthValue(const char *Name, const char *Key) {
  // Key is captured as a bare pointer, so it must be a literal or something else that outlives the
  // table. R3_QZeroOK belongs to the person and not to the month row, so the lookup has to reach
  // the enclosing item. The test is for empty text, which works because MainFileData has already
  // turned the flag into "1" or "".
  return {Name, Key, R::Text, [Key](const TXmlScope &S, std::string &Value) {
            return XmlValueOf(S, Key, S.Value("R3_QZeroOK").empty() ? R::IfNotZero : R::Number,
                              Value);
          }};
}

// Rows stand in the order of the file, and Level gives their depth: the deeper rows after a
// KeepOpen row are its children. Each names the group whose items repeat the row, and the rows
// beneath it read their keys from the current item. Moving a row can therefore change both its
// parent and the item it reads.
TXmlTable TableMake() {
  // Kinds has to agree with the kinds given in MainFileIdOf. The plain keys such as "КНД" and
  // "НомКорр" are filled in MainFileData, the envkey ones come with the envelope's own data.
  const fns::TTaxEnvelope envelope = {
      .Kinds = fns::TTaxKinds::Three,
      .Document = {{"КНД", "КНД"},
                   {"ДатаДок", "ДатаДок"},
                   {"НомКорр", "НомКорр"},
                   {"Период", "Период"},
                   {"ОтчетГод", "ОтчетГод"},
                   {"КодНО", fns::envkey::OfficeK},
                   {"ПоМесту", "ПоМесту"}},
      .Payer = {{"ОКВЭД", fns::envkey::OKVED}, {"Тлф", fns::envkey::Tel, R::TrimmedIfText}},
      .Organisation = {fns::TaxReorgRow()},
      .SignerOpen = false,
      .AgentOrg = fns::TTaxAgentOrg::OfOrganisation,
      .PatronymicsTrimmed = true,
  };
  // The conditions test for text, not for a number, so the switches behind them hold "1" or
  // nothing; a "0" would count as set.
  const auto flag = [](const char *Key) { return XmlIfText(Key); };
  // clang-format off
  TXmlTable body = {
      {.Level = 4, .Name = "РасчетСВ", .KeepOpen = true},
      {.Level = 6, .Name = "ОбязПлатСВ", .Attrs = {{"ОКТМО", "EditR1s010_OKTMO", R::Trimmed}},
       .When = flag("r1.Written"), .KeepOpen = true},
      {8, "УплПерОПС", Payment("ComboBoxR1s020", "EditR1s03")},
      {8, "УплПерОМС", Payment("ComboBoxR1s040", "EditR1s05")},
      {.Level = 8, .Name = "УплПревОСС", .Attrs = {{"КБК", "kbk.ComboBoxR1s100"}}, .KeepOpen = true},
      {10, "УплПерОСС", {Paid("СумСВУплПер", 0), Paid("СумСВУпл1М", 1), Paid("СумСВУпл2М", 2),
                         Paid("СумСВУпл3М", 3)}, flag("r1.Paid")},
      {10, "ПревРасхОСС", {{"ПревРасхСВПер", "EditR1s120", R::IfNotZero},
                           {"ПревРасхСВ1М", "EditR1s121", R::IfNotZero},
                           {"ПревРасхСВ2М", "EditR1s122", R::IfNotZero},
                           {"ПревРасхСВ3М", "EditR1s123", R::IfNotZero}}, flag("r1.Excess")},
      {.Level = 8, .Name = "РасчСВ_ОПС_ОМС", .Attrs = {{"ТарифПлат", "R1P1KodTarif", R::Trimmed}},
       .Each = "R1P1", .KeepOpen = true},
      {.Level = 10, .Name = "РасчСВ_ОПС", .KeepOpen = true},
      Block(12, "КолСтрахЛицВс", true, "R1P11KAll"),
      Block(12, "КолЛицНачСВВс", true, "R1P11KBas"),
      Block(12, "ПревБазОПС", true, "R1P11KExt"),
      Block(12, "ВыплНачислФЛ", false, "R1P11SAll"),
      Block(12, "НеОбложенСВ", false, "R1P11SNot"),
      Block(12, "БазНачислСВ", false, "R1P11SBas"),
      Block(12, "БазПревышОПС", false, "R1P11SExt"),
      Block(12, "НачислСВ", false, "R1P11VAll"),
      Block(12, "НачислСВНеПрев", false, "R1P11VBas"),
      Block(12, "НачислСВПрев", false, "R1P11VExt"),
      {.Level = 10, .Name = "РасчСВ_ОМС", .KeepOpen = true},
      Block(12, "КолСтрахЛицВс", true, "R1P12KAll"),
      Block(12, "КолЛицНачСВВс", true, "R1P12KBas"),
      Block(12, "ВыплНачислФЛ", false, "R1P12SAll"),
      Block(12, "НеОбложенСВ", false, "R1P12SNot"),
      Block(12, "БазНачислСВ", false, "R1P12SBas"),
      Block(12, "НачислСВ", false, "R1P12VAll"),
      {.Level = 8, .Name = "РасчСВ_ОСС.ВНМ",
       .Attrs = {{"ПризВыпл", "code.ComboBoxR1P2Priznak", R::Trimmed}}, .KeepOpen = true},
      Line("КолСтрахЛицВс", true, "010"),
      Line("ВыплНачислФЛ", false, "020"),
      Line("НеОбложенСВ", false, "030"),
      Line("БазПревышСВ", false, "040"),
      Line("БазНачислСВ", false, "050"),
      Line("БазНачСВФарм", false, "051"),
      Line("БазНачСВЧлЭС", false, "052"),
      Line("БазНачСВПат", false, "053"),
      Line("БазНачСВИнЛиц", false, "054"),
      Line("НачислСВ", false, "060"),
      Line("ПроизвРасхСО", false, "070"),
      Line("ВозмРасхСО", false, "080"),
      {.Level = 10, .Name = "УплСВПрев", .KeepOpen = true},
  };
  const char *const paidNames[] = {"УплВсегоПер", "УплВсегоПосл3М", "Упл1Посл3М", "Упл2Посл3М",
                                   "Упл3Посл3М"};
  // These are the children of УплСВПрев, left open as the last row of the body, so nothing may be
  // added between it and this loop. For i = 2 the row is Упл1Посл3М, with its sign from
  // code.ComboBoxR1P2s09Am1 and its sum from EditR1P2s090m1.
  for (int i = 0; i < 5; ++i)
    body.push_back({12, paidNames[i],
                    {{"Признак", std::string("code.ComboBoxR1P2s09A") + Edit5[i], R::Trimmed},
                     {"Сумма", std::string("EditR1P2s090") + Edit5[i], R::Number}}});
  // The rest of the table is appended after the five built rows to keep the order of the file. The
  // temporary table lives until the loop ends, so its rows can be moved out.
  for (TXmlRow &row : TXmlTable{
      {.Level = 8, .Name = "ПравТариф3.1.427",
       .Attrs = {{"СрЧисл_9МПр", "EditR1P5s010k2", R::IfNotZero},
                 {"СрЧисл_Пер", "EditR1P5s010k3", R::Number},
                 {"Дох248_9МПр", "EditR1P5s020k2", R::IfNotZero},
                 {"Дох248_Пер", "EditR1P5s020k3", R::Number},
                 {"ДохКр5.427_9МПр", "EditR1P5s030k2", R::IfNotZero},
                 {"ДохКр5.427_Пер", "EditR1P5s030k3", R::Number},
                 {"ДолДох5.427_9МПр", "EditR1P5s040k2", R::IfNotZero},
                 {"ДолДох5.427_Пер", "EditR1P5s040k3", R::Number}},
       .When = flag("CheckBoxR1P5ok"), .KeepOpen = true},
      {10, "СвРеестрАкОрг", {{"ДатаЗапАкОрг", "date.EditR1P5s050k2"},
                             {"НомЗапАкОрг", "EditR1P5s050k3", R::Trimmed}}},
      {8, "ПравТариф5.1.427", {{"Дох346.15Вс", "EditR1P6s060k2", R::Number},
                               {"Дох6.427", "EditR1P6s070k2", R::Number},
                               {"ДолДох6.427", "EditR1P6s080k2", R::Number}},
       flag("CheckBoxR1P6ok")},
      {.Level = 8, .Name = "СвПримТариф2.2.425", .When = flag("r1p9.Written"), .KeepOpen = true},
      {10, "ВыплатИт", Row5Attrs(false, "r1p9.Total", Row5)},
      {.Level = 10, .Name = "СвИноГражд",
       .Attrs = {{"ИННФЛ", "R1P9INN", R::TrimmedIfText}, {"СНИЛС", "R1P9SNILS", R::TrimmedIfText},
                 {"Гражд", "R1P9Gra", R::Trimmed}},
       .Each = "R1P9", .KeepOpen = true},
      {12, "ФИО", ListName("R1P9F", "R1P9I", "R1P9O")},
      {12, "СумВыплат", Row5Attrs(false, "R1P9s", Row5)},
      {.Level = 6, .Name = "ОбязПлатСВ_КФХ", .Attrs = {{"ОКТМО", "EditR2OKTMO", R::Trimmed}},
       .When = flag("r2.Written"), .KeepOpen = true},
      {8, "УплПерОПС", {{"КБК", "kbk.ComboBoxR2s020"}, {"СумСВУплПер", "EditR2s030", R::Number}}},
      {8, "УплПерОМС", {{"КБК", "kbk.ComboBoxR2s040"}, {"СумСВУплПер", "EditR2s050", R::Number}}},
      {.Level = 8, .Name = "РасчСВ_КФХ", .KeepOpen = true},
      {.Level = 10, .Name = "СведЧлКФХ",
       .Attrs = {{"ИННФЛ", "R2P1INN", R::TrimmedIfText}, {"СНИЛС", "R2P1SNILS", R::Trimmed},
                 {"ГодРожд", "R2P1BY", R::Trimmed}, {"ДатаНачЧлКФХ", "date.R2P1YMD1"},
                 {"ДатаКонЧлКФХ", "date.R2P1YMD2"}, {"НачислСВОПС", "R2P1OPS", R::Number},
                 {"НачислСВОМС", "R2P1OMS", R::Number}},
       .Each = "R2P1", .KeepOpen = true},
      {12, "ФИО", ListName("R2P1F", "R2P1I", "R2P1O")},
      {.Level = 6, .Name = "ПерсСвСтрахЛиц",
       .Attrs = {{"НомКорр", "R3_Korr", R::Trimmed}, {"Период", "Период", R::Trimmed},
                 {"ОтчетГод", "ОтчетГод", R::Trimmed}, {"Номер", "R3_Number", R::Number},
                 {"Дата", "date.R3_YMD"}},
       .Each = "R3", .KeepOpen = true},
      {.Level = 8, .Name = "ДанФЛПолуч",
       .Attrs = {{"ИННФЛ", "R3_INN", R::TrimmedIfText}, {"СНИЛС", "R3_SNILS", R::Trimmed},
                 {"ДатаРожд", "date.R3_YMDBorn"}, {"Гражд", "R3_Citizen", R::Trimmed},
                 {"Пол", "R3_Sex", R::Trimmed}, {"КодВидДок", "R3_DocKod", R::Trimmed},
                 {"СерНомДок", "R3_DocSerNum", R::Trimmed}, {"ПризОПС", "R3_OPS", R::Trimmed},
                 {"ПризОМС", "R3_OMS", R::Trimmed}, {"ПризОСС", "R3_OSS", R::Trimmed}},
       .KeepOpen = true},
      {10, "ФИО", ListName("R3_F", "R3_I", "R3_O")},
      {.Level = 8, .Name = "СвВыплСВОПС", .When = flag("r3.Paid"), .KeepOpen = true},
      {.Level = 10, .Name = "СвВыпл",
       .Attrs = {{"СумВыплВс3", "R3_QSum", R::Number}, {"ВыплОПСВс3", "R3_QOPS", R::Number},
                 {"ВыплОПСДогВс3", "R3_QDgp", R::Number}, {"НачислСВВс3", "R3_QVzn", R::Number}},
       .KeepOpen = true},
      {.Level = 12, .Name = "СвВыплМК",
       .Attrs = {{"Месяц", "Месяц"}, {"КодКатЛиц", "КодКатЛиц", R::Trimmed},
                 {"СумВыпл", "СумВыпл", R::Number}, MonthValue("ВыплОПС", "ВыплОПС"),
                 MonthValue("ВыплОПСДог", "ВыплОПСДог"), MonthValue("НачислСВ", "НачислСВ")},
       .Each = "months"},
  })
    body.push_back(std::move(row));
  // clang-format on
  return fns::TaxEnvelopeTable(envelope, body);
}

// Expects the year first, as in "20180101". A date typed into an edit has to pass through
// DateTextToYMD before it comes here.
std::string FileDate(const std::string &Ymd) { return YMDToDateText(StrTrim(Ymd), "00.00.0000"); }

// A missing key gives a shared empty text instead of being inserted, so constant maps can be read
// too. The result is a reference into the map: copy it if the row is going to be moved from.
template <class TValues> const std::string &Get(const TValues &Values, const std::string &Key) {
  static const std::string none;
  const auto it = Values.find(Key);
  return it == Values.end() ? none : it->second;
}

// A row's values become its item's: the rows are built for the file alone.
TXmlData Item(TMainFileValues::TRow &&Row) {
  TXmlData item;
  item.Values = std::move(Row);
  return item;
}

// The month rows of a person: six separator-led texts read side by side.
std::vector<TXmlData> Months(const TMainFileValues::TRow &P) {
  // The two lists pair by index, and the code below relies on the places: 0 is the month, 1 the
  // category and 2 to 5 the amounts.
  const char *const keys[] = {"R3_Q_Month", "R3_Q_Ctgr", "R3_Q_Sum",
                              "R3_Q_OPS",   "R3_Q_Dgp",  "R3_Q_Vzn"};
  const char *const names[] = {"Месяц",   "КодКатЛиц",  "СумВыпл",
                               "ВыплОПС", "ВыплОПСДог", "НачислСВ"};
  std::string rest[6];
  char separator[6];
  for (int i = 0; i < 6; ++i) {
    const std::string &text = Get(P, keys[i]);
    // One empty column is enough to give the person no month rows at all.
    if (text.empty())
      return {};
    // The first character of a text is its separator, so "\t7\t8\t9" gives a tab and "7\t8\t9".
    // Each column keeps its own, and they need not be the same.
    separator[i] = text[0];
    rest[i] = text.substr(1);
  }
  const bool zeroOk = !IsZero(Get(P, "R3_QZeroOK"));
  std::vector<TXmlData> rows;
  const auto anyLeft = [&rest] {
    for (const std::string &r : rest)
      if (!r.empty())
        return true;
    return false;
  };
  // Runs until the longest column is used up, so a shorter one does not cut the others off. All
  // six pieces are taken before a row can be skipped; skipping earlier would put the columns out
  // of step.
  while (anyLeft()) {
    std::string value[6];
    for (int i = 0; i < 6; ++i)
      StrSplitChar(value[i], rest[i], separator[i]);
    if (IsZero(value[0]))
      continue;
    // Without the zero-payment flag a month with four zero amounts is dropped even when it has a
    // category. With the flag it stays, and MonthValue then writes its zeros.
    if (!zeroOk && IsZero(value[2]) && IsZero(value[3]) && IsZero(value[4]) && IsZero(value[5]))
      continue;
    TXmlData row;
    // Read without its blanks: a month " 7" that passed as not 0 would otherwise be written
    // "00", a month the file cannot have.
    value[0] = StrPadLeft(StrOfInt(IntOfStr(StrTrim(value[0]))), '0', 2);
    for (int i = 0; i < 6; ++i)
      row.Values[names[i]] = value[i];
    rows.push_back(std::move(row));
  }
  return rows;
}

} // namespace

const char PersonWithoutInn[] = "\rФормирование файла для\rФизического лица без "
                                "ИНН\rНАХОДИТСЯ В РАЗРАБОТКЕ!\r\rОбратитесь к разработчику.\r";

// The header's extern declarations give this constant and the table below external linkage;
// without them a namespace-level const would be local to this file.
const TFileIdRules MainFileIdRules = {.Prefix = "NO_RASCHSV",
                                      .Office = TFileIdOffice::ZerosWhenEmpty,
                                      .Payer = TFileIdPayer::Padded,
                                      .Agent = TFileIdAgent::Checked,
                                      .Date = TFileIdDate::FromText};
// Built once during static initialisation, so an initialiser in another source file must not count
// on it being ready.
const TXmlTable MainFileTable = TableMake();

// The date goes in as the text shown in the window. The GUID is the caller's: a file window passes
// the one it was created with at every write.
TFileId MainFileIdOf(const TMainFileValues &V, const std::string &Guid) {
  return fns::TaxFileId(MainFileIdRules, V.Sender, V.Date, Guid, fns::TTaxKinds::Three);
}

// Uses up the list rows of V, so whatever depends on a row must be worked out before that row is
// moved. The fields are copied, not moved, because the switches further down still read them.
TXmlData MainFileData(TMainFileValues &&V, const std::string &FileId) {
  TXmlData d = fns::TaxEnvelopeData(V.Sender, FileId, V.Program, V.Format);
  auto &v = d.Values;
  v["КНД"] = V.Knd;
  v["ДатаДок"] = V.Date;
  v["НомКорр"] = V.Correction;
  v["Период"] = V.Period;
  v["ОтчетГод"] = V.Year;
  v["ПоМесту"] = V.Place;
  for (const auto &[key, value] : V.Fields)
    v[key] = value;
  // Blanks are removed inside the code as well as around it: "12 34" becomes "1234". The box's
  // text as shown stays under its plain name.
  for (const char *combo :
       {"ComboBoxR1s020", "ComboBoxR1s040", "ComboBoxR1s100", "ComboBoxR2s020", "ComboBoxR2s040"})
    v[std::string("kbk.") + combo] = StrTrim(StrCharsRemove(Get(V.Fields, combo), " "));
  v["date.EditR1P5s050k2"] = FileDate(DateTextToYMD(Get(V.Fields, "EditR1P5s050k2"), ""));

  const bool r124 = IntOfStr(V.Place) == 124;
  // With any place but 124, section 1 is written whatever its box says and section 2 is left out.
  // With 124 each section follows its own box, so both, one or neither may appear.
  v["r1.Written"] = !r124 || !Get(V.Fields, "CheckBoxR1ok").empty() ? "1" : "";
  v["r2.Written"] = r124 && !Get(V.Fields, "CheckBoxR2ok").empty() ? "1" : "";
  // The parent rows must appear exactly when one of their attributes would. If all eight figures
  // are 0, paid is set and excess is not, so a row of zero payments is written. If each column has
  // 0 paid and a non-zero excess, it is the other way round.
  bool paid = false, excess = false;
  for (int c = 0; c < 4; ++c) {
    const std::string col = StrOfInt(c);
    paid = paid || !IsZero(Get(V.Fields, "EditR1s11" + col)) ||
           IsZero(Get(V.Fields, "EditR1s12" + col));
    excess = excess || !IsZero(Get(V.Fields, "EditR1s12" + col));
  }
  v["r1.Paid"] = paid ? "1" : "";
  v["r1.Excess"] = excess ? "1" : "";

  for (auto &row : V.R1P1)
    d.Groups["R1P1"].push_back(Item(std::move(row)));
  // A ticked box with an empty list does not write the appendix.
  v["r1p9.Written"] = !Get(V.Fields, "CheckBoxR1P9ok").empty() && !V.R1P9.empty() ? "1" : "";
  for (const char *s : Row5) {
    // The totals are added up from the rows: 100 and 50 in column Y give 150 under r1p9.TotalY.
    // This has to come before the rows are moved into the group below, as a moved-from row no
    // longer holds its figures.
    std::string total = "0";
    for (const auto &row : V.R1P9)
      total = NumStrAdd(total, Get(row, std::string("R1P9s") + s));
    v[std::string("r1p9.Total") + s] = total;
  }
  for (auto &row : V.R1P9)
    d.Groups["R1P9"].push_back(Item(std::move(row)));
  for (auto &row : V.R2P1) {
    // Both dates are copied out first, since the row is moved on the next line. An empty one falls
    // back to the bounds of the reporting year: for 2018 the start becomes "20180101" and the end
    // "20181231".
    const std::string start = StrTrim(Get(row, "R2P1YMD1")), end = StrTrim(Get(row, "R2P1YMD2"));
    TXmlData item = Item(std::move(row));
    item.Values["date.R2P1YMD1"] = FileDate(start.empty() ? V.Year + "0101" : start);
    item.Values["date.R2P1YMD2"] = FileDate(end.empty() ? V.Year + "1231" : end);
    d.Groups["R2P1"].push_back(std::move(item));
  }
  // The reference stays good because the loop adds no other group to d; the months go into the
  // person's own groups.
  std::vector<TXmlData> &persons = d.Groups["R3"];
  persons.reserve(V.R3.size());
  for (auto &row : V.R3) {
    // What the row's own values give, before they become the item's.
    const std::string date = StrTrim(Get(row, "R3_YMD"));
    // A card without its own date takes the date of the document. This is the usual state after a
    // move to the next period, which empties the date of cards whose correction number is 0.
    std::string ymd = FileDate(date.empty() ? DateTextToYMD(V.Date, "") : date);
    std::string born = FileDate(Get(row, "R3_YMDBorn"));
    const bool zeroOk = !IsZero(Get(row, "R3_QZeroOK"));
    const bool any = !IsZero(Get(row, "R3_QSum")) || !IsZero(Get(row, "R3_QOPS")) ||
                     !IsZero(Get(row, "R3_QDgp")) || !IsZero(Get(row, "R3_QVzn"));
    // A text of one character is a separator with no month after it, hence the test for more than
    // 1. With months present, either a non-zero quarter total or the zero-payment flag is enough
    // to write the payments.
    const bool paid = Get(row, "R3_Q_Month").size() > 1 && (any || zeroOk);
    // Must run before the row is moved into its item on the next line, as it reads the row's six
    // texts.
    std::vector<TXmlData> months = Months(row);
    TXmlData &item = persons.emplace_back(Item(std::move(row)));
    item.Values["date.R3_YMD"] = std::move(ymd);
    item.Values["date.R3_YMDBorn"] = std::move(born);
    // The stored "0" has to become an empty text here, because MonthValue takes any text as a set
    // flag.
    item.Values["R3_QZeroOK"] = zeroOk ? "1" : "";
    item.Values["r3.Paid"] = paid ? "1" : "";
    item.Groups["months"] = std::move(months);
  }
  return d;
}

// Starts from the sender's own values and then replaces some of them with the raw field texts, so
// the order of the two steps matters.
TMainFileValues MainFileValues(const TFormMain &Main) {
  fns::TTaxSender &sender = *Main.Sender;
  TLxFieldRows &rows = sender.Fields;
  TMainFileValues v;
  v.Sender = sender.Values();
  // The file and its name take these as the fields hold them; the patronymics, the telephone
  // and the representative organisation are trimmed by their attributes' rules.
  const auto typed = [&rows](const std::string &Name) { return TextOf(rows.Edit(Name)); };
  using TValue = std::string fns::TTaxSenderValues::*;
  const std::pair<TValue, const char *> asTyped[] = {
      {&fns::TTaxSenderValues::OfficeK, "EditFNSK"},
      {&fns::TTaxSenderValues::OfficeA, "EditFNSA"},
      {&fns::TTaxSenderValues::NameUL, "EditNameUL"},
      {&fns::TTaxSenderValues::INN, "EditINN"},
      {&fns::TTaxSenderValues::KPP, "EditKPP"},
      {&fns::TTaxSenderValues::OKVED, "EditOKVED"},
      {&fns::TTaxSenderValues::ReorgINN, "EditReorgINN"},
      {&fns::TTaxSenderValues::ReorgKPP, "EditReorgKPP"},
      {&fns::TTaxSenderValues::Name0, "EditName0"},
      {&fns::TTaxSenderValues::Name1, "EditName1"},
      {&fns::TTaxSenderValues::AgentDoc, "EditAgentDoc"},
      {&fns::TTaxSenderValues::AgentINN, "EditAgentINN"},
      {&fns::TTaxSenderValues::AgentKPP, "EditAgentKPP"}};
  for (const auto &[value, name] : asTyped)
    v.Sender.*value = typed(name);
  // The payer's own names sign for himself, the representative's for a representative.
  const std::string signer = v.Sender.Signer == "1" ? "EditPodpisant1Name" : "EditPodpisant2Name";
  // With Signer "1" the three names come from EditPodpisant1Name0 to EditPodpisant1Name2, with any
  // other value from the EditPodpisant2Name fields.
  const TValue signerNames[] = {&fns::TTaxSenderValues::SignerName0,
                                &fns::TTaxSenderValues::SignerName1,
                                &fns::TTaxSenderValues::SignerName2};
  for (int i = 0; i < 3; ++i)
    v.Sender.*signerNames[i] = typed(signer + std::to_string(i));
  v.Program = TextOf(rows.Edit("EditApp"));
  v.Format = TextOf(rows.Edit("EditFormatVer"));
  v.Knd = TextOf(rows.Edit("EditKND"));
  v.Date = TextOf(rows.Edit("EditDate"));
  v.Correction = TextOf(rows.Edit("EditNum"));
  v.Period = sender.Code("ComboBoxPeriod");
  v.Year = TextOf(rows.Edit("EditYear"));
  v.Place = sender.Code("ComboBoxKodPlace");
  // Every control of the sections under its name.
  for (const QWidget *w : Main.findChildren<QWidget *>()) {
    // The prefix of the object name decides what is taken. A new section control named otherwise
    // is passed over without notice, and its key in the table would find no value.
    const std::string name = QtToCp(w->objectName());
    if (auto *check = qobject_cast<const QCheckBox *>(w)) {
      if (name.starts_with("CheckBoxR"))
        v.Fields[name] = check->isChecked() ? "1" : "";
    } else if (auto *combo = qobject_cast<const QComboBox *>(w)) {
      if (name.starts_with("ComboBoxR")) {
        const std::string text = QtToCp(combo->currentText());
        v.Fields[name] = text;
        std::string code, rest = text;
        StrSplitChar(code, rest, '-');
        // The code is the part before the first dash, so "1 - text" gives "1". With nothing
        // selected the code is empty even if the box shows some text; the text itself is kept
        // above for the "kbk." keys.
        v.Fields["code." + name] = combo->currentIndex() < 0 ? "" : StrTrim(code);
      }
    } else if (name.starts_with("EditR")) {
      v.Fields[name] = TextOf(w);
    }
  }
  // Rows follow the store's Order(), and just the keys declared in its group are copied, so a new
  // list column must be declared there to reach the file.
  const auto list = [](const TRowStore &Store, std::vector<TMainFileValues::TRow> &Rows) {
    for (int row : Store.Order()) {
      TMainFileValues::TRow r;
      r.reserve(Store.Group().Keys.size());
      for (const TRowKey &key : Store.Group().Keys)
        r[key.Key] = Store.Value(row, key.Key);
      Rows.push_back(std::move(r));
    }
  };
  list(*Main.ListsR1P1, v.R1P1);
  list(*Main.ListsR1P9, v.R1P9);
  list(*Main.ListsR2P1, v.R2P1);
  list(*Main.ListsR3, v.R3);
  return v;
}

// Values is kept as a function and called at each write, so the file shows what it returns at that
// moment. It must not be empty, as calling an empty std::function throws.
TFormMainFile::TFormMainFile(QWidget *Owner, std::function<TMainFileValues()> Values,
                             std::string Guid, const ::THeadVar &Globals)
    : TTaxFileWindow(Owner, Globals, std::nullopt), Values(std::move(Values)),
      Guid(std::move(Guid)) {}

std::string TFormMainFile::FileWrite() {
  TMainFileValues values = Values();
  const TFileId id = MainFileIdOf(values, Guid);
  // The id and the payer's type are both read before the values are moved into MainFileData.
  const bool person = values.Sender.Type == "3";
  const TXmlData data = MainFileData(std::move(values), id.Id);
  // The INN is looked up in the finished data, since the values have been given away by now. After
  // the notice the writing still goes on, with BuildRefused holding the reason for the refusal.
  if (person && data.Values.at(fns::envkey::PersonINN).empty()) {
    // The file would lack both the INN and a way to name the person: it is shown, not offered
    // (house decision 7).
    MsgCancelTextLast("Сообщение", "Отмена", PersonWithoutInn);
    BuildRefused = "Физическое лицо без ИНН";
  }
  XmlFileWrite(*this, {XmlDeclBlankBefore}, MainFileTable, data);
  return id.Id;
}

} // namespace insurancecontrib17a
