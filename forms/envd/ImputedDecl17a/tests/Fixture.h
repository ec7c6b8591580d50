#pragma once
// An installation with an entrepreneur's card and a document folder for the 2017 declaration,
// the window run through this test program's own host.
#include "forms/common/Host.h"
#include "forms/common/Stamps.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/envd/ImputedDecl17a/Edition.h"
#include "forms/envd/common/D060Form.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxStr.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QLineEdit>
#include <map>

namespace imputeddecl17a {

inline kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

class TDeclFixture : public TKitFixture {
protected:
  TDeclFixture() {
    OsFolderCreate(Data + "ENVD17/");
    OsFolderCreate(Doc);
    StampSourcesFix([] { return std::string("0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0"); },
                    [] { return std::string("20180705"); });
    HostGlobalsSet(TestHost().Globals(), Doc, "Orgs08a.dll");
  }
  ~TDeclFixture() override { StampSourcesFix({}, {}); }

  // An entrepreneur signing himself.
  std::string Person() {
    const std::string ref = CardAdd("Иванов", {"Иванов", "Иван", "Иванович"});
    CardFieldsSet(
        ref, {{"ИНН", "500100732259"}, {"ФНС", "7702"}, {"ОКВЭД", "47.11"}, {"ОТ", "495-1234567"}});
    return ref;
  }
  static TDocValues NewValues(const std::string &Ref) {
    return {"ЕНВД за 2 квартал", Ref, "2018", "22", "0", "20180705", "7"};
  }
  bool Execute(TDocValues &Values) { return TestHost().Execute(Values); }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(Doc + "Main.LXB", "Основные");
  }
  // The main record written as a converter or an earlier session leaves it.
  void MainWrite(const std::vector<std::pair<std::string, std::string>> &Items) {
    TD060Use use;
    use.FileNameSet(Doc + "Main.LXB");
    ASSERT_TRUE(use.BaseControl(true, true, true));
    for (const auto &[k, v] : Items)
      use.MainRecord->ItemAdd(k, v);
    ASSERT_TRUE(use.MainSave());
  }
  static envd::TFormD060 &Form(QDialog *D) { return *static_cast<envd::TFormD060 *>(D); }
  static std::string Text(QWidget *W, const char *Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(W, Name))->text());
  }
  static std::string BoxText(QDialog *D) {
    return StrCharReplace(LabelText(D, "Label1"), '\n', '\r');
  }
  TScriptedUser::TStep Note(std::vector<std::string> &Texts, int Answer) {
    return [&Texts, Answer](QDialog *D) {
      Texts.push_back(BoxText(D));
      D->done(Answer);
    };
  }

  const std::string Doc = Data + "ENVD17/D1/";
};

} // namespace imputeddecl17a
