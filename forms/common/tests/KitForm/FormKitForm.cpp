#include "forms/common/tests/KitForm/FormKitForm.h"

#include "forms/common/Host.h"
#include "forms/common/tests/KitForm/KitCommands.h"
#include "forms/common/tests/KitForm/OutsidePayroll.h"
#include "forms/common/tests/KitForm/OutsideRefBooks.h"
#include "forms/common/tests/KitForm/OutsideStandIns.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>
#include <vector>

namespace kitform {

namespace {

// The older generation keeps the organisation's name under a key of its own, which its kind
// change renames.
#ifdef KITFORM_OLD
const char *const KeyNameOwn = "Ф_НАЗВ";
#else
const char *const KeyNameOwn = KeyName;
#endif
// The record's keys of the values the commands read, and the keys they read them by.
const std::pair<const char *, const char *> CommandKeys[] = {
    {KeyNameOwn, KeyName}, {KeyINN, KeyINN}, {KeyDate, KeyDate}, {KeyNumber, KeyNumber}};
// A document converted into this kind is marked so until its editor saved it again.

// The card fields, in the order the record keeps them.
// clang-format off
const TLxFieldRow Rows[] = {
    {.Name = "EditName", .Label = "LabelName", .Caption = "Наименование", .Line = 0, .Key = KeyNameOwn},
    {.Name = "EditINN", .Label = "LabelINN", .Caption = "ИНН", .Line = 1, .Keys = EditKeyDigits,
     .Key = "Ф_ИНН"},
    {.Name = "EditYear", .Label = "LabelYear", .Caption = "Год", .Line = 2, .Keys = EditKeyDigits,
     .Key = "Д_Г"},
    {.Name = "EditDate", .Label = "LabelDate", .Caption = "Дата", .Info = "LabelDateInfo", .Line = 3,
     .Keys = DateKeyFilter, .Check = LxFieldWeekday, .Key = "Д_ДАТА", .Load = LxFieldDateLoad,
     .Save = LxFieldDateSave},
    {.Name = "EditNumber", .Label = "LabelNumber", .Caption = "Номер", .Line = 4, .Key = "Д_НОМ"},
};
// clang-format on

// The document values that the card of the document gives and the editor gives back.
const std::pair<TDocValue, const char *> ValueKeys[] = {
    {dvYear, "Д_Г"}, {dvDate, "Д_ДАТА"}, {dvNumber, "Д_НОМ"}};

// The list's rows, kept in the record as repeated pairs.
struct TRow {
  std::string Name, Sum;
};
const char *const RowNameKey = "С_Н";
const char *const RowSumKey = "С_С";

// A row in its own small editor; true when it was accepted.
bool RowEdit(QWidget *Owner, const char *Caption, TRow &Row) {
  QDialog form(Owner);
  form.setObjectName(QStringLiteral("FormKitRow"));
  form.setWindowTitle(CpToQt(Caption));
  auto *layout = new QFormLayout(&form);
  auto *name = new QLineEdit(CpToQt(Row.Name), &form);
  name->setObjectName(QStringLiteral("EditRowName"));
  auto *sum = new QLineEdit(CpToQt(Row.Sum), &form);
  sum->setObjectName(QStringLiteral("EditRowSum"));
  layout->addRow(CpToQt("Наименование"), name);
  layout->addRow(CpToQt("Сумма"), sum);
  auto *buttons = new QHBoxLayout;
  layout->addRow(buttons);
  QObject::connect(LxButtonAdd(&form, buttons, "BitBtnOK", "OK"), &QPushButton::clicked, &form,
                   [&form] { form.done(1); });
  QObject::connect(LxButtonAdd(&form, buttons, "BitBtnCancel", "Отмена"), &QPushButton::clicked,
                   &form, [&form] { form.done(2); });
  if (UiModalShow(&form) != 1)
    return false;
  Row = {TextTrimmedOf(name), TextTrimmedOf(sum)};
  return true;
}

class TFormKitForm : public QDialog {
public:
  TFormKitForm(kit::THost &Host, kit::TOrgCounter Counter, TD060Use &Record, TDocValues &Values)
      : Host(Host), Record(Record), Values(Values),
        Firm(Host.Globals().FileFirmLxB, Counter, Values[dvFirm]), Fields(this) {
    setObjectName(QStringLiteral("FormKitForm"));
    setWindowTitle(CpToQt("KitForm: " + Values[dvName]));
    auto *layout = new QVBoxLayout(this);
    const kit::TOrgBar firm = kit::OrgBarMake(this, layout, "Организаци&я");
    EditFirm = firm.Edit;
    auto *card = new QWidget(this);
    layout->addWidget(card);
    Fields.Build(Rows, {card});
    OutsideRefBooksAdd(this, layout, Host, Record);
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelRows"));
    panel->setMinimumHeight(160);
    layout->addWidget(panel);
    Master = std::make_unique<TLxMaster>(panel);
    auto *bottom = new QHBoxLayout;
    layout->addLayout(bottom);
    connect(LxButtonAdd(this, bottom, "BitBtnCheck", "Проверка"), &QPushButton::clicked, this,
            [this] { CheckRun(this); });
    connect(LxButtonAdd(this, bottom, "BitBtnPrint", "Печать"), &QPushButton::clicked, this,
            [this] { PrintRun(this->Host, ValuesOf()); });
    connect(LxButtonAdd(this, bottom, "BitBtnFile", "Файл"), &QPushButton::clicked, this,
            [this] { FileRun(this->Host, this, ValuesOf()); });
    connect(LxButtonAdd(this, bottom, "BitBtnAccrual", "Начисление"), &QPushButton::clicked, this,
            [this] {
              Fields.Save(*this->Record.MainRecord);
              AccrualChoose(this->Host, *this->Record.MainRecord);
            });
    connect(LxButtonAdd(this, bottom, "BitBtnPayTotals", "Импорт"), &QPushButton::clicked, this,
            [this] {
              Fields.Save(*this->Record.MainRecord);
              PayTotalsImport(this->Host, *this->Record.MainRecord);
            });
    OutsideButtonsAdd(this, bottom, Host,
                      [this]() -> TLxBInfo & { return *this->Record.MainRecord; });
    auto *ok = LxButtonAdd(this, bottom, "BitBtnOK", "Сохранить");
    auto *cancel = LxButtonAdd(this, bottom, "BitBtnCancel", "Отменить");

    connect(firm.Choose, &QPushButton::clicked, this, [this] {
      if (Firm.Choose(this->Host.OrgsChooser()) != kit::TOrgChosen::None)
        FirmShow();
    });
    connect(firm.Clear, &QPushButton::clicked, this, [this] {
      if (Firm.Clear())
        FirmShow();
    });
    connect(ok, &QPushButton::clicked, this, [this] {
      if (Save())
        done(1);
    });
    connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
    MasterBind();
  }

  // Loads the document, shows it while its card counts it and saves it on OK.
  bool Run() {
    Firm.Hold();
    // The parameter "Throw" makes the window fail with its card counted.
    if (Host.Globals().Param.find("Throw") != std::string::npos)
      throw std::runtime_error("KitForm: the window failed");
    Record.MainLoad();
    TLxBInfo &main = *Record.MainRecord;
    // The document card's values win over the stored ones.
    for (const auto &[slot, key] : ValueKeys)
      if (!Values[slot].empty())
        main.FieldSet(key, Values[slot]);
    Fields.Load(main);
    RowsOfRecord.clear();
    if (main.ItemFind(RowNameKey))
      do
        RowsOfRecord.push_back({main.ItemValueGet(), ""});
      while (main.ItemFindNext(RowNameKey));
    size_t i = 0;
    if (main.ItemFind(RowSumKey))
      do
        if (i < RowsOfRecord.size())
          RowsOfRecord[i++].Sum = main.ItemValueGet();
      while (main.ItemFindNext(RowSumKey));
    Master->Fill();
    FirmShow();
    const bool saved = UiModalShow(this) == 1;
    Firm.Release();
    return saved;
  }

private:
  void FirmShow() { TextSet(EditFirm, Firm.Ref().empty() ? "" : Host.OrgsCardName(Firm.Ref())); }

  // The window's values as the commands read them.
  TXmlData ValuesOf() {
    TLxBInfo &main = *Record.MainRecord;
    Fields.Save(main);
    TXmlData data;
    for (const auto &[own, key] : CommandKeys)
      data.Values[key] = main.FieldGet(own, "");
    for (const TRow &row : RowsOfRecord)
      data.Groups[GroupRows].push_back({{{"Н", row.Name}, {"С", row.Sum}}, {}});
    return data;
  }

  void MasterBind() {
    Master->OnFill = [this](TLxMaster *, TLxColLi *l) {
      l->UpdateBegin();
      l->ColumnsSet({
          {.WidthKind = TLxWidthKind::Weight,
           .Width = 100,
           .HeaderText = "Наименование",
           .Storage = TLxStorage::Shown},
          {.Width = 100,
           .HeaderText = "Сумма",
           .HeaderAlign = TLxAlign::Right,
           .Storage = TLxStorage::Shown,
           .CellAlign = TLxAlign::Right},
      });
      l->Clear();
      for (const TRow &row : RowsOfRecord) {
        l->CellAdd(0, row.Name);
        l->CellAdd(1, row.Sum);
        l->RowAdd();
      }
      l->UpdateEnd();
    };
    Master->OnAdd = [this](TLxMaster *) {
      TRow row;
      if (RowEdit(this, "Добавление строки", row)) {
        RowsOfRecord.push_back(row);
        Master->Fill();
      }
    };
    Master->OnEdit = [this](TLxMaster *) {
      const int row = Master->ColLi->RowSelected();
      if (row >= 0 && size_t(row) < RowsOfRecord.size() &&
          RowEdit(this, "Исправление строки", RowsOfRecord[size_t(row)]))
        Master->Fill();
    };
    Master->OnDelete = [this](TLxMaster *) {
      const int row = Master->ColLi->RowSelected();
      if (row >= 0 && size_t(row) < RowsOfRecord.size()) {
        RowsOfRecord.erase(RowsOfRecord.begin() + row);
        Master->Fill();
      }
    };
  }

  // The window into the record and the record into its file; a failed write keeps the window
  // open with the user's values.
  bool Save() {
    TLxBInfo &main = *Record.MainRecord;
    Fields.Save(main);
    main.FieldLimit(D060RecalcKey, 0);
    main.FieldLimit(RowNameKey, 0);
    main.FieldLimit(RowSumKey, 0);
    for (const TRow &row : RowsOfRecord) {
      main.ItemAdd(RowNameKey, row.Name);
      main.ItemAdd(RowSumKey, row.Sum);
    }
    if (!Record.MainSave())
      return false;
    Values[dvFirm] = Firm.Ref();
    for (const auto &[slot, key] : ValueKeys)
      Values[slot] = main.FieldGet(key, "");
    return true;
  }

  kit::THost &Host;
  TD060Use &Record;
  TDocValues &Values;
  kit::TOrgChoice Firm;
  TLxFieldRows Fields;
  QLineEdit *EditFirm;
  std::unique_ptr<TLxMaster> Master;
  std::vector<TRow> RowsOfRecord;
};

} // namespace

bool EditRun(kit::THost &Host, kit::TOrgCounter Counter, TLxBUse &Record, TDocValues &Values) {
  UiAppEnsure();
  TFormKitForm form(Host, Counter, static_cast<TD060Use &>(Record), Values);
  return form.Run();
}

} // namespace kitform
