#pragma once
// The personnel product's yearly card file Main.LXB (folder Ordel\Data\<year>): one card a
// person, found by its code К, with the person's names, numbers and documents and the item
// groups of its periods.
#include "forms/common/ForeignBase.h"

#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

// Item groups of a personnel card, one group a period.
// Employment: start and end ("YYYYMMDD", an empty end: still employed).
inline const std::vector<std::string> PersonnelEmploymentGroup{"С1", "С2"};
// Insurance status: kind, start, end, and the pension, medical and social insurance flags.
inline const std::vector<std::string> PersonnelInsuranceGroup{"фВк", "фВ1", "фВ2",
                                                              "фВп", "фВм", "фВс"};
// Periods of service with their special conditions.
inline const std::vector<std::string> PersonnelServiceGroup{
    "С1", "С2", "СТ", "СО", "СС", "СС1", "СС2", "ССп", "СД", "СД1", "СД2", "СДс", "СДк"};

// The cards of one Main.LXB, read once: imports look a person up for every record of another
// file, and walking the card file for each of them grows with the product of both counts.
class TPersonnelCards {
public:
  explicit TPersonnelCards(const std::string &FileName = "") : FFile(FileName) {}

  void FileNameSet(const std::string &FileName);
  const std::string &FileName() const { return FFile.FileName(); }
  bool Available() const { return FFile.Available(); }
  // Reads every card; false when the file is missing or does not open (no cards then).
  bool Load();
  bool Loaded() const { return FLoaded; }
  // The first card, in file order, whose К is exactly Code; none for an empty code.
  const TForeignRecord *CardOf(const std::string &Code) const;
  const std::vector<TForeignRecord> &Cards() const { return FCards; }

private:
  TForeignBase FFile;
  bool FLoaded = false;
  std::vector<TForeignRecord> FCards;
  std::unordered_map<std::string, size_t> FByCode;
};

// "(ФН) ФФ ФИ ФО" of a card, the person text of the imports' log lines.
std::string PersonnelCardText(const TForeignRecord &Card);

// A name part of a personnel card as the pension fund is to get it: the part written for the
// fund when it is not empty, else the ordinary one, each trimmed.
struct TPfrNamePart {
  const char *Special;  // "ФФп"
  const char *Ordinary; // "ФФ"
  const char *Caption;  // "Фамилия для ПФР"
};
inline const TPfrNamePart PfrNameParts[3] = {{"ФФп", "ФФ", "Фамилия для ПФР"},
                                             {"ФИп", "ФИ", "Имя для ПФР"},
                                             {"ФОп", "ФО", "Отчество для ПФР"}};
// The part by the card's Field; when the fund's own part was taken, Note is
// caption + "=\"" + that part + "\"" (the callers put the person in front), else empty.
std::string PfrNamePartTake(const std::function<std::string(const std::string &)> &Field,
                            const TPfrNamePart &Part, std::string &Note);

// The three name parts of a card as the fund is to get them. Every part taken from the fund's
// own field is logged as LogPrefix + the full name + ": " + its note and added to Notice with
// a carriage return, so that the import can list them at its end.
std::array<std::string, 3>
PfrNamesTake(const std::function<std::string(const std::string &)> &Field,
             const std::string &LogPrefix, std::string &Notice);
