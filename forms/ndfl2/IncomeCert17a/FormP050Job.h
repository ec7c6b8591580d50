#pragma once
// The certificate editor of the 2017 form: the person's particulars on the first page, the
// rate sections on the second, and the check that runs before a save.
#include "forms/ndfl2/common/P050View.h"
#include "forms/ndfl2/common/Sections.h"
#include "framework/ui/LxFieldRows.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TLxMaster;

namespace kit {
class THost;
}
namespace ndfl2 {
class TI050Use;
class TP050Use;
class THeadVarNdfl2;
} // namespace ndfl2

namespace incomecert17a {

// A birth date between card (YYYYMMDD) and editor (DD.MM.YYYY): a valid date converts; one
// of the right length that is no date has its characters moved unchecked; anything else is
// empty.
std::string BirthDateShown(const std::string &Stored);
std::string BirthDateStored(const std::string &Shown);
// Series and number of a Russian passport: "99 99 999999".
bool PassportNumberValid(const std::string &Text);
// The correction number as its field keeps it: two digits, the last two of a longer one.
std::string CorrectionNormalize(const std::string &Text);

class TFormP050Job : public ndfl2::TP050Editor {
public:
  TFormP050Job(kit::THost &Host, ndfl2::TI050Use &Params, ndfl2::TP050Use &Use);
  ~TFormP050Job() override;

  void RecordNew(TLxBase &Record) override;
  void RecordToForm(TLxBase &Record) override;
  void FormToRecord(TLxBase &Record) override;
  void FormAuto(TLxBInfo &Source, const std::vector<ndfl2::TImportSource> &Sources) override;
  ndfl2::TCertRtfPerson PrintPerson() override;
  std::vector<ndfl2::TSection> PrintSections() override;
  // Checks the certificate and prints it as the window holds it.
  void BitBtnPrintClick();

  // Every check of the certificate; the findings go to Lines, the first error and warning
  // to their codes. True when there is none.
  bool CertificateCheck(std::vector<std::string> &Lines, int &Error, int &Warning);
  // The check with its findings shown; true when the certificate may be saved.
  bool CheckAndConfirm();
  void BitBtnOKClick();
  void BitBtnMainSaveClick();
  void BitBtnMainLoadClick();
  void ButtonDocClick();
  void ButtonCitizenClick();
  // The section of Row in the section window, or a new one for -1.
  void SectionRun(int Row);
  void SectionDelete();
  // The displays that follow the loaded values.
  void DocNameShow();
  void CitizenShow();

  std::string CardCode, DocCode, CitizenCode, ResidenceCountry, AddressOther;
  std::array<std::string, 21> AddressParts;
  std::vector<ndfl2::TSection> Sections;

  QTabWidget *PageControl1;
  QWidget *TabSheetMain, *TabSheetStav;
  QPushButton *BitBtnPrint, *BitBtnOK, *BitBtnCancel, *BitBtnMainLoad, *BitBtnMainSave, *ButtonDoc,
      *ButtonCitizen;
  QLineEdit *EditDoc, *EditCitizen;
  TLxFieldRows Fields;
  std::unique_ptr<TLxMaster> SectionList;

  QLineEdit *Edit(const char *Name) { return Fields.Edit(Name); }
  QComboBox *Combo(const char *Name) { return Fields.Combo(Name); }

protected:
  bool KeyPreview(QWidget *Control, QKeyEvent *Event) override;

private:
  std::string DocBook() const;
  std::string BookDate() const;
  void SectionsFill();

  kit::THost &Host;
  ndfl2::THeadVarNdfl2 &Globals;
  ndfl2::TI050Use &Params;
  ndfl2::TP050Use &Use;
  int32_t LoadedSections = 0;
};

} // namespace incomecert17a
