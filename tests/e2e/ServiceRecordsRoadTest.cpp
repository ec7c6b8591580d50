// The road of the yearly SZV-STAZH report: a fresh data folder, the starter kind, an
// organisation with its registration number and manager, a new document from the register in
// ServiceRecords17a; the user types the manager's position, adds a person with two periods
// entered in the periods module's window (the overlap warning answered once), imports a person
// of the personnel product who left on 31 December and was taken on again in March, and saves.
// Opened again, the manager, the periods and the count are back; the check, the print and the
// file run. Without the periods module the window opens silently and adding a person shows
// the module's box only.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/modules/LxDll.h"
#include "testkit/Office.h"
#include "tests/e2e/RoadFixture.h"

#include <QTabWidget>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const SzvsWindow = "FormMain";
const char *const Editor = "FormSmallRaschet";
const char *const PeriodWindow = "FormPeriod";
const char *const DocName = "СЗВ-СТАЖ за 2017 год";
const char *const Guid = "0F8FAD5B-D9CB-469F-A165-70867728950E";

class ServiceRecordsRoadTest : public TRoadTest {
protected:
  std::string DocFolder() const { return DocFolderOf("SZVSTAZH/"); }
  static std::string Text(QDialog *f, const char *Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(f, Name))->text());
  }
  void InsurerChoose() {
    SCOPED_TRACE("stage: the insurer added and chosen in the organisations window");
    CardAddAndChoose(OrgsWindow, OrgAdd, "e2e-szvs-orgs",
                     {{"EditName", "Ромашка"},
                      {"EditUName", "ООО Ромашка"},
                      {"EditINN", "7707083893"},
                      {"EditKPP", "770701001"},
                      {"EditRNR", "087-001-123456"},
                      {"EditBossName", "Сидоров"},
                      {"EditBossName1", "Петр"},
                      {"EditBossName2", "Ильич"}},
                     "BitBtnFirm");
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  }
  // The personnel product's cards of 2017 beside the suite: a person dismissed on 31 December
  // and taken on again in March of the next year.
  void PersonnelCardsMake() {
    TProductsRoot root(Install, {"2017"}, {"Ordel"});
    ASSERT_TRUE(root.Made);
    ASSERT_TRUE(PersonnelMainMake(root.YearFolder("Ordel", "2017") + "Main.LXB",
                                  {{{"К", "7"},
                                    {"ФН", "12"},
                                    {"ФФ", "Смирнова"},
                                    {"ФИ", "Анна"},
                                    {"ФО", "Олеговна"},
                                    {"ФПФН", "123-456-789 64"},
                                    {"С1", "20160101"},
                                    {"С2", "20171231"},
                                    {"СТ", "МКС"},
                                    {"С1", "20180301"},
                                    {"С2", ""},
                                    {"СТ", ""}}}));
  }
  static void PeriodTyped(TScriptedUser &User,
                          const std::vector<std::pair<const char *, std::string>> &Values) {
    User.In(PeriodWindow).Then([Values](QDialog *p) {
      for (const auto &[name, value] : Values)
        TypeInto(p, name, value);
      ClickButton(p, "BitBtnOK");
    });
  }
};

TEST_F(ServiceRecordsRoadTest, ReportWithPeriodsSavedReopenedCheckedPrintedAndFiled) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("ServiceRecords17a"));
  ASSERT_NO_FATAL_FAILURE(InsurerChoose());
  ASSERT_NO_FATAL_FAILURE(PersonnelCardsMake());
  TOpenerStandIn opener;

  std::string overlap, imported;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In(SzvsWindow).Then([&imported](QDialog *f) {
      SaveScreenshot(f, "e2e-szvs");
      TypeInto(f, "EditBossJob", "Генеральный директор");
      TypeInto(f, "EditGUID", Guid);
      ClickButton(f, "PanelPersonsLxMasterBitBtnAdd");
      ClickButton(f, "BitBtnImport");
      imported = Text(f, "EditSTJD");
      ClickButton(f, "BitBtnOK");
    });
    User.In(Editor).Then([](QDialog *e) {
      TypeInto(e, "EditF", "Иванов");
      TypeInto(e, "EditI", "Иван");
      TypeInto(e, "EditO", "Иванович");
      TypeInto(e, "EditSNILS", "112-233-445 95");
      ClickButton(e, "PanelPeriodsLxMasterBitBtnAdd");
      ClickButton(e, "PanelPeriodsLxMasterBitBtnAdd");
      SaveScreenshot(e, "e2e-szvs-person");
      ClickButton(e, "BitBtnOK");
    });
    PeriodTyped(User, {{"EditFinish", "31.03.2017"}});
    PeriodTyped(User, {{"EditStart", "15.03.2017"}, {"EditTer", "РКС"}});
    User.In("Внимание!").Then([&overlap](QDialog *d) {
      overlap = BoxText(d);
      d->done(mrCancel); // "Оставить так"
    });
    User.In("Внимание")
        .Answer(mrCancel) // "Оставить" the listed person
        .In("Внимание!")
        .Answer(mrOK) // the notice before the picker
        .In("FormPeop")
        .Then([](QDialog *p) {
          ClickButton(p, "BitBtnSelectAll");
          ClickButton(p, "BitBtnOK");
        })
        .In("Внимание!")
        .Then([](QDialog *i) { i->done(mrOK); }); // the notice on the imported dates
  }));
  EXPECT_EQ(imported, "2");
  EXPECT_NE(overlap.find("принадлежит периоду другого стажа"), std::string::npos) << overlap;
  ASSERT_FALSE(DocFolder().empty());
  EXPECT_EQ(DocCardField(DocName, "ДС"), "0");
  EXPECT_EQ(DocCardField(DocName, "ДП"), "0");

  std::map<std::string, std::string> again;
  std::string xml;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(SzvsWindow).Then([&](QDialog *f) {
      for (const char *name : {"EditBossJob", "EditBossName", "EditSTJD", "EditDate"})
        again[name] = Text(f, name);
      // A count typed with blanks: the print shows it as it stands, the file trimmed.
      TypeInto(f, "EditSTJD", " 2 ");
      // So does a total paid in the year; only section 4's amounts print trimmed.
      TypeInto(f, "EditVSTH", " 7 ");
      ClickButton(f, "BitBtnPrint");
      ClickButton(f, "BitBtnFile");
      ClickButton(f, "BitBtnCancel");
    });
    PfrFileSave(User, xml);
  }));
  EXPECT_EQ(again["EditBossJob"], "Генеральный директор");
  EXPECT_EQ(again["EditBossName"], "Сидоров");
  EXPECT_EQ(again["EditSTJD"], "2");

  {
    SCOPED_TRACE("stage: the print read by LibreOffice, the file by xmllint");
    EXPECT_TRUE(opener.WasOpened(DocFolder() + "SZVS.RTF"));
    // ODV-1's sheet, then the form's two pages.
    EXPECT_EQ(TOffice::Sheets(DocFolder() + "SZVS.RTF"), 3);
    const std::string text = TOffice::Text(DocFolder() + "SZVS.RTF");
    for (const char *value :
         {"Форма ОДВ-1", "Форма СЗВ-СТАЖ", "Сидоров П. И.", "Иванов", "112-233-445 95",
          "15.03.2017", "31.03.2017", "РКС", "Смирнова", "МКС"})
      EXPECT_NE(text.find(value), std::string::npos) << value;
    EXPECT_EQ(TextCount(text, "Уволен"), 1u) << "the person taken on again in March left";
    EXPECT_NE(FileBytes(DocFolder() + "SZVS.RTF").find("\\b\\fs20 \r\n 2 \\cell"),
              std::string::npos);
    EXPECT_NE(FileBytes(DocFolder() + "SZVS.RTF").find("\\b\\fs20 \r\n 7 \\cell"),
              std::string::npos);
    const std::string date = again["EditDate"];
    EXPECT_EQ(xml, DocFolder() + "ПФР_087-001-123456_087001_СЗВ-СТАЖ_" + date.substr(6) +
                       date.substr(3, 2) + date.substr(0, 2) + "_" + Guid + ".XML");
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", xml}, out), 0) << out;
    const std::string bytes = FileBytes(xml);
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    for (const char *value :
         {"<Должность>Генеральный директор</Должность>", "<УТ:Фамилия>СИДОРОВ</УТ:Фамилия>",
          "<КоличествоЗЛ>2</КоличествоЗЛ>", "<ДатаУвольнения>2017-12-31</ДатаУвольнения>",
          "<УТ:С>2017-03-15</УТ:С>", "<УТ:По>2017-12-31</УТ:По>",
          "<ИС:Основание>РКС</ИС:Основание>",
          "<АФ2:ПрограммаПодготовки>ТОЛМ: ServiceRecords17a "
          "(2018.02.14)</АФ2:ПрограммаПодготовки>"})
      EXPECT_NE(bytes.find(Utf8(value)), std::string::npos) << value;
  }

  {
    SCOPED_TRACE("stage: without the periods module the window opens silently");
    ASSERT_TRUE(OsFileDelete(Install + "SysDll/ServicePeriods08a.so"));
    std::string box, count;
    ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
      User.In(SzvsWindow)
          .Then([&](QDialog *f) {
            TypeInto(f, "EditSTJD", "7");
            ClickButton(f, "PanelPersonsLxMasterBitBtnAdd");
            count = Text(f, "EditSTJD");
            ClickButton(f, "BitBtnCancel");
          })
          .In("Внимание!")
          .Then([&box](QDialog *d) {
            box = BoxText(d);
            d->done(mrCancel);
          });
    }));
    EXPECT_EQ(box, LxDllMissingText("ServicePeriods08a.dll"));
    EXPECT_EQ(count, "2") << "the count follows the list";
  }
}

} // namespace
