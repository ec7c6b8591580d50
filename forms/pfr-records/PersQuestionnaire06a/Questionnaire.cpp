/*
 * Defines what a questionnaire card holds and the rules for reading its values. The dictionary is
 * built once at program start and TKardUse copies it into the store's record definition, while
 * QValue and QAddress read cards by the same keys. The remaining functions are plain rules on
 * texts, without state of their own, for sex, document series, fill date and document kind. Only
 * DocKindOf looks outside its arguments' text, into the table it is given.
 */
#include "forms/pfr-records/PersQuestionnaire06a/Questionnaire.h"

#include "forms/pfr-records/common/older07/AddressLines07.h"
#include "framework/modules/LxDllShared.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"

namespace adv1 {

namespace {

// Both tables run through the Russian cases in the same order: nominative, genitive, dative,
// accusative, instrumental, prepositional. WordFormGet indexes them directly, so the order must
// stay.
const char *const Words[6] = {"анкета", "анкеты", "анкете", "анкету", "анкетой", "анкете"};
const char *const WordsPlural[6] = {"анкеты", "анкет", "анкетам", "анкеты", "анкетами", "анкетах"};

// The captions of the 21 address parts, in the order of the address keys.
const char *const AddressCaptions[AddressPartCount] = {
    "Страна (код)",
    "Страна (Наименование)",
    "Почтовый индекс",
    "Регион (Код)",
    "Регион (Наименование)",
    "Регион (Сокращение)",
    "Район (Код)",
    "Район (Наименование)",
    "Район (Сокращение)",
    "Город (Код)",
    "Город (Наименование)",
    "Город (Сокращение)",
    "Населенный пункт (Код)",
    "Населенный пункт (Наименование)",
    "Населенный пункт (Сокращение)",
    "Улица (Код)",
    "Улица (Наименование)",
    "Улица (Сокращение)",
    "Дом",
    "Корпус",
    "Квартира",
};

// Builds 60 entries: 14 personal and document fields, 21 registration address parts, 21 actual
// address parts and 4 for the place of birth. Both addresses share the captions and differ in
// their keys alone.
std::vector<TQuestionnaireField> FieldsMake() {
  std::vector<TQuestionnaireField> fields = {
      {"ТАБ", "Табельный номер"}, {"ФАМ", "Фамилия"},       {"ИМЯ", "Имя"},
      {"ОТЧ", "Отчество"},        {"ДРЖ", "Дата рождения"}, {"ГРЖ", "Гражданство"},
      {"ТЕЛ", "Телефон"},         {"ДОК", "Документ"},      {"СЕР", "Серия"},
      {"НОМ", "Номер"},           {"ДВД", "Дата выдачи"},   {"КЕМ", "Кем выдан"},
      {"ЗПЛ", "Дата заполнения"}, {"ПОЛ", "Пол"},
  };
  // A field entry keeps a bare pointer to its key, so the prefixed strings must live as long as
  // the dictionary. They are static for that reason, and the vector is complete before c_str is
  // taken, so no later growth can move them.
  static const std::vector<std::string> actualKeys = [] {
    std::vector<std::string> keys;
    for (const char *key : AddressPartKeys)
      keys.push_back(std::string("П") + key);
    return keys;
  }();
  for (int i = 0; i < AddressPartCount; ++i)
    fields.push_back({AddressPartKeys[i], AddressCaptions[i]});
  for (int i = 0; i < AddressPartCount; ++i)
    fields.push_back({actualKeys[i].c_str(), AddressCaptions[i]});
  fields.insert(fields.end(), {{"ПМСН", "Место рождения (страна)"},
                               {"ПМРН", "Место рождения (регион)"},
                               {"ПМЙН", "Место рождения (район)"},
                               {"ПМПН", "Место рождения (населенный пункт)"}});
  return fields;
}

bool Digits(const std::string &Text, size_t Length) {
  return Text.size() == Length && StrCharsKeep(Text, "0123456789") == Text;
}

// The size test comes first because the subtraction is unsigned and would wrap for a text shorter
// than End.
bool EndsWith(const std::string &Text, const std::string &End) {
  return Text.size() >= End.size() && Text.compare(Text.size() - End.size(), End.size(), End) == 0;
}

} // namespace

const std::vector<TQuestionnaireField> QuestionnaireFields = FieldsMake();

std::string QValue(const TQuestionnaire &Card, const std::string &Key) {
  auto it = Card.find(Key);
  return it == Card.end() ? std::string() : it->second;
}

TAddressParts QAddress(const TQuestionnaire &Card, const std::string &Prefix) {
  return pfrrecords::AddressPartsOfCard([&](const std::string &Key) { return QValue(Card, Key); },
                                        Prefix);
}

void TKardUse::SysRecordDefine(TLxBase &base, int32_t n) {
  TLxBUseIt::SysRecordDefine(base, n);
  if (n == 1)
    for (const TQuestionnaireField &f : QuestionnaireFields)
      base.FieldSet(f.Key, f.Caption);
}

// "К" is the same key that CodeKeyGet returns, and the questionnaire check reads the card's own
// code under it, so the three must change together.
void TKardUse::SysFieldsDefine(TLxBase &base, int32_t n) {
  if (n == 1)
    base.FieldSet("К", "Код");
}

std::string TKardUse::WordFormGet(int32_t, int32_t form) {
  if (form >= 0 && form < 6)
    return Words[form];
  // Plural forms start at 256: form 257 gives index 1, "анкет". A number outside both ranges gives
  // an empty text.
  if (form >= 256 && form < 262)
    return WordsPlural[form - 256];
  return "";
}

std::string TKardUse::CodeKeyGet(int32_t) { return "К"; }

std::string TKardUse::CardTitleGet(int32_t, TLxBInfo &record) {
  return record.FieldGet("ФАМ", "") + " " + record.FieldGet("ИМЯ", "") + " " +
         record.FieldGet("ОТЧ", "");
}

TKardUse *KardUseAlarm() { return LxDllSharedOf<TKardUse>().Alarm(); }
void KardUseRetreat() { LxDllSharedOf<TKardUse>().Retreat(); }
TKardUse *KardUse() { return LxDllSharedOf<TKardUse>().Dll(); }

// The endings are compared exactly, in upper case: "ПЕТРОВНА" gives 1, whereas a patronymic in
// small letters leaves Current as it was.
int32_t SexOfPatronymic(const std::string &Patronymic, int32_t Current) {
  const std::string p = StrTrim(Patronymic);
  if (EndsWith(p, "ИЧ"))
    return 0;
  if (EndsWith(p, "НА"))
    return 1;
  if (EndsWith(p, "ОГЛЫ"))
    return 0;
  if (EndsWith(p, "КЫЗЫ"))
    return 1;
  return Current;
}

std::string SexLetter(const std::string &Pol) { return IntOfStr(Pol) == 0 ? "М" : "Ж"; }

// A dash wins even when a blank stands before it: "45 08-1" splits into "45 08" and "1", and "45
// 08" into "45" and "08". The separator itself is dropped, and without one the whole series goes
// into First.
TSeriesParts SeriesSplit(const std::string &Series) {
  size_t at = Series.find('-');
  if (at == std::string::npos)
    at = Series.find(' ');
  if (at == std::string::npos)
    return {Series, ""};
  return {Series.substr(0, at), Series.substr(at + 1)};
}

// Comparing texts orders dates correctly because YYYYMMDD has a fixed width with the year first.
// With the report date 20160301, 20160315 is cut back to it; an empty Zpl stays empty.
std::string FillDateYMD(const std::string &Zpl, const std::string &ReportYMD) {
  return Zpl > ReportYMD ? ReportYMD : Zpl;
}

TDocKind DocKindOf(const std::string &Code, TDBF_Use *Documents) {
  if (Code == "01")
    return {"ПАСПОРТ", "ПАСПОРТ"};
  if (Code == "21")
    return {"ПАСПОРТ РОССИИ", "ПАСПОРТ РОССИИ"};
  TDocKind kind{"ПРОЧЕЕ", ""};
  if (Documents)
    Documents->FindFieldOfKey(Code, "NAME", kind.Name, "");
  return kind;
}

// Nothing is trimmed here: "45  08" with two blanks fails, as the part after the first blank is
// then three characters long.
bool PassportFormOk(const std::string &Series, const std::string &Number) {
  const size_t blank = Series.find(' ');
  if (blank == std::string::npos)
    return false;
  return Digits(Series.substr(0, blank), 2) && Digits(Series.substr(blank + 1), 2) &&
         Digits(Number, 6);
}

} // namespace adv1
