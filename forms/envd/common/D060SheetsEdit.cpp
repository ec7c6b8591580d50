/*
 * Builds the six pages of an older declaration form and keeps its Section 2 and tax-calculation
 * sheet lists in step with their buttons and with the record. A derived form calls Part2Make and
 * then TaxMake, in that order, because TaxMake makes the buttons of both lists and links them to
 * Part2. Loading goes through RecordListsLoad, Part2Load and TaxSheetsLoad, and RecordSave writes
 * the same data back. The counts П2Ч and П31Ч join the two directions: saving writes them, and
 * loading reads them to know how many sheets to append.
 */
#include "forms/envd/common/D060SheetsEdit.h"

#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"

#include <QPushButton>
#include <tuple>

namespace envd {

TD060SheetsEdit::TD060SheetsEdit(kit::THost &Host, TD060Use &Use, TDocValues &Values,
                                 kit::TOrgCounter Counter, const fns::TOlderDeclRules &Rules)
    : fns::TOlderDeclEdit(Host, Use, Values, Counter, Rules) {
  PanelF = ListPageAdd("TabSheetF", "Отпра&витель", true);
  Panel0 = ListPageAdd("TabSheet0", "Описание &формы");
  Panel1 = ListPageAdd("TabSheet1", "Раздел &1");
  Panel2 = ListPageAdd("TabSheet2", "Раздел &2");
  Panel3 = ListPageAdd("TabSheet3", "Раздел &3");
  PanelT = ListPageAdd("TabSheet4", "Расчет налога (&4)");
}

TD060SheetsEdit::~TD060SheetsEdit() = default;

// The captions, question, columns and Selected set here replace whatever the caller put in Kind;
// its other members pass through unchanged.
void TD060SheetsEdit::Part2Make(TD060SheetsKind Kind) {
  Kind.AddCaption = "Раздел 2. Добавление листа: ";
  Kind.EditCaption = "Раздел 2. Исправление листа: ";
  Kind.Question = "\rВ Раздел 2 были внесены изменения!\rОтменить их или вернуться для "
                  "сохранения?\r";
  Kind.Columns = {{.Width = 16},
                  D060Column("Раздел 2", 10),
                  D060Column("OKATO", 12),
                  D060Column("Код деятельности", 10),
                  D060Column("Сумма", 12, TLxTotalMode::IntegerSum)};
  // The buttons do not exist until TaxMake, so ButtonsUpdate ignores a selection change that comes
  // before it.
  Kind.Selected = [this] { ButtonsUpdate(1); };
  Part2 = std::make_unique<TD060Sheets>(Panel2, *this, std::move(Kind));
}

void TD060SheetsEdit::TaxMake(TD060SheetsKind Kind) {
  Kind.AddCaption = "Расчет налога. Добавление листа: ";
  Kind.EditCaption = "Расчет налога. Исправление листа: ";
  Kind.Question = "\rВ Расчет налога были внесены изменения!\rОтменить их или вернуться для "
                  "сохранения?\r";
  Kind.Tabs = {"Раздел &1", "Раздел &3.1"};
  // Rows 0 and 1 of the first tab's list give the OKATO and the sum of the line.
  Kind.Cells = [](TFormD060Sheet &W) {
    return std::vector<std::string>{W.List->Value(0), W.List->Value(1)};
  };
  Kind.Columns = {{.Width = 16},
                  D060Column("Расчет", 10),
                  D060Column("OKATO", 12),
                  D060Column("Сумма", 12, TLxTotalMode::IntegerSum)};
  Kind.Selected = [this] { ButtonsUpdate(2); };
  Tax = std::make_unique<TD060Sheets>(PanelT, *this, std::move(Kind));
  D060SheetButtons(Panel2->parentWidget(), "BitBtnPart2Add", "BitBtnPart2Edit", "BitBtnPart2Del",
                   "раздел", BitBtnPart2Add, BitBtnPart2Edit, BitBtnPart2Del);
  D060SheetButtons(PanelT->parentWidget(), "BitBtnTaxAdd", "BitBtnTaxEdit", "BitBtnTaxDel",
                   "расчет", BitBtnTaxAdd, BitBtnTaxEdit, BitBtnTaxDel);
  // Tab runs from each list to its own buttons, before the next page's lists.
  for (const auto &[list, add, edit, del] :
       {std::tuple{Part2.get(), BitBtnPart2Add, BitBtnPart2Edit, BitBtnPart2Del},
        std::tuple{Tax.get(), BitBtnTaxAdd, BitBtnTaxEdit, BitBtnTaxDel}}) {
    QWidget::setTabOrder(list->ListBox, add);
    QWidget::setTabOrder(add, edit);
    QWidget::setTabOrder(edit, del);
  }
  connect(BitBtnPart2Add, &QPushButton::clicked, this, [this] { Part2->SheetAdd(); });
  connect(BitBtnPart2Edit, &QPushButton::clicked, this, [this] { Part2->SheetEdit(); });
  connect(BitBtnPart2Del, &QPushButton::clicked, this, [this] { Part2->SheetDelete(); });
  connect(BitBtnTaxAdd, &QPushButton::clicked, this, [this] { Tax->SheetAdd(); });
  connect(BitBtnTaxEdit, &QPushButton::clicked, this, [this] { Tax->SheetEdit(); });
  connect(BitBtnTaxDel, &QPushButton::clicked, this, [this] { Tax->SheetDelete(); });
}

// The three buttons of a kind are made in one call, so the null test on Add stands for Edit and
// Delete too.
void TD060SheetsEdit::ButtonsUpdate(int Kind) {
  if (Kind == 1 && BitBtnPart2Add) {
    BitBtnPart2Add->setEnabled(Part2->AddAllowed());
    BitBtnPart2Edit->setEnabled(Part2->EditAllowed());
    BitBtnPart2Del->setEnabled(Part2->DeleteAllowed());
  } else if (Kind == 2 && BitBtnTaxAdd) {
    BitBtnTaxAdd->setEnabled(Tax->AddAllowed());
    BitBtnTaxEdit->setEnabled(Tax->EditAllowed());
    BitBtnTaxDel->setEnabled(Tax->DeleteAllowed());
  }
}

void TD060SheetsEdit::Part2Load(TLxBInfo &R,
                                const std::function<void(TFormD060Sheet &Sheet)> &Each) {
  Part2->SheetsClear();
  Part2->ColumnsDefine();
  // A record without a count reads as 1, so an empty declaration still opens with one Section 2
  // sheet.
  const int n = IntOfStr(R.FieldGet("П2Ч", "1"));
  for (int i = 0; i < n; ++i) {
    TFormD060Sheet &w = Part2->SheetAppend();
    Part2->Kind.Load(w, i, R);
    if (Each)
      Each(w);
  }
  // The lines are made once, after the loop, so they show the values as Each left them.
  Part2->LinesRebuild();
}

// Only appends: TaxSheetsLoad has already cleared the list and set its columns.
void TD060SheetsEdit::TaxLoad(TLxBInfo &R) {
  const int t = IntOfStr(R.FieldGet("П31Ч", "1"));
  for (int i = 0; i < t; ++i)
    Tax->Kind.Load(Tax->SheetAppend(), i, R);
  Tax->LinesRebuild();
}

void TD060SheetsEdit::RecordListsLoad(TLxBInfo &R) {
  for (const TRecordList &l : RecordLists)
    l.Load(R);
}

// Section 2 has to be loaded before this call when Rebuild derives the tax sheets from it. With
// Recalculated set, П31Ч and the stored tax sheets are not read at all.
void TD060SheetsEdit::TaxSheetsLoad(TLxBInfo &R, bool Recalculated,
                                    const std::function<void()> &Rebuild) {
  Tax->SheetsClear();
  Tax->ColumnsDefine();
  if (Recalculated)
    Rebuild();
  else
    TaxLoad(R);
  ButtonsUpdate(1);
  ButtonsUpdate(2);
}

// The mark is removed by storing an empty text, which a later load takes as not marked.
void TD060SheetsEdit::RecordSave(TLxBInfo &R, bool MarkRemoved) {
  if (MarkRemoved)
    R.FieldSet("~ПЕРЕРАСЧЕТ!", "");
  for (const TRecordList &l : RecordLists)
    l.Save(R);
  SheetsSave(R);
}

// Sheets are numbered from 0 in both lists, the same index that Part2Load and TaxLoad pass to
// Kind.Load.
void TD060SheetsEdit::SheetsSave(TLxBInfo &R) {
  R.FieldSet("П2Ч", StrOfInt(Part2->Count()));
  for (int i = 0; i < Part2->Count(); ++i)
    Part2->Kind.Save(Part2->Sheet(i), i, R);
  R.FieldSet("П31Ч", StrOfInt(Tax->Count()));
  for (int i = 0; i < Tax->Count(); ++i)
    Tax->Kind.Save(Tax->Sheet(i), i, R);
}

} // namespace envd
