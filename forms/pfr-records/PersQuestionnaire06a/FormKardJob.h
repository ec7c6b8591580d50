#pragma once
// The questionnaire editor: the person, the place of birth, the citizenship and the identity
// document chosen in the code tables through DbfAccess07a, both addresses through AddrDir07a,
// and the check that "Сохранить" runs. Its card job moves a card into it and back, and while
// the import adds a questionnaire fills it from the personal card instead of showing it.
#include "forms/pfr-records/PersQuestionnaire06a/Edition.h"
#include "forms/pfr-records/PersQuestionnaire06a/QuestionnaireCheck.h"
#include "framework/ui/LxBVisIt.h"
#include "framework/ui/LxForm.h"

#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TLxBInfo;
class TLxBUseIt;
class TLxFieldRows;

namespace adv1 {

// The check's lookups in the questionnaire file Use and the address module's check, when the
// loaded AddrDir07a has one.
TQuestionnaireCheckContext CheckContextOf(TLxBUseIt &Use);

class TFormKardJob : public TLxFormMain {
  Q_OBJECT
public:
  TFormKardJob(TAdvDoc &Doc, TLxBUseIt &Use, QWidget *Owner = nullptr);
  ~TFormKardJob() override;

  TAdvDoc &Doc;
  TLxBUseIt &Use;
  QComboBox *ComboBoxSex;
  QLineEdit *EditCitizen, *EditARus, *EditARuF, *EditDoc;
  QPushButton *ButtonCitizen, *ButtonARus, *ButtonARuF, *ButtonDoc;
  QLabel *LabelDocNumInfo;
  std::string CitizenCode, DocCode;
  TAddressParts AddressRus{}, AddressFact{};

  QLineEdit *Edit(const char *Name) const;
  std::string Text(const char *Name) const;
  void TextPut(const char *Name, const std::string &Value);

  void GSCitizenChange();
  void GSDocChange();
  void AddressRusShow();
  void AddressFactShow();
  void ButtonCitizenClick();
  void ButtonDocClick();
  void ButtonARusClick();
  void ButtonARuFClick();
  // The patronymic trimmed; its ending chooses the sex when it tells one.
  void EditName2Exit();

  // The check of the values shown; the trimmed values go back into their edits.
  bool CardCheck(std::vector<std::string> &Lines, int32_t &ErrorCode, int32_t &NoteCode);
  // True when the questionnaire may be saved: errors are shown with the focus on their
  // control; notes are asked about.
  bool CheckRun();

private:
  void DocNumInfoUpdate();
  // The address editor of AddrDir07a over Parts; false, the parts kept, when it was not saved.
  bool AddressRun(const std::string &Caption, TAddressParts &Parts);
  std::unique_ptr<TLxFieldRows> Fields;
};

class TKardJob : public TLxBVisItJobIt {
public:
  explicit TKardJob(TAdvDoc &Doc) : Doc(Doc) {}
  TAdvDoc &Doc;
  // The personal card being imported; not owned, set only while the import adds it.
  TLxBInfo *ImportSource = nullptr;

  void RecordNew(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  int FormAuto(int32_t Kind, TLxForm *Form, bool IsNew) override;
};

} // namespace adv1
