// The calculation window's section commands: the appendix 1 list with its editor, the section
// 1 sums from the appendices, and the rows of appendix 2 and the shares of appendices 5 and 6
// that follow from other rows.
#include "forms/fns/InsuranceContrib17a/Calc.h"
#include "forms/fns/InsuranceContrib17a/FormMain.h"
#include "forms/fns/InsuranceContrib17a/HeadVar.h"
#include "forms/fns/InsuranceContrib17a/Raz1P1.h"
#include "forms/fns/InsuranceContrib17a/Raz1P9.h"
#include "forms/fns/InsuranceContrib17a/Raz2P1.h"
#include "forms/fns/InsuranceContrib17a/Raz3.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"

#include <QComboBox>
#include <QLineEdit>

namespace insurancecontrib17a {

namespace {

// The suffixes that end appendix 2's field names, as in "EditR1P2s050m1": y is b plus q, and q is
// the sum of m1 to m3, as R1P2ColumnY and R1P2ColumnQ compute them.
const char *const Appendix2Columns[] = {"y", "b", "q", "m1", "m2", "m3"};

} // namespace

// Part as a percentage of Base with two decimals: base 200.00 and part 50.00 give "25.00". A zero
// base is settled before the division: a part without a base counts as "100.00", and two zeros
// give "0.00".
std::string TFormMain::ShareOf(const std::string &Base, const std::string &Part) {
  if (NumStrIsZero(Base))
    return NumStrIsZero(Part) ? "0.00" : "100.00";
  return StrOfFloat(2, FloatOfStr(Part) / FloatOfStr(Base) * 100);
}

// Code "1" of the combo alone means yes; any other code, an empty one included, means no. Besides
// being handed to the editors, the answer decides whether rows 050, 060 and 090 of appendix 2
// write their column "b".
bool TFormMain::PrevComputed() const {
  std::string code;
  ComboCodeGet(ComboBoxBefOK, "", code);
  return code == "1";
}

// ---- appendix 1 ---------------------------------------------------------------------------------

namespace {

// Runs the editor until its tariff code is one no other entry has (Except: the entry being
// changed); false when the user cancelled.
bool Raz1P1Run(TFormRaz1P1 &Editor, const TRowStore &Store, int Except, bool Choose) {
  // The same editor object runs again after a clash, so the user goes on from that editor and not
  // from a new one. The loop ends with a free code or a cancel.
  for (;;) {
    if (!Editor.Run(Choose))
      return false;
    const std::string code = Editor.TariffCode();
    const std::vector<std::string> &codes = Store.Values("R1P1KodTarif");
    bool taken = false;
    // An Except of -1 equals no index, so an added entry is compared with the whole list. For a
    // changed entry its own index is passed over; otherwise keeping its code would count as a
    // duplicate.
    for (size_t k = 0; k < codes.size(); ++k)
      taken = taken || (int(k) != Except && codes[k] == code);
    if (!taken)
      return true;
    MsgOKTextLast("Сообщение", "Вернуться",
                  "\rРаздел 1 с \"Кодом тарифа\" (\"" + code + "\")\rуже есть в Расчете!\r" +
                      "\rРазделы с одним \"Кодом тарифа\"\rНЕ могут дублироваться!\r");
    // A change starts with Choose false; after a clash the next run gets true, as an addition does
    // from the start.
    Choose = true;
  }
}

} // namespace

void TFormMain::R1P1Add() {
  TFormRaz1P1 editor(this);
  editor.Year = TextTrimmedOf(Sender->Fields.Edit("EditYear"));
  editor.PrevComputed = PrevComputed();
  const int row = MasterR1P1->ColLi->RowSelected();
  // The selected entry serves as the template of the new one. Its tariff code comes along too, so
  // Raz1P1Run refuses the copy until another code is given.
  if (row >= 0)
    editor.ValuesSet(ListsR1P1->Row(row));
  if (!Raz1P1Run(editor, *ListsR1P1, -1, true))
    return;
  // The mark and the list are touched after the editor has been accepted, so a cancelled editor
  // leaves both as they were. The other add and edit commands keep the same order.
  ChangedMark();
  ListsR1P1->Add(editor.Values());
}

void TFormMain::R1P1Edit() {
  const int row = MasterR1P1->ColLi->RowSelected();
  if (row < 0)
    return;
  TFormRaz1P1 editor(this);
  editor.Year = TextTrimmedOf(Sender->Fields.Edit("EditYear"));
  editor.PrevComputed = PrevComputed();
  editor.ValuesSet(ListsR1P1->Row(row));
  // The entry's own row goes in as Except, so it may keep its tariff code but not take another
  // entry's.
  if (!Raz1P1Run(editor, *ListsR1P1, row, false))
    return;
  ChangedMark();
  ListsR1P1->Replace(row, editor.Values());
}

// ---- appendix 9 and section 2 appendix 1 -------------------------------------------------------

void TFormMain::R1P9Add() {
  TFormRaz1P9 editor(Host, this);
  const int row = MasterR1P9->ColLi->RowSelected();
  if (row >= 0)
    editor.ValuesSet(ListsR1P9->Row(row));
  if (!editor.Run())
    return;
  ChangedMark();
  ListsR1P9->Add(editor.ValuesGet());
}

void TFormMain::R1P9Edit() {
  const int row = MasterR1P9->ColLi->RowSelected();
  if (row < 0)
    return;
  TFormRaz1P9 editor(Host, this);
  editor.ValuesSet(ListsR1P9->Row(row));
  if (!editor.Run())
    return;
  ChangedMark();
  ListsR1P9->Replace(row, editor.ValuesGet());
}

void TFormMain::R2P1Add() {
  TFormRaz2P1 editor(this);
  const int row = MasterR2P1->ColLi->RowSelected();
  if (row >= 0)
    editor.ValuesSet(ListsR2P1->Row(row));
  if (!editor.Run(TextTrimmedOf(Sender->Fields.Edit("EditYear"))))
    return;
  ChangedMark();
  ListsR2P1->Add(editor.ValuesGet());
}

void TFormMain::R2P1Edit() {
  const int row = MasterR2P1->ColLi->RowSelected();
  if (row < 0)
    return;
  TFormRaz2P1 editor(this);
  editor.ValuesSet(ListsR2P1->Row(row));
  if (!editor.Run(TextTrimmedOf(Sender->Fields.Edit("EditYear"))))
    return;
  ChangedMark();
  ListsR2P1->Replace(row, editor.ValuesGet());
}

// ---- section 3 ----------------------------------------------------------------------------------

namespace {

// The title page's values the person editor works with.
void Raz3Prepare(TFormMain &M, TFormRaz3 &Editor) {
  // Both section 3 commands call this before ValuesSet and Run, so the editor already has the
  // title page's year, quarter and correction number when the person's values arrive.
  Editor.Year = TextTrimmedOf(M.Sender->Fields.Edit("EditYear"));
  THeadVar::PeriodEndMonth(M.Sender->Code("ComboBoxPeriod"), Editor.QuarterEndMonth);
  Editor.TitleKorr = TextTrimmedOf(M.Sender->Fields.Edit("EditNum"));
  Editor.TitleDate = TextTrimmedOf(M.Sender->Fields.Edit("EditDate"));
  Editor.PrevComputed = M.PrevComputed();
}

} // namespace

void TFormMain::R3Add() {
  TFormRaz3 editor(Host, this);
  Raz3Prepare(*this, editor);
  const int row = MasterR3->ColLi->RowSelected();
  // Without a selected person the editor still gets a full row, of empty values. The 27 is the
  // number of keys in R3Keys and has to change together with that list.
  editor.ValuesSet(row >= 0 ? ListsR3->Row(row) : std::vector<std::string>(27));
  if (!editor.Run())
    return;
  ChangedMark();
  ListsR3->Add(editor.ValuesGet());
}

void TFormMain::R3Edit() {
  const int row = MasterR3->ColLi->RowSelected();
  if (row < 0)
    return;
  TFormRaz3 editor(Host, this);
  Raz3Prepare(*this, editor);
  editor.ValuesSet(ListsR3->Row(row));
  if (!editor.Run())
    return;
  ChangedMark();
  ListsR3->Replace(row, editor.ValuesGet());
}

void TFormMain::ListDelete(TRowStore &Store) {
  const int row = Store.Master()->ColLi->RowSelected();
  // The selection is tested first, so without one the question is not asked at all.
  if (row < 0 ||
      MsgOKCancelTextLast("Внимание!", "Удалить", "Отменить", "\rУдалить запись?\r") != mrOK)
    return;
  ChangedMark();
  Store.Delete(row);
}

namespace {

// Adds up one row of appendix 1 over all its entries, one per tariff code. The result's order is
// the period's total, then months 1 to 3; the "B" and "Q" columns are left out. An empty list
// gives four "0.00".
std::array<std::string, 4> VznSums(const TRowStore &Store, const std::string &Prefix) {
  std::array<std::string, 4> sums = {"0.00", "0.00", "0.00", "0.00"};
  const char *const suffixes[] = {"Y", "1", "2", "3"};
  for (int row : Store.Order())
    for (size_t k = 0; k < 4; ++k)
      sums[k] = NumStrAdd(sums[k], Store.Value(row, Prefix + suffixes[k]));
  return sums;
}

} // namespace

std::array<std::string, 4> TFormMain::R1P11VznSums() const {
  // The prefix is "R1P1" followed by "1VAll", subsection 1.1's key in R1P1Keys; with the suffix
  // "Y" it reads "R1P11VAllY". Subsection 1.2 uses "2VAll" in the same way.
  return VznSums(*ListsR1P1, "R1P11VAll");
}

std::array<std::string, 4> TFormMain::R1P12VznSums() const {
  return VznSums(*ListsR1P1, "R1P12VAll");
}

// ---- section 1 ----------------------------------------------------------------------------------

void TFormMain::BitBtnR1_OPSClick() {
  const std::array<std::string, 4> s = R1P11VznSums();
  // The index becomes the last digit of the field's name: s[0], the total, goes to "EditR1s030"
  // and the months to 031, 032 and 033. The order of VznSums therefore must match these rows.
  for (size_t k = 0; k < 4; ++k)
    FieldTextSet("EditR1s03" + StrOfInt(int(k)), s[k]);
}

void TFormMain::BitBtnR1_OMSClick() {
  const std::array<std::string, 4> s = R1P12VznSums();
  for (size_t k = 0; k < 4; ++k)
    FieldTextSet("EditR1s05" + StrOfInt(int(k)), s[k]);
}

void TFormMain::BitBtnR1_OSSClick() {
  // The order matters: the index of a column is also the last digit of the section 1 rows, so "y"
  // fills 110 and 120, and "m1" fills 111 and 121.
  const char *const columns[] = {"y", "m1", "m2", "m3"};
  for (int k = 0; k < 4; ++k) {
    const std::string v =
        StrOfFloat(2, FloatOfStr(FieldText(std::string("EditR1P2s090") + columns[k])));
    std::string sign;
    ComboCodeGet(static_cast<QComboBox *>(Field(std::string("ComboBoxR1P2s09A") + columns[k])), "",
                 sign);
    // The sum lands in one of the two rows and the other gets "0.00", so a value from an earlier
    // press cannot stay behind. With 1500.00 in 090m1 and sign code "2", row 111 gets "0.00" and
    // row 121 gets "1500.00".
    FieldTextSet("EditR1s11" + StrOfInt(k), sign == "1" ? v : "0.00");
    FieldTextSet("EditR1s12" + StrOfInt(k), sign == "1" ? "0.00" : v);
  }
}

// ---- appendix 2 ---------------------------------------------------------------------------------

namespace {

// Row 090 holds a magnitude; its sign is its column's combo ("2" negative).
std::string SignedOf(const TFormMain &M, const std::string &Col) {
  auto *combo = static_cast<QComboBox *>(M.Field("ComboBoxR1P2s09A" + Col));
  std::string code;
  ComboCodeGet(combo, "", code);
  const std::string v = M.FieldText("EditR1P2s090" + Col);
  return code == "2" ? NumStrSub("0", v) : v;
}

// The reverse of SignedOf: "-150.00" is stored as "150.00" with code "2". Zero and an empty value
// take code "1". Field and combo are set together, since either one alone would misstate the sum.
void SignedPut(TFormMain &M, const std::string &Col, const std::string &Value) {
  const bool negative = !Value.empty() && Value[0] == '-';
  M.FieldTextSet("EditR1P2s090" + Col, negative ? Value.substr(1) : Value);
  auto *combo = static_cast<QComboBox *>(M.Field("ComboBoxR1P2s09A" + Col));
  combo->setCurrentIndex(ComboCodeFind(combo, negative ? "2" : "1"));
}

} // namespace

// Row 090 has to be added with its signs: b of 100 with code "2" and q of 250 with code "1" make
// 150, while the bare magnitudes would make 350.
void TFormMain::R1P2ColumnY(const std::string &Row) {
  const std::string e = "EditR1P2s" + Row;
  if (Row != "090")
    FieldTextSet(e + "y", NumStrAdd(FieldText(e + "b"), FieldText(e + "q")));
  else
    SignedPut(*this, "y", NumStrAdd(SignedOf(*this, "b"), SignedOf(*this, "q")));
}

// Column y reads q from its field, so after a month changes this has to run before R1P2ColumnY for
// the total to follow.
void TFormMain::R1P2ColumnQ(const std::string &Row) {
  const std::string e = "EditR1P2s" + Row;
  if (Row != "090")
    FieldTextSet(e + "q",
                 NumStrSum3(FieldText(e + "m1"), FieldText(e + "m2"), FieldText(e + "m3")));
  else
    SignedPut(*this, "q",
              NumStrSum3(SignedOf(*this, "m1"), SignedOf(*this, "m2"), SignedOf(*this, "m3")));
}

// Row 050 is 020 less 030 less 040, taken in each column by itself: 1000, 100 and 200 give 700.
// The y and q columns are not summed from the months here, so those columns of the three source
// rows must be up to date first.
void TFormMain::R1P2Row050() {
  const bool prev = PrevComputed();
  for (const char *col : Appendix2Columns) {
    if (std::string(col) == "b" && !prev)
      continue;
    const auto v = [this, col](const char *Row) {
      return FieldText(std::string("EditR1P2s") + Row + col);
    };
    FieldTextSet(std::string("EditR1P2s050") + col,
                 NumStrSub(NumStrSub(v("020"), v("030")), v("040")));
  }
}

void TFormMain::R1P2Row060() {
  MsgOKTextLast("Сообщение", "Закрыть", "\rВ разработке.\r");
  // The general rate 2.9 on the base without the parts of rows 051 to 054, and the rate of
  // foreigners staying temporarily on row 054 (2.9 too in a year the tariff table does not
  // know); each part on its own running base, so that y = b + q stays exact. Row 054 is charged
  // rather than left out: those payments bear the social contribution too, at the tariff
  // table's rate of their own, and leaving them out understated the sum.
  const std::string general = "2.9";
  TTariffRates rates;
  THeadVar::TariffRatesOfCode(TextTrimmedOf(Sender->Fields.Edit("EditYear")), "01", rates, false);
  const std::string foreign = rates.RateOSSForeign.empty() ? general : rates.RateOSSForeign;
  const auto v = [this](const char *Row, const char *Col) {
    return FieldText(std::string("EditR1P2s") + Row + Col);
  };
  // Row 054 is taken out here because it is charged separately below; left in, it would be charged
  // twice. With 1000 in row 050, 200 in row 054 and nothing in 051 to 053, the general rate
  // applies to 800. Row 050 is read from its fields, so it must be computed beforehand.
  const auto generalBase = [&v](const char *Col) {
    return NumStrSub(v("050", Col),
                     NumStrSum4(v("051", Col), v("052", Col), v("053", Col), v("054", Col)));
  };
  const TColumns c = ColumnsAdd(
      RunningContrib(general, generalBase("b"),
                     {generalBase("m1"), generalBase("m2"), generalBase("m3")}),
      RunningContrib(foreign, v("054", "b"), {v("054", "m1"), v("054", "m2"), v("054", "m3")}));
  // Without a computed previous period the "b" field keeps what it holds; the other five columns
  // are written either way.
  if (PrevComputed())
    FieldTextSet("EditR1P2s060b", c.B);
  FieldTextSet("EditR1P2s060m1", c.M1);
  FieldTextSet("EditR1P2s060m2", c.M2);
  FieldTextSet("EditR1P2s060m3", c.M3);
  FieldTextSet("EditR1P2s060q", c.Q);
  FieldTextSet("EditR1P2s060y", c.Y);
}

// Row 090 is 060 less 070 plus 080, so it depends on row 060 being filled in already. The result
// may be negative and goes through SignedPut: 100, 300 and 50 give -150, shown as 150 with sign
// code "2".
void TFormMain::R1P2Row090() {
  const bool prev = PrevComputed();
  for (const char *col : {"y", "b", "q", "m1", "m2", "m3"}) {
    if (std::string(col) == "b" && !prev)
      continue;
    const auto v = [this, col](const char *Row) {
      return FieldText(std::string("EditR1P2s") + Row + col);
    };
    SignedPut(*this, col, NumStrAdd(NumStrSub(v("060"), v("070")), v("080")));
  }
}

// In each of the two columns row 040 becomes row 030's percentage of row 020; ShareOf settles a
// zero in row 020.
void TFormMain::R1P5Share() {
  for (const char *col : {"k2", "k3"})
    FieldTextSet(std::string("EditR1P5s040") + col,
                 ShareOf(FieldText(std::string("EditR1P5s020") + col),
                         FieldText(std::string("EditR1P5s030") + col)));
}

// The same share for appendix 6, in its one column: row 080 is row 070 as a percentage of row 060.
void TFormMain::R1P6Share() {
  FieldTextSet("EditR1P6s080k2", ShareOf(FieldText("EditR1P6s060k2"), FieldText("EditR1P6s070k2")));
}

} // namespace insurancecontrib17a
