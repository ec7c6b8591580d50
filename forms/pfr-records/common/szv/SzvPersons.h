#pragma once
// The insured persons of a personal-records report: the list on the persons page (surname,
// first name, patronymic, SNILS, INN), kept as the record's person groups, its add, edit and
// delete, the surname marks of its popup menu and the person editor, whose validation is a
// table per edition.
#include "forms/common/RowStore.h"
#include "framework/ui/LxForm.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLineEdit;
class TLxFieldRows;
class TLxMaster;

namespace pfrrecords {

// A person's values in the order of the record's person keys.
enum TPersonField : int { pfSurname, pfName, pfPatronymic, pfSnils, pfInn, pfCount };
using TPerson = TRowStore::TRow;

// What the person lists of the family differ in: the fifth value of a person (the SZV-M
// person's INN, the SZV-STAZH person's periods text), its column, and the editor of a person.
struct TPersonListKind {
  const char *FifthKey = "R2_ИНН";
  const char *FifthCaption = " ИНН ";
  const char *FifthSample = " 999999999999 "; // the column is as wide as this text
  // The cell of the fifth value; none: the value as it stands, centred.
  std::function<std::string(const std::string &Value)> FifthShown = {};
  // Edits Person (for an add, a copy of the selected person or empty) and answers whether it
  // is to be taken; none: the person editor with the list's validation.
  std::function<bool(QWidget *Owner, TPerson &Person)> Edit = {};
  // An edit with no person selected; none: nothing happens.
  std::function<void(QWidget *Owner)> EditNone = {};
  // After every add, edit or delete of a person, whatever came of it.
  std::function<void()> Changed = {};
};

// The person group of the record: one item of each key per person.
TRowGroup PersonGroup(const TPersonListKind &Kind = {});

// trim(surname + " " + trim(first name + " " + trim(patronymic))).
std::string PersonFullName(const TPerson &Person);
// The surname without its leading run of list marks ("-", "+"), trimmed: what the fund's file
// and the print write, and what the check takes for the surname. The marks only group rows in
// the list; written as they stand they would send the fund and the signed form a surname the
// person does not have ("-ИВАНОВ"), which the fund matches to no one (fault mended).
std::string SurnameUnmarked(const std::string &Surname);
// The rows of a store in the order the list shows them.
std::vector<TPerson> PersonsShown(const TRowStore &Store);

// One step of the editor's validation, in table order: a field found empty or not passing
// its check (SNILS, 12-digit INN) gives a refusal (back to the field) or a question whose
// "Оставить так" goes on.
enum class TPersonCond { Empty, Wrong };
enum class TPersonBox { Refusal, Question };
struct TPersonRule {
  TPersonField Field;
  TPersonCond Cond;
  TPersonBox Box;
  const char *Caption;
  const char *Text;
};
using TPersonRules = std::vector<TPersonRule>;
extern const TPersonRules PersonRules2017;
extern const TPersonRules PersonRules2016;
// Whether the values break the rule.
bool PersonRuleBroken(const TPersonRule &Rule, const TPerson &Person);

// The person editor; without INN it has no INN field and skips the INN rules.
class TFormSmallRaschet : public TLxFormMain {
public:
  TFormSmallRaschet(QWidget *Owner, const TPersonRules &Rules, bool WithInn = true);
  ~TFormSmallRaschet() override;

  std::string Year; // the report's; the SZV-M editor does not use it
  TPerson Values() const;
  void ValuesSet(const TPerson &Person);
  // Refreshes the information labels, shows the editor; true when it closed with OK.
  bool Run();
  // The check of "Сохранить": true lets the editor close with OK.
  bool Validate();

protected:
  QLineEdit *Edit(TPersonField Field) const;
  // The window's side margins, kept by what stands above the bottom bar.
  QMargins BodyMargins;

private:
  const TPersonRules &Rules;
  const int FieldCount;
  std::unique_ptr<TLxFieldRows> Fields;
};

// The list of the persons page over its panel.
class TPersonList {
public:
  // Modified is told of every change the user makes; Year gives the report's year.
  TPersonList(QWidget *Panel, const TPersonRules &Rules, std::function<void()> Modified,
              std::function<std::string()> Year, TPersonListKind Kind = {});
  ~TPersonList();
  TPersonList(const TPersonList &) = delete;
  TPersonList &operator=(const TPersonList &) = delete;

  TLxMaster &Master() { return *FMaster; }
  TRowStore &Store() { return *FStore; }
  int Count() const { return FStore->Count(); }

  void PersonAdd();
  void PersonEdit();
  void PersonDelete();
  void SurnameMarkAdd(char Mark);
  void SurnameMarkRemove(char Mark);
  // Rows appended at once; the list is filled and sorted once.
  void RowsAppend(const std::vector<TPerson> &Rows);

private:
  void ButtonsUpdate();
  // The person through the kind's editor, else the person editor.
  bool PersonEdited(TPerson &Person);
  void MarksChange(const std::function<std::string(const std::string &)> &Change);
  // The question of a mark change, the change on its first button.
  void MarksAsk(const std::string &Verb, const std::string &Question,
                const std::function<std::string(const std::string &)> &Change);

  QWidget *FPanel;
  const TPersonRules &Rules;
  std::function<void()> Modified;
  std::function<std::string()> Year;
  TPersonListKind Kind;
  std::unique_ptr<TLxMaster> FMaster;
  std::unique_ptr<TRowStore> FStore;
};

} // namespace pfrrecords
