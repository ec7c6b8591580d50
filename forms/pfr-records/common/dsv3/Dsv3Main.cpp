/*
 * Runs the register's settings window and then its person list. Dsv3HostEdition gives the host a
 * window function that builds TFormRekv; Execute fills the edits, shows the window, opens the list
 * on the pack's person file and saves the card afterwards. Card and edits exchange values through
 * the EditKeys table, so a new field needs a key in Captions, a pair in EditKeys and a row in
 * Rows. OldPack remembers the pack number the person file is named by, and ParamsCheck and Save
 * both work from it.
 */
#include "forms/pfr-records/common/dsv3/Dsv3Main.h"

#include "forms/common/DataRoots.h"
#include "forms/common/Host.h"
#include "forms/pfr-records/common/dsv3/Dsv3Rekv.h"
#include "forms/pfr-records/common/dsv3/Dsv3Spis.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/modules/LordDll.h"
#include "framework/modules/LxDllUse.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxCardTold.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pfrrecords {

namespace {

const char *const CardCode = "Реквизиты и параметры";
const char *const Mirvan = "Mirvan";

// The settings card's field dictionary, in the order the file keeps it: the parameters, the
// employer's requisites, the sums.
std::vector<std::pair<std::string, std::string>> Captions() {
  std::vector<std::pair<std::string, std::string>> captions = {
      {"ЪФЛИП", "ФЛ/ИП за себя"}, {"ГОД", "Год"}, {"ПЕР", "Период"}, {"ПАЧ", "Номер пачки"},
      {"ДЗП", "Дата заполнения"},
  };
  captions.insert(captions.end(), RekvRequisiteKeys.begin(), RekvRequisiteKeys.end());
  captions.insert(captions.end(), RekvSumKeys.begin(), RekvSumKeys.end());
  return captions;
}

// The card's values and the edits that show them; the month (ПЕР) is the list's index.
const std::pair<const char *, const char *> EditKeys[] = {
    {"ГОД", "EditYear"},     {"ДЗП", "EditDate"},     {"Н", "EditName"},
    {"Нс", "EditShortName"}, {"Фс", "EditForma"},     {"РНР", "EditRNR"},
    {"ИНН", "EditINN"},      {"КПП", "EditKPP"},      {"ОГРН", "EditEGRN"},
    {"РД", "EditBossJob"},   {"РФ", "EditBossName0"}, {"РИ", "EditBossName1"},
    {"РО", "EditBossName2"}, {"БД", "EditBookJob"},   {"БФ", "EditBookName0"},
    {"БИ", "EditBookName1"}, {"БО", "EditBookName2"}, {"НчУд", "EditNU"},
    {"ПЧК", "EditPach"},     {"ПЛЖ", "EditNPl"},      {"ДтПЛЖ", "EditDatePl"},
    {"ИсПЛЖ", "EditIsplPl"}, {"УПЛ", "EditDateUpl"},
};

// The position is what the card stores as ПЕР, from 0 for January to 11 for December. Reordering
// the list would change the meaning of saved cards.
const char *const Months[] = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                              "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
// The order is the index FirmFieldsFill sets: 0 for a legal entity, 1 for a person.
const char *const Kinds[] = {"Юридическое лицо",
                             "Физическое лицо / Индивидуальный предприниматель"};
// In the same order as Kinds. LegalEntity finds its button by the first of these names.
const char *const KindNames[] = {"RadioButtonU", "RadioButtonF"};

// Shows the length so that the user need not count a long number: the РНР format "999-999-999999"
// should show 14. The text is taken untrimmed, so blanks count too.
void LengthShow(TLxField &Field) {
  if (Field.Info)
    Field.Info->setText(CpToQt(StrOfInt(int32_t(TextOf(Field.Control).size()))));
}

// Only shows the verdict beside the edit while it is filled in; refusing a value is left to
// ParamsCheck.
void InnShow(TLxField &Field) {
  const std::string inn = TextOf(Field.Control);
  if (Field.Info)
    Field.Info->setText(CpToQt(INNCheckMessage(inn, RekvInnCode(inn))));
}

void KppShow(TLxField &Field) {
  const std::string kpp = TextOf(Field.Control);
  if (Field.Info)
    Field.Info->setText(CpToQt(KPPCheckMessage(kpp, KPPCheck(kpp))));
}

// clang-format off
const TLxFieldRow Rows[] = {
    {.Label = "LabelParam", .Caption = "&1. Отчетный период:", .Line = 0, .Column = 0, .Span = 4},
    {.Name = "EditYear", .Label = "LabelYear", .Caption = "Календарного года", .Line = 1,
     .Keys = EditKeyDigits},
    {.Name = "ComboBox1", .Label = "LabelMonth", .Caption = "Месяц", .Line = 2,
     .Kind = TLxFieldKind::Combo, .Items = Months},
    {.Name = "EditNU", .Line = 3},
    {.Name = "RadioGroupType", .Line = 4, .Column = 0, .Span = 4, .Kind = TLxFieldKind::Radios,
     .Items = Kinds, .ItemNames = KindNames},
    {.Name = "EditName", .Label = "LabelName",
     .Caption = "Наименование организации / Ф.И.О. индивидуального предпринимателя", .Line = 5, .Span = 3,
     .Flags = LxUpper},
    {.Name = "EditShortName", .Label = "LabelShortName",
     .Caption = "Краткое наименование предприятия", .Line = 6, .Span = 3, .Flags = LxUpper},
    {.Name = "EditForma", .Label = "LabelForma", .Caption = "Форма собственности", .Line = 7, .Span = 3,
     .Flags = LxUpper},
    {.Name = "EditRNR", .Label = "LabelRNR", .Caption = "РНР", .Info = "LabelRNRInfo",
     .Hint = "Регистрационный номер работодателя (Формат \"999-999-999999\")", .Line = 8,
     .Check = LengthShow, .Flags = LxUpper},
    {.Name = "EditINN", .Label = "LabelINN", .Caption = "ИНН", .Info = "LabelINNInfo", .Line = 9,
     .Keys = EditKeyDigits, .Check = InnShow},
    {.Name = "EditEGRN", .Label = "LabelEGRN", .Caption = "ЕГРЮЛ / ЕГРИП", .Info = "LabelEGRNInfo",
     .Line = 10, .Keys = EditKeyDigits, .Check = LengthShow},
    {.Name = "EditKPP", .Label = "LabelKPP", .Caption = "КПП", .Info = "LabelKPPInfo", .Line = 11,
     .Keys = EditKeyKPP, .Check = KppShow, .Flags = LxUpper},
    {.Name = "EditBossJob", .Label = "LabelBossJob", .Caption = "Руководитель: должность",
     .Line = 12, .Span = 3, .Flags = LxUpper},
    {.Name = "EditBossName0", .Label = "LabelBossName", .Caption = "ФИО", .Line = 13,
     .Flags = LxUpper},
    {.Name = "EditBossName1", .Line = 13, .Column = 2, .Flags = LxUpper},
    {.Name = "EditBossName2", .Line = 13, .Column = 3, .Flags = LxUpper},
    {.Name = "EditBookJob", .Label = "LabelBookJob", .Caption = "Гл. бухгалтер: должность",
     .Line = 14, .Span = 3, .Flags = LxUpper},
    {.Name = "EditBookName0", .Label = "LabelBookName", .Caption = "ФИО", .Line = 15,
     .Flags = LxUpper},
    {.Name = "EditBookName1", .Line = 15, .Column = 2, .Flags = LxUpper},
    {.Name = "EditBookName2", .Line = 15, .Column = 3, .Flags = LxUpper},
    {.Name = "EditDate", .Label = "LabelDate", .Caption = "Дата заполнения", .Line = 16},
    {.Name = "EditPach", .Label = "LabelPach", .Caption = "Номер пачки реестра", .Line = 17,
     .Keys = EditKeyDigits},
    {.Label = "Label2", .Caption = "&2. Платежное поручение ", .Line = 18, .Column = 0, .Span = 4},
    {.Name = "EditNPl", .Label = "LabelNPl", .Caption = "Номер платежного поручения", .Line = 19,
     .Keys = EditKeyDigits},
    {.Name = "EditDatePl", .Label = "LabelDatePl", .Caption = "от ", .Line = 20,
     .Keys = DateKeyFilter},
    {.Name = "EditIsplPl", .Label = "LabelIsplPl",
     .Caption = "Дата исполнения платежного поручения", .Line = 21, .Keys = DateKeyFilter},
    {.Name = "EditDateUpl", .Label = "LabelDateUpl", .Caption = "Период уплаты", .Line = 22,
     .Keys = EditKeyDigits},
};
// clang-format on

std::string Padded(const std::string &Text, int Width) {
  // Goes through a number, so surplus zeros fall away before the width is filled: at width 5, "7"
  // gives "00007" and "000012" gives "00012". Text that reads as 0 becomes all zeros, which the
  // checks for a missing number then refuse.
  return StrPadLeft(StrOfInt(IntOfStr(Text)), '0', Width);
}

// The fallback is empty, so a text that gives no date can be told from one that does.
bool DateValid(const std::string &Text) { return !DateTextToYMD(Text, "").empty(); }

// The document's log block under Head, with the organisation's name.
void ValuesLog(kit::THost &Host, const std::string &Head, const TDocValues &Values) {
  THeadVar &g = Host.Globals();
  // Stays empty when there is no organisations module; the block is logged all the same.
  std::string name;
  if (TDllOrgs08a *o = Host.Orgs08a())
    o->FindFirmNameOfCard(g.FirmCode, name);
  kit::DocValuesLog(Head, g.FirmRef, g.FirmCode, Values, &name);
}

} // namespace

namespace dsv3 {

TFormRekv::TFormRekv(kit::THost &Host, TLxIni &Ini, TDocValues &Values, const TDsv3Edition &Edition)
    : TFormRekvBase(Host, Ini, Values, kit::TOrgCounter::Claim, "Плательщи&к"),
      G(Host.GlobalsAs<THeadVarFss>()), Edition(Edition) {
  resize(900, 760);
  auto *page = new QWidget(this);
  page->setObjectName(QStringLiteral("PanelMain"));
  Layout->addWidget(page, 1);
  // The widgets named in Rows exist only from here on, so whatever looks one up by name must stay
  // below this call.
  Fields.Build(Rows, {page});
  ButtonNU = new QPushButton(CpToQt("Нач./Удер."), page);
  ButtonNU->setObjectName(QStringLiteral("ButtonNU"));
  Fields.Place(ButtonNU, 0, 3, 0);
  Fields.TabOrderSet();
  // The two section captions lead to their first field.
  findChild<QLabel *>(QStringLiteral("LabelParam"))->setBuddy(Edit("EditYear"));
  findChild<QLabel *>(QStringLiteral("Label2"))->setBuddy(Edit("EditNPl"));
  // The ИНН is not typed here: it arrives from the organisation or from the stored card.
  Edit("EditINN")->setReadOnly(true);
  ComboBox1()->setCurrentIndex(0);
  Fields.ChecksRun();
  ButtonsAdd();
  InfoLabelsFit();
  // A 1366 x 768 screen shows the whole window: its body scrolls above the buttons (its rows
  // stood 760 high and the buttons fell below the screen's edge).
  BodyScroll(700);

  connect(BitBtnFirm, &QPushButton::clicked, this, [this] {
    // The card chosen again refills the requisites too.
    if (Firm.Choose(this->Host.OrgsChooser()) != kit::TOrgChosen::None) {
      G.FirmRefSet(Firm.Ref());
      FirmFieldsFill(true);
    }
  });
  // Clearing passes false where choosing passes true, so a short name already in the edit survives
  // it.
  connect(BitBtnFirmClear, &QPushButton::clicked, this, [this] {
    if (Firm.Clear()) {
      G.FirmRefSet("");
      FirmFieldsFill(false);
    }
  });
  connect(ButtonNU, &QPushButton::clicked, this, [this] { AccrualChoose(); });
  // The form of ownership also refreshes the registration number's label.
  connect(Edit("EditForma"), &QLineEdit::textChanged, this, [this] {
    if (TLxField *f = Fields.Find("EditRNR"))
      LengthShow(*f);
  });
}

TFormRekv::~TFormRekv() = default;

QComboBox *TFormRekv::ComboBox1() const {
  return const_cast<TLxFieldRows &>(Fields).Combo("ComboBox1");
}

// Trimmed, for the checks and the card. Requisites reads through TextOf instead and passes each
// text on as the edit holds it.
std::string TFormRekv::Text(const char *Name) const { return TextTrimmedOf(Edit(Name)); }

// Looks the button up by object name; if it is not found the answer is false, which the callers
// treat as a person.
bool TFormRekv::LegalEntity() const {
  auto *u = findChild<QRadioButton *>(QStringLiteral("RadioButtonU"));
  return u && u->isChecked();
}

// Execute hands this to the list as RequisitesGet, so the edits are read when the list asks, not
// copied beforehand. The window is closed by then, but the form and its edits still exist.
TDsv3Requisites TFormRekv::Requisites() const {
  TDsv3Requisites r;
  const auto raw = [this](const char *Name) { return TextOf(Edit(Name)); };
  r.Inn = raw("EditINN");
  r.Kpp = raw("EditKPP");
  r.Forma = raw("EditForma");
  r.Name = raw("EditName");
  r.ShortName = raw("EditShortName");
  r.RegNumber = raw("EditRNR");
  r.Date = raw("EditDate");
  r.OrderNumber = raw("EditNPl");
  r.OrderDate = raw("EditDatePl");
  r.OrderDone = raw("EditIsplPl");
  r.PaymentYear = raw("EditDateUpl");
  r.BossJob = raw("EditBossJob");
  r.BookJob = raw("EditBookJob");
  for (int i = 0; i < 3; ++i) {
    const std::string n = StrOfInt(i);
    // The suffixes 0, 1 and 2 are the surname, first name and patronymic, as the keys РФ, РИ and
    // РО pair them.
    r.BossName[i] = raw(("EditBossName" + n).c_str());
    r.BookName[i] = raw(("EditBookName" + n).c_str());
  }
  return r;
}

void TFormRekv::ValuesRead(TLxBInfo &Card) {
  // The edit's present text is the default, so a key the card lacks leaves what Execute put there
  // earlier.
  for (const auto &[key, name] : EditKeys)
    TextSet(Edit(name), StrTrim(Card.FieldGet(key, TextOf(Edit(name)))));
  QComboBox *month = ComboBox1();
  const std::string stored = StrTrim(Card.FieldGet("ПЕР", ""));
  // Only 0 to 11 is accepted; "12" leaves the month as it is. An empty value is ruled out first so
  // that it is not taken for 0, January.
  if (!stored.empty() && IntOfStr(stored) >= 0 && IntOfStr(stored) < month->count())
    month->setCurrentIndex(IntOfStr(stored));
}

void TFormRekv::ValuesWrite(TLxBInfo &Card) {
  for (const auto &[key, name] : EditKeys)
    Card.FieldSet(key, Text(name));
  // Kept apart from EditKeys because it is a list index, not a text: March is stored as "2".
  Card.FieldSet("ПЕР", StrOfInt(ComboBox1()->currentIndex()));
}

void TFormRekv::FirmFieldsFill(bool Force) {
  TDllOrgs08a *o = Host.Orgs08a();
  const std::string name = Firm.Ref().empty() ? "" : Host.OrgsCardName(Firm.Ref());
  TextSet(EditFirm, name);
  LogWrite(0, "Организация: " + name);
  std::string type;
  if (o && !Firm.Ref().empty())
    o->FindTypeOfCard(Firm.Ref(), type);
  // Type 0 is a legal entity and any other number a person. The same answer sets the radio buttons
  // and selects the requisites to fetch.
  const bool legal = IntOfStr(type) == 0;
  if (TLxField *f = Fields.Find("RadioGroupType"))
    f->IndexSet(legal ? 0 : 1);
  auto requisites = RekvFirmValues(o, Firm.Code(), legal ? 0 : 1);
  // A person's name is trimmed too (fault mended: a person without a first name or patronymic
  // kept the blanks that join the parts, and the register's file and print carried them in the
  // payer's name).
  for (auto &[field, value] : requisites)
    if (std::string_view(field) == "EditRNR" || (!legal && std::string_view(field) == "EditName"))
      value = StrTrim(value);
  RequisitesPut(requisites, Force);
  // Copies the name that RequisitesPut has just placed, so it must come after it. With Force the
  // short name is replaced even if the user had edited it.
  if (Force || TextOf(Edit("EditShortName")).empty())
    TextSet(Edit("EditShortName"), TextOf(Edit("EditName")));
  Fields.ChecksRun();
}

// Runs the checks in order and stops at the first refusal, so the user meets one message at a
// time. Some checks also normalise their edit, and the value is tested and later used in that
// form.
bool TFormRekv::ParamsCheck() {
  const bool firm = FirmCheck();
  // Padding adds zeros, not a century: "16" becomes "0016", which passes the test for a missing
  // year and is then judged by Dsv3PeriodCheck.
  TextSet(Edit("EditYear"), Padded(TextOf(Edit("EditYear")), 4));
  const bool legal = LegalEntity();
  // The checks in order; each answers false when it refused.
  const std::function<bool()> checks[] = {
      [&] {
        return IntOfStr(Text("EditYear")) != 0 ||
               Refuse(Edit("EditYear"), "\rНе указан календарный год!\r");
      },
      [&] {
        // The month goes in as the list's index, 0 for January, not as a calendar number.
        if (Dsv3PeriodCheck(IntOfStr(Text("EditYear")), ComboBox1()->currentIndex()))
          return true;
        Edit("EditYear")->setFocus();
        return false;
      },
      [&] { return RegNumberCheck(); },
      [&] { return InnCheck(); },
      [&] {
        // КПП is demanded of a legal entity only; for a person the edit is neither checked nor
        // changed.
        if (!legal)
          return true;
        TextSet(Edit("EditKPP"), Text("EditKPP"));
        if (Text("EditKPP").empty())
          return Refuse(Edit("EditKPP"), "\rНе указан КПП работодателя!\r");
        if (Text("EditKPP").size() == 9)
          return true;
        Refuse(Edit("EditKPP"), "\rЕсли КПП должен состоять из 9 цифр!\r");
        // The text is brought to nine characters after the message: "12345" becomes "123450000",
        // and a longer one is cut. The answer is still false, so the user sees the new value
        // before confirming again.
        TextSet(Edit("EditKPP"), StrLeft(StrPadRight(Text("EditKPP"), '0', 9), 9));
        return false;
      },
      [&] {
        return !Text("EditDate").empty() ||
               Refuse(Edit("EditDate"), "\rНе указана \"Дата заполнения\"!\r");
      },
      [&] {
        // Padded before the file check because the person file is found by this text: "7" must
        // already be "00007".
        TextSet(Edit("EditPach"), Padded(TextOf(Edit("EditPach")), 5));
        if (IntOfStr(Text("EditPach")) == 0)
          return Refuse(Edit("EditPach"), "\rНе указан \"Номер пачки реестра\"!\r");
        // The rename never replaces another register's file.
        if (PersonFileFree(G.PathJob, OldPack, Text("EditPach")))
          return true;
        Edit("EditPach")->setFocus();
        return false;
      },
      [&] {
        return IntOfStr(Text("EditNPl")) != 0 ||
               Refuse(Edit("EditNPl"), "\rНе указан \"Номер платежного поручения\"!\r");
      },
      [&] {
        return DateValid(Text("EditDatePl")) ||
               Refuse(Edit("EditDatePl"), "\rНе указана \"Дата платежного поручения\"!\r");
      },
      [&] {
        return DateValid(Text("EditIsplPl")) ||
               Refuse(Edit("EditIsplPl"),
                      "\rНе указана \"Дата исполнения платежного поручения\"!\r");
      },
      [&] {
        TextSet(Edit("EditDateUpl"), Padded(TextOf(Edit("EditDateUpl")), 4));
        return IntOfStr(Text("EditDateUpl")) != 0 ||
               Refuse(Edit("EditDateUpl"), "\rНе указан \"Период уплаты\"!\r");
      },
  };
  // Starts from the organisation's verdict, so a refused organisation skips the whole table but
  // still reaches the normalisations below.
  bool ok = firm;
  for (size_t i = 0; ok && i < std::size(checks); ++i)
    ok = checks[i]();
  // The normalisations that run whatever was refused.
  if (!ok) {
    TextSet(Edit("EditRNR"), Text("EditRNR"));
    TextSet(Edit("EditINN"), Text("EditINN"));
    if (legal)
      TextSet(Edit("EditKPP"), Text("EditKPP"));
    // An earlier refusal may have stopped the checks before these two edits. Padding a value twice
    // gives the same text, so repeating it does no harm.
    TextSet(Edit("EditPach"), Padded(TextOf(Edit("EditPach")), 5));
    TextSet(Edit("EditDateUpl"), Padded(TextOf(Edit("EditDateUpl")), 4));
  }
  return ok;
}

// The file is renamed before the card is written, so the card records the number the file really
// carries.
bool TFormRekv::Save() {
  // A pack number whose person file could not follow stays as it was, and so does its list
  // (fault mended: the list opened on a new, empty file and the register's rows seemed lost).
  if (!PersonFileRename(G.PathJob, OldPack, Text("EditPach")))
    TextSet(Edit("EditPach"), OldPack);
  // Must follow the rename: the next Save renames from this number, and an outdated one would
  // point to a file name no longer in use.
  OldPack = Text("EditPach");
  LogWrite(1, "Сохранение параметров...");
  // Values are set only after the card is saved; on failure the document keeps its former ones.
  if (!CardSaveTold(Ini))
    return false;
  LogWrite(0, "Сохранение параметров завершено");
  Values[dvFirm] = Firm.Ref();
  Values[dvYear] = Text("EditYear");
  // Goes back without zeros, "00007" as "7"; Execute pads it again at the next opening.
  Values[dvNumber] = StrOfInt(IntOfStr(Text("EditPach")));
  // ParamsCheck only asks that the date is not empty, so today's date is the fallback for a text
  // that gives none.
  Values[dvDate] = DateTextToYMD(Text("EditDate"), YMDToday(""));
  return true;
}

void TFormRekv::AccrualChoose() {
  // Must come before the paths in G are read for finding the module and its data.
  G.ProductFoldersSet();
  TDllAccrualsDed12a dll;
  ProductModuleCandidatesInFolders(dll, {G.PathMirvan}, "AccrualsDed12a.dll");
  if (!dll.LoadWarn())
    return;
  // The chooser gets the icon only: its log is never defined here, only disabled at the end.
  dll.AppIconDefine(G.IconPng);
  dll.PathAppSet(G.PathMirvan);
  dll.PathDataSet(G.PathMirvanData);
  dll.FileNameSet("AccrualsDed");
  dll.YearSet(IntOfStr(Text("EditYear")));
  // The list counts from 0 and the module from 1: March is index 2 and is passed as 3.
  dll.MonthSet(ComboBox1()->currentIndex() + 1);
  // The guard lives only inside this block, so it is destroyed while the module is still loaded;
  // Unload must stay below it.
  if (TLxDllUse use(&dll, true); use) {
    std::string code = Text("EditNU");
    // The code goes in as the current choice and comes back as the new one; on false the edit
    // keeps its text.
    if (dll.ExecuteNU(code))
      TextSet(Edit("EditNU"), code);
  }
  dll.LogDisable();
  dll.Unload();
}

// The edits are filled in layers: the organisation's requisites, then the document's year, date
// and pack number, then the stored card over them. The result is true only when the window was
// accepted and the card was saved after the list.
bool TFormRekv::Execute() {
  FirmFieldsFill(true);
  // Paired with Release on both ways out, after a failed load and after the window closes; a new
  // early return needs it too.
  Firm.Hold();
  TextSet(Edit("EditYear"), Values[dvYear]);
  const std::string date = YMDToDateText(Values[dvDate], DateTextToday(""));
  TextSet(Edit("EditDate"), date);
  TextSet(Edit("EditPach"), Padded(Values[dvNumber], 5));
  if (!CardLoadTold(Ini)) {
    Firm.Release();
    return false;
  }
  // Taken after the card is loaded, since the stored pack number may replace the document's. The
  // person file is renamed from this one.
  OldPack = Text("EditPach");
  // The document's date wins over the stored one.
  TextSet(Edit("EditDate"), date);
  Fields.ChecksRun();
  Edit("EditYear")->setFocus();
  // Any result but mrOK ends the run without opening the list or saving the card here.
  const bool saved = UiModalShow(this) == mrOK;
  Firm.Release();
  if (!saved)
    return false;

  // SpisUseRetreat is the counterpart of this call. The inner block destroys the list, which works
  // on this object, before that call is reached.
  TSpisUse &use = SpisUseAlarm();
  {
    TSpisParams p;
    p.PackNumber = Text("EditPach");
    p.AccrualCode = Text("EditNU");
    p.ImportYear = Text("EditYear");
    // Two digits counted from 1: index 0 gives "01" and index 11 gives "12".
    p.ImportMonth = StrPadLeft(StrOfInt(ComboBox1()->currentIndex() + 1), '0', 2);
    p.PathJob = G.PathJob;
    p.Viewer = G.Print;
    p.PayrollData = G.PathMirvanData;
    p.PersonnelData = G.PathOrdelData;
    p.PathApplication = G.PathApplication;
    p.PathSysDll = G.PathSysDll;
    // The name follows the pack number as Save left it, so a rename that failed opens the former
    // file.
    use.FileNameSet(Dsv3PersonFile(G.PathJob, p.PackNumber));
    TFormSpis list(Edition, use, p, &Host);
    std::string caption = use.WordFormGetCall(KindCard, 256);
    // Raises the first letter only; the rest of the word form is kept as it came.
    caption = StrToUpper(StrLeft(caption, 1)) + StrDelLeft(caption, 1);
    list.setWindowTitle(CpToQt(caption));
    list.RequisitesGet = [this] { return Requisites(); };
    list.ExecuteEdit();
  }
  SpisUseRetreat();
  LogWrite(1, "Сохранение параметров...");
  // A failure here makes Execute answer false but undoes nothing that was done in the list.
  if (!CardSaveTold(Ini))
    return false;
  LogWrite(0, "Сохранение параметров завершено");
  return true;
}
} // namespace dsv3

kit::THostEdition Dsv3HostEdition(const TDsv3Edition &Edition, kit::THost &(*Host)()) {
  kit::THostEdition e{.Version = Edition.Version,
                      .LogPrefix = Edition.Name + ": ",
                      .PrintFile = {},
                      .Rules = Edition.Host};
  // The person list binds its own modules.
  e.Modules = {};
  const std::string sep(1, OsPathSep);
  e.ProductFolders = {"Ordel" + sep + "Data", "Vesk10" + sep + "Data", Mirvan,
                      Mirvan + sep + "Data"};
  e.RecordMake = [] { return kit::SettingsRecordMake(CardCode, Captions()); };
  e.GlobalsMake = [] { return std::make_unique<THeadVarFss>(); };
  // The lambda runs after this function has returned, so it keeps the address of the caller's
  // table, which must stay alive.
  const TDsv3Edition *edition = &Edition;
  e.Window = [edition, Host](TLxBUse &Record, TDocValues &Values) {
    // Qt needs its application object before any widget is built, so this comes before the form.
    UiAppEnsure();
    // The cast relies on RecordMake above producing a TLxIni; the two must change together.
    dsv3::TFormRekv form(Host(), static_cast<TLxIni &>(Record), Values, *edition);
    return form.Execute();
  };
  // The report's opening and closing are logged around the settings file's check too: a
  // Rekv.LXB that cannot be used is framed as a window left unsaved.
  e.Framed = [Host](TDocValues &Values, const kit::THostRun &Run) {
    // The folders as the window's members name them, only looked up (house decision 4).
    Host().GlobalsAs<THeadVarFss>().ProductFoldersSet();
    ValuesLog(Host(), "Отчет...", Values);
    const bool saved = Run(Values);
    // The card as the window left it, kept or not.
    ValuesLog(Host(), "Отчет закрыт", Values);
    // The result is held until the closing block is logged, so a refused or cancelled run is
    // framed like a saved one.
    return saved;
  };
  if (!Edition.Changes.empty())
    kit::HostChangesSet(e, Edition.Changes);
  return e;
}

} // namespace pfrrecords
