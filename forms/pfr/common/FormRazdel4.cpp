/*
 * Builds the dialog for one recalculation row of section 4 and checks what was entered in it. One
 * table of rows describes the 2015 layout, and the 2014, 2013 and 2012 layouts are made from
 * copies of it, so a changed or renamed row there reaches the older forms too. The dialog is given
 * an edition together with a list of amount fields, and the two must agree, because the list names
 * edits of that edition. Leaving an amount edit, Prepare and ValuesCheck share one normalizer, so
 * the amounts have one form before they are tested.
 */
#include "forms/pfr/common/FormRazdel4.h"

#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStatusBar>

#include <iterator>
#include <map>
#include <string>

namespace pfr {

namespace {

const char *const Bases[] = {"1 - по акту камеральной проверки", "2 - по акту выездной проверки",
                             "3 - самостоятельное доначисление",
                             "4 - корректировка, не признаваемая ошибкой"};
// The empty first item makes an item's index equal to its code, which KodLoad relies on; a new
// code must keep that order.
const char *const BaseCodes[] = {"", "1", "2"};
// January is item 0, so the month number is the index plus 1 in both MonthLoad and MonthSave.
const char *const Months[] = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                              "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};

// The month is kept as its number of two digits.
void MonthLoad(TLxField &Field, TLxBInfo &Record) {
  // "05" gives 5 and selects item 4. A number outside 1 to 12 selects nothing.
  const int month = IntOfStr(Field.Value(Record));
  Field.IndexSet(month >= 1 && month <= 12 ? month - 1 : -1);
}
void MonthSave(TLxField &Field, TLxBInfo &Record) {
  // Item 4 is stored as "05". With no month chosen an empty text is stored, not "00".
  const int index = Field.Index();
  Record.FieldSet(Field.Key(), index < 0 ? "" : StrPadLeft(StrOfInt(index + 1), '0', 2));
}

// The basis code of column 13 selects the item of its number: "01" is the item "1".
void KodLoad(TLxField &Field, TLxBInfo &Record) {
  // The test for a negative number comes before the cast to size_t, which would turn it into a
  // huge one. Code 2 selects item 2; 3 is past the list and selects nothing.
  const int index = IntOfStr(Field.Value(Record));
  Field.IndexSet(index >= 0 && size_t(index) < std::size(BaseCodes) ? index : -1);
}

using K = TLxFieldKind;
// Every edit converts what is typed to upper case.
// clang-format off
const TLxFieldRow Rows[] = {
    {.Name = "ComboBoxOsn", .Label = "LabelOsn",
     .Caption = "Основание для перерасчета страховых взносов", .Line = 0, .Kind = K::Combo,
     .Items = Bases, .Key = "R4_Осн", .Load = PfrComboCodeLoad, .Save = PfrComboCodeSave},
    {.Name = "ComboBoxKod", .Label = "LabelKod",
     .Caption = "Код основания (в случае заполнения гр.13)", .Line = 1, .Kind = K::Combo,
     .Items = BaseCodes, .Key = "R4_Код", .Load = KodLoad},
    {.Name = "EditYear", .Label = "LabelYear", .Caption = "Год", .Line = 2,
     .Keys = EditKeyDigits, .Key = "R4_Г", .Flags = LxUpper},
    {.Name = "ComboBoxMonth", .Label = "LabelMonth", .Caption = "Месяц", .Line = 3,
     .Kind = K::Combo, .Items = Months, .Key = "R4_М", .Load = MonthLoad, .Save = MonthSave},
    {.Label = "LabelSums", .Caption = "Суммы перерасчета страховых взносов (руб. коп.)", .Line = 4},
    {.Name = "Edit2014", .Label = "Label2014", .Caption = "Страховая (за периоды с 2014 г.)",
     .Line = 5, .Keys = EditKeyAmount, .Key = "R4_ПФ", .Flags = LxUpper},
    {.Name = "Edit2014b", .Label = "Label2014b", .Caption = "в том числе <**>", .Line = 6,
     .Keys = EditKeyAmount, .Key = "R4_ПФп", .Flags = LxUpper},
    {.Name = "EditPenS", .Label = "LabelPenS", .Caption = "Страховая (за периоды 2010-2013 гг.)",
     .Line = 7, .Keys = EditKeyAmount, .Key = "R4_ПФс", .Flags = LxUpper},
    {.Name = "EditPenS568000", .Label = "LabelPenS568000", .Caption = "в том числе <**>",
     .Line = 8, .Keys = EditKeyAmount, .Key = "R4_ПФс568000", .Flags = LxUpper},
    {.Name = "EditPenN", .Label = "LabelPenN", .Caption = "Накопительная", .Line = 9,
     .Keys = EditKeyAmount, .Key = "R4_ПФн", .Flags = LxUpper},
    {.Label = "LabelExtra", .Caption = "по дополнительному тарифу для отдельных категорий "
     "плательщиков страховых взносов", .Line = 10},
    {.Name = "EditPenD1", .Label = "LabelPenD1", .Caption = "в соответствии с частью 1 <*>",
     .Line = 11, .Keys = EditKeyAmount, .Key = "R4_ПФч1", .Flags = LxUpper},
    {.Name = "EditPenD2", .Label = "LabelPenD2", .Caption = "в соответствии с частью 2 <*>",
     .Line = 12, .Keys = EditKeyAmount, .Key = "R4_ПФч2", .Flags = LxUpper},
    {.Name = "EditPenD21", .Label = "LabelPenD21",
     .Caption = "(13) в соответствии с частью 2.1 <*>", .Line = 13, .Keys = EditKeyAmount,
     .Key = "R4_ПФч21", .Flags = LxUpper},
    {.Name = "EditMed", .Label = "LabelMed", .Caption = "Медицинское страхование", .Line = 14,
     .Keys = EditKeyAmount, .Key = "R4_ОМС", .Flags = LxUpper},
    {.Label = "LabelNote1",
     .Caption = "<*> статьи 58.3 Федерального закона от 24 июля 2009 г. №212-ФЗ", .Line = 15},
    {.Label = "LabelNote2", .Caption = "<**> с сумм, превышающих предельную величину базы для "
     "начисления страховых взносов", .Line = 16},
};
// clang-format on

} // namespace

const TPfrRowEdition Razdel4Edition2015{"Раздел 4", 420, 500, Rows};

namespace {

// The 2014 form knows the first three grounds.
const char *const Bases2014[] = {"1 - по акту камеральной проверки",
                                 "2 - по акту выездной проверки",
                                 "3 - самостоятельное доначисление"};

// The static vector is built once, on the first call, and lives to the end of the program, so an
// edition may refer to its rows.
const std::vector<TLxFieldRow> &Rows2014() {
  static const std::vector<TLxFieldRow> rows = [] {
    std::vector<TLxFieldRow> r(std::begin(Rows), std::end(Rows));
    // The ground's combo has to stay the first row of the base table, since it is found by
    // position here and in Rows2013.
    r[0].Items = Bases2014;
    return r;
  }();
  return rows;
}

} // namespace

// Calls Rows2014 while the program's globals are being initialized; this works because the rows
// and grounds it copies are defined earlier in the same file.
const TPfrRowEdition Razdel4Edition2014{"Раздел 4", 420, 500, Rows2014()};

namespace {

// The 2013 form: two grounds, no code, no amounts of the periods from 2014 and no part 2.1.
const char *const Bases2013[] = {"1 - акт", "2 - самостоятельно"};

// Copies the base table without the fields the 2013 form lacks and replaces captions by label. The
// copied rows keep their Line values, so the dropped rows leave gaps in the numbering.
const std::vector<TLxFieldRow> &Rows2013() {
  static const std::vector<TLxFieldRow> rows = [] {
    // The 2013 form words every amount in full and has no notes.
    const std::map<std::string, const char *> words = {
        {"LabelOsn", "Основание для доначисления страховых взносов"},
        {"LabelSums", "Сумма доначисленных страховых взносов (руб. коп.)"},
        {"LabelPenS", "Страховая часть"},
        {"LabelPenS568000", "в том числе с сумм, превышающих предельную величину базы для "
                            "начисления страховых взносов"},
        {"LabelPenN", "Накопительная часть"},
        {"LabelPenD1", "в соответствии с частью 1 статьи 58.3 Федерального закона от 24 июля "
                       "2009 г. №212-ФЗ"},
        {"LabelPenD2", "в соответствии с частью 2 статьи 58.3 Федерального закона от 24 июля "
                       "2009 г. №212-ФЗ"}};
    std::vector<TLxFieldRow> r;
    for (const TLxFieldRow &row : Rows) {
      // A heading row has no Name, and a std::string must not be built from a null pointer, so an
      // absent name or label becomes an empty text.
      const std::string name = row.Name ? row.Name : "", label = row.Label ? row.Label : "";
      // Fields are recognized by name; the notes have no name and are recognized by label.
      if (name == "ComboBoxKod" || name == "Edit2014" || name == "Edit2014b" ||
          name == "EditPenD21" || label == "LabelNote1" || label == "LabelNote2")
        continue;
      r.push_back(row);
      // The caption is changed in the copy just added, so the base table stays as it is. The texts
      // are literals and remain valid after the map is gone.
      if (const auto at = words.find(label); at != words.end())
        r.back().Caption = at->second;
    }
    // The ground's combo is not among the dropped rows, so it is still the first.
    r[0].Items = Bases2013;
    return r;
  }();
  return rows;
}

} // namespace

const TPfrRowEdition Razdel4Edition2013{"Раздел 4", 420, 500, Rows2013()};

namespace {

// The 2012 form: no ground, the year and month of the period and three amounts.
const std::vector<TLxFieldRow> &Rows2012() {
  // Works the other way round from Rows2013: it lists what to keep, so a field added to the base
  // table stays out of the 2012 form until it is named here.
  static const std::vector<TLxFieldRow> rows = [] {
    std::vector<TLxFieldRow> r;
    for (const TLxFieldRow &row : Rows) {
      const std::string name = row.Name ? row.Name : "", label = row.Label ? row.Label : "";
      if (name == "EditYear" || name == "ComboBoxMonth" || name == "EditPenS" ||
          name == "EditPenN" || name == "EditMed")
        r.push_back(row);
      else if (label == "LabelSums") {
        // The heading is kept by its label, as it has no name to match.
        r.push_back(row);
        r.back().Caption = "Сумма доначисленных страховых взносов (руб. коп.)";
      }
    }
    // A second pass rewords the two pension amounts; the medical one keeps the caption of the base
    // table.
    for (TLxFieldRow &row : r) {
      const std::string name = row.Name ? row.Name : "";
      if (name == "EditPenS")
        row.Caption = "Страховая часть";
      else if (name == "EditPenN")
        row.Caption = "Накопительная часть";
    }
    return r;
  }();
  return rows;
}

} // namespace

const TPfrRowEdition Razdel4Edition2012{"Раздел 4", 420, 300, Rows2012()};

// Each name must be a field of the 2012 rows, because the dialog looks its edits up by these
// names.
const std::vector<std::string> Razdel4Amounts2012 = {"EditPenS", "EditPenN", "EditMed"};

// Leaves out Edit2014, Edit2014b and EditPenD21, which Rows2013 drops.
const std::vector<std::string> Razdel4Amounts2013 = {"EditPenS",  "EditPenS568000", "EditPenN",
                                                     "EditPenD1", "EditPenD2",      "EditMed"};

// Fits the 2015 rows and also the 2014 ones, which differ in nothing but the list of grounds.
const std::vector<std::string> Razdel4Amounts = {"Edit2014",       "Edit2014b",  "EditPenS",
                                                 "EditPenS568000", "EditPenN",   "EditPenD1",
                                                 "EditPenD2",      "EditPenD21", "EditMed"};

// The dialog keeps a reference to Amounts, not a copy, so the list passed in must outlive it. The
// lists above do, while a temporary vector would leave the reference dangling.
TFormRazdel4::TFormRazdel4(const TPfrNumbers &Numbers, bool BasisInStatus,
                           const TPfrRowEdition &Edition, const std::vector<std::string> &Amounts)
    : TFormPfrRow("FormRazdel4", Edition), Amounts(Amounts), Numbers(Numbers) {
  // "Отменить" 4 pixels from the bottom panel's right edge, as the form places it.
  ButtonsPlace(4);
  // AmountExit reads the Numbers member, which is already initialized when the constructor's body
  // runs.
  ExitsSet(Amounts, AmountExit());
  // A year pasted with blanks around it keeps its value.
  ExitsSet({"EditYear"}, [](QWidget *Edit) {
    TextTrim(Edit);
    EditIntegerNormalize(Edit);
  });
  // The lists are yellow.
  for (QComboBox *combo : findChildren<QComboBox *>())
    LxFieldEnable(combo, true);
  // The status line names the ground where the edition's form has it do so.
  if (QComboBox *basis = BasisInStatus ? Fields.Combo("ComboBoxOsn") : nullptr)
    connect(basis, &QComboBox::currentIndexChanged, this,
            [this, basis] { StatusBarLx->showMessage(basis->currentText()); });
}

// The handler captures the dialog itself, so it must not be called after the dialog is destroyed.
TLxEditExit TFormRazdel4::AmountExit() const {
  return [this](QWidget *W) { Numbers.AmountNormalize(W); };
}

// Amounts put into the edits by code get the same form as amounts the user typed and left.
void TFormRazdel4::Prepare() { Normalized(Amounts, AmountExit()); }

// Ground, year and month form one chain that ends at the first refusal, so the user gets one of
// these messages at a time. The amounts are tested after the chain has passed.
bool TFormRazdel4::ValuesCheck() {
  // The year is trimmed before the chain reads it as a number.
  Trimmed({"EditYear"});
  // The year is a question rather than a refusal. For 2009 GoesBack asks, and if it answers false
  // the chain goes on to the month; 2010 passes without a question.
  bool ok = true;
  // The 2012 form has no ground, so the pointer can be null and the ground's test is then skipped.
  // An index below 0 means that nothing is chosen.
  QComboBox *basis = Fields.Combo("ComboBoxOsn");
  if (basis && basis->currentIndex() < 0)
    ok = Refused("Внимание",
                 "\rЗначение поля \"Основание...\" не указано!\r\rОснование для доначисления "
                 "страховых взносов\rдолжно быть указано обязательно!\r",
                 Fields.Combo("ComboBoxOsn"));
  else if (IntOfStr(Text("EditYear")) < 2010 &&
           GoesBack("Внимание",
                    "\rЗначение поля \"Год\" указано неверно!\r\rГод периода, за который "
                    "выявлены и\rдоначислены страховые взносы\rне может быть меньше 2010!\r",
                    Edit("EditYear")))
    ok = false;
  else if (Fields.Combo("ComboBoxMonth")->currentIndex() < 0)
    ok = Refused("Внимание",
                 "\rЗначение поля \"Месяц\" не указано!\r\rМесяц периода, за который выявлены "
                 "и\rдоначислены страховые взносы\rдолжен быть указан обязательно!\r",
                 Fields.Combo("ComboBoxMonth"));
  // Done before the early return, so the amounts are normalized even when the ground, year or
  // month was refused, and the loop below reads normalized texts.
  Normalized(Amounts, AmountExit());
  if (!ok)
    return false;
  // One non-zero amount is enough, whichever it is.
  for (const std::string &amount : Amounts)
    if (Numbers.NonZero(Text(amount)))
      return true;
  // The focus goes to the first name of the list: Edit2014 with the nine amounts, EditPenS with
  // the 2012 and 2013 lists. The list must not be empty, as front() would then be undefined.
  return Refused("Внимание",
                 "\rНе указаны суммы!\r\rСуммы доначисленных страховых взносов\rдолжны быть "
                 "указаны обязательно!\r",
                 Edit(Amounts.front()));
}

} // namespace pfr
