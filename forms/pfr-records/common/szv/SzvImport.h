#pragma once
// Filling the person list in bulk: the persons marked in the picker of the personnel
// product's cards, or the persons of a text file of one person a line, where a person already
// listed under the same names takes the line's missing numbers instead of being added twice.
#include "forms/pfr-records/common/szv/SzvPersons.h"

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QWidget;
class THeadVarFss;

namespace pfrrecords {

// The five fields of a text line: the first character separates them, a missing one is
// empty, what follows the fifth is dropped. An empty line has none.
std::vector<std::string> TextLineFields(const std::string &Line);
// Equal, or one of the two empty.
bool TextsCompatible(const std::string &A, const std::string &B);

// Merges the lines into Listed: a line whose names equal a listed person's exactly and whose
// SNILS and INN are each compatible with his fills his empty numbers; any other line is a
// new person (trimmed) appended to Listed. Log gets a line a person.
void TextLinesMerge(std::vector<TPerson> &Listed, const std::vector<std::string> &Lines,
                    std::vector<std::string> &Log);

// A personnel card as a person of the list, the names as the fund is to get them; Notice gets
// a line for each name part written for the fund (logged with two blanks before it).
TPerson PersonOfCard(const std::function<std::string(const std::string &)> &Field,
                     std::string &Notice);

// What the two loads need of the window.
struct TSzvImportWindow {
  QWidget *Window = nullptr;
  TPersonList *List = nullptr;
  QLabel *Progress = nullptr;
  std::function<void()> Modified;
};

// The notice before the picker of cards: who can be imported, and how to allow another.
void CardsImportNotice();
// Rows in place of the listed persons; the progress cleared, the window told of the change.
void PersonsPut(const TSzvImportWindow &W, const std::vector<TPerson> &Rows);

// "И&мпорт": the picker over the personnel cards of the report's year and month.
void PersonsImport(const TSzvImportWindow &W, const THeadVarFss &Globals, const std::string &Year,
                   const std::string &Month);
// "З&агрузка из текстового файла", the open dialog starting in the log folder's "../Temp".
void PersonsTextLoad(const TSzvImportWindow &W, QWidget *Button, const std::string &LogFolder);

} // namespace pfrrecords
