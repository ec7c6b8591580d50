#pragma once
// The SZV-STAZH report with its ODV-1 statement as its file and its print read it: the SZV-M
// values of the title, the manager, the ODV-1 counts and amounts, the SZV-STAZH form type, and
// the persons, whose last value is their periods text.
#include "forms/pfr-records/common/szv/SzvmFile.h"

#include <map>
#include <string>

namespace servicerecords17a {

using pfrrecords::TPerson;
// The person's periods text stands where the SZV-M person has the INN.
inline constexpr int pfPeriods = pfrrecords::pfInn;

enum TManagerField : int { mgPosition, mgSurname, mgName, mgPatronymic, mgCount };

struct TSzvsReport : pfrrecords::TSzvmReport {
  std::string Manager[mgCount];
  std::string SzvsFormType; // "0", "1", "2"
  // The ODV-1 values by their record keys ("СТЖД" the SZV-STAZH count, "НСТХ" ...), as their
  // fields show them; OdvValue gives one trimmed, as the file and the print's amounts take it.
  std::map<std::string, std::string> Odv;
  std::string OdvValue(const std::string &Key) const;
  std::string OdvShown(const std::string &Key) const;
};

inline constexpr char KeySzvsCount[] = "СТЖД";

// The captions of the ODV-1 page that its print repeats: the incoming documents, and the rows
// of the amounts with the suffix of their keys ("НСТХ" is the debt at the start of the first).
inline constexpr char OdvSzvsCaption[] =
    "Форма \"Сведения о страховом стаже застрахованных лиц (СЗВ-СТАЖ)\"";
inline constexpr char OdvIshCaption[] =
    "Форма \"Сведения о заработке (вознаграждении), доходе, сумме выплат и иных вознаграждений, "
    "начисленных и уплаченных страховых взносах, о периодах трудовой и иной деятельности, "
    "засчитываемых в страховой стаж застрахованного лица (СЗВ-ИСХ)\"";
inline constexpr char OdvKorrCaption[] =
    "Форма \"Данные о корректировке сведений, учтенных на индивидуальном лицевом счете "
    "застрахованного лица (СЗВ-КОРР)\"";
inline constexpr const char *OdvSumCaptions[3] = {"На страховую пенсию", "На накопительную пенсию",
                                                  "По тарифу страховых взносов"};
inline constexpr const char *OdvSumSuffixes[3] = {"СТХ", "НАК", "ТРФ"};

} // namespace servicerecords17a
