#pragma once
// The tax service's file identifier, also the file's name without ".xml":
//   prefix "_" A "_" K "_" taxpayer "_" date "_" GUID
// A is the tax office receiving the file at the intermediate stage, K the one it is meant
// for. Each edition names its prefix and the rules of the parts in one table row.
#include <string>

// The office codes: "0000" for an empty one, or as held.
enum class TFileIdOffice { ZerosWhenEmpty, Raw };
// The taxpayer part: an organisation's INN filled on the right with "0" or cut to 10 and its
// KPP to 9, anyone else's INN to 12; or INN and (for an organisation) KPP as held.
enum class TFileIdPayer { Padded, Raw };
// When the representative signs and the file is to carry his numbers: they replace the
// taxpayer's when they pass their checks (KPP with or without the rule against a leading
// "00"), or without any check; or never.
enum class TFileIdAgent { None, Checked, CheckedKppChars, Unchecked };
// The date part: a DD.MM.YYYY text as YYYYMMDD, today's date when it is no valid date; a
// stored YYYYMMDD as held; or a stored YYYYMMDD read onto 1 January 2001, its year, month and
// day taken in order up to the first that is none (all kept for a text not eight long), as
// YYYYMMDD or as DDMMYYYY.
enum class TFileIdDate { FromText, Ymd, YmdOr20010101, DmyOr01012001 };

// An edition's rules of its file's name; no defaults, so that every edition names each one.
struct TFileIdRules {
  const char *Prefix; // "NO_ENVD"
  TFileIdOffice Office;
  TFileIdPayer Payer;
  TFileIdAgent Agent;
  TFileIdDate Date;
};

struct TFileIdValues {
  std::string OfficeA, OfficeK;
  bool NoOfficeA = false; // the older form of the name: no A part and no "_" of its own
  bool Organisation = true;
  std::string INN, KPP;
  bool AgentSigns = false;  // the signer is the representative
  bool AgentInName = false; // "В имени файла ИНН/КПП представителя"
  bool AgentOrganisation = true;
  std::string AgentINN, AgentKPP;
  std::string Date;
  std::string Guid; // with or without its braces
};

struct TFileId {
  std::string Id;
  // Not empty when the representative's numbers were to go into the name but failed their
  // check: the taxpayer's stay, and the window tells the user why.
  std::string Notice;
};

TFileId FileIdMake(const TFileIdRules &Rules, const TFileIdValues &Values);
// Shows the notice of a made identifier once, when it has one.
void FileIdNoticeShow(const TFileId &Made);
