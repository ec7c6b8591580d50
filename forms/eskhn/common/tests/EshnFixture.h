#pragma once
// An installation with an organisation's card and a document folder for an agricultural tax
// declaration of one edition, the window run through the test program's own host of that
// edition.
#include "forms/eskhn/common/EshnEditor.h"
#include "forms/fns/common/tests/TaxDeclFixture.h"

namespace eskhn {

class TEshnFixture : public fns::TTaxDeclFixture {
protected:
  TEshnFixture(kit::THost &(*HostOf)(), const std::string &Folder)
      : TTaxDeclFixture(HostOf, Folder) {}

  // A legal entity whose name holds "&", "<" and a double quote, signed by its head.
  std::string Organisation() {
    return OrganisationAdd("Агрохолдинг", "ООО \"Поле & <Луг>\"", "01.11");
  }
  static TDocValues NewValues(const std::string &Ref, const std::string &Year = "2015") {
    return {"ЕСХН за " + Year, Ref, Year, "34", "0", "20160320", "7"};
  }
  void MainWrite(const std::vector<std::pair<std::string, std::string>> &Items) {
    TD060Use use(EshnDictionary());
    MainWriteTo(use, Items);
  }
  static TFormD060 &Form(QDialog *D) { return *static_cast<TFormD060 *>(D); }
};

} // namespace eskhn
