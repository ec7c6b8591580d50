#pragma once
// The questionnaire's check, as the editor runs it before saving and the XML file on every
// questionnaire it writes: error lines ("  ?") block saving, note lines ("  -") may be
// accepted. The first finding of each kind sets its code, which names the control to go to.
#include "forms/pfr-records/PersQuestionnaire06a/Questionnaire.h"

#include <array>
#include <functional>

namespace adv1 {

// The values as the editor's controls hold them: dates as DD.MM.YYYY, the names of the
// citizenship and document codes as the tables give them.
struct TQuestionnaireForm {
  std::string Number, Surname, Name, Patronymic, DateBorn;
  std::array<std::string, 4> Born; // town, district, region, country
  std::string CitizenCode, CitizenName;
  TAddressParts Registration{};
  std::string Tel, DocCode, DocName, DocSer, DocNum, DocDate, DocGive;
};

// The editor's values of a card, the names read from the country and document tables (none
// without a table).
TQuestionnaireForm QuestionnaireFormOf(const TQuestionnaire &Card, TDBF_Use *Countries,
                                       TDBF_Use *Documents);

struct TQuestionnaireCheckContext {
  // The code of the card being checked (empty for a new one).
  std::string OwnCode;
  // The first card whose ТАБ is Number: its code and its ФАМ, ИМЯ, ОТЧ joined by blanks.
  std::function<bool(const std::string &Number, std::string &Code, std::string &Names)> NumberFind;
  // The address module's check; null when the module lacks it.
  std::function<bool(const TAddressParts &, std::vector<std::string> &)> Verify;
};

// Error codes: 1 surname, 2 first name, 3 number. Note codes: 1 patronymic, 3 birth date,
// 4 document code, 5 series and number, 6 citizenship, 7 registration address, 201 phone,
// 202 issue date, 203 issuer, 204 place of birth.
// Trims the checked values in place, appends its lines to Lines and answers true when it
// found nothing.
bool CardCheck(TQuestionnaireForm &Form, const TQuestionnaireCheckContext &Context,
               std::vector<std::string> &Lines, int32_t &ErrorCode, int32_t &NoteCode);

// The check of a card as the XML file runs it on every questionnaire it writes: the card's
// editor values, then CardCheck; it tells whether it found errors and whether notes.
std::function<void(const TQuestionnaire &, std::vector<std::string> &, bool &, bool &)>
QuestionnaireCheckOfCard(TQuestionnaireCheckContext Context, TDBF_Use *Countries,
                         TDBF_Use *Documents);

// Why a DD.MM.YYYY text is no date: the reasons run together, empty for a valid date.
std::string DateReasons(const std::string &Text);

} // namespace adv1
