// The check of the calculation: the sender and title tabs as a table of steps.
#include "forms/fns/InsuranceContrib17a/FormMain.h"
#include "forms/fns/InsuranceContrib17a/HeadVar.h"
#include "forms/fns/InsuranceContrib17a/Raz1P1.h"
#include "forms/fns/common/TaxTitleCheck.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxSameValues.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <tuple>

namespace insurancecontrib17a {

namespace {

using fns::TaxBoth;
using fns::TaxIfCode;
using fns::TTaxCond;
using K = TCheckKind;

const char Firm[] = "TabSheetFirm";
const char Form[] = "TabSheetForm";

// What two section 3 cards must not share.
struct TDupKeys {
  // Inn is optional: an empty one is neither indexed nor compared in CheckSections23, while the
  // other values take part as they stand.
  std::string Number, Inn, Snils, DocKod, DocSerNum;
  // The document's kind and number as one unambiguous value.
  std::string Doc() const { return StrOfInt(int(DocKod.size())) + ":" + DocKod + DocSerNum; }
};

const char PlaceNote[] = "\r\rКод \"240\" введен письмом ФНС\rот 25.12.2017 №ГД-4-11/26372@";

// Builds the table that CheckReport hands to fns::TaxTitleCheck: the shared sender steps, with the
// one for EditAgentUL narrowed, followed by this form's own steps for the title tab.
std::vector<fns::TTaxTitleStep> TitleSteps(const fns::TTaxSender &Sender) {
  const TCheckTest org = TaxIfCode("ComboBoxType", "1");
  // org is captured by value because the returned steps run this test after TitleSteps has ended.
  const TCheckTest notOrg = [org](TCheckRun &Run) { return !org(Run); };
  std::vector<fns::TTaxTitleStep> steps = fns::TaxSenderSteps(
      Sender.Firm,
      {.FirmButton = "Организаци&я / ИП",
       .FirmPage = true,
       .AfterOrganisation = {},
       .PayerCode = {.Field = "EditOKVED", .Text = "Не указан \"Код по ОКВЭД\"!", .Page = Firm},
       .Framed = false,
       .SignersApart = true});
  // The representative organisation's name is trimmed for every representative and required
  // of an organisation.
  for (fns::TTaxTitleStep &s : steps)
    if (s.Field == "EditAgentUL") {
      // When lets the step apply at signatory code 2, whatever the representative's type. The type
      // is asked only inside Test, so a representative of another type still goes through the step
      // but gets no finding for a blank name.
      s.When = TaxIfCode("ComboBoxPodpisant", "2");
      s.Cond = TTaxCond::Test;
      s.Test = [ul = TaxIfCode("ComboBoxAgentType", "1")](TCheckRun &Run) {
        return ul(Run) && StrTrim(Run.Text("EditAgentUL")).empty();
      };
    }
  // clang-format off
  steps.insert(steps.end(), {
      {.Field = "EditYear", .Cond = TTaxCond::Test, .Text = "\"Отчетный год\" не может быть меньше \"2017\"!", .Page = Form,
       .Test = [](TCheckRun &Run) { return IntOfStr(Run.Text("EditYear")) < 2017; }},
      // The number is checked as leaving the field rewrites it.
      {.Field = "EditNum", .Text = "Не указан \"Номер корректировки\"!", .Page = Form,
       .Before = [](TCheckRun &Run) {
         // The rewriting goes through Quietly where the run has one; CheckReport sets it to hold
         // the change lock around the edit. Placed in Before, it precedes both the emptiness test
         // and the range step below, so they read the rewritten number. A control that is missing
         // or not a line edit is left alone.
         if (auto *num = qobject_cast<QLineEdit *>(Run.Control("EditNum")))
           Run.Quietly ? Run.Quietly([num] { EditExitRun(num); }) : EditExitRun(num);
       }},
      {.Field = "EditNum", .Cond = TTaxCond::Test, .Text = "\"Номер корректировки\" должен быть от \"0\" до \"999\"!", .Page = Form,
       .Test = [](TCheckRun &Run) { const int n = IntOfStr(Run.Text("EditNum")); return n < 0 || n > 999; }},
      {.Field = "ComboBoxKodPlace", .Cond = TTaxCond::NoChoice, .Text = "Не указан реквизит \"По месту нахождения (учета) (код)\"!", .Page = Form},
      {.Field = "ComboBoxKodPlace", .Cond = TTaxCond::Test, .Kind = K::Warning,
       .Text = std::string("\"Код места\" для \"Юридического лица\"\rдолжен быть \"214\", \"217\", \"222\", \"335\", \"350\" или \"240\"!") + PlaceNote,
       .Page = Form, .When = org, .Test = fns::TaxCodeNotIn("ComboBoxKodPlace", {"214", "217", "222", "335", "350", "240"})},
      {.Field = "ComboBoxKodPlace", .Cond = TTaxCond::Test, .Kind = K::Warning,
       .Text = std::string("\"Код места\" для \"ИП\" или \"Физического лица\"\rдолжен быть \"112\", \"120\", \"121\", \"122\", \"124\" или \"240\"!") + PlaceNote,
       .Page = Form, .When = notOrg, .Test = fns::TaxCodeNotIn("ComboBoxKodPlace", {"112", "120", "121", "122", "124", "240"})},
  });
  // clang-format on
  return steps;
}

} // namespace

namespace {

std::string Q(const std::string &V) { return "\"" + V + "\""; }

// Lets a classification code be typed in groups: 20 digits split by six blanks are 26 characters
// long but count as 20. Only the space character is dropped; other characters stay and count
// towards the length.
std::string Blankless(const std::string &V) {
  std::string out;
  for (char c : V)
    if (c != ' ')
      out += c;
  return out;
}

const char *const Appendix2Columns[] = {"y", "b", "q", "m1", "m2", "m3"};
const char Rounding[] = "\rВозможно расхождение, связанное с округлениями\rпри расчете, равное (по "
                        "примерной оценке)\r0.01 * (Кол-во сотрудников).";

// Pages runs from the outer tab inwards: section 1 first, then the page within it that holds the
// field named in Focus.
TCheckTarget R1At(const std::string &Page, const std::string &Focus) {
  return {.Pages = {"TabSheetR1", Page}, .Focus = {Focus}};
}

} // namespace

// The ratios of appendix 2, row by row; every finding may be kept.
void TFormMain::CheckAppendix2(TCheckRun &Run) {
  // The appendix's controls are found by composed names: row "020" and column "m1" give
  // "EditR1P2s020m1". Column b is the previous period, m1 to m3 the months, q the quarter and y
  // the total since the start of the period.
  const auto v = [this](const std::string &Row, const char *Col) {
    return FieldText("EditR1P2s" + Row + Col);
  };
  // The callers drop the result and look at Run.Ok() before the next finding instead, so once the
  // run is stopped the remaining comparisons report nothing.
  const auto warn = [&Run](const std::string &Text, const std::string &Focus) {
    return Run.Report(
        {.Kind = TCheckKind::Warning, .Text = Text, .Target = R1At("TabSheetR1P2", Focus)});
  };
  const std::string head = "Раздел 1 Приложение 2 стр.";
  // The total since the start of the period includes the quarter, so column 1 must reach at least
  // column 2. Equal values pass, as they do when the previous period is zero.
  const auto notBelow = [&](const std::string &R) {
    if (Run.Ok() && NumStrCompareSigned(v(R, "y"), v(R, "q")) < 0)
      warn(head + R + "\rзначение гр.1 = " + Q(v(R, "y")) +
               "\rНЕ МОЖЕТ БЫТЬ МЕНЬШЕ\rгр.2 = " + Q(v(R, "q")) + ".",
           "EditR1P2s" + R + "y");
  };
  // The values of a row: its texts, or row 090's with their signs.
  using TGet = std::function<std::string(const char *)>;
  // Compares the quarter with the sum of its three months. Reading through Get lets the same code
  // serve the plain rows and row 090, whose values get their sign from a separate combo box.
  const auto quarter = [&](const std::string &R, const TGet &Get, bool Note) {
    const std::string sum = NumStrSum3(Get("m1"), Get("m2"), Get("m3"));
    if (!Run.Ok() || NumStrCompareSigned(Get("q"), sum) == 0)
      return;
    std::string text = head + R + "\rзначение гр.2 = " + Q(Get("q")) +
                       "\rДОЛЖНО БЫТЬ РАВНО\rгр.3+гр.4+гр.5 = " +
                       Q(Get("m1") + "+" + Get("m2") + "+" + Get("m3")) + " = " + Q(sum) + ".";
    // The difference is the entered value minus the sum: months of 10.00, 20.00 and 30.01 against
    // a quarter of 60.00 give -0.01. The user can weigh it against the rounding estimate in the
    // note before keeping the value.
    if (Note)
      text += std::string("\r") + Rounding +
              "\rСейчас расхождение = " + Q(NumStrSub(Get("q"), sum)) + ".";
    warn(text, "EditR1P2s" + R + "q");
  };
  // The second link of the chain: the previous period plus the quarter must give the total. It
  // takes the quarter as entered, so a quarter that differs from its months is reported by the
  // lambda above and does not by itself cause a finding here.
  const auto total = [&](const std::string &R, const TGet &Get, bool Note) {
    const std::string sum = NumStrAdd(Get("b"), Get("q"));
    if (!Run.Ok() || NumStrCompareSigned(Get("y"), sum) == 0)
      return;
    std::string text =
        head + R + "\rзначение гр.1 = " + Q(Get("y")) +
        "\rДОЛЖНО БЫТЬ РАВНО\r\"пред.период\"+гр.2 = " + Q(Get("b") + "+" + Get("q")) + " = " +
        Q(sum) + ".";
    if (Note)
      text += std::string("\r") + Rounding +
              "\rСейчас расхождение = " + Q(NumStrSub(Get("y"), sum)) + ".";
    warn(text, "EditR1P2s" + R + "y");
  };
  // R is copied into the getter because the argument may be a temporary made from a literal. v can
  // stay a reference, since the getters are used only while CheckAppendix2 runs.
  const auto plain = [&v](const std::string &R) {
    return TGet([&v, R](const char *Col) { return v(R, Col); });
  };
  // Runs from the parts to the whole: months against quarter, quarter against total, then the
  // total's lower bound.
  const auto rowPair = [&](const std::string &R, bool Note) {
    quarter(R, plain(R), Note);
    total(R, plain(R), Note);
    notBelow(R);
  };
  // Row 010 is a count of insured persons, which CheckSections23 compares with the section 3
  // cards. The same person can be counted in several months, so the months need not add up to the
  // quarter and only the lower bound is tested.
  notBelow("010");
  for (const char *r : {"020", "030", "040"})
    rowPair(r, false);
  // The columns are listed with the months before the quarter and the total, so a wrong month is
  // reported ahead of the sums it feeds. The previous period takes part only when PrevComputed()
  // holds.
  std::vector<std::pair<std::string, const char *>> columns;
  if (PrevComputed())
    columns.push_back({Q("пред.период"), "b"});
  for (const auto &c : std::vector<std::pair<std::string, const char *>>{
           {"3", "m1"}, {"4", "m2"}, {"5", "m3"}, {"2", "q"}, {"1", "y"}})
    columns.push_back(c);
  for (const auto &[label, col] : columns) {
    const std::string r020 = v("020", col), r030 = v("030", col), r040 = v("040", col),
                      r050 = v("050", col);
    // Checked down a column rather than along a row: 1000.00 in row 020, 200.00 in 030 and 100.00
    // in 040 require 700.00 in row 050.
    const std::string diff = NumStrSub(NumStrSub(r020, r030), r040);
    if (Run.Ok() && NumStrCompareSigned(r050, diff) != 0)
      warn("Раздел 1 Приложение 2 гр." + label + "\rзначение стр.050 = " + Q(r050) +
               "\rДОЛЖНО БЫТЬ РАВНО\rстр.020-стр.030-стр.040 = (" + r020 + " - " + r030 + " - " +
               r040 + ") = " + Q(diff) + ".\r\rРазница = (" + r050 + " - " + diff +
               ") = " + NumStrSub(r050, diff),
           std::string("EditR1P2s050") + col);
  }
  for (const char *r : {"050", "051", "052", "053", "054"})
    rowPair(r, false);
  quarter("060", plain("060"), true);
  total("060", plain("060"), true);
  notBelow("060");
  for (const char *r : {"070", "080"})
    rowPair(r, false);
  // Row 090 by its signed values.
  const TGet signedOf = [this](const char *Col) {
    auto *combo = static_cast<QComboBox *>(Field(std::string("ComboBoxR1P2s09A") + Col));
    const std::string value = FieldText(std::string("EditR1P2s090") + Col);
    // Amount and sign live in two controls. Index 0 leaves the text as it is, and another index
    // negates it: "150.00" becomes "-150.00", and "-150.00" becomes "150.00". A zero is returned
    // unchanged, so no signed zero gets into the sums or the messages.
    if (!combo || combo->currentIndex() == 0 || NumStrIsZero(value))
      return value;
    if (!value.empty() && value[0] == '+')
      return "-" + value.substr(1);
    if (!value.empty() && value[0] == '-')
      return value.substr(1);
    return "-" + value;
  };
  // Row 090 has no notBelow, because with signed values the total may rightly be below the
  // quarter: -100.00 before and 50.00 in the quarter make -50.00.
  quarter("090", signedOf, true);
  total("090", signedOf, true);
}

// Section 1 and its appendices.
void TFormMain::CheckSection1(TCheckRun &Run) {
  // The result of Report tells whether the check may go on. Callers that test it return at once on
  // false; the others rely on Run.Ok() at their next step.
  const auto block = [&Run](const std::string &Text, TCheckTarget At) {
    return Run.Report({.Text = Text, .Target = std::move(At)});
  };
  const auto warn = [&Run](const std::string &Text, TCheckTarget At) {
    return Run.Report({.Kind = TCheckKind::Warning, .Text = Text, .Target = std::move(At)});
  };
  // Trimming comes before the length is taken, or blanks around a correct code would make it fail.
  // The size is in bytes, which for a code of digits is the number of digits.
  Run.Trim("EditR1s010_OKTMO");
  const size_t oktmo = FieldText("EditR1s010_OKTMO").size();
  if (oktmo != 8 && oktmo != 11 &&
      !block("\"Код по ОКТМО\" (Раздел 1 Строка 010)\rуказан НЕВЕРНО (должно быть 8 или 11 "
             "цифр)!",
             {.Pages = {"TabSheetR1"}, .Focus = {"EditR1s010_OKTMO"}}))
    return;
  // Each combo box is paired with its row number for the message and with the page that holds it,
  // so that the finding can lead to the right tab.
  for (const auto &[combo, row, page] : {std::tuple{"ComboBoxR1s020", "020", "TabSheetR1_OPS"},
                                         std::tuple{"ComboBoxR1s040", "040", "TabSheetR1_OMS"},
                                         std::tuple{"ComboBoxR1s100", "100", "TabSheetR1_OSS"}}) {
    Run.Trim(combo);
    if (Blankless(FieldText(combo)).size() != 20 &&
        !block(std::string("\"Код бюджетной классификации\"\r(Раздел 1 Строка ") + row +
                   ")\rуказан НЕВЕРНО (должно быть 20 цифр)!",
               R1At(page, combo)))
      return;
  }
  TLxColLi *list1 = MasterR1P1->ColLi;
  if (ListsR1P1->Count() == 0 && !block("Раздел 1. Приложение 1.\rДОЛЖНО БЫТЬ ЗАПОЛНЕНО!",
                                        {.Pages = {"TabSheetR1", "TabSheetR1P1"}, .List = list1}))
    return;
  // The entries' own control ratios, gathered into one list.
  {
    // The entry editor serves here only as a calculator: it is filled with one stored entry after
    // another and asked for its EntryCheck. Year and PrevComputed are handed over before the first
    // entry is loaded.
    TFormRaz1P1 editor(this);
    editor.Year = TextTrimmedOf(Sender->Fields.Edit("EditYear"));
    editor.PrevComputed = PrevComputed();
    std::string text = "\r";
    int first = -1;
    // order maps a position in the list to a stored row. Values are read by order[i], while i
    // gives the line number and the finding's target: with an order of 2, 0, 1 the first line is
    // stored row 2.
    const std::vector<int> order = ListsR1P1->Order();
    for (size_t i = 0; i < order.size(); ++i) {
      editor.ValuesSet(ListsR1P1->Row(order[i]));
      int position = 0;
      std::string found = "\r";
      // A result of -1 means the entry has no finding. Otherwise found holds the text, and its
      // leading break is cut off below because the entry's own heading already ends with one.
      if (editor.EntryCheck(position, found, 4) != -1)
        continue;
      // The heading is written once, at the first entry with a finding. first keeps that entry's
      // position, so the report leads to it even when later entries have findings too.
      if (first < 0) {
        text += "Раздел 1. Приложение 1.\r";
        first = int(i);
      }
      text += "  (Строка " + StrOfInt(int(i) + 1) +
              ") Код тарифа = " + Q(ListsR1P1->Value(order[i], "R1P1KodTarif")) + "\r" +
              found.substr(1);
    }
    // All entries go into a single warning, so the user decides once for the whole list and not
    // entry by entry.
    if (first >= 0 &&
        !Run.Report(
            {.Kind = TCheckKind::Warning,
             .Text = text,
             .Target = {.Pages = {"TabSheetR1", "TabSheetR1P1"}, .List = list1, .Line = first},
             .List = true,
             .Width = 720,
             .Height = 560}))
      return;
  }
  // CheckAppendix2 returns nothing; whether the user stopped at one of its warnings shows only in
  // Run.Ok().
  CheckAppendix2(Run);
  if (!Run.Ok())
    return;
  // Element k of Sums belongs to the row whose number ends in k: 0 is the total since the start of
  // the period, 1 to 3 are the months. Stem "03" with k = 2 thus compares row 032 with the second
  // month's sum.
  const auto sums = [&](const std::array<std::string, 4> &Sums, const char *Stem,
                        const char *Page) {
    for (int k = 0; k < 4 && Run.Ok(); ++k) {
      const std::string row = std::string(Stem) + StrOfInt(k);
      const std::string value = FieldText("EditR1s" + row);
      if (NumStrCompareSigned(value, Sums[size_t(k)]) != 0)
        block("Раздел 1 стр." + row + " = " + Q(value) + ",\rа сумма из Приложения 1 = " +
                  Q(Sums[size_t(k)]) + ".\r\rЗначения ДОЛЖНЫ быть РАВНЫ!",
              R1At(Page, "EditR1s" + row));
    }
  };
  sums(R1P11VznSums(), "03", "TabSheetR1_OPS");
  sums(R1P12VznSums(), "05", "TabSheetR1_OMS");
  // Ties each column of appendix 2 to the last digit of its row in section 1 and to the column
  // number shown in the message.
  const std::tuple<const char *, int, const char *> oss[] = {
      {"y", 0, "1"}, {"m1", 1, "3"}, {"m2", 2, "4"}, {"m3", 3, "5"}};
  for (const auto &[col, k, number] : oss) {
    if (!Run.Ok())
      return;
    std::string sign;
    ComboCodeGet(static_cast<QComboBox *>(Field(std::string("ComboBoxR1P2s09A") + col)), "", sign);
    // The sign decides which row must carry the amount: code "1" leads to 110 to 113, another code
    // to 120 to 123. For column m2 with code "1", row 112 is compared with column 4 of row 090.
    // The amounts are compared without applying the sign, since the choice of row already
    // expresses it.
    const std::string row = (sign == "1" ? "11" : "12") + StrOfInt(k);
    const std::string value = FieldText("EditR1s" + row);
    const std::string app = FieldText(std::string("EditR1P2s090") + col);
    if (NumStrCompareSigned(value, app) != 0)
      block("Раздел 1 стр." + row + " = " + Q(value) + "\rа в Приложении 2 стр.090 гр." + number +
                " = " + Q(app) + "\r\rЗначения ДОЛЖНЫ быть РАВНЫ!",
            R1At("TabSheetR1_OSS", "EditR1s" + row));
  }
  // The loop above looks only at the row chosen by the sign. This one catches an amount in the
  // opposite row: for the total and each month, at most one of the two rows may be non-zero.
  for (int k = 0; k < 4 && Run.Ok(); ++k) {
    const std::string a = "11" + StrOfInt(k), b = "12" + StrOfInt(k);
    const std::string va = FieldText("EditR1s" + a), vb = FieldText("EditR1s" + b);
    if (!NumStrIsZero(va) && !NumStrIsZero(vb))
      block("Раздел 1 стр." + a + " и стр." + b + "\rНЕ могут быть заполнены ОДНОВРЕМЕННО!\r" +
                "\rСтр." + a + " = (" + va + ")\rСтр." + b + " = (" + vb + ")",
            R1At("TabSheetR1_OSS", "EditR1s" + b));
  }
  if (!Run.Ok())
    return;
  std::string priznak;
  ComboCodeGet(static_cast<QComboBox *>(Field("ComboBoxR1P2Priznak")), "", priznak);
  const auto ticked = [this](const char *Name) {
    return static_cast<QCheckBox *>(Field(Name))->isChecked();
  };
  // The two codes ask for different things: "1" requires rows 070 and 080 to be zero, "2" requires
  // appendices 3 and 4 to be ticked. Other codes are not tested here.
  if (priznak == "1") {
    // Keeps the first non-zero field met, row 070 before row 080, because the warning can put the
    // focus on one field only.
    std::string nonzero;
    for (const char *row : {"070", "080"})
      for (const char *col : {"b", "m1", "m2", "m3", "q", "y"})
        if (nonzero.empty() && !NumStrIsZero(FieldText(std::string("EditR1P2s") + row + col)))
          nonzero = std::string("EditR1P2s") + row + col;
    if (!nonzero.empty() &&
        !warn("Раздел 1. Приложение 2.\r\"Признак выплат\"=\"1\".\r\rСтроки 070 и 080 должны "
              "быть нулевыми.",
              R1At("TabSheetR1P2", nonzero)))
      return;
  } else if (priznak == "2" && (!ticked("CheckBoxR1P3ok") || !ticked("CheckBoxR1P4ok")) &&
             !warn("Раздел 1. Приложение 2.\r\"Признак выплат\"=\"2\".\r\rТребуется наличие "
                   "Приложений 3 и 4!",
                   {.Pages = {"TabSheetR1",
                              ticked("CheckBoxR1P3ok") ? "TabSheetR1P4" : "TabSheetR1P3"},
                    .Focus = {"PageControlR1"}}))
    return;
  // Tariff code, the appendix it calls for, and the code as the message shows it. Codes are
  // compared as numbers, so "06" matches 6; code 8, for example, needs the box CheckBoxR1P6ok
  // ticked.
  const std::tuple<int, const char *, const char *> required[] = {
      {6, "5", "06"}, {8, "6", "08"}, {10, "7", "10"}, {12, "8", "12"}};
  for (int row = 0; row < ListsR1P1->Count() && Run.Ok(); ++row) {
    const int code = IntOfStr(ListsR1P1->Value(row, "R1P1KodTarif"));
    for (const auto &[number, appendix, text] : required) {
      const std::string box = std::string("CheckBoxR1P") + appendix + "ok";
      if (code != number || ticked(box.c_str()))
        continue;
      if (!warn(std::string("Раздел 1. Приложение 1.\r\"Код тарифа\"=\"") + text +
                    "\".\r\rТребуется наличие Приложения " + appendix + "!",
                {.Pages = {"TabSheetR1", std::string("TabSheetR1P") + appendix},
                 .Focus = {box, "PageControlR1"}}))
        return;
    }
  }
  // Used for appendices 5 and 6. An appendix whose box is not ticked is passed over, so values
  // left in its fields cause no warning.
  const auto share = [&](const char *Box, const std::string &Head, const std::string &Base,
                         const std::string &Part, const std::string &Share,
                         const std::vector<std::string> &Focus, const char *Page) {
    if (!Run.Ok() || !ticked(Box))
      return;
    // The share is worked out again from the base and the part now on the form, so a value that
    // was typed by hand, or left from before either of them changed, shows up as a difference.
    const std::string expected = ShareOf(FieldText(Base), FieldText(Part));
    const std::string value = FieldText(Share);
    if (NumStrCompareSigned(value, expected) != 0)
      warn(Head + Q(value) + "\rОТЛИЧАЕТСЯ от расчетного значения\r(" + FieldText(Part) + " / " +
               FieldText(Base) + ")*100% = " + Q(expected) + "\r\rРазница = " + value + " - " +
               expected + " = " + NumStrSub(value, expected),
           {.Pages = {"TabSheetR1", Page}, .Focus = Focus});
  };
  for (const char *col : {"k2", "k3"})
    share("CheckBoxR1P5ok",
          std::string("Раздел 1 Приложение 5\rСтр.040 Гр.") +
              (std::string(col) == "k2" ? "2" : "3") + " = ",
          std::string("EditR1P5s020") + col, std::string("EditR1P5s030") + col,
          std::string("EditR1P5s040") + col,
          {std::string("EditR1P5s040") + col, "ButtonR1P5s040k1", "PageControlR1"}, "TabSheetR1P5");
  share("CheckBoxR1P6ok", "Раздел 1 Приложение 6\rСтр.080 = ", "EditR1P6s060k2", "EditR1P6s070k2",
        "EditR1P6s080k2", {"EditR1P6s080k2", "ButtonR1P6s080k1", "PageControlR1"}, "TabSheetR1P6");
}

// Section 2, the section 3 cards and the reconciliation of section 3 with section 1.
void TFormMain::CheckSections23(TCheckRun &Run) {
  const auto block = [&Run](const std::string &Text, const std::string &Focus) {
    return Run.Report({.Text = Text, .Target = {.Pages = {"TabSheetR2"}, .Focus = {Focus}}});
  };
  // Only section 2 depends on this box. The section 3 cards further down are checked whether it is
  // ticked or not.
  if (CheckBoxR2ok->isChecked()) {
    Run.Trim("EditR2OKTMO");
    const size_t oktmo = FieldText("EditR2OKTMO").size();
    if (oktmo != 8 && oktmo != 11 &&
        !block("\"Код по ОКТМО\" (Раздел 2 Строка 010)\rуказан НЕВЕРНО (должно быть 8 или 11 "
               "цифр)!",
               "EditR2OKTMO"))
      return;
    for (const auto &[combo, row] :
         {std::pair{"ComboBoxR2s020", "020"}, std::pair{"ComboBoxR2s040", "040"}}) {
      Run.Trim(combo);
      if (Blankless(FieldText(combo)).size() != 20 &&
          !block(std::string("\"Код бюджетной классификации\"\r(Раздел 2 Строка ") + row +
                     ")\rуказан НЕВЕРНО (должно быть 20 цифр)!",
                 combo))
        return;
    }
    // Each row against its column's total as the members list's footer shows it.
    MasterR2P1->ColLi->TotalsRecount();
    const std::vector<TListColumn> &columns = R2P1Columns();
    for (const auto &[edit, key, row] :
         {std::tuple{"EditR2s030", "R2P1OPS", "030"}, std::tuple{"EditR2s050", "R2P1OMS", "050"}}) {
      const auto column = std::find_if(columns.begin(), columns.end(),
                                       [key](const TListColumn &C) { return C.Key == key; });
      // The footer total is asked for by column position, which is why the key is first looked up
      // in R2P1Columns. Both keys have to stay in that list, because the position is taken
      // straight from the search result.
      const std::string total =
          MasterR2P1->ColLi->TotalGet(int(std::distance(columns.begin(), column)));
      Run.Trim(edit);
      const std::string value = FieldText(edit);
      if (NumStrCompareSigned(value, total) != 0 &&
          !block(std::string("Раздел 2 стр.") + row + " = " + Q(value) +
                     ",\rа сумма из Приложения 1 = " + Q(total) +
                     ".\r\rЗначения ДОЛЖНЫ быть РАВНЫ!",
                 edit))
        return;
    }
  }
  // The section 3 cards: all findings in one list, errors blocking, warnings kept or not.
  const std::vector<int> order = ListsR3->Order();
  // Read once for two uses: the upper limit for each card's own correction number, and the choice
  // between refusing and warning in the reconciliation with section 1.
  const std::string titleKorr = TextTrimmedOf(Sender->Fields.Edit("EditNum"));
  TCheckList list;
  // The names are joined as stored, each join trimmed: blanks that end a stored surname or
  // first name stay between the names.
  const auto name = [this](int Row) {
    const auto v = [this, Row](const char *K) { return ListsR3->Value(Row, K); };
    return " (" + StrTrim(v("R3_Number")) + ") " +
           StrTrim(v("R3_F") + " " + StrTrim(v("R3_I") + " " + StrTrim(v("R3_O"))));
  };
  // The duplicate search looks up the later cards sharing a value instead of walking them all.
  std::vector<TDupKeys> keys;
  keys.reserve(order.size());
  // The lookups store positions in the list, the same index that keys, order and the line numbers
  // in the messages use.
  TLxSameValues byNumber, byInn, bySnils, byDoc;
  for (size_t i = 0; i < order.size(); ++i) {
    const auto v = [this, row = order[i]](const char *K) { return ListsR3->Value(row, K); };
    const TDupKeys &k = keys.emplace_back(
        TDupKeys{v("R3_Number"), v("R3_INN"), v("R3_SNILS"), v("R3_DocKod"), v("R3_DocSerNum")});
    // This loop indexes the whole list before the next one starts, so a card being checked can
    // already find the cards below it.
    byNumber.Add(k.Number, i);
    if (!k.Inn.empty())
      byInn.Add(k.Inn, i);
    bySnils.Add(k.Snils, i);
    byDoc.Add(k.Doc(), i);
  }
  for (size_t i = 0; i < order.size(); ++i) {
    const int row = order[i];
    const auto v = [this, row](const char *K) { return ListsR3->Value(row, K); };
    list.Head(0, "Строка " + StrOfInt(int(i) + 1) + ":");
    // Measured after the heading is set, so an unchanged size after the two name requirements
    // means that neither the surname nor the first name is missing.
    const size_t before = list.Lines().size();
    const auto required = [&](const char *Key, const char *Title) {
      if (v(Key).empty())
        list.Error(std::string("  Реквизит \"") + Title + "\" НЕ УКАЗАН", int(i));
    };
    required("R3_F", "Фамилия");
    required("R3_I", "Имя");
    // A card whose first finding is not its names is headed by its number and name.
    if (list.Lines().size() == before)
      list.Head(0, name(row));
    required("R3_Number", "Номер");
    // A card may carry the title's correction number or a lower one, but not a higher one: card 2
    // under title 1 is an error, card 0 under title 1 is not.
    if (NumStrCompareSigned(v("R3_Korr"), titleKorr) > 0)
      list.Error("  Реквизит \"Номер корректировки\" БОЛЬШЕ указанного на титульном листе (" +
                     Q(v("R3_Korr")) + " > " + Q(titleKorr) + ")",
                 int(i));
    // The date is required only of a card that is itself a correction; with a correction number of
    // zero it may stay empty.
    if (v("R3_YMD").empty() && !NumStrIsZero(v("R3_Korr")))
      list.Error("  Реквизит \"Дата\" НЕ УКАЗАН", int(i));
    const std::pair<const char *, const char *> fields[] = {
        {"R3_SNILS", "СНИЛС"},
        {"R3_YMDBorn", "Дата рождения"},
        {"R3_Citizen", "Гражданство"},
        {"R3_Sex", "Пол"},
        {"R3_DocKod", "Документ"},
        {"R3_DocSerNum", "Серия и номер"},
        {"R3_OPS", "Признак застрахованного в ОПС"},
        {"R3_OMS", "Признак застрахованного в ОМС"},
        {"R3_OSS", "Признак застрахованного в ОСС"}};
    for (const auto &[key, title] : fields)
      required(key, title);
    const TDupKeys &a = keys[i];
    // Gathers the positions of later cards that share a value with this one. Looking only
    // downwards reports a pair once, at its upper card. A card matching by both SNILS and document
    // is found twice, so the positions are sorted and made unique, which also puts the warnings in
    // list order.
    std::vector<size_t> later;
    byNumber.Append(a.Number, i, later);
    if (!a.Inn.empty())
      byInn.Append(a.Inn, i, later);
    bySnils.Append(a.Snils, i, later);
    // Doc() puts the length of the kind first, so that kind "21" with number "0345" and kind "210"
    // with number "345" stay apart: "2:210345" and "3:210345".
    byDoc.Append(a.Doc(), i, later);
    std::sort(later.begin(), later.end());
    later.erase(std::unique(later.begin(), later.end()), later.end());
    for (size_t j : later) {
      const TDupKeys &b = keys[j];
      const std::string with =
          " дублируется с Строка " + StrOfInt(int(j) + 1) + ":" + name(order[j]);
      // The lookups tell that some value is shared but not which one, so each value is compared
      // again to word the warning. The warnings point at the later card j, unlike the errors
      // above, which point at card i.
      if (a.Number == b.Number)
        list.Warning("  Реквизит \"Номер\"=" + Q(a.Number) + with, int(j));
      if (!a.Inn.empty() && a.Inn == b.Inn)
        list.Warning("  Реквизит \"ИНН\"=" + Q(a.Inn) + with, int(j));
      if (a.Snils == b.Snils)
        list.Warning("  Реквизит \"СНИЛС\"=" + Q(a.Snils) + with, int(j));
      if (a.DocKod == b.DocKod && a.DocSerNum == b.DocSerNum)
        list.Warning("  Реквизит \"Документ\"=" + Q("(" + a.DocKod + ") " + a.DocSerNum) + with,
                     int(j));
    }
  }
  if (!list.Empty()) {
    TCheckFinding f = list.Finding({.Pages = {"TabSheetR3"}, .List = MasterR3->ColLi});
    // The header ends its own line, and the findings text starts and ends with a break: an
    // empty line stands between them and after the last finding.
    f.Text = (list.Errors ? "\rВНИМАНИЕ! Обнаружены ОШИБКИ в Разделе 3!\rОни должны быть "
                            "устранены, иначе документ не будет принят!\r"
                          : "\rВНИМАНИЕ! Обнаружены ПРЕДУПРЕЖДЕНИЯ в Разделе 3!\rЕсли уверены в "
                            "правильности, нажмите \"Оставить так\"!\r") +
             f.Text + "\r";
    f.Width = 600;
    f.Height = 400;
    if (!Run.Report(f))
      return;
  }
  // A correction number other than zero marks a corrective report. Its month differences become
  // warnings that may be kept, where a primary report is refused.
  const bool corrective = !NumStrIsZero(titleKorr);
  const std::string correctiveNote = "\rДля КОРРЕКТИРУЮЩЕЙ формы\rРаздел 1 и Раздел 3 могут не "
                                     "совпадать,\rтак как в Разделе 3 могут быть не все сведения!";
  // Section 1's rows by month and appendix 2's insured count compare with the cards only when
  // section 1 is in the report. Without it (place code 124, its box cleared) those rows are
  // hidden and not written to the file: a primary report would be refused over rows it does not
  // carry, and accepted only after ticking section 1 back to type them.
  if (CheckBoxR1ok->isChecked()) {
    std::string month;
    THeadVar::PeriodEndMonth(Sender->Code("ComboBoxPeriod"), month);
    // first is the month before the quarter: when the period ends in month 6 it is 3, so months 4,
    // 5 and 6 become 1, 2 and 3 after subtraction.
    const int first = IntOfStr(month) - 3;
    // Starting from zero amounts means that a month no card mentions must be zero in section 1 as
    // well.
    std::array<std::string, 3> sums = {"0.00", "0.00", "0.00"};
    for (int row : order) {
      const std::string months = ListsR3->Value(row, "R3_Q_Month");
      const std::string amounts = ListsR3->Value(row, "R3_Q_Vzn");
      if (months.empty() || amounts.empty())
        continue;
      // Each stored list starts with its own separator: ";4;5" has ';' as its first character and
      // splits into 4 and 5. This is why empty texts are skipped above, before the first character
      // is read.
      const std::vector<std::string> m = LxSplit(months.substr(1), months[0]);
      const std::vector<std::string> a = LxSplit(amounts.substr(1), amounts[0]);
      // Months and amounts are paired by position, up to the shorter list. With first = 3, ";4;5"
      // and ";100.00;200.00" add 100.00 to the first sum and 200.00 to the second; months outside
      // the quarter are left out.
      for (size_t k = 0; k < m.size() && k < a.size(); ++k) {
        const int n = IntOfStr(m[k]) - first;
        if (n >= 1 && n <= 3)
          sums[size_t(n - 1)] = NumStrAdd(sums[size_t(n - 1)], a[k]);
      }
    }
    for (int k = 0; k < 3 && Run.Ok(); ++k) {
      const std::string row = "03" + StrOfInt(k + 1);
      const std::string value = FieldText("EditR1s" + row);
      if (NumStrCompareSigned(value, sums[size_t(k)]) == 0)
        continue;
      const std::string text = "Раздел 1 стр." + row + " = " + Q(value) +
                               "\rа сумма в Разделе 3 по стр.240 " + StrOfInt(first + k + 1) +
                               "-й месяц = " + Q(sums[size_t(k)]) + "\r";
      Run.Report({.Kind = corrective ? TCheckKind::Warning : TCheckKind::Refusal,
                  .Text = text + (corrective ? correctiveNote : "\rЗначения ДОЛЖНЫ быть РАВНЫ!"),
                  .Target = R1At("TabSheetR1_OPS", "EditR1s" + row)});
    }
    if (!Run.Ok())
      return;
    // Counts the cards marked as insured with code "1". A difference from row 010 is a warning
    // even in a primary report, unlike the monthly amounts above.
    int insured = 0;
    for (int row : order)
      insured += ListsR3->Value(row, "R3_OSS") == "1" ? 1 : 0;
    const std::string value = FieldText("EditR1P2s010q");
    if (NumStrCompareSigned(value, StrOfInt(insured)) != 0)
      Run.Report({.Kind = TCheckKind::Warning,
                  .Text = "Раздел 1 Прил.2 стр.010 гр.2 = " + Q(value) +
                          ",\rа количество Разделов 3 (где стр.180 = 1) = " + Q(StrOfInt(insured)) +
                          "\r" + (corrective ? correctiveNote : "\rЗначения ДОЛЖНЫ быть РАВНЫ!"),
                  .Target = R1At("TabSheetR1P2", "EditR1P2s010q")});
  }
}

// Runs the title check, section 1 and then sections 2 and 3, each only while the run is still in
// order. The result tells the caller whether the report passed or its remaining warnings were
// kept.
bool TFormMain::CheckReport() {
  TCheckRun run(this);
  // Has to be set before the title steps run, because the step for EditNum uses it to rewrite the
  // field under the change lock.
  run.Quietly = [this](const std::function<void()> &Change) {
    ChangeLockUp();
    Change();
    ChangeLockDown();
  };
  run.Area(fns::TaxTitleCheck(TitleSteps(*Sender)));
  if (run.Ok() && CheckBoxR1ok->isChecked())
    CheckSection1(run);
  if (run.Ok())
    CheckSections23(run);
  // Read only now, after the title step may have rewritten the number. The notice comes last, so
  // it appears only when nothing before it has stopped the check.
  const std::string korr = TextTrimmedOf(Sender->Fields.Edit("EditNum"));
  if (run.Ok() && !NumStrIsZero(korr))
    run.Report({.Kind = TCheckKind::Notice,
                .Text = "Указано, что декларация КОРРЕКТИРУЮЩАЯ!\r\r\"Номер корректировки\" = " +
                        Q(korr) + "."});
  return run.Ok();
}

} // namespace insurancecontrib17a
