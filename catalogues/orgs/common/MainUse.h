#pragma once
// The organisations card store over its card file (Firm.LXB by default): the header card with
// the field dictionary, the root group as the first record, cards keyed by К and groups by Г,
// and the store-level routines that the catalogue's entry points rest on. Both generations of
// the catalogue use it, each with its own dictionary.
#include "catalogues/orgs/common/MainFields.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"

#include <cstdint>
#include <span>
#include <string>

namespace orgs {

class TMainUse : public TLxBUseIt {
public:
  explicit TMainUse(std::span<const TMainCaption> Captions = MainCaptions08a);

  void SysRecordDefine(TLxBase &base, int32_t n) override;
  void FirstRecordDefine(TLxBase &base, int32_t n) override;
  void SysFieldsDefine(TLxBase &base, int32_t n) override;
  // "организация" for cards, "группа" for kind 1.
  std::string WordFormGet(int32_t kind, int32_t form) override;
  // Г for groups (kind 1), К for every other kind.
  std::string CodeKeyGet(int32_t kind) override;
  // The record's name.
  std::string CardTitleGet(int32_t kind, TLxBInfo &record) override;

  // The index of the clone that owns the store; -1 until the activation sets it.
  int32_t CloneIndex = -1;
  // The organisation fields of the header card.
  const std::span<const TMainCaption> Captions;
};

// A store that writes one card into a file of its own: the header card, the root group and
// the held card as the second record.
class _TMainUse4Copy : public TMainUse {
public:
  explicit _TMainUse4Copy(std::span<const TMainCaption> Captions);
  void FirstRecordDefine(TLxBase &base, int32_t n) override;
  TLxBInfo Held;
};

// The card of the reference is a member of the group.
bool CardInGroup(TMainUse &Use, const std::string &Ref, const std::string &Group);
// Writes the card of the reference into a new file Target, replacing one that is there. False,
// and an old Target left alone, when there is no such card.
bool CardCopy(TMainUse &Use, const std::string &Ref, const std::string &Target);

// A legal entity (Тип read as 0) whose compared fields equal the given ones; a criterion whose
// flag is off is not compared, an absent field compares as an empty text.
bool UValuesMatch(TLxBInfo &Record, bool UseUName, const std::string &UName, bool UseINN,
                  const std::string &INN, bool UseKPP, const std::string &KPP, bool UseOGRN,
                  const std::string &OGRN);
// A person (Тип read as 1); one flag governs the three names.
bool FValuesMatch(TLxBInfo &Record, bool UseFIO, const std::string &FName,
                  const std::string &FName1, const std::string &FName2, bool UseINN,
                  const std::string &INN, bool UseOGRN, const std::string &OGRN);
// The code of the first matching card; Code unchanged when none matches.
bool CodeOfUValuesFind(TMainUse &Use, int32_t Kind, bool UseUName, const std::string &UName,
                       bool UseINN, const std::string &INN, bool UseKPP, const std::string &KPP,
                       bool UseOGRN, const std::string &OGRN, std::string &Code);
bool CodeOfFValuesFind(TMainUse &Use, int32_t Kind, bool UseFIO, const std::string &FName,
                       const std::string &FName1, const std::string &FName2, bool UseINN,
                       const std::string &INN, bool UseOGRN, const std::string &OGRN,
                       std::string &Code);
// Makes the card a legal entity (Тип "0") with these values, or a person (Тип "1"); an empty
// value removes its field. The fields of the other kind of holder stay.
bool UValuesUpdate(TMainUse &Use, int32_t Kind, const std::string &Code, const std::string &UName,
                   const std::string &INN, const std::string &KPP, const std::string &OGRN);
bool FValuesUpdate(TMainUse &Use, int32_t Kind, const std::string &Code, const std::string &FName,
                   const std::string &FName1, const std::string &FName2, const std::string &INN,
                   const std::string &OGRN);

} // namespace orgs
