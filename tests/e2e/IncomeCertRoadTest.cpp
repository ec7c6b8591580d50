// The road of the 2017 certificates: a fresh data folder, the starter kind of the 2015 form
// (change module IncomeCert17a), the 2017 starter kind, an organisation, a document opened from the
// register in IncomeCert17a: the parameters window takes the organisation's card and the user
// types what the card lacks; a certificate is added in the editor with a section (the rate
// from the reference books, a line, twelve months from the grid, a notification, its sums and
// taxes) and saved; a second
// one with the same number is refused by the check; the XML file is built and saved under its
// prescribed name. The import fills a certificate from the payroll totals stand-in and the
// personnel product's cards; the list print and the register open as RTF; the exchange file is
// unloaded and loaded back; zeroing refuses while a certificate is open in an editor.
// Init.LXB and People.LXB hold the values; the register changes the document's kind to
// IncomeCert15a and back.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/common/tests/ExchangeFileLoad.h"
#include "framework/output/EFFile.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxText.h"
#include "testkit/Office.h"
#include "tests/e2e/CertRoadFixture.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const DocName = "Справки за 2017 год";
const char *const SecondName = "Справки за 2017 год, копия";
const char *const Params = "FormI050Job";
const char *const List = "FormP050";
const char *const Editor = "FormP050Job";
const char *const Findings = "Результаты проверки";

// The processes this test started, directly or through them, with their argument vectors.
std::map<pid_t, std::vector<std::string>> Descendants() {
  std::map<pid_t, pid_t> parent;
  for (const auto &entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos)
      continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    // pid (comm) state ppid ...: the command may hold blanks and brackets.
    const size_t close = line.rfind(')');
    if (close == std::string::npos)
      continue;
    std::istringstream rest(line.substr(close + 1));
    std::string state;
    pid_t ppid = 0;
    rest >> state >> ppid;
    parent[std::stoi(name)] = ppid;
  }
  std::map<pid_t, std::vector<std::string>> found;
  for (const auto &[pid, ppid] : parent) {
    pid_t up = ppid;
    for (int depth = 0; up > 1 && up != ::getpid() && depth < 64; ++depth)
      up = parent.count(up) ? parent[up] : 0;
    if (up != ::getpid())
      continue;
    std::ifstream cmdline("/proc/" + std::to_string(pid) + "/cmdline");
    std::vector<std::string> args;
    for (std::string arg; std::getline(cmdline, arg, '\0');)
      args.push_back(arg);
    found[pid] = args;
  }
  return found;
}

class IncomeCertRoadTest : public TRoadTest {
protected:
  std::string DocFolder() const { return DocFolderOf("NDFL2/"); }
  // A certificate typed into the editor: its number, the person and a correction number.
  static TScriptedUser::TStep CertificateTyped(const std::string &Number,
                                               const std::string &Surname) {
    return [Number, Surname](QDialog *e) {
      TypeInto(e, "EditNumber", Number);
      TypeInto(e, "EditName", Surname);
      TypeInto(e, "EditName1", "Иван");
      TypeInto(e, "EditName2", "Иванович");
      TypeInto(e, "EditKorr", "99");
      ClickButton(e, "BitBtnOK");
    };
  }
  // What the parameters window of a new document needs beyond the organisation's card.
  static void ParamsTyped(QDialog *w) {
    for (const auto &[edit, text] : {std::pair<const char *, const char *>{"EditFNSA", "7701"},
                                     {"EditFNSK", "7702"},
                                     {"EditKPP", "770701001"},
                                     {"EditOKTMO", "45382000"},
                                     {"EditPodpisant1Name0", "Петров"},
                                     {"EditPodpisant1Name1", "Петр"},
                                     {"EditPodpisant1Name2", "Петрович"}})
      TypeInto(w, edit, text);
    ClickButton(w, "BitBtnOK");
  }
  // The certificate numbered Number, as People.LXB holds it.
  std::map<std::string, std::string> Certificate(const std::string &Number) const {
    return FixtureCardRead(DocFolder() + "People.LXB", Number, "ФН");
  }
  // Изменить вид in the register's card, with the boxes of the conversion between.
  void KindChange(const std::function<void(TScriptedUser &)> &Conversion, std::string &Answer) {
    DocumentCard([](QDialog *c) {
      ClickButton(c, "BitBtnVeveChange");
      ClickButton(c, "BitBtnOK");
    });
    User().In("Внимание").Answer(mrYes);
    Conversion(User());
    User().In("Сообщение").Then([&Answer](QDialog *b) {
      Answer = BoxText(b);
      b->done(mrOK);
    });
    ClickButton(Lord.get(), "BitBtnDoc");
    std::string seen;
    for (const std::string &c : User().Captions)
      seen += c + "|";
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left; " << seen;
  }
};

TEST_F(IncomeCertRoadTest, CertificatesOfADocumentAndItsKindChanges) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  // The payroll product with its totals of 2017 and the personnel product's cards of 2017.
  const TProductsRoot root(Install, {"2017"}, {"Mirvan", "Ordel"});
  ASSERT_TRUE(root.Made);
  ASSERT_TRUE(root.PayrollModulesLay());
  ASSERT_TRUE(root.PayTotalsDataMake(
      "2017", {{"ЛИЦО", "5", "45382000", "770701001"},
               {"ДОХ", "5", "13", "1", "2000", "20000.00"},
               {"НАЛ", "5", "13", "1", "2600", "0", "2600", "2600", "0", "0", "0"}}));
  ASSERT_TRUE(
      PersonnelMainMake(root.YearFolder("Ordel", "2017") + "Main.LXB", {{{"К", "5"},
                                                                         {"ФН", "21"},
                                                                         {"ФФ", "Кузнецов"},
                                                                         {"ФИ", "Олег"},
                                                                         {"ФО", "Петрович"},
                                                                         {"ФСк", "1"},
                                                                         {"ФС1", "20170101"}}}));
  TOpenerStandIn opener;
  const std::string exchange = Work + "NDFL2._nd";
  std::string unloaded;
  // The 2015 kind is a starter kind, its change module IncomeCert17a.
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("IncomeCert15a"));
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("IncomeCert17a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  std::map<std::string, std::string> seen;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &U) {
    U.In(Params)
        .Then([&](QDialog *w) {
          SaveScreenshot(w, "e2e-ndfl2-params");
          seen["inn"] = QtToCp(static_cast<QLineEdit *>(ChildNamed(w, "EditINN"))->text());
          seen["name"] = QtToCp(static_cast<QLineEdit *>(ChildNamed(w, "EditFirmName"))->text());
          ParamsTyped(w);
        })
        .In(List)
        .Then([&](QDialog *l) {
          SaveScreenshot(l, "e2e-ndfl2-list");
          ClickButton(l, "BitBtnAdd");
          ClickButton(l, "BitBtnAdd");
          ClickButton(l, "BitBtnFile");
          // The import numbers on from 10, past the certificate typed.
          static_cast<QLineEdit *>(ChildNamed(l, "EditRenum"))->setText(QStringLiteral("10"));
          ClickButton(l, "BitBtnImpRur");
          ClickButton(l, "BitBtnPrint");
          ClickButton(l, "BitBtnReestr");
          l->findChild<QMenu *>(QStringLiteral("PopupMenuRtf"))
              ->findChild<QAction *>(QStringLiteral("MenuRtfReestr"))
              ->trigger();
          EXPECT_EQ(TOffice::Sheets(DocFolder() + "Reestr.rtf"), 1);
          seen["reestr"] = TOffice::Text(DocFolder() + "Reestr.rtf");
          // Another user's editor holds the first certificate while zeroing is asked for, and
          // while the exchange file is unloaded: its lock goes with the copy.
          ASSERT_NO_FATAL_FAILURE(CertFirstLockSet(DocFolder() + "People.LXB", "1"));
          ClickButton(l, "BitBtnZero");
          l->findChild<QAction *>(QStringLiteral("MenuServiceSave"))->trigger();
          unloaded = FileBytes(DocFolder() + "People.LXB");
          ASSERT_NO_FATAL_FAILURE(CertFirstLockSet(DocFolder() + "People.LXB", ""));
          ClickButton(l, "BitBtnCancel");
        })
        .In(Editor)
        .Then([&](QDialog *e) {
          TypeInto(e, "EditNumber", "1");
          TypeInto(e, "EditName", "Иванов");
          // "+" moves on instead of being typed.
          QWidget *name = ChildNamed(e, "EditName");
          name->setFocus();
          QTest::keyClicks(name, QStringLiteral("+"));
          seen["plus"] = QtToCp(static_cast<QLineEdit *>(name)->text()) +
                         (e->focusWidget() == name ? " stays" : " moved");
          TypeInto(e, "EditName1", "Иван");
          TypeInto(e, "EditName2", "Иванович");
          ClickButton(e, "PanelStavLxMasterBitBtnAdd");
          ClickButton(e, "BitBtnOK");
        })
        .In("FormStavka")
        .Then([&](QDialog *s) {
          ClickButton(s, "ButtonPDTax");
          seen["rate"] = QtToCp(static_cast<QLineEdit *>(ChildNamed(s, "EditPDTax"))->text());
          ClickButton(s, "BitBtnPDAdd");
          ClickButton(s, "BitBtnPDAddMonth");
          seen["memo"] =
              QtToCp(static_cast<QPlainTextEdit *>(ChildNamed(s, "MemoPD"))->toPlainText());
          ClickButton(s, "PanelUvedLxMasterBitBtnAdd");
          for (const auto &[edit, text] :
               {std::pair<const char *, const char *>{"EditSumFull", "13000.00"},
                {"EditSum", "13000.00"}})
            static_cast<QLineEdit *>(ChildNamed(s, edit))->setText(CpToQt(text));
          seen["tax"] = QtToCp(static_cast<QLineEdit *>(ChildNamed(s, "EditTaxCountCalc"))->text());
          for (const char *edit : {"EditTaxCount", "EditTax"})
            static_cast<QLineEdit *>(ChildNamed(s, edit))->setText(QStringLiteral("1690"));
          ClickButton(s, "BitBtnOK");
        })
        .In("Ставки налога...")
        .Then([](QDialog *d) {
          TypeInto(d, "EditSearch", "П");
          ClickButton(d, "BitBtnOK");
        })
        // The income code from the reference books' chooser of the rate's codes.
        .In("FormP050JPDJ")
        .Then([&](QDialog *l) {
          ClickButton(l, "ButtonPro");
          seen["pro"] = QtToCp(static_cast<QLineEdit *>(ChildNamed(l, "EditPro"))->text()) + " " +
                        TextOf(ChildNamed(l, "EditProInfo"));
          TypeInto(l, "EditProSum", "1000.00");
          ClickButton(l, "BitBtnOK");
        })
        .In("Виды доходов...")
        .Then([](QDialog *d) {
          TypeInto(d, "EditSearch", "2000");
          ClickButton(d, "BitBtnOK");
        })
        // A salary of 1000.00 in every month of the year, by the grid's function.
        .In("FormP050JM12")
        .Then([](QDialog *g) {
          TypeInto(g, "EditPro", "2000");
          TypeInto(g, "EditFun", "1000");
          ClickButton(g, "BitBtnFunSet");
          ClickButton(g, "BitBtnOK");
        })
        .In("FormStavUved")
        .Then([](QDialog *d) {
          static_cast<QComboBox *>(ChildNamed(d, "ComboBox1"))->setCurrentIndex(0);
          TypeInto(d, "EditFNS", "7701");
          TypeInto(d, "EditNum", "15");
          TypeInto(d, "EditDate", "01.03.2017");
          ClickButton(d, "BitBtnOK");
        })
        // Without birth date and document: warnings only.
        .In(Findings)
        .Then(FindingsRead(seen["warnings"])) // Оставить так
        .In(Editor)
        .Then([](QDialog *e) {
          CertificateTyped("1", "Сидоров")(e);
          ClickButton(e, "BitBtnCancel");
        })
        .In(Findings)
        .Then(FindingsRead(seen["errors"])) // Вернуться, the only button of the errors
        .In("FormP050File")
        .Then([&](QDialog *d) {
          auto *w = static_cast<TFormEFFile *>(d);
          ASSERT_TRUE(QTest::qWaitFor(
              [w] { return w->BuildState() != TFormEFFile::TBuild::Pending; }, 20000));
          SaveScreenshot(w, "e2e-ndfl2-xml");
          ClickButton(w, "BitBtnSave");
          ClickButton(w, "BitBtnCancel");
        })
        .In("Внимание!") // the warnings of the certificate
        .Answer(mrOK)
        .In("Итоговые сообщения")
        .Answer(mrOK)
        .In("SaveDialog1")
        .Then(ProposalTaken(seen["xml"]))
        .In("Сообщение")
        .Answer(mrOK)
        .In("FormPeop")
        .Then(AllPicked)
        .In("FormImp16")
        .Then(ProtocolRead(seen["import"]))
        .In("Внимание") // the start number: the one in the list window
        .Answer(mrOK)
        // While a certificate is open in an editor, zeroing refuses.
        .In("Внимание")
        .Answer(mrOK) // Выполнить
        .In("Внимание")
        .Then([&](QDialog *b) {
          seen["zero"] = BoxText(b);
          b->done(mrCancel);
        })
        .In("SaveDialog1")
        .Then([&](QDialog *f) {
          static_cast<QFileDialog *>(f)->selectFile(CpToQt(exchange));
          f->accept();
        })
        .In("Сообщение")
        .Answer(mrOK);
  }));
  EXPECT_EQ(seen["inn"], "7707083893");
  EXPECT_EQ(seen["name"], "ООО РОМАШКА");
  EXPECT_EQ(seen["rate"], "13");
  EXPECT_EQ(seen["plus"], "Иванов moved");
  const std::string salary = "Вознаграждение, получаемое налогоплательщиком за выполнение "
                             "трудовых или иных обязанностей, выполненную работу, оказанную "
                             "услугу, совершение действия";
  EXPECT_EQ(seen["pro"], "2000 " + salary);
  EXPECT_EQ(seen["memo"], "Доход: 2000 - " + salary);
  EXPECT_EQ(seen["tax"], "1690");
  EXPECT_NE(seen["warnings"].find("Не указан код документа"), std::string::npos)
      << seen["warnings"];
  EXPECT_NE(seen["errors"].find("Дублируется номер справки"), std::string::npos) << seen["errors"];
  ASSERT_FALSE(DocFolder().empty());
  {
    SCOPED_TRACE("stage: the parameters and the certificate read back");
    auto init = FixtureCardRead(DocFolder() + "Init.LXB", "Основные");
    EXPECT_EQ(init["ГО"], "2017");
    EXPECT_EQ(init["FNSA"], "7701");
    EXPECT_EQ(init["FNSK"], "7702");
    EXPECT_EQ(init["ПИНН"], "7707083893");
    EXPECT_EQ(init["ПН"], "ООО РОМАШКА");
    EXPECT_EQ(init["ПОКТМО"], "45382000");
    EXPECT_EQ(init["Ф_П1Ф"], "Петров");
    auto card = Certificate("1");
    EXPECT_EQ(card["ФН"], "1");
    EXPECT_EQ(card["ФФ"], "Иванов");
    EXPECT_EQ(card["Nk"], "00");
    EXPECT_EQ(card["ФPr"], "1");
    EXPECT_EQ(card["ФГ"], "643");
    EXPECT_EQ(card["СтавКол"], "1");
    EXPECT_EQ(card["0_НСк"], "П");
    EXPECT_EQ(card["0_НС%"], "13");
    EXPECT_EQ(card["0_ДВМ"], "12"); // the last of the grid's twelve lines
    EXPECT_EQ(card["0_ДВК"], "2000");
    EXPECT_EQ(card["0_ДВУ"], "1000.00");
    EXPECT_EQ(card["0_УУ"], "13000.00");
    EXPECT_EQ(card["0_УВЕт"], "1");
    EXPECT_EQ(card["0_УВЕд"], "20170301");
    EXPECT_EQ(card["0_НИ"], "1690");
    EXPECT_EQ(DocCardField(DocName, "ДГ"), "2017");
  }
  {
    SCOPED_TRACE("stage: the import, the prints and the exchange file");
    EXPECT_NE(seen["import"].find("(21) Кузнецов Олег Петрович - Резидент"), std::string::npos)
        << seen["import"];
    EXPECT_NE(seen["import"].find("Импорт выполнен"), std::string::npos) << seen["import"];
    auto imported = Certificate("10");
    EXPECT_EQ(imported["ФФ"], "Кузнецов");
    EXPECT_EQ(imported["ФTN"], "21");
    EXPECT_EQ(imported["0_НСк"], "П");
    EXPECT_EQ(imported["0_НИ"], "2600");
    ASSERT_TRUE(opener.WasOpened(DocFolder() + "NDFL2.rtf"));
    // A sheet for each of the register's two certificates of one rate.
    EXPECT_EQ(TOffice::Sheets(DocFolder() + "NDFL2.rtf"), 2);
    const std::string printed = TOffice::Text(DocFolder() + "NDFL2.rtf");
    EXPECT_NE(printed.find("Кузнецов"), std::string::npos) << printed;
    EXPECT_NE(printed.find("20000.00"), std::string::npos) << printed;
    EXPECT_TRUE(opener.WasOpened(DocFolder() + "Reestr.rtf"));
    EXPECT_NE(seen["reestr"].find("форме 2НДФЛ): 2"), std::string::npos) << seen["reestr"];
    EXPECT_EQ(FileBytes(exchange), unloaded);
    EXPECT_NE(seen["zero"].find("Разблокировать"), std::string::npos) << seen["zero"];
    EXPECT_EQ(Certificate("10")["0_УУ"], "20000.00") << "not zeroed";
    EXPECT_EQ(FixtureCardRead(exchange, "1", "ФН")["И"], "1") << "unloaded while locked";
  }
  {
    SCOPED_TRACE("stage: the XML file saved under its prescribed name");
    const std::string name = StrAfterLastChar(seen["xml"], '/');
    EXPECT_EQ(name.rfind("NO_NDFL2_7701_7702_7707083893770701001_", 0), 0u) << name;
    EXPECT_EQ(StrRight(name, 4), ".xml");
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", seen["xml"]}, out), 0) << out;
    EXPECT_EQ(
        ToolRun({"xmllint", "--xpath", "count(/*/*[local-name()='Документ'])", seen["xml"]}, out),
        0);
    EXPECT_EQ(QString::fromStdString(out).trimmed(), QStringLiteral("1"));
  }
  std::string answer;
  {
    SCOPED_TRACE("stage: the kind changed to the 2015 form");
    ASSERT_NO_FATAL_FAILURE(
        KindChange([](TScriptedUser &U) { U.In("Внимание!").Answer(mrOK); }, answer));
    EXPECT_EQ(answer, "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\IncomeCert15a");
    auto card = Certificate("1");
    EXPECT_EQ(card["Nk"], "00");
    EXPECT_EQ(card["ФPr"], "1");
  }
  {
    SCOPED_TRACE("stage: the kind changed back, asked first");
    ASSERT_NO_FATAL_FAILURE(KindListChoose("IncomeCert15a", "Справки 2-НДФЛ (2015)"));
    ASSERT_NO_FATAL_FAILURE(KindChange(
        [](TScriptedUser &U) {
          U.In("Внимание!").Answer(mrOK); // Выполнить
          U.In("Внимание!").Answer(mrOK); // the fields to check
        },
        answer));
    EXPECT_EQ(answer, "\rВид документа изменен!\r");
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\IncomeCert17a");
    EXPECT_EQ(Certificate("1")["Nk"], "00");
  }
  {
    SCOPED_TRACE("stage: the exchange file loaded twice into a second document");
    const auto kind = std::find_if(StarterKinds.begin(), StarterKinds.end(),
                                   [](const TStarterKind &k) { return k.Code == "IncomeCert17a"; });
    ASSERT_NE(kind, StarterKinds.end());
    ASSERT_NO_FATAL_FAILURE(KindListChoose("IncomeCert17a", kind->Name));
    const std::string first = DocFolder();
    auto load = [&exchange](TScriptedUser &U) { ndfl2::ExchangeFileLoadAnswered(U, exchange); };
    ASSERT_NO_FATAL_FAILURE(DocumentOpen(
        SecondName,
        [&](TScriptedUser &U) {
          U.In(Params).Then(ParamsTyped).In(List).Then([](QDialog *l) {
            for (int i = 0; i < 2; ++i)
              l->findChild<QAction *>(QStringLiteral("MenuServiceLoad"))->trigger();
            ClickButton(l, "BitBtnCancel");
          });
          load(U);
          load(U);
        },
        false));
    std::string second;
    for (const std::string &d : OsFolderList(Work + "Data/NDFL2/", true, false))
      if (Work + "Data/NDFL2/" + d + "/" != first)
        second = Work + "Data/NDFL2/" + d + "/People.LXB";
    ASSERT_FALSE(second.empty());
    // New codes 0 to 3 in the order of the file; every certificate twice, none carrying the
    // counters or the lock it was unloaded with.
    const std::vector<std::string> numbers = {"1", "10", "1", "10"};
    for (size_t i = 0; i < numbers.size(); ++i) {
      SCOPED_TRACE(i);
      auto card = FixtureCardRead(second, std::to_string(i));
      EXPECT_EQ(card["ФН"], numbers[i]);
      for (const char *counter : {"В", "И", "З"})
        EXPECT_EQ(card.count(counter), 0u) << counter;
    }
    EXPECT_EQ(FixtureCardRead(second, "1")["ФФ"], "Кузнецов");
    EXPECT_TRUE(FixtureCardRead(second, "4").empty());
    EXPECT_EQ(Certificate("10")["ФФ"], "Кузнецов") << "the first document keeps its own";
  }
}

// On a machine set up by scripts/setup.sh the launcher's own search finds LibreOffice, and the
// list's print is handed to it: the program found runs with the printed file.
TEST_F(IncomeCertRoadTest, ListPrintOpensInTheViewerTheSearchFinds) {
  // The launcher leaves the viewer it starts to the system; for this test's span the programs
  // it leaves come to this process, to be found and ended.
  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  struct TReaperOff {
    ~TReaperOff() { ::prctl(PR_SET_CHILD_SUBREAPER, 0); }
  } reaperOff;
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  Lord->IniMUse->ViewerSearch();
  const std::string viewer = Lord->IniMUse->ViewerProgram;
  ASSERT_FALSE(viewer.empty()) << "no LibreOffice found; scripts/setup.sh installs it";
  EXPECT_NE(std::find(ViewerSearchPaths.begin(), ViewerSearchPaths.end(), viewer.substr(1)),
            ViewerSearchPaths.end())
      << viewer;
  // The office keeps its profile in a home of its own: it cannot hand the file to another
  // office running on this machine, and leaves nothing behind.
  const TTempFolder home;
  const char *ownHome = std::getenv("HOME");
  const std::string savedHome = ownHome ? ownHome : "";
  ::setenv("HOME", OsNativePath(home.Path()).c_str(), 1);
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("IncomeCert17a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &U) {
    U.In(Params).Then(ParamsTyped).In(List).Then([](QDialog *l) {
      ClickButton(l, "BitBtnPrint");
      ClickButton(l, "BitBtnCancel");
    });
  }));
  ::setenv("HOME", savedHome.c_str(), 1);
  const std::string printed = OsNativePath(DocFolder() + "NDFL2.rtf");
  EXPECT_TRUE(OsFileExists(DocFolder() + "NDFL2.rtf"));
  bool handed = false;
  const auto started = Descendants();
  for (const auto &[pid, args] : started)
    handed = handed || (!args.empty() && args.back() == printed);
  EXPECT_TRUE(handed) << "no program of " << started.size() << " runs " << printed;
  for (const auto &[pid, args] : started)
    ::kill(pid, SIGKILL);
  for (const auto &[pid, args] : started)
    ::waitpid(pid, nullptr, 0);
}

} // namespace
