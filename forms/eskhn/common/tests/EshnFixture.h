#pragma once
// An installation with an organisation's card and a document folder for an agricultural tax
// declaration of one edition, the window run through the test program's own host of that
// edition.
#include "forms/common/Host.h"
#include "forms/common/Stamps.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/eskhn/common/EshnEditor.h"
#include "framework/storage/D060Use.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QPushButton>
#include <map>

namespace eskhn {

class TEshnFixture : public TKitFixture {
protected:
  TEshnFixture(kit::THost &(*HostOf)(), const std::string &Folder)
      : HostOf(HostOf), Doc(Data + Folder + "D1/") {
    OsFolderCreate(Data + Folder);
    OsFolderCreate(Doc);
    StampSourcesFix([] { return std::string("0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0"); },
                    [] { return std::string("20160320"); });
    HostGlobalsSet(HostOf().Globals(), Doc, "Orgs07a.dll");
  }
  ~TEshnFixture() override { StampSourcesFix({}, {}); }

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
  static TDocValues NewValues(const std::string &Ref, const std::string &Year = "2015") {
    return {"ЕСХН за " + Year, Ref, Year, "34", "0", "20160320", "7"};
  }
  bool Execute(TDocValues &Values) { return HostOf().Execute(Values); }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(Doc + "Main.LXB", "Основные");
  }
  void MainWrite(const std::vector<std::pair<std::string, std::string>> &Items) {
    TD060Use use(EshnDictionary());
    use.FileNameSet(Doc + "Main.LXB");
    ASSERT_TRUE(use.BaseControl(true, true, true));
    for (const auto &[k, v] : Items)
      use.MainRecord->ItemAdd(k, v);
    ASSERT_TRUE(use.MainSave());
  }
  static TFormD060 &Form(QDialog *D) { return *static_cast<TFormD060 *>(D); }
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

  kit::THost &(*HostOf)();
  const std::string Doc;
};

} // namespace eskhn
