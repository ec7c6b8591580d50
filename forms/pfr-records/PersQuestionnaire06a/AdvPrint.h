#pragma once
// The printed questionnaires on form ADV-1: one RTF document, a questionnaire a page, every
// value in the manner of a form filled in block letters, one character a cell, the cells
// separated by points.
#include "forms/common/RtfPage.h"
#include "forms/pfr-records/PersQuestionnaire06a/Questionnaire.h"
#include "forms/pfr-records/common/older07/Print07.h"

#include <string>
#include <vector>

namespace adv1 {

// Every character of Text preceded by Separator, and Separator once more at the end; an empty
// text stays empty.
std::string StrCharsSeparate(const std::string &Text, const std::string &Separator);
// A value as cells: trimmed, ten blank cells when empty.
std::string FormCellText(const std::string &Text);
// As FormCellText; an empty date is the empty form of a date: "  " and 14 blanks.
std::string FormCellDateText(const std::string &Text);
// A YYYYMMDD date as cells: "DD" MONTH YYYY, the month in the genitive in capitals; the empty
// date form when it is no valid date.
std::string FormCellDateOfYMD(const std::string &YMD);

// The document of the questionnaires Rows (in the list's order). Numbers null: all of them;
// otherwise the personnel numbers separated by ",", each matched exactly against ТАБ, in the
// order given; Numbers is taken apart and left empty.
void QuestionnairesRtfWrite(TRtfPage &Page, const std::vector<TQuestionnaire> &Rows,
                            std::string *Numbers);
// Writes that document into the print's file and shows it with the print's viewer.
bool QuestionnairesPrint(const TRtfPrint &Print, const std::vector<TQuestionnaire> &Rows,
                         std::string *Numbers);

} // namespace adv1
