/*
 * Edits one foreign person's data and payments in a modal window. Rows describes the fields for
 * the builder, while Names fixes the order in which ValuesSet and ValuesGet exchange the twelve
 * values. Much of the work hangs on textChanged: a changed sum recomputes the quarter and the
 * year, a changed country code looks up the country's name, whether the user or the code made the
 * change. Values are set before Run, which normalizes the fields and opens the window; saving goes
 * through BitBtnOKClick.
 */
#include "forms/fns/InsuranceContrib17a/Raz1P9.h"

#include "forms/fns/InsuranceContrib17a/EditorButtons.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace insurancecontrib17a {

namespace {

// clang-format off
const TLxFieldRow Rows[] = {
    {.Name = "EditName0", .Label = "LabelName0", .Caption = "Фамилия", .Line = 0, .Flags = LxUpper},
    {.Name = "EditName1", .Label = "LabelName1", .Caption = "Имя", .Line = 1, .Flags = LxUpper},
    {.Name = "EditName2", .Label = "LabelName2", .Caption = "Отчество", .Line = 2, .Flags = LxUpper},
    {.Name = "EditINN", .Label = "LabelINN", .Caption = "ИНН", .Info = "LabelINNInfo", .Hint = "Индивидуальный номер налогоплательщика", .Line = 3, .Keys = EditKeyDigits, .Check = LxFieldInn12},
    {.Name = "EditSNILS", .Label = "LabelSNILS", .Caption = "СНИЛС", .Info = "LabelSNILSinfo", .Hint = "Страховой номер индивидуального лицевого счета", .Line = 4, .Check = LxFieldSnils},
    {.Name = "EditGrazhdan", .Info = "LabelGrazhdanInfo", .Hint = "Гражданство", .Line = 5},
    {.Name = "EditA0", .Label = "LabelA0", .Caption = "Предыдущий период", .Line = 6},
    {.Name = "EditA1", .Label = "LabelA1", .Caption = "&1 месяц", .Line = 7},
    {.Name = "EditA2", .Label = "LabelA2", .Caption = "2 месяц", .Line = 8},
    {.Name = "EditA3", .Label = "LabelA3", .Caption = "3 месяц", .Line = 9},
    {.Name = "EditAQ", .Label = "LabelAQ", .Caption = "Квартал", .Line = 10},
    {.Name = "EditAY", .Label = "LabelAY", .Caption = "Год", .Line = 11},
};
// clang-format on
const char *const Names[] = {"EditName0", "EditName1",    "EditName2", "EditINN",
                             "EditSNILS", "EditGrazhdan", "EditA0",    "EditA1",
                             "EditA2",    "EditA3",       "EditAQ",    "EditAY"};

} // namespace

TFormRaz1P9::TFormRaz1P9(kit::THost &Host, QWidget *Owner)
    : TLxFormMain(Owner), Fields(this), AddrDir(Host, "AddrDir08a.dll") {
  setObjectName(QStringLiteral("FormRaz1P9"));
  setWindowTitle(CpToQt("Раздел 1. Приложение 9..."));
  auto *layout = new QVBoxLayout(this);
  auto *head = new QLabel(
      CpToQt("Сведения об иностранных гражданах и лицах без гражданства, временно пребывающих в "
             "Российской Федерации (за исключением высококвалифицированных специалистов и "
             "граждан государств - членов Евразийского экономического союза)"),
      this);
  head->setWordWrap(true);
  layout->addWidget(head);
  auto *host = new QWidget(this);
  layout->addWidget(host, 1);
  Fields.Build(Rows, {host});
  ButtonCitizen = LxButtonMake(host, "ButtonCitizen", "Гражданство",
                               "Выбор гражданства физического лица из справочника стран");
  // The chooser stands where the other fields have their captions: the field has none.
  Fields.Place(ButtonCitizen, 0, 5, 0);
  Fields.Edit("EditGrazhdan")->setReadOnly(true);
  // Quarter and year are read-only because Totals owns them and would overwrite what was typed.
  for (const char *name : {"EditAQ", "EditAY"})
    Fields.Edit(name)->setReadOnly(true);
  for (const char *name : {"EditA0", "EditA1", "EditA2", "EditA3", "EditAQ", "EditAY"}) {
    QLineEdit *e = Fields.Edit(name);
    const std::string n = name;
    EditExitSet(e, [](QWidget *Edit) { EditAmountNormalize(Edit); });
    // "*" or "+" moves on from the previous period and the totals; in the months only "*"
    // does (A1 zero, A2 and A3 the month before), "+" there is refused as in any amount.
    const bool month = n == "EditA1" || n == "EditA2" || n == "EditA3";
    EditKeyPressSet(e, [this, n, month](QWidget *Edit, char &Key) {
      if (Key != '*' && (Key != '+' || month)) {
        EditKeyAmount(Edit, Key);
        return;
      }
      // A month can be repeated: with 1500.00 in EditA1, "*" in EditA2 and again in EditA3 carries
      // 1500.00 through both. In the previous period and the totals the key changes no value.
      if (Key == '*' && n == "EditA1")
        TextSet(Edit, "0.00");
      else if (Key == '*' && (n == "EditA2" || n == "EditA3"))
        TextSet(Edit, TextOf(Fields.Edit(n == "EditA2" ? "EditA1" : "EditA2")));
      // Clearing the key keeps the character itself out of the field.
      Key = 0;
      FocusNext(Edit);
    });
    // Totals writes EditAQ and EditAY, which are connected here too, so it is entered again from
    // within; this ends because QLineEdit signals only when the text really differs.
    connect(e, &QLineEdit::textChanged, this, [this] { Totals(); });
  }
  connect(Fields.Edit("EditGrazhdan"), &QLineEdit::textChanged, this, [this] { CitizenShow(); });
  connect(ButtonCitizen, &QPushButton::clicked, this, [this] { ButtonCitizenClick(); });
  layout->addWidget(
      EditorButtonsPanel(this, [this] { return BitBtnOKClick(); },
                         {.CancelRight = 4, .SaveBesideCancel = true, .SaveDefault = true}));
  // Opened over the calculation window, the word-wrapped heading alone gave the editor its
  // width and squeezed every field to a few pixels: the sums get their room, and the window
  // opens wide enough for a name, never smaller than its rows need.
  for (const char *name : {"EditA0", "EditA1", "EditA2", "EditA3", "EditAQ", "EditAY"})
    EditorSumRoom(Fields.Edit(name));
  // Taken after the sums got their room, as the layout's minimum has to include it.
  setMinimumSize(layout->minimumSize());
  resize(QSize(560, 480).expandedTo(minimumSize()));
}

TFormRaz1P9::~TFormRaz1P9() = default;

// Missing values clear their fields. The stored quarter and year do not last: if "500.00" is put
// into EditAQ while the months sum to 450.00, the change signal runs Totals and the field ends at
// 450.00.
void TFormRaz1P9::ValuesSet(const std::vector<std::string> &Values) {
  for (size_t k = 0; k < std::size(Names); ++k)
    TextSet(Fields.Edit(Names[k]), k < Values.size() ? Values[k] : "");
}

std::vector<std::string> TFormRaz1P9::ValuesGet() {
  std::vector<std::string> v;
  for (const char *name : Names)
    v.push_back(TextOf(Fields.Edit(name)));
  return v;
}

// With 100.00 in the previous period and months of 10.00, 20.00 and 30.00 the quarter is 60.00 and
// the year 160.00.
void TFormRaz1P9::Totals() {
  const auto t = [this](const char *N) { return TextOf(Fields.Edit(N)); };
  const std::string q = NumStrSum3(t("EditA1"), t("EditA2"), t("EditA3"));
  TextSet(Fields.Edit("EditAQ"), q);
  TextSet(Fields.Edit("EditAY"), NumStrAdd(t("EditA0"), q));
}

void TFormRaz1P9::CitizenShow() {
  std::string name;
  AddrDir.Dll.CountryNameOfKod(TextTrimmedOf(Fields.Edit("EditGrazhdan")), "", name);
  if (QLabel *info = Fields.Find("EditGrazhdan")->Info)
    TextSet(info, name);
}

// The code is written back only when the chooser returns true; the name beside the field then
// follows through textChanged, without a call here.
void TFormRaz1P9::ButtonCitizenClick() {
  std::string code = TextTrimmedOf(Fields.Edit("EditGrazhdan")), name;
  if (AddrDir.Dll.CountryExecuteKod("Гражданство", code, name))
    TextSet(Fields.Edit("EditGrazhdan"), code);
}

bool TFormRaz1P9::Run() {
  Fields.ChecksRun();
  // Needed although changes already call it: a code left as it was, for instance empty, sends no
  // signal.
  CitizenShow();
  for (QLineEdit *e : findChildren<QLineEdit *>())
    EditExitRun(e);
  return UiModalShow(this) == mrOK;
}

bool TFormRaz1P9::BitBtnOKClick() {
  for (const char *name : {"EditName0", "EditName1", "EditName2", "EditINN", "EditSNILS"})
    TextTrim(Fields.Edit(name));
  std::string citizen;
  // Keeps only the digits, so "6 43" becomes "643"; they are written back below, so that ValuesGet
  // returns the very text that was checked.
  for (char c : TextTrimmedOf(Fields.Edit("EditGrazhdan")))
    if (c >= '0' && c <= '9')
      citizen += c;
  TextSet(Fields.Edit("EditGrazhdan"), citizen);
  // The conditions are evaluated while the array is built, hence after the trimming above. An
  // empty country code fails both of its checks, so the one for emptiness has to stand first to
  // give its own message. Patronymic, INN and SNILS may stay empty.
  const std::pair<bool, std::pair<const char *, const char *>> checks[] = {
      {TextOf(Fields.Edit("EditName0")).empty(), {"Не заполнено поле \"Фамилия\"!", "EditName0"}},
      {TextOf(Fields.Edit("EditName1")).empty(), {"Не заполнено поле \"Имя\"!", "EditName1"}},
      {citizen.empty(), {"Не заполнено поле \"Гражданство\"!", "EditGrazhdan"}},
      {citizen.size() != 3,
       {"В поле \"Гражданство\"\rдолжен быть указан код страны (3 цифры)\rили \"999\", если нет "
        "гражданства!",
        "EditGrazhdan"}},
  };
  for (const auto &[fails, what] : checks)
    if (fails) {
      // Only the first failure is shown, and its field gets the focus; false keeps the window
      // open.
      MsgOKTextLast("Внимание! Ошибка!", "Вернуться", std::string("\r") + what.first + "\r");
      Fields.Edit(what.second)->setFocus();
      return false;
    }
  return true;
}

} // namespace insurancecontrib17a
