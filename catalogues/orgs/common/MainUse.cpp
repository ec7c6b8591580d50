/*
 * Defines what an organisation card file starts with and how its cards are matched, rewritten and
 * copied. TMainUse overrides the hooks that supply system records, first records, words and code
 * keys, and the free functions work through such a store. Both value searches end in
 * CodeOfMatchFind with a predicate, and both value updates end in CardRewrite with a function that
 * fills the record. CardCopy reads the source file directly, then lets a _TMainUse4Copy create the
 * target with the card among its first records.
 */
#include "catalogues/orgs/common/MainUse.h"

#include "catalogues/common/CardRef.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"

#include <functional>

namespace orgs {

namespace {

const std::string KeyType = "Тип";

// The card fields of the header card before the counters.
const TMainCaption SysFields[] = {
    {"К", "Код"}, {"Г", "Группа"}, {"Н", "Наименование"}, {"П", "Принадлежность группам"}};

// The root group: its claim of 1 keeps it from ever being deleted.
const TMainCaption RootGroup[] = {{"Г", " "}, {"Н", "Организации"}, {"П", " "}, {"В", "1"}};

// The card and group words in their cases, singular and plural.
const struct {
  // Singular forms are numbered from 0 and plural ones from 256 in the same order of cases: 1 is
  // "организации" and 257, which is 256 + 1, is "организаций".
  int32_t Form;
  const char *Card;
  const char *Group;
} Words[] = {
    {0, "организация", "группа"},       {1, "организации", "группы"},
    {2, "организации", "группе"},       {3, "организацию", "группу"},
    {4, "организацией", "группой"},     {5, "организации", "группе"},
    {256, "организации", "группы"},     {257, "организаций", "групп"},
    {258, "организациям", "группам"},   {259, "организации", "группы"},
    {260, "организациями", "группами"}, {261, "организациях", "группах"},
};

// A criterion that is switched off passes, so callers can join all of them with "and". An absent
// field reads as empty and therefore equals an empty value asked for.
bool FieldIs(TLxBInfo &Record, bool Use, const std::string &Key, const std::string &Value) {
  return !Use || Record.FieldGet(Key, "") == Value;
}

// Rewrites the card of the code with Fill, reading the file from after the system records;
// the cached copy follows.
bool CardRewrite(TMainUse &Use, int32_t Kind, const std::string &Code,
                 const std::function<void(TLxBase &)> &Fill) {
  if (Use.FileName().empty() || Code.empty())
    return false;
  const std::string key = Use.CodeKeyGetCall(Kind);
  TLxBase base;
  bool found = false;
  // Opening and finding are reported apart: the result tells whether the file could be worked
  // with, found whether the code is in it.
  if (!Use.OpenAndFind(base, key, Code, found))
    return false;
  // Fill does not run unless the code was found, so a missing card is not written.
  const bool done = found && Use.RecordRewrite(base, true, Fill);
  base.BaseClose();
  Use.StampSeen = base.Stamp;
  // The cache changes only after a successful rewrite. The closed base still serves as the source
  // of the new record, so it must not be cleared before this.
  if (done)
    Use.CacheRefresh(Kind, Code, base);
  return done;
}

} // namespace

TMainUse::TMainUse(std::span<const TMainCaption> Captions) : Captions(Captions) {
  FirstRecordCount = 1;
  IndexUse = true;
}

void TMainUse::SysFieldsDefine(TLxBase &base, int32_t n) {
  if (n == 1)
    for (const TMainCaption &field : SysFields)
      base.FieldSet(field.Key, field.Caption);
}

// The base class writes its part first, so the captions follow it in the record. Only the first
// system record gets them.
void TMainUse::SysRecordDefine(TLxBase &base, int32_t n) {
  TLxBUseIt::SysRecordDefine(base, n);
  if (n != 1)
    return;
  for (const TMainCaption &field : Captions)
    base.FieldSet(field.Key, field.Caption);
}

void TMainUse::FirstRecordDefine(TLxBase &base, int32_t n) {
  TLxBUseIt::FirstRecordDefine(base, n);
  if (n == 1)
    for (const TMainCaption &item : RootGroup)
      base.ItemAdd(item.Key, item.Caption);
}

// A kind other than 1 gets the card word, and a form outside the table gives an empty text.
std::string TMainUse::WordFormGet(int32_t kind, int32_t form) {
  for (const auto &w : Words)
    if (w.Form == form)
      return kind == 1 ? w.Group : w.Card;
  return std::string();
}

std::string TMainUse::CodeKeyGet(int32_t kind) { return kind == 1 ? "Г" : "К"; }

// Cards and groups both keep their name under Н, so the kind makes no difference.
std::string TMainUse::CardTitleGet(int32_t /*kind*/, TLxBInfo &record) {
  return record.FieldGet("Н", "");
}

// Two first records: the root group, then the copied card.
_TMainUse4Copy::_TMainUse4Copy(std::span<const TMainCaption> Captions) : TMainUse(Captions) {
  FirstRecordCount = 2;
  IndexUse = false;
}

// Held must be filled before the file is created, since the second record is taken from it at that
// moment.
void _TMainUse4Copy::FirstRecordDefine(TLxBase &base, int32_t n) {
  TMainUse::FirstRecordDefine(base, n);
  if (n == 2)
    base.ItemsCopyFrom(Held);
}

bool CardInGroup(TMainUse &Use, const std::string &Ref, const std::string &Group) {
  const std::string code = CardRefCode(Ref);
  if (Group.empty() || code.empty())
    return false;
  // The values come back each ended by a NUL, which no value can hold.
  std::string groups;
  const std::string end(1, '\0');
  if (!Use.CardValuesGetCall(KindCard, code, "П", end, groups))
    return false;
  // The added leading NUL closes off the first value as well, so each code is compared whole:
  // group "2" is not found in a card that belongs to "12".
  return (end + groups).find(end + Group + end) != std::string::npos;
}

bool CardCopy(TMainUse &Use, const std::string &Ref, const std::string &Target) {
  LogWrite(10, "CardCopyToFile...");
  const std::string code = CardRefCode(Ref);
  bool copied = false;
  // Writing into the store's own file would wipe every other card of it.
  if (!Use.FileName().empty() && !code.empty() && !Target.empty() &&
      !OsSameFile(Target, Use.FileName())) {
    _TMainUse4Copy copy(Use.Captions);
    copy.FileNameSet(Target);
    TLxBase base;
    base.FileNameSet(Use.FileName());
    if (base.BaseOpen()) {
      // The search starts past the system records, because К holds the caption "Код" there and not
      // a card's code.
      const bool found =
          base.RecordGo(Use.SysRecordCount) && base.RecordFind("К", code) && base.View();
      // The items are moved out while the source is open; the target is created from them after
      // the source is closed.
      if (found)
        base.ItemsMoveTo(copy.Held);
      base.BaseClose();
      // A card that is not there gives no copy: an empty card answered as copied would be a
      // failure reported as success (house decision 7), and the old copy stays; one held by
      // another program is not wiped. The copy is read back for the same reason: a file made
      // by another program between the removal and the creation passes as usable without
      // the card.
      copied = found && LxFileRemoveFree(Target) && copy.BaseControl(false, false, false) &&
               copy.CardExists(0, code);
    }
    LogWrite(10, std::string("CardCopyToFile=") + (copied ? "True" : "False"));
  }
  LogWrite(10, "CardCopyToFile Done");
  return copied;
}

// With every criterion switched off, any record of type 0 matches.
bool UValuesMatch(TLxBInfo &Record, bool UseUName, const std::string &UName, bool UseINN,
                  const std::string &INN, bool UseKPP, const std::string &KPP, bool UseOGRN,
                  const std::string &OGRN) {
  return IntOfStr(Record.FieldGet(KeyType, "")) == 0 && FieldIs(Record, UseUName, "ЮН", UName) &&
         FieldIs(Record, UseINN, "ИНН", INN) && FieldIs(Record, UseKPP, "КПП", KPP) &&
         FieldIs(Record, UseOGRN, "ОГРН", OGRN);
}

// One flag governs all three names, so a person stored without ФО matches only when FName2 is
// empty.
bool FValuesMatch(TLxBInfo &Record, bool UseFIO, const std::string &FName,
                  const std::string &FName1, const std::string &FName2, bool UseINN,
                  const std::string &INN, bool UseOGRN, const std::string &OGRN) {
  return IntOfStr(Record.FieldGet(KeyType, "")) == 1 && FieldIs(Record, UseFIO, "ФФ", FName) &&
         FieldIs(Record, UseFIO, "ФИ", FName1) && FieldIs(Record, UseFIO, "ФО", FName2) &&
         FieldIs(Record, UseINN, "ИНН", INN) && FieldIs(Record, UseOGRN, "ОГРН", OGRN);
}

namespace {

// Code is assigned only in the callback for a found record, under the key that belongs to the
// kind.
bool CodeOfMatchFind(TMainUse &Use, int32_t Kind, const std::function<bool(TLxBInfo &)> &Match,
                     std::string &Code) {
  const std::string key = Use.CodeKeyGetCall(Kind);
  return Use.ItemSearch(Kind, Match, [&](TLxBInfo &record) { Code = record.FieldGet(key, ""); });
}

} // namespace

bool CodeOfUValuesFind(TMainUse &Use, int32_t Kind, bool UseUName, const std::string &UName,
                       bool UseINN, const std::string &INN, bool UseKPP, const std::string &KPP,
                       bool UseOGRN, const std::string &OGRN, std::string &Code) {
  return CodeOfMatchFind(
      Use, Kind,
      [&](TLxBInfo &record) {
        return UValuesMatch(record, UseUName, UName, UseINN, INN, UseKPP, KPP, UseOGRN, OGRN);
      },
      Code);
}

bool CodeOfFValuesFind(TMainUse &Use, int32_t Kind, bool UseFIO, const std::string &FName,
                       const std::string &FName1, const std::string &FName2, bool UseINN,
                       const std::string &INN, bool UseOGRN, const std::string &OGRN,
                       std::string &Code) {
  return CodeOfMatchFind(
      Use, Kind,
      [&](TLxBInfo &record) {
        return FValuesMatch(record, UseFIO, FName, FName1, FName2, UseINN, INN, UseOGRN, OGRN);
      },
      Code);
}

bool UValuesUpdate(TMainUse &Use, int32_t Kind, const std::string &Code, const std::string &UName,
                   const std::string &INN, const std::string &KPP, const std::string &OGRN) {
  // The type is set along with the values, so a person's card becomes a legal entity's. The fields
  // ФФ, ФИ and ФО are not touched here.
  return CardRewrite(Use, Kind, Code, [&](TLxBase &base) {
    base.FieldSet(KeyType, "0");
    base.FieldSet("ЮН", UName);
    base.FieldSet("ИНН", INN);
    base.FieldSet("КПП", KPP);
    base.FieldSet("ОГРН", OGRN);
  });
}

bool FValuesUpdate(TMainUse &Use, int32_t Kind, const std::string &Code, const std::string &FName,
                   const std::string &FName1, const std::string &FName2, const std::string &INN,
                   const std::string &OGRN) {
  // The counterpart for a person: ЮН and КПП stay as they were, and FValuesMatch does not look at
  // them.
  return CardRewrite(Use, Kind, Code, [&](TLxBase &base) {
    base.FieldSet(KeyType, "1");
    base.FieldSet("ФФ", FName);
    base.FieldSet("ФИ", FName1);
    base.FieldSet("ФО", FName2);
    base.FieldSet("ИНН", INN);
    base.FieldSet("ОГРН", OGRN);
  });
}

} // namespace orgs
