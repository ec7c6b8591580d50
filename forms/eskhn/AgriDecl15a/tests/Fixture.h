#pragma once
// An installation with an organisation's and an entrepreneur's card and a document folder of
// the 2015 agricultural tax declaration, the window run through the test program's own host.
#include "forms/common/Host.h"
#include "forms/common/Stamps.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/eskhn/AgriDecl15a/Edition.h"
#include "framework/storage/D060Use.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QPushButton>
#include <map>

namespace agridecl15a {

inline kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

class TAgriFixture : public TKitFixture {
protected:
  TAgriFixture() : Doc(Data + "ESHN15/D1/") {
    OsFolderCreate(Data + "ESHN15/");
    OsFolderCreate(Doc);
    StampSourcesFix([] { return std::string("0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0"); },
                    [] { return std::string("20160320"); });
    HostGlobalsSet(TestHost().Globals(), Doc, "Orgs07a.dll");
  }
  ~TAgriFixture() override { StampSourcesFix({}, {}); }

  // A legal entity whose name holds "&", "<" and a double quote, signed by its head.
  std::string Organisation() {
    const std::string ref = CardAdd("Агрохолдинг");
    CardFieldsSet(ref, {{"ЮН", "ООО \"Поле & <Луг>\""},
                        {"ИНН", "7707083893"},
                        {"КПП", "770701001"},
                        {"ФНС", "7707"},
                        {"ОКВЭД", "01.11"},
                        {"ОКТМО", "45382000"},
                        {"ОТ", "495-1234567"},
                        {"ДФ", "Петров"},
                        {"ДИ", "Петр"},
                        {"ДО", "Петрович"}});
    return ref;
  }
  static TDocValues NewValues(const std::string &Ref) {
    return {"ЕСХН за 2015", Ref, "2015", "34", "0", "20160320", "7"};
  }
  bool Execute(TDocValues &Values) { return TestHost().Execute(Values); }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(Doc + "Main.LXB", "Основные");
  }
  void MainWrite(const std::vector<std::pair<std::string, std::string>> &Items) {
    TD060Use use(eskhn::EshnDictionary());
    use.FileNameSet(Doc + "Main.LXB");
    ASSERT_TRUE(use.BaseControl(true, true, true));
    for (const auto &[k, v] : Items)
      use.MainRecord->ItemAdd(k, v);
    ASSERT_TRUE(use.MainSave());
  }
  static eskhn::TFormD060 &Form(QDialog *D) { return *static_cast<eskhn::TFormD060 *>(D); }
  static std::string Text(QWidget *W, const std::string &Name) {
    QWidget *c = ChildNamed(W, Name);
    if (auto *combo = qobject_cast<QComboBox *>(c))
      return QtToCp(combo->currentText());
    return TextOf(c);
  }
  static void Type(QWidget *W, const std::string &Name, const std::string &Value) {
    QWidget *c = ChildNamed(W, Name);
    if (auto *combo = qobject_cast<QComboBox *>(c))
      combo->setEditText(CpToQt(Value));
    else
      TextSet(c, Value);
  }
  static void Click(QWidget *W, const std::string &Name) {
    static_cast<QPushButton *>(ChildNamed(W, Name))->click();
  }

  const std::string Doc;
};

} // namespace agridecl15a
