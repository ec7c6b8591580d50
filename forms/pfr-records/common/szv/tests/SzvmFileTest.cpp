// The SZV-M file against its golden files written from the format: a legal entity with KPP
// and three persons (one without INN, one marked "-", one name holding "&"), and a person
// insurer's supplementary form without persons. xmllint reads both as UTF-8.
#include "forms/pfr-records/common/szv/SzvmFile.h"
#include "framework/ui/tests/LxMsgTest.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <algorithm>

namespace {

using namespace pfrrecords;

const char *const Guid = "0F8FAD5B-D9CB-469F-A165-70867728950E";

TSzvmReport Legal() {
  TSzvmReport r;
  r.RegNum = "087-001-123456";
  r.PfrCode = "087001";
  r.InsurerType = "1";
  r.NameK = "ООО Ромашка & К";
  r.Inn = "7707083893";
  r.Kpp = "770701001";
  r.Period = "01";
  r.Year = "2018";
  r.FormType = "1";
  r.DateText = "01.02.2018";
  r.Time = "09:05:00";
  r.Guid = Guid;
  r.Persons = {{"-Петров", "Пётр", "Петрович", "112-233-445 95", "500100732259"},
               {"Сидорова", "Анна", "Ивановна", "123-456-789 64", ""},
               {"Смит & Вессон", "Джон", "", "087-654-321 02", "770123456703"}};
  return r;
}

TSzvmReport PersonInsurer() {
  TSzvmReport r;
  r.RegNum = "087-001-654321";
  r.PfrCode = "087001";
  r.InsurerType = "2";
  r.NameK = "Иванов Иван Иванович";
  r.Inn = "500100732259";
  r.Kpp = "770701001"; // stored before the type changed: not written
  r.Period = "12";
  r.Year = "2017";
  r.FormType = "2";
  r.DateText = "15.01.2018";
  r.Time = "17:30:01";
  r.Guid = Guid;
  return r;
}

class SzvmFileTest : public TLxMsgTest {
protected:
  // The file as the window saves it, under its prescribed name in the folder.
  std::string Saved(const TSzvmReport &Report, const std::string &Module) {
    pfr::TSpisXml window(nullptr, SzvmFileName(Report), Dir / "", int(Report.Persons.size()),
                         [&](pfr::TSpisXml &W) { SzvmWrite(W, Report, Module, "20180620"); });
    window.FileBuild();
    window.SaveDialogInit();
    EXPECT_TRUE(window.FileSaveQuiet());
    return window.SaveDialog1.FileName;
  }
  // The golden file of the saved file's name.
  static std::string Golden(const std::string &File) {
    return FileBytes(SourceFolder() + "/forms/pfr-records/common/szv/tests/data/" +
                     File.substr(File.rfind('/') + 1));
  }
  TTempFolder Dir;
};

TEST_F(SzvmFileTest, ALegalEntityWithThreePersons) {
  const std::string file = Saved(Legal(), "MonthlyRecords17a");
  EXPECT_EQ(file, Dir / "ПФР_087-001-123456_087001_СЗВ-М_20180201_" + Guid + ".XML");
  const std::string bytes = FileBytes(file);
  EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(bytes, Golden(file));
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--noout", file}, out), 0) << out;
}

TEST_F(SzvmFileTest, APersonInsurerWithoutPersons) {
  const std::string file = Saved(PersonInsurer(), "MonthlyRecords16a");
  EXPECT_EQ(file, Dir / "ПФР_087-001-654321_087001_СЗВ-М_20180115_" + Guid + ".XML");
  EXPECT_EQ(FileBytes(file), Golden(file));
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--noout", file}, out), 0) << out;
}

// A person whose name parts, SNILS and INN are all empty keeps the element of the name and an
// empty SNILS: only the name parts and the INN are left out.
TEST_F(SzvmFileTest, APersonWithNothingFilledKeepsTheNameAndAnEmptySnils) {
  TSzvmReport r = Legal();
  r.Persons = {{"", "", "", "", ""}};
  pfr::TSpisXml window(nullptr, SzvmFileName(r), Dir / "", 1,
                       [&](pfr::TSpisXml &W) { SzvmWrite(W, r, "MonthlyRecords17a", "20180620"); });
  window.FileBuild();
  const std::vector<std::string> &lines = window.Lines;
  const auto at = std::find(lines.begin(), lines.end(), "      <ЗЛ НомерПП=\"1\">");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(std::vector<std::string>(at, at + std::min<ptrdiff_t>(5, lines.end() - at)),
            (std::vector<std::string>{"      <ЗЛ НомерПП=\"1\">", "        <ФИО>", "        </ФИО>",
                                      "        <СНИЛС></СНИЛС>", "      </ЗЛ>"}));
}

// "&Сохранить" and the drive menu of "&На диск" each disable their button while the save
// dialog runs; the button takes the focus again afterwards.
TEST_F(SzvmFileTest, ASaveDisablesItsButtonWhileItRunsAndFocusesItAgain) {
  const TSzvmReport report = Legal();
  pfr::TSpisXml window(
      nullptr, SzvmFileName(report), Dir / "", int(report.Persons.size()),
      [&](pfr::TSpisXml &W) { SzvmWrite(W, report, "MonthlyRecords17a", "20180620"); });
  struct TSeen {
    bool During = true, After = false, Focused = false;
  };
  TSeen save, disk;
  TScriptedUser &user = TScriptedUser::Get();
  user.In("SpisXml").Then([&](QDialog *x) {
    auto *button = static_cast<QPushButton *>(ChildNamed(x, "BitBtnSave"));
    auto *buttonA = static_cast<QPushButton *>(ChildNamed(x, "BitBtnSaveA"));
    EXPECT_TRUE(QTest::qWaitFor([button] { return button->isEnabled(); }, 20000));
    auto run = [&](QPushButton *Button, TSeen &Seen, const std::function<void()> &Press) {
      user.In("SaveDialog1").Then([&Seen, Button](QDialog *d) {
        Seen.During = Button->isEnabled();
        d->reject();
      });
      ChildNamed(x, "MemoFile")->setFocus();
      Press();
      Seen.After = Button->isEnabled();
      Seen.Focused = x->focusWidget() == Button;
    };
    run(button, save, [button] { button->click(); });
    QMenu *menu = x->findChild<QMenu *>(QStringLiteral("PopupMenu1"));
    ASSERT_TRUE(menu && !menu->actions().isEmpty());
    run(buttonA, disk, [menu] { menu->actions().front()->trigger(); });
    ClickButton(x, "BitBtnCancel");
  });
  window.ModalShow();
  EXPECT_EQ(user.Pending(), 0u);
  for (const auto &[name, seen] : {std::pair{"&Сохранить", save}, {"&На диск", disk}}) {
    EXPECT_FALSE(seen.During) << name;
    EXPECT_TRUE(seen.After) << name;
    EXPECT_TRUE(seen.Focused) << name;
  }
}

} // namespace
