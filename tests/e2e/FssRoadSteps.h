#pragma once
// The steps the Form-4 roads share: the document's folder and record, a cell typed on its
// page, the check, print and file run on the document opened again, and the kind changed in
// the register's card.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/output/EFFile.h"
#include "framework/storage/LxStr.h"
#include "testkit/Office.h"
#include "tests/e2e/RoadFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <map>

namespace tolm::e2e {

// The text without blanks and line breaks, as the boxes' characters read one after another.
inline std::string FssPacked(const std::string &Text) {
  std::string packed;
  for (char c : Text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
      packed += c;
  return packed;
}

class TFssRoadTest : public TRoadTest {
protected:
  static constexpr const char *ReportWindow = "FormMain";
  // The document's folder in the data folder, by the kind's pattern "FSS4\...".
  std::string DocFolder() const { return DocFolderOf("FSS4/"); }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(DocFolder() + "Main.LXB", "Основные");
  }
  // Typed as the user types: the field's page shown, keys, then the field left.
  static void Type(QDialog *F, const std::string &Name, const std::string &Text) {
    auto *e = static_cast<QLineEdit *>(ChildNamed(F, Name));
    for (QWidget *w = e->parentWidget(); w; w = w->parentWidget())
      if (auto *tabs = qobject_cast<QTabWidget *>(
              w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)) {
        tabs->setCurrentWidget(w);
        break;
      }
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, CpToQt(Text));
    // Left as the user leaves it, the window active or not: its exit puts it in its form.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(e, &out);
    e->clearFocus();
  }
  // The typing the 2013 and 2014 roads share: the title's registration number, subordination
  // and cipher, the import, table 1 row 2 and table 7 row 15 by their buttons, and a disabled
  // person added to list 3.1 (typed by DisabledPersonTyped).
  static void TitleImportAndRowsType(QDialog *F) {
    Type(F, "EditStrNum", "0101234567");
    Type(F, "EditKod_Podch", "12011");
    Type(F, "EditShifr1", "071");
    ClickButton(F, "BitBtnImport");
    Type(F, "EditR1T1s2c1d1", "100");
    Type(F, "EditR1T1s2c1d2", "20.5");
    ClickButton(F, "ButtonR1T1s2c2");
    Type(F, "EditR2T7s8c3", "300");
    Type(F, "EditR2T7s14c3", "120");
    ClickButton(F, "ButtonR2T7s15c2");
    static_cast<QCheckBox *>(ChildNamed(F, "CheckBoxR1T31ok"))->click();
    ClickButton(F, "PanelR1T31LxMasterBitBtnAdd");
  }
  // The import's box of each month of totals it read ("/PayTotals01.lxb" ...).
  static TScriptedUser &MonthBoxesAnswered(TScriptedUser &User, int Months) {
    for (int m = 1; m <= Months; ++m)
      User.In("").Then([m](QDialog *b) {
        EXPECT_EQ(BoxText(b), "/PayTotals" + StrPadLeft(StrOfInt(m), '0', 2) + ".lxb");
        b->done(mrOK);
      });
    return User;
  }
  // The import's end box (after its month boxes) and the disabled person of
  // TitleImportAndRowsType.
  static TScriptedUser &DisabledPersonTyped(TScriptedUser &User, int Months = 0) {
    return MonthBoxesAnswered(User, Months)
        .In("Сообщение") // the import is done
        .Answer(mrOK)
        .In("FormSmall")
        .Then([](QDialog *d) {
          TypeInto(d, "EditName0", "сидоров");
          TypeInto(d, "EditSDate1", "15.03.2013");
          TypeInto(d, "EditMonth1", "1000");
          ClickButton(d, "ButtonCalc");
          ClickButton(d, "BitBtnOK");
        });
  }
  // The insurer with its KPP and OKATO code on the card, added and chosen.
  void InsurerWithOkatoChoose(const std::string &Okato) {
    SCOPED_TRACE("stage: the insurer with its OKATO code added and chosen");
    CardAddAndChoose(OrgsWindow, OrgAdd, "e2e-orgs",
                     {{"EditName", "Ромашка"},
                      {"EditUName", "ООО Ромашка"},
                      {"EditINN", "7707083893"},
                      {"EditKPP", "770701001"},
                      {"EditOKATO", Okato}},
                     "BitBtnFirm");
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  }
  // The text of a window's line edit.
  static std::string Text(QDialog *F, const char *Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(F, Name))->text());
  }
  // A person of the funds product: code, tariff, the year's monthly payments, and the
  // personnel card's items after its К (none: no card).
  struct TRoadPerson {
    std::string Code, Tariff;
    std::vector<std::string> Months;
    TFixtureItems Card = {};
  };
  // The products' Year beside the installation: the funds product's persons, their personnel
  // cards, the payroll product's kinds file KindsFile (sick pay "3", maternity "42" and a
  // salary "1") and its totals of the months 1 to Months.
  void ProductsLay(const std::string &Year, const std::vector<TRoadPerson> &Persons,
                   const std::string &KindsFile,
                   const std::map<int, std::vector<TPayTotal>> &Totals, int Months) {
    SCOPED_TRACE("stage: the funds, personnel and payroll products laid beside the installation");
    const TProductsRoot root(Install, {Year});
    ASSERT_TRUE(root.Made);
    std::vector<TFundsPerson> funds;
    std::vector<TFixtureItems> cards;
    for (const TRoadPerson &p : Persons) {
      funds.push_back({p.Code, p.Tariff, {{"ИТ", p.Months}}, {}, {}});
      if (!p.Card.empty()) {
        cards.push_back({{"К", p.Code}});
        cards.back().insert(cards.back().end(), p.Card.begin(), p.Card.end());
      }
    }
    ASSERT_TRUE(DedUzavMake(root.YearFolder("Vesk10", Year) + "DedUzav.LXB", funds));
    ASSERT_TRUE(PersonnelMainMake(root.YearFolder("Ordel", Year) + "Main.LXB", cards));
    ASSERT_TRUE(AccrualKindsMake(root.YearFolder("Mirvan", Year) + KindsFile,
                                 {{"3", "9.1.01.1"}, {"42", "9.1.01.1"}, {"1", "1.1"}}));
    for (int m = 1; m <= Months; ++m)
      ASSERT_TRUE(PayTotalsMake(PayTotalsFile(root.DataOf("Mirvan"), Year, m),
                                Totals.count(m) ? Totals.at(m) : std::vector<TPayTotal>{}));
  }
  // Проверить's errors kept in Errors and closed, then Сохранить goes on past its errors.
  static void ErrorsKeptThenSaved(TScriptedUser &User, std::string &Errors) {
    User.In("Ошибки")
        .Then([&Errors](QDialog *w) {
          Errors = QtToCp(static_cast<QPlainTextEdit *>(ChildNamed(w, "MemoMain"))->toPlainText());
          w->done(mrCancel);
        })
        .In("Ошибки") // Сохранить goes on past the errors
        .Answer(mrOK);
  }
  // Opened again: Cell shows Value; Проверить (its errors closed), Печать (the button Print)
  // and XML-Файл past the errors, the file saved under the name the program gives it (into
  // FileName).
  void CheckPrintFile(const std::string &Cell, const std::string &Value, std::string &FileName,
                      const std::string &Print = "BitBtnPrint") {
    ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
      User.In(ReportWindow)
          .Then([Cell, Value, Print](QDialog *f) {
            EXPECT_EQ(QtToCp(static_cast<QLineEdit *>(ChildNamed(f, Cell))->text()), Value);
            ClickButton(f, "BitBtnCheck");
            ClickButton(f, Print);
            ClickButton(f, "BitBtnXml");
            ClickButton(f, "BitBtnCancel");
          })
          .In("Ошибки")
          .Answer(mrCancel)
          .In("Ошибки") // before the print
          .Answer(mrOK)
          .In("Ошибки") // before the file
          .Answer(mrOK)
          .In("SpisXml")
          .Then([&FileName](QDialog *w) { XmlSave(w, FileName); });
    }));
  }
  // The file window once its build has ended: saved under the prescribed name, closed.
  static void XmlSave(QDialog *W, std::string &FileName) {
    auto *file = static_cast<TFormEFFile *>(W);
    ASSERT_TRUE(QTest::qWaitFor(
        [file] { return file->BuildState() != TFormEFFile::TBuild::Pending; }, 10000));
    EXPECT_EQ(file->BuildState(), TFormEFFile::TBuild::Done);
    file->SaveDialogInit();
    FileName = file->SaveDialog1.InitialDir + file->SaveDialog1.FileName;
    EXPECT_TRUE(file->FileSaveQuiet());
    ClickButton(W, "BitBtnCancel");
  }
  // FSS4.RTF of the document once the desktop's opener had it, as LibreOffice's lines (Text
  // gets the whole text): its pages boxed with the numbers Pages, each head with RegNum in
  // Boxes boxes.
  std::vector<std::string> PrintRead(const TOpenerStandIn &Opener,
                                     const std::vector<std::string> &Pages,
                                     const std::string &RegNum, size_t Boxes,
                                     std::string *Text = nullptr) const {
    const std::string rtf = DocFolder() + "FSS4.RTF";
    EXPECT_TRUE(QTest::qWaitFor([&] { return Opener.WasOpened(rtf); }, 10000));
    const std::string text = TOffice::Text(rtf);
    const std::vector<std::string> lines = OfficeLines(text);
    EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3), Pages);
    EXPECT_EQ(OfficeBoxesAfter(lines, "Регистрационный номер страхователя", Boxes),
              std::vector<std::string>(Pages.size(), RegNum));
    if (Text)
      *Text = text;
    return lines;
  }
  // Изменить вид in the register's card, answered Заменить; the plug-in's notice and the
  // register's answer are kept.
  void KindChange(std::string &Notice, std::string &Answer) {
    KindChangeTo({""}, "", Notice, Answer);
  }
  // The same where the module offers the kinds Asked in turn (each question naming its code),
  // Заменить answered for To only ("" for every one).
  void KindChangeTo(const std::vector<std::string> &Asked, const std::string &To,
                    std::string &Notice, std::string &Answer) {
    DocumentCard([](QDialog *c) {
      ClickButton(c, "BitBtnVeveChange");
      ClickButton(c, "BitBtnOK");
    });
    for (const std::string &code : Asked)
      User().In("Внимание").Then([code, To](QDialog *b) {
        if (!code.empty()) {
          EXPECT_NE(BoxText(b).find("(" + code + ")"), std::string::npos) << BoxText(b);
        }
        b->done(code == To ? mrYes : mrNo);
      });
    User()
        .In("Сообщение")
        .Then([&Notice](QDialog *b) {
          Notice = BoxText(b);
          b->done(mrOK);
        })
        .In("Сообщение")
        .Then([&Answer](QDialog *b) {
          Answer = BoxText(b);
          b->done(mrOK);
        });
    ClickButton(Lord.get(), "BitBtnDoc");
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  }
};

} // namespace tolm::e2e
