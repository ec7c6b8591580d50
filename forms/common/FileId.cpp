/*
 * Puts together a tax file's identifier from an edition's rules and one set of values. FileIdMake
 * is the entry: it picks whose INN and KPP go into the name, then joins the prefix, office codes,
 * payer, date and GUID, with small helpers shaping the parts. The helpers keep no state; a refusal
 * of the representative's numbers comes back as text in the result's Notice, which
 * FileIdNoticeShow can show later.
 */
#include "forms/common/FileId.h"

#include "forms/common/Stamps.h"

#include "framework/storage/LxCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

namespace {

std::string Fit(const std::string &text, int n) { return StrPadRight(text, '0', n); }

std::string PayerPart(TFileIdPayer rule, bool organisation, const std::string &inn,
                      const std::string &kpp) {
  if (rule == TFileIdPayer::Raw)
    return organisation ? inn + kpp : inn;
  // An organisation whose KPP is empty still gets nine zeros after its ten INN characters, so the
  // part keeps its 19 characters.
  return organisation ? Fit(inn, 10) + Fit(kpp, 9) : Fit(inn, 12);
}

std::string OfficePart(TFileIdOffice rule, const std::string &code) {
  return rule == TFileIdOffice::ZerosWhenEmpty && code.empty() ? "0000" : code;
}

std::string DatePart(TFileIdDate rule, const std::string &date) {
  switch (rule) {
  case TFileIdDate::FromText:
    return DateTextToYMD(date, StampToday());
  case TFileIdDate::YmdOr20010101:
  case TFileIdDate::DmyOr01012001: {
    // A date that is none keeps the parts it could set, in order: 20110231 is 20110201.
    TLxDate d;
    d.YMDSet(date);
    return rule == TFileIdDate::YmdOr20010101 ? d.YMDGet() : d.DMYGet();
  }
  case TFileIdDate::Ymd:
    break;
  }
  return date;
}

std::string GuidPart(const std::string &guid) {
  // Only a leading brace is looked for: "A-1" goes back as it is, while "{A-1}" becomes "A-1".
  if (guid.empty() || guid[0] != '{')
    return guid;
  return StrBefore(StrAfter(guid, "{"), "}");
}

// The check messages of the representative's numbers; empty when they pass.
std::string AgentFailure(TFileIdAgent rule, const TFileIdValues &v) {
  if (rule == TFileIdAgent::Unchecked)
    return {};
  std::string failed;
  const int32_t inn = v.AgentOrganisation ? INN10Check(v.AgentINN) : INN12Check(v.AgentINN);
  // The INN's failure does not end the check, so one notice can name both a bad INN and a bad KPP.
  if (inn != 0)
    failed += "ИНН представителя: " + INNCheckMessage(v.AgentINN, inn) + "\r";
  if (v.AgentOrganisation) {
    const int32_t kpp =
        rule == TFileIdAgent::CheckedKppChars ? KPPCheckChars(v.AgentKPP) : KPPCheck(v.AgentKPP);
    if (kpp != 0)
      failed += "КПП представителя: " + KPPCheckMessage(v.AgentKPP, kpp) + "\r";
  }
  return failed;
}

} // namespace

TFileId FileIdMake(const TFileIdRules &Rules, const TFileIdValues &Values) {
  TFileId made;
  std::string payer = PayerPart(Rules.Payer, Values.Organisation, Values.INN, Values.KPP);
  // None has to be ruled out here, since AgentFailure would treat it like Checked.
  if (Rules.Agent != TFileIdAgent::None && Values.AgentSigns && Values.AgentInName) {
    const std::string failed = AgentFailure(Rules.Agent, Values);
    if (failed.empty())
      payer = PayerPart(Rules.Payer, Values.AgentOrganisation, Values.AgentINN, Values.AgentKPP);
    else // the representative's numbers asked for and refused say so (house decision 7)
      made.Notice = "\rВ имени файла оставлены ИНН/КПП налогоплательщика:\r" + failed;
  }
  made.Id = std::string(Rules.Prefix) + "_";
  if (!Values.NoOfficeA)
    made.Id += OfficePart(Rules.Office, Values.OfficeA) + "_";
  made.Id += OfficePart(Rules.Office, Values.OfficeK) + "_" + payer + "_" +
             DatePart(Rules.Date, Values.Date) + "_" + GuidPart(Values.Guid);
  return made;
}

void FileIdNoticeShow(const TFileId &Made) {
  if (!Made.Notice.empty())
    MsgOK("Внимание!", Made.Notice, "OK");
}
