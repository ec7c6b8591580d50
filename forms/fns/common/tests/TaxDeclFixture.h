#pragma once
// An installation with a document folder for a tax declaration of one edition, the window run
// through the test program's own host of that edition: the organisation card and the control
// steps the declarations' tests share.
#include "forms/common/Host.h"
#include "forms/common/Stamps.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fns/common/TaxDeclForm.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"
#include "testkit/WindowDump.h"

#include <QComboBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace fns {

class TTaxDeclFixture : public TKitFixture {
protected:
  TTaxDeclFixture(kit::THost &(*HostOf)(), const std::string &Folder)
      : HostOf(HostOf), Doc(Data + Folder + "D1/") {
    OsFolderCreate(Data + Folder);
    OsFolderCreate(Doc);
    StampSourcesFix([] { return std::string("0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0"); },
                    [] { return std::string("20160320"); });
    HostGlobalsSet(HostOf().Globals(), Doc, "Orgs07a.dll");
  }
  ~TTaxDeclFixture() override { StampSourcesFix({}, {}); }

  // A legal entity named Name (the tests give it "&", "<" and a double quote), signed by its
  // head.
  std::string OrganisationAdd(const std::string &Card, const std::string &Name,
                              const std::string &Okved) {
    const std::string ref = CardAdd(Card);
    CardFieldsSet(ref, {{"ЮН", Name},
                        {"ИНН", "7707083893"},
                        {"КПП", "770701001"},
                        {"ФНС", "7707"},
                        {"ОКВЭД", Okved},
                        {"ОКТМО", "45382000"},
                        {"ОТ", "495-1234567"},
                        {"ДФ", "Петров"},
                        {"ДИ", "Петр"},
                        {"ДО", "Петрович"}});
    return ref;
  }
  // An entrepreneur signed by a person representing him, whose INN names the file.
  std::string Entrepreneur() {
    const std::string ref = CardAdd("Иванов", {"Иванов", "Иван", "Иванович"});
    CardFieldsSet(ref, {{"ИНН", "500100732259"},
                        {"ФНС", "5001"},
                        {"ОКВЭД", "52.11"},
                        {"ОКТМО", "46000000"},
                        {"ОТ", "495-7654321"},
                        {"ПТ", "1"},
                        {"ПФ", "Сидоров"},
                        {"ПИ", "Семен"},
                        {"ПО", "Семенович"},
                        {"ПМ", "Доверенность № 7"},
                        {"ПЪ", "1"},
                        {"ПИНН", "772345678901"}});
    return ref;
  }
  bool Execute(TDocValues &Values) { return HostOf().Execute(Values); }
  // The built module of the tree opened and closed once with Values, the register naming another
  // organisations module (the plug-in binds Orgs08a whatever it is given): its version, every
  // line headed by Prefix and, with Lines, the quoted version line after twenty "." and the
  // closing line of twenty "~" (without them neither).
  void ModuleLogCheck(const std::string &Module, TDocValues Values, const std::string &Version,
                      const std::string &Prefix, bool Lines) {
    Settings.DllFirm = "Orgs07a.dll";
    TreeFormLoad(Module);
    std::string version;
    Form.VersionYYYYMMDD(version);
    TScriptedUser::Get().In("FormD060").Then([](QDialog *D) { ClickButton(D, "BitBtnCancel"); });
    EXPECT_FALSE(Form.Execute(Values));
    Form.LogDisable();
    const std::string log = LogText();
    const auto npos = std::string::npos;
    EXPECT_EQ(version, Version);
    EXPECT_NE(log.find(Prefix), npos) << log;
    if (Lines) {
      EXPECT_NE(log.find(Prefix + "(0) .................... Версия=\"" + Version + "\"\r\n"), npos)
          << log;
      EXPECT_NE(log.find(Prefix + "(0) ~~~~~~~~~~~~~~~~~~~~\r\n"), npos) << log;
    } else {
      EXPECT_EQ(log.find("...................."), npos) << log;
      EXPECT_EQ(log.find("~~~~~~~~~~~~~~~~~~~~"), npos) << log;
    }
  }
  // Execute where the application folder holds no organisations module: the one box naming
  // it, false, the register's values as they came and no record file made.
  void WithoutTheOrganisationsModuleRefused(TDocValues Values) {
    const TDocValues before = Values;
    OsFolderCreate(Data + "NoOrgs/");
    HostOf().Globals().PathApplication = Data + "NoOrgs/";
    std::vector<TBoxFacts> boxes;
    User().Then([&boxes](QDialog *B) {
      boxes.push_back(BoxFacts(B));
      B->done(mrCancel);
    });
    EXPECT_FALSE(Execute(Values));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Caption, "Внимание!");
    EXPECT_EQ(boxes[0].Text, "\rВыполнение невозможно!\rНеобходим модуль \"Orgs08a.dll\".\r\r"
                             "Обратитесь к обслуживающему персоналу.\r");
    EXPECT_EQ(boxes[0].Buttons, std::vector<std::string>{"Отмена"});
    EXPECT_EQ(Values, before);
    EXPECT_FALSE(OsFileExists(Doc + "Main.LXB"));
  }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(Doc + "Main.LXB", "Основные");
  }
  // The keys of the document's main record that begin with Prefix, in the record's order.
  std::vector<std::string> MainKeys(const std::string &Prefix) const {
    TD060Use use;
    use.FileNameSet(Doc + "Main.LXB");
    std::vector<std::string> keys;
    EXPECT_TRUE(use.MainLoad());
    if (use.MainRecord)
      for (const TLxBInfoList &item : use.MainRecord->Items())
        if (item.Name.starts_with(Prefix))
          keys.push_back(item.Name);
    return keys;
  }
  // Writes Items into the document's main record through Use (the edition's dictionary).
  void MainWriteTo(TD060Use &Use, const std::vector<std::pair<std::string, std::string>> &Items) {
    Use.FileNameSet(Doc + "Main.LXB");
    ASSERT_TRUE(Use.BaseControl(true, true, true));
    for (const auto &[k, v] : Items)
      Use.MainRecord->ItemAdd(k, v);
    ASSERT_TRUE(Use.MainSave());
  }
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
  // The pictures of the Section 3 list of a new declaration's window: the number of the one
  // drawn in the first column of every row and whether the list holds it, then "1" or "0" for
  // each of Добавить, Исправить and Удалить carrying one.
  std::tuple<int, bool, std::string>
  Section3Pictures(const std::string &Window, std::function<const TLxMaster &(QDialog *)> Master,
                   TDocValues Values) {
    std::tuple<int, bool, std::string> seen{-1, false, ""};
    User().In(Window).Then([&](QDialog *D) {
      const TLxMaster &master = Master(D);
      const TLxColLi &list = *master.ColLi;
      std::get<0>(seen) = list.ColumnGet(0)->CellImage;
      QPixmap *bitmap = nullptr;
      int transparent = 0;
      list.Images.ImageGet(std::get<0>(seen), bitmap, transparent);
      std::get<1>(seen) = bitmap && !bitmap->isNull();
      for (const QPushButton *b : {master.BitBtnAdd, master.BitBtnEdit, master.BitBtnDel})
        std::get<2>(seen) += b->icon().isNull() ? "0" : "1";
      ClickButton(D, "BitBtnCancel");
    });
    EXPECT_FALSE(Execute(Values));
    return seen;
  }

  kit::THost &(*HostOf)();
  const std::string Doc;
};

// The 2013 sender's kind chosen with the place first on another entry, then on the kind's own:
// after each, the description's note and " marked" when the change was counted.
inline std::vector<std::string> KindChoosesPlaceSeen(TTaxDeclForm &F) {
  std::vector<std::string> seen;
  QComboBox *type = F.Sender->Fields.Combo("ComboBoxType");
  QComboBox *place = F.Sender->Fields.Combo("ComboBoxKodPlace");
  for (int stood : {1, 0}) {
    type->setCurrentIndex(0);
    place->setCurrentIndex(stood);
    F.Sender->MemoForm->clear();
    F.Modified = false;
    type->setCurrentIndex(1);
    seen.push_back(QtToCp(F.Sender->MemoForm->toPlainText()) + (F.Modified ? " marked" : ""));
  }
  F.Modified = false;
  return seen;
}

} // namespace fns
