/*
 * Builds the organisation card window from tables of field rows, and loads, checks and saves a
 * card through them. The constructor gives the tables and their host widgets to Fields, which
 * makes the controls, and RuleHolds says which are enabled for the chosen holder and
 * representatives. CardLoad and CardSave pass a record through the same rows, except that the
 * address parts live in Address. The number suffix and address directory set by CloneBind have to
 * be there before CardLoad. Check asks about doubtful values and returns false when the user has
 * to go back to the card.
 */
#include "catalogues/orgs/Orgs08a/CardEditor.h"

#include "catalogues/common/Groups.h"
#include "catalogues/orgs/Orgs08a/HeadVar.h"
#include "catalogues/orgs/common/Templates.h"
#include "framework/modules/DllRefBooks10a.h"
#include "framework/modules/LxDllUse.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace orgs08a {

// The items of the document combo on the pension fund page. The size 22 has to follow the list:
// with fewer strings the array would end in null pointers, with more it would not compile.
const std::array<const char *, 22> AgPFRDocKinds = {
    "ВИД НА ЖИТЕЛЬ", "ВОЕН БИЛЕТ 03",  "ВОЕННЫЙ БИЛЕТ",  "ВРЕМ БЕЗ ГРАЖД", "ВРЕМ УБЕЖ",
    "ВРЕМ УДОСТ",    "ДИППАСПОРТ РФ",  "ЗГПАСПОРТ",      "ЗГПАСПОРТ РФ",   "ИНПАСПОРТ",
    "ПАСПОРТ",       "ПАСПОРТ МОРФЛТ", "ПАСПОРТ МОРЯКА", "ПАСПОРТ РОССИИ", "ПРОЧЕЕ",
    "СВИД БЕЖЕНЦА",  "СВИД О РОЖД",    "СВИД О РОЖД ИН", "СПРАВКА ОБ ОСВ", "УДОС ОФИЦЕРА",
    "УДОСТ БЕЖЕНЦА", "УДОСТ ОФИЦЕРА"};

namespace {

const std::string CR = "\r";
const std::string Q = "\"";
const std::string NoErrors = "Ошибок нет";

// The hosts of the fields, in the order of the tab stops.
enum THost { Top, Main, Responsible, Rodp, Stat, Agent, FNS, AgPFR, FSS };

// The conditions that enable fields.
enum TRule {
  // The first four keep the numbers of the common organisation rules, because the RuleHolds
  // function passes them on to orgs::CardRuleHolds unchanged. The card's own rules start at
  // RuleNext so that no number means two things; each of these needs a case of its own in that
  // function.
  Legal = orgs::RuleLegal,
  Person = orgs::RulePerson,
  AgentAny = orgs::RuleAgent,
  AgentU = orgs::RuleAgentU,
  AgentINN = orgs::RuleNext,
  AgentKPP,
  AgPFRAny,
  AgPFRU,
  Never
};

// Trimmed first: a name typed after a blank would otherwise keep the blank and no capital.
std::string Capitalised(const std::string &Text) {
  // Lowered before the first letter is raised, or the capital would be lost again: " ИВАНОВ"
  // becomes "иванов" and then "Иванов".
  return StrFirstUpper(StrToLower(StrTrim(Text)));
}

// ---- Live checks and special fields -----------------------------------------------------------

void INNShow(TLxField &F) {
  const std::string inn = F.Text();
  // A person's INN has 12 digits and a legal entity's 10, so the same text can pass for one holder
  // and fail for the other. The row has no enabling rule, so the check runs for both.
  const int32_t code = F.Rows->Holds(Person) ? INN12Check(inn) : INN10Check(inn);
  F.Shown(code, INNCheckMessage(inn, code));
}

// The check runs while the field is enabled.
void KPPShow(TLxField &F) {
  // A person has no KPP: the indicator is then emptied rather than given code 0, which would read
  // as a passed check.
  if (!F.Enabled()) {
    F.Cleared();
    return;
  }
  const std::string kpp = F.Text();
  const int32_t code = KPPCheck(kpp);
  F.Shown(code, KPPCheckMessage(kpp, code));
}

void ENVDKPPShow(TLxField &F) {
  HintSet(F.Label, F.Row->Hint);
  KPPShow(F);
}

void PFNShow(TLxField &F) {
  if (!F.Enabled()) {
    F.Cleared();
    return;
  }
  const std::string pfn = F.Text();
  const int32_t code = SNILSCheck(pfn);
  std::string message = SNILSCheckMessage(pfn, code);
  if (code != 0)
    message += ". Формат: " + Q + "999-999-999 99" + Q;
  F.Shown(code, message);
}

// The representative's numbers are checked only when the special ones are asked for. Without
// the check its "Ошибок нет" is shown as a passed check and without a representative the
// indicator is cleared, not only given its text: red labels, the edit's error hint and the
// status line of an earlier failed check would otherwise stay over a number no longer checked.
void AgentINNShow(TLxField &F) {
  if (!F.Rows->Holds(AgentAny)) {
    F.Cleared();
    return;
  }
  const std::string inn = F.Text();
  // Three cases: a disabled field gives 0 whatever the number is, a firm as representative has a
  // 10-digit INN, and a person a 12-digit one. Enabled is tested first because the kind of
  // representative says nothing about whether the box for special numbers is ticked.
  const int32_t code = !F.Enabled() ? 0 : F.Rows->Holds(AgentU) ? INN10Check(inn) : INN12Check(inn);
  F.Shown(code, code == 0 ? NoErrors : INNCheckMessage(inn, code));
}

void AgentKPPShow(TLxField &F) {
  // Tests AgentU where the INN check tests AgentAny: a KPP belongs to a firm, so with a person as
  // representative the indicator is cleared, just as with none.
  if (!F.Rows->Holds(AgentU)) {
    F.Cleared();
    return;
  }
  const std::string kpp = F.Text();
  const int32_t code = F.Enabled() ? KPPCheck(kpp) : 0;
  F.Shown(code, code == 0 ? NoErrors : KPPCheckMessage(kpp, code));
}

void LengthHinted(TLxField &F) {
  // LxFieldLength writes the indicator first and the hint then copies that text; the other way
  // round the hint would be one change behind.
  LxFieldLength(F);
  HintSet(F.Info, QtToCp(F.Info->text()));
}

// Any type but 0 is a person, as the automatic add takes it: a type outside the two faces would
// leave neither chosen and be written back as a kind no getter or finder reads as either.
void FaceLoad(TLxField &F, TLxBInfo &Record) { F.IndexSet(IntOfStr(F.Value(Record)) == 0 ? 0 : 1); }

// A person without РНИП shows the РНР there; a legal entity shows none.
void RNIPLoad(TLxField &F, TLxBInfo &Record) {
  std::string rnip = F.Value(Record);
  // The fallback reads the record, not the РНР edit, so it does not depend on whether that later
  // row has been loaded yet.
  if (rnip.empty())
    rnip = StrTrim(Record.FieldGet("РНР", ""));
  // Holds(Person) looks at the face radio buttons, so they must already show this record's type;
  // their row stands earlier in CardHead and has to stay there. For a legal entity a stored РНИП
  // is not shown either.
  F.TextSet(F.Rows->Holds(Person) ? rnip : "");
}

void AddressLoad(TLxField &F, TLxBInfo &Record) {
  // The row has no control, so the parts go into the form's Address. AddressTextsBuild fills a
  // blank typed address from them, which is why the row stands after EditAddress: run earlier, it
  // would see the edit before the record's own line is in it.
  auto &card = F.Rows->Form<TFormMainCard>();
  for (int i = 0; i < AddressPartCount; ++i)
    card.Address[size_t(i)] = StrTrim(Record.FieldGet(AddressPartKeys[size_t(i)], ""));
  card.AddressTextsBuild();
}

void AddressSave(TLxField &F, TLxBInfo &Record) {
  auto &card = F.Rows->Form<TFormMainCard>();
  for (int i = 0; i < AddressPartCount; ++i)
    Record.FieldSet(AddressPartKeys[size_t(i)], StrTrim(card.Address[size_t(i)]));
}

// The index in this list is the meaning: FaceIndex 0 is the legal entity and 1 the person, as
// FaceLoad and Check take it.
const char *const Faces[] = {"&1. Юридическое лицо", "&2. Физическое лицо"};
const char *const FaceNames[] = {"RadioGroupFace0", "RadioGroupFace1"};
const char *const AgPFRNames[] = {"RadioButtonAgPFRNo", "RadioButtonAgPFRU", "RadioButtonAgPFRF"};
const char *const FIO = "Фамилия Имя Отчество";

using K = TLxFieldKind;
using O = TLxFieldOff;
constexpr unsigned TU = LxTrimmed | LxUnique;

// The card's fields in the order the record keeps them, the representative's between these.
// clang-format off
const TLxFieldRow CardHead[] = {
    {.Name = "EditName", .Label = "LabelName", .Caption = "На&именование", .Host = Top, .Key = "Н",
     .Flags = LxTrimmed},
    {.Name = "RadioGroupFace", .Hint = "Тип", .Host = Main, .Column = 0, .Span = 6,
     .Kind = K::Radios, .Items = Faces, .ItemNames = FaceNames, .Key = "Тип", .Flags = LxUnique,
     .Load = FaceLoad},
    {.Name = "EditUName", .Label = "LabelUName", .Caption = "Полное наименование", .Host = Main,
     .Line = 1, .Span = 5, .Key = "ЮН", .Enable = Legal, .Flags = TU},
    {.Name = "EditFName", .Label = "LabelFIO", .Caption = "ФИО", .Host = Main, .Line = 2,
     .Key = "ФФ", .Enable = Person, .Flags = TU},
    {.Name = "EditFName1", .Host = Main, .Line = 2, .Column = 2, .Span = 2, .Key = "ФИ",
     .Enable = Person, .Flags = TU},
    {.Name = "EditFName2", .Host = Main, .Line = 2, .Column = 4, .Span = 2, .Key = "ФО",
     .Enable = Person, .Flags = TU},
    {.Name = "EditAddress", .Label = "LabelAddress", .Caption = "Адрес", .Host = Main, .Line = 3,
     .Span = 5, .Key = "Адр", .Flags = LxUnique},
    {.Name = "EditARus", .Hint = "Адрес по КЛАДР", .Host = Main, .Line = 4, .Span = 4,
     .Enable = Never},
    {.Name = "EditINN", .Label = "LabelINN", .Caption = "ИНН", .Info = "LabelINNInfo", .Host = Main,
     .Line = 5, .Keys = EditKeyDigits, .Check = INNShow, .Key = "ИНН", .Flags = TU},
    {.Name = "EditKPP", .Label = "LabelKPP", .Caption = "КПП", .Info = "LabelKPPinfo", .Host = Main,
     .Line = 6, .Keys = EditKeyKPP, .Check = KPPShow, .Key = "КПП", .Enable = Legal,
     .Flags = TU | LxInfoKept},
    {.Name = "EditOGRN", .Label = "LabelOGRN", .Caption = "ОГРН", .Info = "LabelOGRNInfo",
     .Host = Main, .Line = 7, .Keys = EditKeyDigits, .Check = LxFieldLength, .Key = "ОГРН",
     .Flags = TU},
    {.Name = "EditRNIP", .Label = "LabelRNIP", .Caption = "РНИП", .Info = "LabelRNIPInfo",
     .Host = Main, .Line = 5, .Column = 4, .Check = LengthHinted, .Key = "РНИП", .Enable = Person,
     .Load = RNIPLoad},
    {.Name = "EditRNR", .Label = "LabelRNR", .Caption = "РНР", .Info = "LabelRNRInfo", .Host = Main,
     .Line = 6, .Column = 4, .Check = LengthHinted, .Key = "РНР"},
    {.Name = "EditFOMS", .Label = "LabelFOMS", .Caption = "ФОМС", .Info = "LabelFOMSInfo",
     .Host = Main, .Line = 7, .Column = 4, .Keys = EditKeyDigits, .Check = LxFieldLength,
     .Key = "ФОМС"},
    {.Name = "EditOKATO", .Label = "LabelOKATO", .Caption = "ОКАТО", .Info = "LabelOKATOInfo",
     .Host = Main, .Line = 8, .Keys = EditKeyDigits, .Check = LxFieldLength, .Key = "ОКАТО",
     .Flags = LxTrimmed},
    {.Name = "EditOKVED", .Label = "LabelOKVED", .Caption = "ОКВЭД", .Info = "LabelOKVEDInfo",
     .Host = Main, .Line = 8, .Column = 4, .Keys = orgs::OKVEDKey, .Check = LxFieldLength,
     .Key = "ОКВЭД", .Flags = LxTrimmed},
    {.Name = "EditPFN", .Label = "LabelPFN", .Caption = "СНИЛС", .Info = "LabelPFNinfo",
     .Host = Main, .Line = 9, .Check = PFNShow, .Key = "ПФН", .Enable = Person},
    {.Name = "EditBorn", .Label = "LabelBorn", .Caption = "Дата рождения", .Info = "LabelBornInfo",
     .Host = Main, .Line = 9, .Column = 4, .Keys = DateKeyFilter, .Check = LxFieldWeekday,
     .Key = "ФДр", .Enable = Person, .Load = LxFieldDateLoad, .Save = LxFieldDateSave},
    {.Name = "EditDocDov", .Label = "LabelDocDov", .Caption = "Документ для доверенностей",
     .Host = Main, .Line = 10, .Span = 5, .Key = "ФМд", .Enable = Person},
    {.Name = "EditFNSCode", .Label = "LabelFNS", .Caption = "ФНС-получатель", .Host = Main,
     .Line = 11, .Key = "ФНС"},
    {.Name = "EditFNSName", .Host = Main, .Line = 11, .Column = 2, .Span = 4, .Key = "ФНСн"},

    {.Name = "EditSenderJob", .Host = Responsible, .Span = 3, .Key = "ОД"},
    {.Label = "", .Caption = FIO, .Host = Responsible, .Line = 1, .Column = 0},
    {.Name = "EditSenderName", .Host = Responsible, .Line = 1, .Key = "ОФ"},
    {.Name = "EditSenderName1", .Host = Responsible, .Line = 1, .Column = 2, .Key = "ОИ"},
    {.Name = "EditSenderName2", .Host = Responsible, .Line = 1, .Column = 3, .Key = "ОО"},
    {.Name = "EditSenderTel", .Label = "LabelSenderTel", .Caption = "Телефон",
     .Info = "LabelSenderTelInfo", .Host = Responsible, .Line = 2, .Check = LxFieldLength,
     .Key = "ОТ"},
    {.Label = "LabelBoss", .Caption = "Руководитель", .Host = Responsible, .Line = 3, .Column = 0},
    {.Name = "EditBossJob", .Host = Responsible, .Line = 3, .Span = 3, .Key = "ДД", .Enable = Legal,
     .Off = O::Kept},
    {.Label = "", .Caption = FIO, .Host = Responsible, .Line = 4, .Column = 0},
    {.Name = "EditBossName", .Host = Responsible, .Line = 4, .Key = "ДФ", .Enable = Legal,
     .Off = O::Kept},
    {.Name = "EditBossName1", .Host = Responsible, .Line = 4, .Column = 2, .Key = "ДИ",
     .Enable = Legal, .Off = O::Kept},
    {.Name = "EditBossName2", .Host = Responsible, .Line = 4, .Column = 3, .Key = "ДО",
     .Enable = Legal, .Off = O::Kept},
    {.Label = "LabelBook", .Caption = "Главный бухгалтер", .Host = Responsible, .Line = 5,
     .Column = 0},
    {.Name = "EditBookJob", .Host = Responsible, .Line = 5, .Span = 3, .Key = "БД", .Enable = Legal,
     .Off = O::Kept},
    {.Label = "", .Caption = FIO, .Host = Responsible, .Line = 6, .Column = 0},
    {.Name = "EditBookName", .Host = Responsible, .Line = 6, .Key = "БФ", .Enable = Legal,
     .Off = O::Kept},
    {.Name = "EditBookName1", .Host = Responsible, .Line = 6, .Column = 2, .Key = "БИ",
     .Enable = Legal, .Off = O::Kept},
    {.Name = "EditBookName2", .Host = Responsible, .Line = 6, .Column = 3, .Key = "БО",
     .Enable = Legal, .Off = O::Kept},
    {.Name = "EditRodpJob", .Host = Rodp, .Span = 3, .Key = "ПрпД"},
    {.Label = "", .Caption = FIO, .Host = Rodp, .Line = 1, .Column = 0},
    {.Name = "EditRodpName0", .Host = Rodp, .Line = 1, .Key = "ПрпФ"},
    {.Name = "EditRodpName1", .Host = Rodp, .Line = 1, .Column = 2, .Key = "ПрпИ"},
    {.Name = "EditRodpName2", .Host = Rodp, .Line = 1, .Column = 3, .Key = "ПрпО"},

    {.Name = "EditNumber", .Label = "LabelNumber", .Caption = "Начальный номер",
     .Hint = "Номер, присваеваемый добавляемому документу", .Host = Main, .Line = 12,
     .Keys = EditKeyDigits, .Key = "ДН", .Flags = LxTrimmed | LxSuffixed},
    // The 21 address parts, kept by the editor.
    {.Load = AddressLoad, .Save = AddressSave},

    {.Name = "EditOKPO", .Label = "LabelOKPO", .Caption = "ОКПО", .Info = "LabelOKPOInfo",
     .Host = Stat, .Keys = EditKeyDigits, .Check = LxFieldLength, .Key = "OKPO"},
    {.Name = "EditOKOPF", .Info = "LabelOKOPFInfo", .Host = Stat, .Line = 1, .Keys = EditKeyDigits,
     .Check = LxFieldLength, .Key = "OKOPF"},
    {.Name = "EditOKFS", .Info = "LabelOKFSInfo", .Host = Stat, .Line = 2, .Keys = EditKeyDigits,
     .Check = LxFieldLength, .Key = "OKFS"},
    {.Name = "EditOKOGU", .Label = "LabelOKOGU", .Caption = "ОКОГУ", .Info = "LabelOKOGUInfo",
     .Host = Stat, .Line = 3, .Keys = EditKeyDigits, .Check = LxFieldLength, .Key = "OKOGU"},
    {.Name = "EditOKONH", .Label = "LabelOKONH", .Caption = "ОКОНХ", .Info = "LabelOKONHInfo",
     .Host = Stat, .Line = 4, .Keys = EditKeyDigits, .Check = LxFieldLength, .Key = "OKONH"},

};
// clang-format on

// The card's fields after the representative's.
// clang-format off
const TLxFieldRow CardTail[] = {
    {.Name = "CheckBoxAgentINNKPP", .Caption = "В отчетных файлах использовать особые ИНН / КПП",
     .Host = Agent, .Line = 5, .Column = 0, .Span = 4, .Kind = K::Check, .Key = "ПЪ",
     .Enable = AgentAny},
    {.Name = "EditAgentINN", .Label = "LabelAgentINN", .Caption = "ИНН",
     .Info = "LabelAgentINNInfo", .Host = Agent, .Line = 6, .Keys = EditKeyDigits,
     .Check = AgentINNShow, .Key = "ПИНН", .Enable = AgentINN},
    {.Name = "EditAgentKPP", .Label = "LabelAgentKPP", .Caption = "КПП",
     .Info = "LabelAgentKPPInfo", .Host = Agent, .Line = 7, .Keys = EditKeyKPP,
     .Check = AgentKPPShow, .Key = "ПКПП", .Enable = AgentKPP},
    {.Name = "EditOKTMO", .Label = "LabelOKTMO", .Caption = "&3. ОКТМО", .Info = "LabelOKTMOinfo",
     .Host = FNS, .Check = LxFieldLength, .Key = "ОКТМО"},
    {.Name = "EditENVDKPP", .Label = "LabelENVDKPP", .Caption = "КПП для ЕНВД",
     .Info = "LabelENVDKPPinfo", .Hint = "Код причины постановки на учет для ЕНВД", .Host = FNS,
     .Line = 1, .Keys = EditKeyKPP, .Check = ENVDKPPShow, .Key = "ЕНВДКПП", .Enable = Legal,
     .Off = O::Written, .Flags = LxCheckOnEnter},

    {.Name = "RadioGroupAgPFR", .Host = AgPFR, .Column = 0, .Span = 5, .Kind = K::Radios,
     .Items = orgs::AgentKinds, .ItemNames = AgPFRNames, .Key = "ПфТ", .Load = orgs::AgentLoad,
     .Save = orgs::AgentSave},
    {.Name = "EditAgPFRFirm", .Label = "LabelAgPFRFirm", .Caption = "Организация", .Host = AgPFR,
     .Line = 1, .Span = 4, .Key = "ПфЮ", .Enable = AgPFRU},
    {.Name = "EditAgPFRName0", .Label = "LabelAgPFRName", .Caption = FIO, .Host = AgPFR, .Line = 2,
     .Key = "ПфФ", .Enable = AgPFRAny},
    {.Name = "EditAgPFRName1", .Host = AgPFR, .Line = 2, .Column = 2, .Key = "ПфИ",
     .Enable = AgPFRAny},
    {.Name = "EditAgPFRName2", .Host = AgPFR, .Line = 2, .Column = 3, .Key = "ПфО",
     .Enable = AgPFRAny},
    {.Name = "ComboBoxAgPFRDoc", .Label = "LabelAgPFRDoc", .Caption = "Документ", .Host = AgPFR,
     .Line = 3, .Span = 2, .Kind = K::Combo, .Items = AgPFRDocKinds, .Key = "ПфDoc",
     .Enable = AgPFRAny},
    {.Name = "EditAgPFRDoc1", .Label = "LabelAgPFRDocS", .Caption = "Серия, номер", .Host = AgPFR,
     .Line = 4, .Check = LxFieldLengths, .Key = "ПфDoc1", .Enable = AgPFRAny},
    {.Name = "EditAgPFRDoc2", .Host = AgPFR, .Line = 4, .Column = 2, .Check = LxFieldLengths,
     .Key = "ПфDoc2", .Enable = AgPFRAny},
    {.Name = "EditAgPFRDocN", .Info = "LabelAgPFRDocNInfo", .Host = AgPFR, .Line = 4, .Column = 3,
     .Check = LxFieldLengths, .Key = "ПфDocN", .Enable = AgPFRAny},
    {.Name = "EditAgPFRDocD", .Label = "LabelAgPFRDocD", .Caption = "Дата выдачи",
     .Info = "LabelAgPFRDocDInfo", .Host = AgPFR, .Line = 5, .Keys = DateKeyFilter,
     .Check = LxFieldWeekday, .Key = "ПфDocD", .Enable = AgPFRAny, .Load = LxFieldDateLoad,
     .Save = LxFieldDateSave},
    {.Name = "EditAgPFRDocF", .Label = "LabelAgPFRDocF", .Caption = "Кем выдан", .Host = AgPFR,
     .Line = 6, .Span = 4, .Key = "ПфDocF", .Enable = AgPFRAny},

    {.Name = "EditFSSNum", .Label = "LabelFSSNum", .Caption = "Регистрационный номер", .Host = FSS,
     .Key = "ФсН", .Flags = LxTrimmed, .Size = 10, .Title = "Регистрационный номер ФСС"},
    {.Label = "", .Caption = "/", .Host = FSS, .Column = 2},
    {.Name = "EditFSSDop", .Host = FSS, .Column = 3, .Key = "ФсД", .Flags = LxTrimmed, .Size = 10,
     .Title = "Регистрационный номер (дополнительный) ФСС"},
    {.Name = "EditFSSKod", .Label = "LabelFSSKod", .Caption = "Код подчиненности", .Host = FSS,
     .Line = 1, .Key = "ФсК", .Flags = LxTrimmed, .Size = 5, .Title = "Код подчиненности ФСС"},
    {.Name = "EditFSSshifr1", .Label = "LabelFSSshifr", .Caption = "Шифр страхователя", .Host = FSS,
     .Line = 2, .Key = "Фс1", .Flags = LxTrimmed, .Size = 3, .Title = "Шифр-1 ФСС"},
    {.Label = "", .Caption = "/", .Host = FSS, .Line = 2, .Column = 2},
    {.Name = "EditFSSshifr2", .Host = FSS, .Line = 2, .Column = 3, .Key = "Фс2", .Flags = LxTrimmed,
     .Size = 2, .Title = "Шифр-2 ФСС"},
    {.Label = "", .Caption = "/", .Host = FSS, .Line = 2, .Column = 4},
    {.Name = "EditFSSshifr3", .Host = FSS, .Line = 2, .Column = 5, .Key = "Фс3", .Flags = LxTrimmed,
     .Size = 2, .Title = "Шифр-3 ФСС"},
};
// clang-format on

const std::array<TLxFieldRow, 7> AgentRows = orgs::AgentRows(Agent);

// The fields of the tax representative kept in a template, besides its kind and the box.
const struct {
  // Name of the edit and, below it, the place of its text in TShablValues. The table serves both
  // ways, template to card and card to template, so a field added here is loaded and kept alike.
  const char *Edit;
  int Value;
} TemplateFields[] = {{"EditAgentFirm", orgs::shFirm},   {"EditAgentJob", orgs::shJob},
                      {"EditAgentName", orgs::shName0},  {"EditAgentName1", orgs::shName1},
                      {"EditAgentName2", orgs::shName2}, {"EditAgentDoc", orgs::shDoc},
                      {"EditAgentINN", orgs::shINN},     {"EditAgentKPP", orgs::shKPP}};

// The people whose position and names the popup menus copy: the position as a text or from
// an edit, and the three names.
struct TPerson {
  const char *Caption;
  // Null when no edit holds the position; the menu then takes the target's IPJob, which differs by
  // target because the signer's text stands in the genitive: "Индивидуальный предприниматель" for
  // the sender, "Индивидуального предпринимателя" for the signer.
  const char *Job;
  const char *Names[3];
  // Enables the menu item: the entrepreneur for a person's card, the head and the accountant for a
  // legal entity's, so that edits which do not belong to the holder are not copied from.
  TRule Rule;
};
const TPerson MenuPeople[] = {
    {"ФИО индивидуального предпринимателя",
     nullptr,
     {"EditFName", "EditFName1", "EditFName2"},
     Person},
    {"Руководитель", "EditBossJob", {"EditBossName", "EditBossName1", "EditBossName2"}, Legal},
    {"Главный бухгалтер", "EditBookJob", {"EditBookName", "EditBookName1", "EditBookName2"}, Legal},
};
struct TPersonTarget {
  const char *Menu, *Button, *Caption, *IPJob, *Job;
  const char *Names[3];
  THost Host;
};
const TPersonTarget MenuTargets[] = {
    {"PopupMenuSender",
     "ButtonSender",
     "Отправитель",
     "Индивидуальный предприниматель",
     "EditSenderJob",
     {"EditSenderName", "EditSenderName1", "EditSenderName2"},
     Responsible},
    {"PopupMenuRodp",
     "ButtonRodp",
     "Подписант",
     "Индивидуального предпринимателя",
     "EditRodpJob",
     {"EditRodpName0", "EditRodpName1", "EditRodpName2"},
     Rodp},
};

// The parts of the typed address line: every value with a capital first letter but the
// postal index as it is, abbreviations in lower case.
TAddressParts AddressPlain(const TAddressParts &Parts) {
  // Works on a copy, so the parts that are saved keep their own spelling. Indices 0, 2, 3, 6, 9,
  // 12 and 15 are in neither list and pass unchanged; a part in the wrong list would come out with
  // the wrong capitals.
  TAddressParts out = Parts;
  static const int names[] = {1, 4, 7, 10, 13, 16, 18, 19, 20};
  static const int abbrevs[] = {5, 8, 11, 14, 17};
  for (int i : names)
    out[i] = Capitalised(out[i]);
  for (int i : abbrevs)
    out[i] = StrToLower(out[i]);
  return out;
}

QWidget *PageMake(QTabWidget *Pages, const char *Name, const std::string &Caption) {
  auto *w = new QWidget(Pages);
  w->setObjectName(QString::fromLatin1(Name));
  Pages->addTab(w, CpToQt(Caption));
  return w;
}

QGroupBox *BoxMake(QWidget *Parent, const char *Name, const std::string &Caption,
                   const std::string &Hint = {}) {
  auto *box = new QGroupBox(CpToQt(Caption), Parent);
  box->setObjectName(QString::fromLatin1(Name));
  if (!Hint.empty())
    HintSet(box, Hint);
  return box;
}

} // namespace

// ---- Building the window ----------------------------------------------------------------------

// The numbers of the card by the longest value each takes: INN of a person, KPP, OGRNIP, the
// fund's registration number with its dashes, the medical fund's number, SNILS, the FSS number
// and subordination code.
const std::pair<const char *, const char *> NumberWidths[] = {
    {"EditINN", "000000000000"},   {"EditKPP", "000000000"},       {"EditOGRN", "000000000000000"},
    {"EditRNR", "000-000-000000"}, {"EditRNIP", "000-000-000000"}, {"EditFOMS", "0000000000000000"},
    {"EditPFN", "000-000-000 00"}, {"EditFSSNum", "0000000000"},   {"EditFSSKod", "00000"},
};

TFormMainCard::TFormMainCard(QWidget *Owner) : TFormMainJob(Owner) {
  setObjectName(QStringLiteral("FormMainCard"));
  DesignSizeSet(640, 560);

  auto *panelName = new QFrame(this);
  panelName->setObjectName(QStringLiteral("PanelName"));
  PageControlMain = new QTabWidget(this);
  PageControlMain->setObjectName(QStringLiteral("PageControlMain"));
  TabSheetMain = PageMake(PageControlMain, "TabSheetMain", "Основн&ые");
  TabSheetResponsible = PageMake(PageControlMain, "TabSheetResponsible", "От&ветственные");
  TabSheetStat = PageMake(PageControlMain, "TabSheetStat", "Ст&ат.учет");
  TabSheetFNS = PageMake(PageControlMain, "TabSheetFNS", "Для Ф&НС");
  TabSheetPFR = PageMake(PageControlMain, "TabSheetPFR", "Для &ПФР");
  TabSheetFSS = PageMake(PageControlMain, "TabSheetFSS", "Для Ф&СС");
  QGroupBox *rodp =
      BoxMake(TabSheetResponsible, "GroupBoxRodp", " &1. Для документов в родительном падеже ");
  QGroupBox *agent = BoxMake(TabSheetFNS, "GroupBoxAgent", " &1. Представитель ",
                             "Сведения о представителе в ФНС");
  auto *panelFNS = new QFrame(TabSheetFNS);
  panelFNS->setObjectName(QStringLiteral("PanelFNS"));
  QGroupBox *agPFR = BoxMake(TabSheetPFR, "GroupBoxAgPFR", " &1. Представитель ",
                             "Сведения о представителе в ПФР");

  Fields.InfoText = "___";
  // Set before Build so that the rules can be answered as soon as the rows exist. The card's own
  // rules are decided here and the rest, Legal to AgentU, by the common function.
  Fields.RuleHolds = [this](TLxFieldRule Rule) {
    const bool ticked = Fields.Check("CheckBoxAgentINNKPP")->isChecked();
    switch (Rule) {
    // Both numbers depend on the box and on the kind. Box ticked: a firm, index 1, opens INN and
    // KPP, a person, index 2, the INN alone. Box empty: neither opens, whatever the kind.
    case AgentINN:
      return ticked && AgentIndex() != 0;
    case AgentKPP:
      return ticked && AgentIndex() == 1;
    case AgPFRAny:
      return AgPFRIndex() != 0;
    case AgPFRU:
      return AgPFRIndex() == 1;
    // Used by EditARus, whose line is worked out from Address: text typed there would not reach
    // the parts that are saved.
    case Never:
      return false;
    default:
      return orgs::CardRuleHolds(Fields, Rule);
    }
  };
  // The menu items are no fields, so Fields cannot enable them itself. The list is filled further
  // down; a rules pass during Build finds it empty and does nothing.
  Fields.OnRules = [this] {
    for (const auto &[action, rule] : FMenuRules)
      action->setEnabled(Fields.Holds(rule));
  };
  // The second list is indexed by THost, so its order must be that of the enum: rodp, for one, is
  // number 3 in both, counted from 0. A new host goes into both at the same place. The
  // representative's rows come between the two tables, in the order the record keeps them.
  Fields.Build({CardHead, AgentRows, CardTail},
               {panelName, TabSheetMain, TabSheetResponsible, rodp, TabSheetStat, agent, panelFNS,
                agPFR, TabSheetFSS});
  EditName = Fields.Edit("EditName");
  StatusChecksFollow();
  // The numbers' boxes show their longest values whole.
  for (const auto &[name, longest] : NumberWidths)
    EditWidthFit(Fields.Edit(name), longest);
  Fields.Grid(Top)->setContentsMargins(8, 6, 8, 2);
  Fields.Grid(Top)->setColumnStretch(1, 1);

  // Main page: the address directory's buttons and the membership panel.
  auto *aRus = LxButtonMake(TabSheetMain, "ButtonARus", "&3. Адрес по КЛАДР",
                            "Адрес по Классификатору Адресов России");
  auto *aRusClear = LxButtonMake(TabSheetMain, "BitBtnARusClear", "X", "Стереть адрес по КЛАДР");
  aRusClear->setFixedWidth(25);
  Fields.Place(aRus, Main, 4, 0);
  Fields.Place(aRusClear, Main, 4, 5);
  auto *panelGroup = new QFrame(TabSheetMain);
  panelGroup->setObjectName(QStringLiteral("PanelGroup"));
  QGridLayout *main = Fields.Grid(Main);
  main->addWidget(panelGroup, 13, 0, 1, 6);
  main->setRowStretch(13, 1);
  main->setColumnStretch(1, 1);
  main->setColumnStretch(4, 1);

  // Responsible persons: the menus that copy a person into the sender or the signer.
  for (const TPersonTarget &t : MenuTargets) {
    QPushButton *button =
        LxButtonMake(t.Host == Rodp ? rodp : TabSheetResponsible, t.Button, t.Caption, "");
    Fields.Place(button, t.Host, 0, 0);
    auto *menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(t.Menu));
    for (const TPerson &p : MenuPeople) {
      QAction *action = menu->addAction(CpToQt(p.Caption));
      // The references p and t point into the two constant tables, which last as long as the
      // program; were the tables local to the constructor, a later click would read dead memory.
      connect(action, &QAction::triggered, this, [this, &p, &t] {
        // The sender or signer is overwritten whole. An entrepreneur has no job edit, so the
        // target's fixed text is taken; otherwise the edit's: "ГЛАВНЫЙ БУХГАЛТЕР" arrives as
        // "Главный бухгалтер". An empty source name empties the target's too.
        TextSet(Fields.Edit(t.Job), Capitalised(p.Job ? TextOf(Fields.Edit(p.Job)) : t.IPJob));
        for (int i = 0; i < 3; ++i)
          TextSet(Fields.Edit(t.Names[i]), Capitalised(TextOf(Fields.Edit(p.Names[i]))));
      });
      FMenuRules.push_back({action, p.Rule});
    }
    connect(button, &QPushButton::clicked, this,
            [button, menu] { menu->popup(button->mapToGlobal(QPoint(0, button->height()))); });
  }
  Fields.Grid(Responsible)->addWidget(rodp, 7, 0, 1, 4);
  Fields.Grid(Responsible)->setRowStretch(8, 1);

  // Statistics: two codes chosen from the reference books.
  auto *okopf = LxButtonMake(TabSheetStat, "ButtonOKOPF", "ОКОПФ", "");
  auto *okfs = LxButtonMake(TabSheetStat, "ButtonOKFS", "ОКФС", "");
  Fields.Place(okopf, Stat, 1, 0);
  Fields.Place(okfs, Stat, 2, 0);
  Fields.Grid(Stat)->setRowStretch(5, 1);
  Fields.Grid(Stat)->setColumnStretch(3, 1);

  // Tax service: the representative's templates.
  auto *shablLabel = new QLabel(CpToQt("&2. Шаблон"), agent);
  shablLabel->setObjectName(QStringLiteral("LabelAgentShabl"));
  ComboBoxAgentShabl = new QComboBox(agent);
  ComboBoxAgentShabl->setObjectName(QStringLiteral("ComboBoxAgentShabl"));
  shablLabel->setBuddy(ComboBoxAgentShabl);
  auto *shablSave =
      LxButtonMake(agent, "BitBtnAgentShabl", "&...", "Сохранение реквизитов представителя");
  Fields.Grid(Agent)->addWidget(shablLabel, 8, 0);
  Fields.Place(ComboBoxAgentShabl, Agent, 8, 1, 2);
  Fields.Place(shablSave, Agent, 8, 3);
  auto *fns = new QVBoxLayout(TabSheetFNS);
  fns->addWidget(agent);
  fns->addWidget(panelFNS);
  fns->addStretch(1);
  auto *pfr = new QVBoxLayout(TabSheetPFR);
  pfr->addWidget(agPFR);
  pfr->addStretch(1);
  Fields.Grid(FSS)->setRowStretch(3, 1);
  Fields.Grid(FSS)->setColumnStretch(6, 1);
  Fields.TabOrderSet();
  // The pages' tabs stand under the name: Tab goes from the name to them, then into the page.
  QWidget::setTabOrder(EditName, PageControlMain);

  PanelDownCreate("Завершить и сохранить внесенные изменения",
                  "Завершить с отменой внесенных изменений");
  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  lay->addWidget(panelName);
  lay->addWidget(PageControlMain, 1);
  lay->addWidget(PanelDown);
  LxFieldEnable(Fields.Edit("EditARus"), false);
  PanelCreate(panelGroup, Fields.Edit("EditNumber"));
  Shabl = new orgs::TFormShabl(this);

  connect(aRus, &QPushButton::clicked, this, [this] { ButtonARusClick(); });
  connect(aRusClear, &QPushButton::clicked, this, [this] {
    // Like the other address button, a missing address directory leaves the card unchanged:
    // cleared, its line would still show an address that the save no longer writes.
    if (!LxDllReady(AddrDir))
      return;
    // Only the directory's parts go. AddressTextsBuild then blanks EditARus but leaves a typed
    // EditAddress as it is, since it fills that line only when it is blank.
    Address = TAddressParts();
    AddressTextsBuild();
  });
  connect(okopf, &QPushButton::clicked, this, [this] { StatCodeChoose(true); });
  connect(okfs, &QPushButton::clicked, this, [this] { StatCodeChoose(false); });
  // The activated signal comes from the user's choice only, also when the same row is chosen
  // again. Clearing and refilling the box in TemplatesComboFill does not send it, so a refill
  // loads no template into the card.
  connect(ComboBoxAgentShabl, &QComboBox::activated, this, [this] { ComboBoxAgentShablChange(); });
  connect(shablSave, &QPushButton::clicked, this, [this] { BitBtnAgentShablClick(); });
}

TFormMainCard::~TFormMainCard() = default;

namespace {
// Names of rows that all have a Check, since StatusChecksRun calls it without a test. The order
// counts: what a later check writes to the status line replaces what an earlier one wrote.
const std::vector<const char *> HolderChecks = {"EditINN", "EditKPP", "EditPFN", "EditBorn",
                                                "EditENVDKPP"};
const std::vector<const char *> AgentChecks = {"EditAgentINN", "EditAgentKPP"};
} // namespace

// A rule change shows every live check again, and each writes the status line; after a click
// the line is as the clicked control's own checks leave it: the holder's kind runs the
// holder's five, the tax representative and its box the two of its numbers, the pension
// fund's representative none.
void TFormMainCard::StatusChecksFollow() {
  // The message is kept at the press, before the click changes the choice and the rules pass shows
  // the checks again; at the click it could already be overwritten.
  auto pressed = [this] { FStatusBefore = StatusBarLx->currentMessage(); };
  // The null in the third pair means that no check is run and just the old line is put back; the
  // cast gives it the type of the other pairs, which the braced list needs.
  for (const auto &[name, checks] :
       {std::pair{"RadioGroupFace", &HolderChecks}, std::pair{"RadioGroupAgent", &AgentChecks},
        std::pair{"RadioGroupAgPFR", static_cast<const std::vector<const char *> *>(nullptr)}}) {
    auto *group = Fields.Find(name)->Control->findChild<QButtonGroup *>();
    connect(group, &QButtonGroup::idPressed, this, pressed);
    connect(group, &QButtonGroup::idClicked, this, [this, checks] { StatusChecksRun(checks); });
  }
  QCheckBox *box = Fields.Check("CheckBoxAgentINNKPP");
  connect(box, &QCheckBox::pressed, this, pressed);
  connect(box, &QCheckBox::clicked, this, [this] { StatusChecksRun(&AgentChecks); });
}

void TFormMainCard::StatusChecksRun(const std::vector<const char *> *Checks) {
  // First wipes out what the rules pass left by showing the kept message again, then lets the
  // wanted checks write over it. With null the kept message stays. FStatusBefore therefore has to
  // be set before each call.
  StatusBarLx->showMessage(FStatusBefore);
  if (Checks)
    for (const char *name : *Checks)
      if (TLxField *f = Fields.Find(name))
        f->Row->Check(*f);
}

void TFormMainCard::CloneBind(int32_t Index) {
  Clone = Index;
  Shabl->Clone = Index;
  // A clone without a slot keeps the former store, suffix and directories; its index is taken over
  // all the same. The pointers are borrowed from the slot, which goes on owning them, so they must
  // not be used after it is gone.
  if (THeadVarItem *slot = CloneSlot(Index)) {
    StoreSet(slot->Store.get());
    NumberSuffix = slot->NumberSuffix;
    AddrDir = slot->AddrDir.get();
    RefBooks = slot->RefBooks.get();
    Shabl->Folder = slot->MainFolder;
  }
}

void TFormMainCard::showEvent(QShowEvent *event) {
  TFormMainJob::showEvent(event);
  FormActivate();
}

// Also after each box and after the templates dialog: the main page with the focus on the name,
// and the templates as the dialog left them.
void TFormMainCard::FormActivate() {
  // Set while the address directory or a reference book is open. Without this return an activation
  // in that time would throw the window from, say, the statistics page back to the main one and
  // refill the templates.
  if (FOutsideOpen)
    return;
  PageControlMain->setCurrentWidget(TabSheetMain);
  EditName->setFocus();
  TemplatesComboFill();
}

int TFormMainCard::FaceIndex() { return orgs::FaceOf(Fields); }
int TFormMainCard::AgentIndex() { return orgs::AgentOf(Fields); }
// A negative index, no button chosen, is raised to 0, no representative. The rules test for != 0,
// so -1 would otherwise open the representative's fields.
int TFormMainCard::AgPFRIndex() { return std::max(0, Fields.Find("RadioGroupAgPFR")->Index()); }

// ---- Load and save ----------------------------------------------------------------------------

void TFormMainCard::CardLoad(TLxBInfo &Record) {
  // The number is kept under a key with the suffix, so the suffix must be set before the rows are
  // read: with suffix "2" the field is "ДН2" and the label reads "Начальный номер (2)".
  Fields.KeySuffix = NumberSuffix;
  Fields.Find("EditNumber")->Label->setText(CpToQt("Начальный номер (" + NumberSuffix + ")"));
  Fields.Load(Record);
  // The combo does not show the templates yet: that waits for the next TemplatesComboFill, which
  // FormActivate calls.
  Shabl->TemplatesLoad();
}

void TFormMainCard::CardSave(TLxBInfo &Record) {
  Fields.KeySuffix = NumberSuffix;
  Fields.Save(Record);
}

// ---- Address and statistics codes -------------------------------------------------------------

void TFormMainCard::ButtonARusClick() {
  LxDllUse(AddrDir, [&] {
    FOutsideOpen = true;
    const bool chosen = AddrDir->Execute("Адрес в России", "Адрес в России", "", Address);
    FOutsideOpen = false;
    if (chosen) {
      AddressTextsBuild();
      Fields.Edit("EditINN")->setFocus();
    }
  });
}

void TFormMainCard::AddressTextsBuild() {
  TLxDllUse use(AddrDir);
  // Without the directory both lines stay as they are and may differ from Address; the clear
  // button tests for the directory first for that reason.
  if (!use)
    return;
  TextSet(Fields.Edit("EditARus"), StrToUpper(AddressLine(Address)));
  QLineEdit *typed = Fields.Edit("EditAddress");
  // A line typed by hand is not replaced by a new choice from the directory. To get the worked-out
  // line the user empties the edit and chooses again.
  if (TextTrimmedOf(typed).empty()) {
    // The typed line spells house, building and flat in lower case after the rest.
    TAddressParts plain = AddressPlain(Address);
    // The head is worked out with house, building and flat blanked, since the loop below adds them
    // with their own abbreviations; left in, they would appear twice. The blanks go into a copy,
    // because the loop still needs plain[18] to plain[20].
    std::string line = AddressLine([&] {
      TAddressParts head = plain;
      head[18] = head[19] = head[20] = "";
      return head;
    }());
    const char *abbrevs[] = {"д.", "корп.", "кв."};
    // Blank parts are skipped and the comma comes only after earlier text: an empty head, house
    // 12, no building and flat 5 give "д. 12, кв. 5".
    for (int i = 0; i < 3; ++i) {
      const std::string value = StrTrim(plain[18 + i]);
      if (!value.empty())
        line += (line.empty() ? "" : ", ") + std::string(abbrevs[i]) + " " + value;
    }
    TextSet(typed, line);
  }
}

bool TFormMainCard::StatCodeChoose(bool OKOPF) {
  QLineEdit *edit = Fields.Edit(OKOPF ? "EditOKOPF" : "EditOKFS");
  std::string code = TextOf(edit);
  // False from the start, because the function below sets it only if LxDllUse runs it.
  bool chosen = false;
  LxDllUse(RefBooks, [&] {
    FOutsideOpen = true;
    chosen =
        OKOPF ? RefBooks->OKOPFExecuteKod(
                    "Общероссийский классификатор организационно-правовых форм", "20000101", code)
              : RefBooks->OKFSExecuteKod("Общероссийский классификатор форм собственности",
                                         "20000101", code);
    FOutsideOpen = false;
  });
  if (chosen)
    TextSet(edit, code);
  return chosen;
}

// ---- Templates --------------------------------------------------------------------------------

void TFormMainCard::TemplatesComboFill() {
  // With no templates the box keeps its old rows, which is why ComboBoxAgentShablChange tests the
  // index against the list before using it.
  if (Shabl->Items.empty())
    return;
  ComboBoxAgentShabl->clear();
  for (const orgs::TShablItem &item : Shabl->Items)
    ComboBoxAgentShabl->addItem(CpToQt(item.Name));
  // New names pick none: the box would pick the first, and the templates dialog would then get
  // that template's name unasked, for a save over it.
  ComboBoxAgentShabl->setCurrentIndex(-1);
}

void TFormMainCard::ComboBoxAgentShablChange() {
  const int i = ComboBoxAgentShabl->currentIndex();
  // A row left from an earlier fill, past the dialog's templates, would read outside them.
  if (Shabl->Items.empty() || i < 0 || i >= int(Shabl->Items.size())) {
    MsgCancel("Внимание", CR + "Нет сохраненных шаблонов!" + CR, "Отмена");
    return;
  }
  const orgs::TShablValues &v = Shabl->Items[size_t(i)].Values;
  // An empty type is no representative, "0" a firm and any other text a person, the reverse of
  // what BitBtnAgentShablClick writes: indices 0, 1 and 2 become "", "0" and "1".
  Fields.Find("RadioGroupAgent")
      ->IndexSet(v[orgs::shType].empty()  ? 0
                 : v[orgs::shType] == "0" ? 1
                                          : 2);
  // Texts the template leaves empty empty their edits too, so nothing of the former representative
  // stays in these eight fields.
  for (const auto &t : TemplateFields)
    TextSet(Fields.Edit(t.Edit), v[size_t(t.Value)]);
  // Setting the box from code sends no click, so the handlers from StatusChecksFollow do not run;
  // the steps below do their work by hand.
  Fields.Check("CheckBoxAgentINNKPP")->setChecked(!v[orgs::shINNKPP].empty());
  // Kept after the texts are in and before the rules pass, which would write over it.
  FStatusBefore = StatusBarLx->currentMessage();
  // Runs once kind and box are both set, as the rules for the two special numbers depend on both;
  // earlier it would judge a half-loaded template.
  Fields.RulesApply();
  StatusChecksRun(&AgentChecks);
}

void TFormMainCard::BitBtnAgentShablClick() {
  Shabl->EditName->setText(ComboBoxAgentShabl->currentText());
  // A reference: the values go straight into the dialog's Pending and have to be there before
  // ModalShow.
  orgs::TShablValues &v = Shabl->Pending;
  const int agent = AgentIndex();
  v[orgs::shType] = agent == 0 ? "" : agent == 1 ? "0" : "1";
  for (const auto &t : TemplateFields)
    v[size_t(t.Value)] = TextOf(Fields.Edit(t.Edit));
  v[orgs::shINNKPP] = Fields.Check("CheckBoxAgentINNKPP")->isChecked() ? "1" : "";
  Shabl->ModalShow();
  // The dialog may have changed the list, so the box is filled anew; while there are templates it
  // ends with none chosen.
  TemplatesComboFill();
}

// ---- The save checks --------------------------------------------------------------------------

bool TFormMainCard::Check() {
  const std::string card = Store ? Store->WordFormGetCall(0, 1) : "организации";
  const bool legal = FaceIndex() == 0;
  auto back = [&](QWidget *Control) {
    // isAncestorOf looks through nested widgets, so an edit in a group box finds its page as well.
    // The page is changed before the focus is set, since an edit on a hidden page could not show
    // the cursor. False is returned so that a check can end with this call.
    for (int i = 0; i < PageControlMain->count(); ++i)
      if (PageControlMain->widget(i)->isAncestorOf(Control))
        PageControlMain->setCurrentIndex(i);
    Control->setFocus();
    return false;
  };
  // The name stands above the pages: going back to it shows the main page all the same.
  auto backToName = [&] {
    PageControlMain->setCurrentWidget(TabSheetMain);
    return back(EditName);
  };
  auto text = [&](const char *Name) { return TextOf(Fields.Edit(Name)); };
  // The social insurance fields are trimmed here too, whatever the checks find.
  Fields.Trim();
  QLineEdit *okved = Fields.Edit("EditOKVED");
  // OKVED codes are divided by points: "62,01" becomes "62.01". The edit itself is changed, so the
  // corrected code stays in the card even when a later check sends the user back.
  TextSet(okved, StrCharReplace(TextOf(okved), ',', '.'));
  auto main = [&]() {
    // The parts are joined without a test, so three empty ones still give a string of two blanks;
    // the trimmed test further down is what catches that.
    const std::string person =
        text("EditFName") + " " + text("EditFName1") + " " + text("EditFName2");
    const bool holderMissing = legal ? text("EditUName").empty()
                                     : text("EditFName").empty() && text("EditFName1").empty() &&
                                           text("EditFName2").empty();
    // mrOK stands for the first button, "Вернуться", so OK means going back, and the other answer
    // goes on to the name of the card. The questions below read their answers the same way.
    if (holderMissing &&
        MsgOKCancel("Внимание!",
                    CR + "Не указан" +
                        (legal ? "о " + Q + "Юридическое наименование" + Q
                               : "ы значения полей" + CR + Q + "Фамилия" + Q + ", " + Q + "Имя" +
                                     Q + ", " + Q + "Отчество" + Q) +
                        "!" + CR,
                    "Вернуться", "Оставить так") == mrOK)
      return back(Fields.Edit(legal ? "EditUName" : "EditFName"));
    if (TextOf(EditName).empty()) {
      // The proposal is put into the edit before the question, so after "Вернуться" the user finds
      // it there to correct, and after the other button it is the name the checks below work on.
      const std::string name = legal ? text("EditUName") : person;
      TextSet(EditName, name);
      if (MsgOKCancel("Внимание!",
                      CR + "Не указано наименование " + card + "!" + CR + "Принимается " +
                          (legal ? "Юридическое наименование" : "Фамилия Имя Отчество") + CR + "(" +
                          name + ")." + CR,
                      "Вернуться", "Оставить так") == mrOK)
        return backToName();
    }
    // The name is stored trimmed: a person's name made of blanks is no name, and a taken name
    // with blanks after it (a surname alone) is still taken.
    const std::string name = TextTrimmedOf(EditName);
    // No way round this one: the box has a single button. It is reached, for example, when the
    // holder's names were left empty and the proposal therefore had nothing in it.
    if (name.empty()) {
      MsgOK("Внимание!",
            CR + "Не указано наименование " + card + "!" + CR + CR +
                "Наименование должно быть указано обязательно." + CR,
            "Вернуться");
      return false;
    }
    // Without a store there are no other cards to compare with. Code goes along so that a card
    // saved under its own name is not held to be a second one.
    if (Store && orgs::NameTakenElsewhere(*Store, name, Code)) {
      orgs::NameTakenPropose(Store, name, card, EditName);
      return backToName();
    }
    return true;
  };
  if (!main())
    return false;
  // These questions can be waved through, unlike the dates below. Size is the exact length a row
  // asks for, 0 where none is set: with 5 for EditFSSKod, "1234" brings the question, "12345" and
  // an empty edit do not.
  for (const TLxField &f : Fields.Fields()) {
    const std::string value = f.Text();
    if (f.Row->Size && !value.empty() && int(value.size()) != f.Row->Size &&
        MsgOKCancel("Внимание!",
                    CR + f.Row->Title + CR + "должен состоять из " + StrOfInt(f.Row->Size) +
                        " символов," + CR + "а указан: " + Q + value + Q + CR,
                    "Вернуться", "Оставить так") == mrOK)
      return back(f.Control);
  }
  // House decision 11: a date the calendar does not have (31.02.2000) is refused here, with
  // the field's name, so that it reaches neither the card nor the reports made from it.
  for (const auto &[name, title] : {std::pair{"EditBorn", "Дата рождения"},
                                    std::pair{"EditAgPFRDocD", "Дата выдачи"}}) {
    const TLxField *f = Fields.Find(name);
    const std::string date = f->Text();
    // Three things let a date pass: a disabled field, so a legal entity is not held up by a date
    // of birth, an empty edit, and a text that DateTextToYMD can turn into a date. For any other
    // the box offers no way to leave it so.
    if (f->Enabled() && !date.empty() && DateTextToYMD(date, "").empty()) {
      MsgOK("Внимание!", CR + Q + title + Q + CR + "указана неверно!" + CR, "Вернуться");
      return back(f->Control);
    }
  }
  return true;
}

} // namespace orgs08a
