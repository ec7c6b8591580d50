#pragma once
// The DSV-3 register's document: its parameters window (TFormRekv: the payer, the month and
// year, the employer's requisites, the pack number, the payment order and the accrual the
// import takes), kept as the settings card "Реквизиты и параметры" of the document's
// Rekv.LXB; once they are saved, the person list of the register runs over it. The host
// edition of both plug-ins follows from their edition table.
#include "forms/common/HostEdition.h"
#include "forms/common/OrgChoice.h"
#include "forms/pfr-records/common/dsv3/Dsv3Edition.h"
#include "forms/pfr-records/common/dsv3/Dsv3Xml.h"
#include "forms/pfr-records/common/older07/Rekv07.h"

#include <string>

class QComboBox;
class QPushButton;
class THeadVarFss;

namespace pfrrecords {

// The DSV-3 edition of the parameters window, apart from the older personal-records one.
namespace dsv3 {

class TFormRekv : public TFormRekvBase {
public:
  TFormRekv(kit::THost &Host, TLxIni &Ini, TDocValues &Values, const TDsv3Edition &Edition);
  ~TFormRekv() override;

  // The parameters shown, saved on "Открыть отчет", then the person list; true when the
  // parameters were saved both times.
  bool Execute();
  // The checks of "Открыть отчет"; the first that fails says so and keeps the window.
  bool ParamsCheck();
  // Every requisite from the organisation card (Force), or only the empty ones.
  void FirmFieldsFill(bool Force);
  // The accrual code chosen in the payroll product's module.
  void AccrualChoose();

  QComboBox *ComboBox1() const;
  bool LegalEntity() const;
  // The requisites as the edits hold them now.
  TDsv3Requisites Requisites() const;

  QPushButton *ButtonNU;

private:
  // Saved before the window closes: a save that fails keeps it open with the user's values
  // (house decision 8).
  bool Accepted() override { return ParamsCheck() && Save(); }
  void ValuesRead(TLxBInfo &Card) override;
  void ValuesWrite(TLxBInfo &Card) override;
  bool Save();
  std::string Text(const char *Name) const;

  THeadVarFss &G;
  const TDsv3Edition &Edition;
  std::string OldPack;
};

} // namespace dsv3

// The host edition of a DSV-3 plug-in; Host gives the plug-in's module-wide host.
kit::THostEdition Dsv3HostEdition(const TDsv3Edition &Edition, kit::THost &(*Host)());

} // namespace pfrrecords
