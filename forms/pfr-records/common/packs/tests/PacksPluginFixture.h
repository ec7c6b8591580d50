#pragma once
// The SZV-6 packs plug-ins through the built module as the register loads it: the module
// loaded over a document folder below PFR/, an employer's card, the boxes answered in turn
// with their texts kept.
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr-records/common/older07/tests/RekvFit.h"
#include "forms/pfr/common/PfrXml.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <string>
#include <utility>
#include <vector>

// The pack header editor's category: the first code of the picker titled "Категории (" + Year +
// " год)".
inline void CategoryFirstPick(QDialog *Job, const std::string &Year) {
  TScriptedUser::Get().In("Категории (" + Year + " год)").Then([](QDialog *c) {
    static_cast<QTableWidget *>(ChildNamed(c, "GridCodes"))->selectRow(0);
    ClickButton(c, "BitBtnOK");
  });
  ClickButton(Job, "ButtonKt");
}

// The inventory file window's text once its build is over (its save enabled), with the
// progress texts holding "/" that the build showed, in turn, each once.
inline std::string Adv62FileWatched(QDialog *Window, std::string &Progress) {
  QLabel *label = Window->findChild<QLabel *>(QStringLiteral("LabelProgress"));
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    const std::string shown = QtToCp(label->text());
    if (shown.find('/') != std::string::npos &&
        (Progress.empty() || Progress.substr(Progress.rfind(' ') + 1) != shown))
      Progress += " " + shown;
  });
  watch.start(0);
  QWidget *save = ChildNamed(Window, "BitBtnSave");
  EXPECT_TRUE(QTest::qWaitFor([save] { return save->isEnabled(); }, 20000));
  watch.stop();
  return QtToCp(Window->findChild<QPlainTextEdit *>()->toPlainText());
}

class TPacksPluginFixture : public TKitFixture {
protected:
  // With Periods the periods-of-service module is laid beside the others.
  TPacksPluginFixture(const char *Module, const std::string &Folder, bool Periods)
      : Doc(Data + "PFR/" + Folder + "/") {
    if (Periods)
      ModuleCopy("SysDll/ServicePeriods08a.so", SysDll + "ServicePeriods08a.so");
    OsFolderCreate(Data + "PFR/");
    OsFolderCreate(Doc);
    Settings.PathJob = Doc;
    TreeFormLoad(Module);
  }
  std::string Employer(const std::vector<std::pair<std::string, std::string>> &Fields) {
    const std::string ref = CardAdd("ООО \"Ромашка\"");
    CardFieldsSet(ref, Fields);
    return ref;
  }
  // A box: its text kept, answered with Result.
  void Box(const char *Caption, int Result) {
    User().In(Caption).Then([this, Result](QDialog *d) {
      Boxes.push_back(BoxText(d));
      d->done(Result);
    });
  }
  static std::string Text(QWidget *f, const char *Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(f, Name))->text());
  }
  // The parameters window's edits that turn a small "аб" into capitals, each edit given back
  // what it held: "EditName EditRNR ...", in the order of the names asked.
  static std::string Capitalised(QWidget *f, const std::vector<const char *> &Names) {
    std::string upper;
    for (const char *name : Names) {
      auto *e = static_cast<QLineEdit *>(ChildNamed(f, name));
      const QString kept = e->text();
      e->setText(CpToQt("аб"));
      if (QtToCp(e->text()) == "АБ")
        upper += std::string(upper.empty() ? "" : " ") + name;
      e->setText(kept);
    }
    return upper;
  }
  // The parameters window's "name|short name" as shown, after the short name is emptied and
  // the organisation cleared, and after the name is emptied, the short name typed and the
  // organisation cleared again.
  static std::vector<std::string> ShortNamesOfClearing(QWidget *f) {
    std::vector<std::string> shown;
    const auto names = [&] {
      shown.push_back(Text(f, "EditName") + "|" + Text(f, "EditShortName"));
    };
    names();
    TypeInto(f, "EditShortName", "");
    ClickButton(f, "BitBtnFirmClear");
    names();
    TypeInto(f, "EditName", "");
    TypeInto(f, "EditShortName", "РОМАШКА");
    ClickButton(f, "BitBtnFirmClear");
    names();
    return shown;
  }
  static void Tick(QWidget *f, const char *Name) {
    static_cast<QCheckBox *>(ChildNamed(f, Name))->click();
  }
  // The parameters window's "&След. период" from Year and the period of Months (0: none)
  // with "10.00" accrued: "year months accrued" after it. A refusal is awaited when Refused.
  std::string NextPeriodStep(QWidget *f, const char *Year, int Months, bool Refused) {
    TypeInto(f, "EditYear", Year);
    for (const char *name : {"CheckBox3", "CheckBox6", "CheckBox9", "CheckBox12"})
      if (static_cast<QCheckBox *>(ChildNamed(f, name))->isChecked())
        Tick(f, name);
    if (Months)
      Tick(f, ("CheckBox" + std::to_string(Months)).c_str());
    TypeInto(f, "EditSN", "10.00");
    if (Refused)
      Box("Внимание!", mrOK);
    ClickButton(f, "BitBtnNext");
    std::string months = "0";
    for (const char *name : {"CheckBox3", "CheckBox6", "CheckBox9", "CheckBox12"})
      if (static_cast<QCheckBox *>(ChildNamed(f, name))->isChecked())
        months = name + 8;
    return Text(f, "EditYear") + " " + months + " " + Text(f, "EditSN");
  }
  // The document Values opened, Value typed into the parameters window's Edit, and the packs
  // register's "Фа&йл (АДВ-6-2)" closed while its file is built: the module's cancel is logged
  // before its box, its end only after it.
  void Adv62CancelLogged(TDocValues Values, const char *Edit, const char *Value,
                         const std::string &Module) {
    std::string atBox;
    Box("Внимание!", mrOK); // the parameters' warning
    User().In("FormRekv").Then([&](QDialog *f) {
      TypeInto(f, Edit, Value);
      User().In("FormKard").Then([&](QDialog *k) {
        User().In("ADV62Xml").Then([](QDialog *x) {
          auto *xml = static_cast<pfr::TFormPfrXml *>(x);
          auto *watch = new QTimer(x);
          QObject::connect(watch, &QTimer::timeout, x, [xml, watch] {
            if (!xml->Building() && xml->Lines.empty())
              return; // not started yet
            watch->stop();
            EXPECT_TRUE(xml->Building()) << "built before the close could be asked";
            ClickButton(xml, "BitBtnCancel");
          });
          watch->start(0);
        });
        User().In("Внимание").Then([this, &atBox](QDialog *b) {
          EXPECT_EQ(BoxText(b), "\rФормирование сведений ОТМЕНЕНО!\r");
          atBox = LogText();
          b->done(mrCancel);
        });
        ClickButton(k, "BitBtnXml");
        ClickButton(k, "BitBtnCancel");
      });
      ClickButton(f, "BitBtnOK");
    });
    ASSERT_TRUE(Form.Execute(Values));
    EXPECT_EQ(User().Pending(), 0u);
    const std::string p = Module + ": (0) ";
    EXPECT_EQ(TextsMissingInOrder(atBox, {p + "  Формирование сведений...\r\n",
                                          p + "  Формирование сведений ОТМЕНЕНО\r\n"}),
              "");
    EXPECT_EQ(atBox.find("Формирование сведений завершено"), std::string::npos) << atBox;
    const std::string log = LogText();
    EXPECT_EQ(log.substr(0, atBox.size()), atBox);
    EXPECT_EQ(TextsMissingInOrder(log.substr(atBox.size()),
                                  {p + "  Формирование сведений завершено\r\n"}),
              "")
        << log;
  }
  const std::string Doc;
  std::vector<std::string> Boxes;
};
