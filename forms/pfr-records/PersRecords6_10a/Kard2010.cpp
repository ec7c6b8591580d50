#include "forms/pfr-records/PersRecords6_10a/Kard2010.h"

#include "forms/pfr/common/legacy/KardView.h"
#include "forms/pfr/common/legacy/LegacyListWindow.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <string_view>
#include <vector>

namespace persrecords6_10a {

using namespace pfrlegacy;

namespace {

const std::string CR = "\r";

// The legacy pack record's keys the 2010 form has not.
constexpr std::string_view Lacking[] = {"ДГВ", "РНРкп", "ЧК",   "ЧдК", "ЧхК",
                                        "дСп", "дНп",   "ыдСп", "ыдНп"};

// The three cells of the information type (columns 1, 4 and 5) by СВД: a pack without type
// is initial; a text of another case fills none of them.
struct TKindCells {
  const char *Svd, *Kind, *Initial, *Corrective;
};
constexpr TKindCells KindCells[] = {{"", "0", " ", " "},
                                    {"исходные", "0", "1", " "},
                                    {"корректирующие", "1", " ", "1"},
                                    {"отменяющие", "2", " ", "1"}};

std::string KindCell(TLxBase &Record, const char *TKindCells::*Cell) {
  const std::string svd = StrTrim(Record.FieldGet("СВД", ""));
  for (const TKindCells &k : KindCells)
    if (svd == k.Svd)
      return k.*Cell;
  return "";
}

TKardListColumn::TCell KindCellOf(const char *TKindCells::*Cell) {
  return [Cell](TLxBase &Record) { return KindCell(Record, Cell); };
}

// The pack column sorts on a click only; the list does not start sorted by it.
TLxColLiColumn PackColumn2010() {
  TLxColLiColumn c = LegacyPackColumn();
  c.SortOrder = TLxSortOrder::None;
  return c;
}

// The category sorts ascending on a click; the list opens in file order.
TLxColLiColumn CategoryColumn2010() {
  TLxColLiColumn c = LegacyCategoryColumn();
  c.SortOrder = TLxSortOrder::None;
  return c;
}

bool Form2010(const std::string &Form) { return Form == "СЗВ-6-1" || Form == "СЗВ-6-2"; }

} // namespace

std::span<const TPackField> PackFields2010() {
  static const std::vector<TPackField> fields = [] {
    std::vector<TPackField> f;
    for (const TPackField &field : PackFields())
      if (std::ranges::find(Lacking, std::string_view(field.Key)) == std::end(Lacking))
        f.push_back(field);
    return f;
  }();
  return fields;
}

const TPackAddRule &PackAdd2010() {
  static const TPackAddRule rule{{"ПАЧ", "КАТ", "ФРМ", "СВД", "Долг"}, false};
  return rule;
}

TPackCheckFailure PackHeaderCheck2010(const TPackHeader &H, TLegacyEdition &Edition, TKardUse &Kard,
                                      const TCategoryValid &CategoryValid) {
  const int32_t year = IntOfStr(H.Year);
  const TPackCheckTexts t = PackCheckTextsOf(H);
  const pfr::TPfrReport &report = Edition.Report();
  const int32_t reportYear = IntOfStr(report.ReportYear);
  // Corrective and cancelling packs answer the checks after the self mode's.
  const bool dated = H.InfoType == "корректирующие" || H.InfoType == "отменяющие";
  const struct {
    bool Fails;
    std::string Text, Focus;
  } checks[] = {
      {!H.Debt && IntOfStr(H.PackNumber) == 0, t.NumberMissing, "EditPach"},
      {PackNumberTaken(H, Kard), t.NumberTaken, "EditPach"},
      {year < 2010, t.YearBefore2010, "EditYear"},
      {H.Category.empty(), t.CategoryMissing, "ButtonKt"},
      // The category book is asked only when the checks before it passed (below); its box
      // leaves the focus where it was.
      {false, t.CategoryInvalid, ""},
      {H.Period == 0, t.PeriodMissing, "CheckBox3"},
      {Edition.SelfMode() && H.Period != 12, t.SelfModeYear, "CheckBox12"},
      {dated && year > reportYear, t.YearAfterReport, "EditYear"},
      {dated && year == reportYear && H.Period >= IntOfStr(report.ReportPeriod), t.PeriodNotBefore,
       "CheckBox" + StrOfInt(H.Period)},
      {dated && year == 2010 && (H.Period == 3 || H.Period == 9), t.HalfYears2010,
       "CheckBox" + StrOfInt(H.Period + 3)},
      {H.InfoType == "отменяющие" && H.Form != "СЗВ-6-2",
       CR + "Для \"Отменяющих\" сведений" + CR + "\"Тип формы\" должен быть \"СЗВ-6-2\"!" + CR,
       "ComboBoxFr"},
  };
  constexpr int CategoryCheck = 4;
  for (int i = 0; i < int(std::size(checks)); ++i)
    if (checks[i].Fails ||
        (i == CategoryCheck && (!CategoryValid || !CategoryValid(H.Year, H.Category))))
      return {i + 1, checks[i].Text, checks[i].Focus};
  return {};
}

TFormKardJob2010::TFormKardJob2010(TLegacyEdition &Edition, QWidget *Owner)
    : TFormKardJob(Edition, Owner) {
  // The 2010 form has neither the contract nor the corrected period's registration number,
  // nor the income sums, nor the payments' debts.
  for (QWidget *w : {static_cast<QWidget *>(ComboBoxDg), static_cast<QWidget *>(LabelDgv),
                     static_cast<QWidget *>(EditRNRcorr), static_cast<QWidget *>(LabelRNR),
                     static_cast<QWidget *>(LabelRNRcorrInfo), static_cast<QWidget *>(EditPachSum),
                     static_cast<QWidget *>(EditPachStd), static_cast<QWidget *>(EditPachUxx),
                     findChild<QWidget *>(QStringLiteral("LabelChK"))})
    w->hide();
  for (const char *head : {"LabelChKAll", "LabelChKStd", "LabelChKUxx"})
    findChild<QWidget *>(QString::fromLatin1(head))->hide();
  for (TPage &page : Pages) {
    for (const char *key : {"дСп", "дНп"})
      page.Edits[key]->hide();
    page.Heads["дСп"]->hide();
    // The tab key passes over the percentages.
    for (const char *key : {"ПС", "ПН", "ПСд", "ПНд"})
      page.Edits[key]->setFocusPolicy(Qt::ClickFocus);
  }
  // Its "Сохранить" and "Отменить" have no hint.
  for (QWidget *w : {static_cast<QWidget *>(BitBtnOK), static_cast<QWidget *>(BitBtnCancel)})
    HintSet(w, "");
}

TPackCheckFailure TFormKardJob2010::HeaderCheck(const TPackHeader &Header) {
  return PackHeaderCheck2010(Header, Edition, *Use, [this](const auto &Y, const auto &C) {
    return CategoryValidIn(Edition, Y, C);
  });
}

void TFormKardJob2010::FormToRecord(TLxBase &Record) {
  TFormKardJob::FormToRecord(Record);
  for (std::string_view key : Lacking)
    Record.FieldSet(std::string(key), "");
}

std::string MadePackType2010(const std::string &Svd) {
  const int32_t kind = PackKindOfText(Svd);
  return kind < 0 ? "" : kind == 0 ? "исходные" : "корректирующие";
}

const TKardList &KardList2010() {
  static const TKardEditor editor{.Make = [](TLegacyEdition &Edition) -> TPackEditor * {
                                    return new TFormKardJob2010(Edition);
                                  },
                                  .DeleteQuestion = LegacyKardEditor().DeleteQuestion,
                                  .AskWithoutFile = true};
  static const TKardList list{
      .Fields = PackFields2010(),
      .Columns =
          {
              {LegacyLockColumn(), KardLockCell},
              {LegacyKindColumn(), KindCellOf(&TKindCells::Kind)},
              {CategoryColumn2010(), KardKeyCell("КАТ")},
              KardTextColumn("Тип формы", "ШШШШШШ", "ФРМ"),
              {LegacyKindCountColumn("исх.", TLxSortMode::None, TLxSortOrder::None),
               KindCellOf(&TKindCells::Initial)},
              {LegacyKindCountColumn("кор.", TLxSortMode::Ascending, TLxSortOrder::None),
               KindCellOf(&TKindCells::Corrective)},
              KardSumColumn("Стр.н", "СНЧ"),
              KardSumColumn("Стр.у", "СУП"),
              KardSumColumn("Нак.н", "ННЧ"),
              KardSumColumn("Нак.у", "НУП"),
              {LegacyPersonsColumn(), KardKeyCell("КОЛ")},
              {PackColumn2010(), KardKeyCell("ПАЧ")},
              KardDebtColumn(),
              {{.Width = 10}, nullptr},
          },
      .ColPack = Kard2010ColPack,
      .ColDebt = Kard2010ColDebt,
      .Editor = editor,
      .ColInitial = Kard2010ColInitial,
      .ColCorrective = Kard2010ColCorrective,
      .ColContract = -1,
      .KindOther = 0,
      .Add = PackAdd2010()};
  return list;
}

const TPackKind &PackKind2010() {
  static const TPackKind kind{.Known = Form2010,
                              .UseOf = PackUseMake,
                              .CardAdd =
                                  [](TKardUse &Kard, const TPackSource &Source,
                                     const std::string &Pack, bool Debt, std::string &Code) {
                                    TPackRecordNew record = PackRecordOf(Kard, Source, Pack, Debt);
                                    std::string svd;
                                    Kard.CardValueDefGet(0, Source.Code, "СВД", "", svd);
                                    record.Svd = MadePackType2010(svd);
                                    int32_t kind = 0;
                                    return PackRecordAdd(Kard, kind, Code, record);
                                  },
                              .Refusal = LegacyPackKind().Refusal,
                              .CopyJoin = " ",
                              .SplitLogsNewPack = false};
  return kind;
}

// The legacy buttons, "Сохранить" and "Корр. / Отм." with the hints of the 2010 form, "Копировать"
// without one, and "по 200" named BitBtnSplit as this form names it.
static std::vector<TKardButton> Buttons2010() {
  std::vector<TKardButton> buttons = LegacyKardButtons();
  for (TKardButton &b : buttons)
    if (b.Button == &TFormKard::BitBtnSplit200)
      b.Name = "BitBtnSplit";
    else if (b.Button == &TFormKard::BitBtnCopy)
      b.Hint = "";
    else if (b.Button == &TFormKard::BitBtnSave)
      b.Hint = "Сохранить пачку для последующего восстановления в качестве \"корректирующей\" "
               "или \"отменяющей\"";
    else if (b.Button == &TFormKard::BitBtnRest)
      b.Hint = "Восстановить ранее сохраненную пачку в качестве \"корректирующей\" или "
               "\"отменяющей\"";
  return buttons;
}

const TKardWindow &KardWindow2010() {
  // Every pack command ends with the list read again and, after a copy, a split or a move,
  // every pack's totals recounted, whether or not it made a pack.
  static const TKardWindow window{.List = KardList2010(),
                                  .Buttons = Buttons2010(),
                                  .Kind = PackKind2010(),
                                  .InventoryLabels = true,
                                  .CommandsReload = true,
                                  .PersonFileFilter = {},
                                  .PersonFileExt = {},
                                  .CopyInitialOnly = true,
                                  .CancelHint = "",
                                  .PeriodGroupReadOnly = true,
                                  // The copy's end once every pack is recounted.
                                  .CopyEndInFrame = false};
  return window;
}

} // namespace persrecords6_10a
