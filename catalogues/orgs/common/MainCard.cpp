#include "catalogues/orgs/common/MainCard.h"

#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxBJobIt.h"
#include "platform/prompt/Prompt.h"

namespace orgs {

bool MainFieldFind(TMainUse &Use, const std::string &Ref, const std::string &Key,
                   std::string &Value) {
  return !Ref.empty() && Use.CardValueGetCall(KindCard, CardRefCode(Ref), Key, Value);
}

bool MainFieldUpdate(TMainUse &Use, const std::string &Ref, const std::string &Key,
                     const std::string &Value) {
  // A field without a name would end the record where it stands and lose the rest of it.
  return !Ref.empty() && !Key.empty() &&
         Use.CardValueUpdateCall(KindCard, CardRefCode(Ref), Key, Value);
}

bool MainNamesFind(TMainUse &Use, const std::string &Ref, std::string &GroupName,
                   std::string &CardName) {
  if (Ref.empty())
    return false;
  const bool group = Use.CardValueGetCall(KindGroup, CardRefGroup(Ref), "Н", GroupName);
  const bool card = Use.CardValueGetCall(KindCard, CardRefCode(Ref), "Н", CardName);
  return group || card;
}

bool MainNameINNFind(TMainUse &Use, const std::string &Ref, std::string &Name, std::string &INN) {
  if (Ref.empty())
    return false;
  const std::string code = CardRefCode(Ref);
  auto get = [&](const std::string &key, std::string &value) {
    return Use.CardValueGetCall(KindCard, code, key, value);
  };
  std::string type = "0", kppPart;
  bool found = get("Тип", type);
  const int32_t kind = IntOfStr(type);
  if (kind == 0) {
    found = get("ЮН", Name) || found;
    std::string kpp;
    if (get("КПП", kpp) && !kpp.empty())
      kppPart = " / " + kpp;
  } else if (kind == 1) {
    found = get("ФФ", Name) || found;
    for (const char *key : {"ФИ", "ФО"}) {
      std::string part;
      if (get(key, part) && !part.empty())
        Name += (Name.empty() ? "" : " ") + part;
    }
  }
  found = get("ИНН", INN) || found;
  INN += kppPart;
  return found;
}

bool MainAddressFind(TMainUse &Use, const std::string &Ref, TAddressParts &Parts) {
  TLxBInfo card;
  if (Ref.empty() || !Use.CardGetCall(KindCard, CardRefCode(Ref), card))
    return false;
  for (size_t i = 0; i < Parts.size(); ++i)
    Parts[i] = card.FieldGet(AddressPartKeys[i], "");
  return true;
}

namespace {

enum { ValType, ValUName, ValFName, ValFName1, ValFName2, ValINN, ValKPP, ValOGRN };

// The card as the automatic add writes it: the job clears the record and sets К, then the
// fields follow in the order of the card editor's save, the groups last.
void AutoCardFill(TLxBInfo &Card, const std::string &Group, const TMainAutoValues &Given,
                  const std::string &NumberKey, TMainKppPlace KppPlace) {
  TMainAutoValues v;
  for (size_t i = 0; i < v.size(); ++i)
    v[i] = StrTrim(Given[i]);
  // Any type but 0 is a person, as the automatic completion takes any face but the first and
  // the card editor shows such a card: written as given, a type past the two faces would be a
  // kind that no getter or finder reads as either.
  const bool person = IntOfStr(v[ValType]) != 0;
  // Taken trimmed: the two blanks of a person without names would be trimmed away on saving
  // and leave a card without a name.
  std::string name =
      StrTrim(person ? v[ValFName] + " " + v[ValFName1] + " " + v[ValFName2] : v[ValUName]);
  if (name.empty())
    name = "Автодобавление при импорте документов";
  Card.FieldSet("Н", name);
  Card.FieldSet("Тип", person ? "1" : "0");
  if (person) {
    Card.FieldSet("ФФ", v[ValFName]);
    Card.FieldSet("ФИ", v[ValFName1]);
    Card.FieldSet("ФО", v[ValFName2]);
  } else
    Card.FieldSet("ЮН", v[ValUName]);
  if (!person && KppPlace == TMainKppPlace::BeforeINN)
    Card.FieldSet("КПП", v[ValKPP]);
  Card.FieldSet("ИНН", v[ValINN]);
  if (!person && KppPlace == TMainKppPlace::AfterINN)
    Card.FieldSet("КПП", v[ValKPP]);
  Card.FieldSet("ОГРН", v[ValOGRN]);
  Card.FieldSet(NumberKey, "1");
  Card.ItemAdd("П", Group);
}

// The automatic add of a card: no editor, the card written from the given values, and the
// group's claim raised with the written card: raised at once, it would stay behind an add
// that failed. An unshown editor would build the address line on loading and, with the
// address directory missing, tell so for every card a caller adds, where no user asked for
// an address.
class TMainJob4Auto : public TLxBJobIt {
public:
  TMainJob4Auto(const std::string &Group, const TMainAutoValues &Values,
                const std::string &NumberKey, TMainKppPlace KppPlace)
      : Group(Group), Values(Values), NumberKey(NumberKey), KppPlace(KppPlace) {}

  // Meant for after the form: the job moves it only when the card is written.
  void ClaimsBefore(int32_t /*Kind*/, TLxForm *, TLxBCnt &CounterLater, TLxBCnt &, bool,
                    bool) override {
    CounterLater.ChangeAdd(Use->FileName(), Use->CodeKeyGetCall(KindGroup), Group, 1, 0);
  }
  int FormAuto(int32_t Kind, TLxForm *, bool) override { return Kind == KindCard ? mrOK : mrNone; }
  void FormToRecord(int32_t, TLxBase &Record, TLxForm *, bool) override {
    AutoCardFill(Record, Group, Values, NumberKey, KppPlace);
  }

private:
  const std::string &Group;
  const TMainAutoValues &Values;
  const std::string &NumberKey;
  const TMainKppPlace KppPlace;
};

} // namespace

bool MainCardAddAuto(TMainUse &Use, const std::string &Group, const TMainAutoValues &Values,
                     const std::string &NumberKey, TMainKppPlace KppPlace, std::string &Code) {
  // An empty group is kept as the one blank of the root group's code.
  const std::string group = Group.empty() ? " " : Group;
  // The file first, so that a new one has its root group when the claim is raised.
  if (!Use.BaseControl(false, false, false))
    return false;
  TMainJob4Auto job(group, Values, NumberKey, KppPlace);
  job.Use = &Use;
  int32_t error = 0;
  return job.ItemAddAuto(KindCard, Code, error, nullptr);
}

} // namespace orgs
