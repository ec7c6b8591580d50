#pragma once
// An installation with an entrepreneur's card and a document folder for a declaration of one
// edition, the window run through the test program's own host of that edition.
#include "forms/common/Host.h"
#include "forms/common/Stamps.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/envd/common/D060Form.h"
#include "forms/envd/common/LineDialog.h"
#include "forms/envd/common/Section2List.h"
#include "forms/envd/common/Stranica.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"
#include "testkit/ListWaitWatch.h"
#include "testkit/WindowFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <map>
#include <vector>

namespace envd {

// A page as its editor computes it in Quarter of Year with K1: activity Code at Oktmo,
// Workers a month, DaysOf2 days of activity in the second month (empty: the whole month), at
// Rate where the page has line 105.
struct TPageOf {
  std::string Code, Oktmo, Workers = "1", DaysOf2 = {}, Rate = {};
};
inline TPage PageMade(const TPageEdition &Edition, const TPageOf &Of, const std::string &Year,
                      const std::string &Quarter, const std::string &K1) {
  TPage p;
  p[pvCode] = Of.Code;
  p[pvOktmo] = Of.Oktmo;
  p[pvK2] = "1";
  p[pvInd1] = p[pvInd2] = p[pvInd3] = Of.Workers;
  p[pvDays2] = Of.DaysOf2;
  p[pvRate] = Of.Rate;
  PageCompute(Edition, p, Year, Quarter, K1);
  return p;
}

class TD060Fixture : public TKitFixture {
protected:
  // Folder is the kind's data folder under the installation, "ENVD17/".
  TD060Fixture(kit::THost &(*HostOf)(), const std::string &Folder)
      : HostOf(HostOf), Doc(Data + Folder + "D1/") {
    OsFolderCreate(Data + Folder);
    OsFolderCreate(Doc);
    StampSourcesFix([] { return std::string("0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0"); },
                    [] { return std::string("20180705"); });
    HostGlobalsSet(HostOf().Globals(), Doc, "Orgs08a.dll");
  }
  ~TD060Fixture() override { StampSourcesFix({}, {}); }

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
  bool Execute(TDocValues &Values) { return HostOf().Execute(Values); }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(Doc + "Main.LXB", "Основные");
  }
  // The main record written as a converter or an earlier session leaves it.
  using TItems = std::vector<std::pair<std::string, std::string>>;
  // One page of activity 01 at 45382000, K2 "1" and two units each month, line 005 "2", with
  // More after it: a declaration for the recalculation to work on.
  static TItems OnePage(const TItems &More = {}) {
    TItems items = {{"П2_КВ", "01"}, {"П2_ОКТМО", "45382000"}, {"П2_К2", "1"}, {"П2_П1", "2"},
                    {"П2_П2", "2"},  {"П2_П3", "2"},           {"П3_Пр", "2"}};
    items.insert(items.end(), More.begin(), More.end());
    return items;
  }
  void MainWrite(const std::vector<std::pair<std::string, std::string>> &Items) {
    TD060Use use;
    use.FileNameSet(Doc + "Main.LXB");
    ASSERT_TRUE(use.BaseControl(true, true, true));
    for (const auto &[k, v] : Items)
      use.MainRecord->ItemAdd(k, v);
    ASSERT_TRUE(use.MainSave());
  }
  // The place code a new declaration opens with: the card's taxpayer kind decides it where the
  // form says so.
  std::string OpenedPlace(TDocValues Values) {
    std::string place = "?";
    User().In("FormD060").Then([&](QDialog *D) {
      auto *combo = D->findChild<QComboBox *>(QStringLiteral("ComboBoxKodPlace"));
      place = StrTrim(StrBeforeChar(QtToCp(combo->currentText()), '-'));
      static_cast<fns::TTaxDeclEdit *>(D)->Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    EXPECT_FALSE(Execute(Values));
    return place;
  }
  static envd::TFormD060 &Form(QDialog *D) { return *static_cast<envd::TFormD060 *>(D); }
  // What a declaration stored with blanks around its codes opens with: each list's chosen code
  // ("none" for no entry) and the representative's tick.
  std::map<std::string, std::string> StoredCodesOpened(TDocValues Values) {
    MainWrite({{"Ф_Тип", " 2"},
               {"Ф_Ре", "1 "},
               {"Ф_П", " 1"},
               {"Ф_Птип", " 1"},
               {"Ф_ПЪ", " 1"},
               {"Д_М", " 320"},
               {"П3_Пр", " 2"}});
    std::map<std::string, std::string> seen;
    User().In("FormD060").Then([&](QDialog *D) {
      for (QComboBox *c : D->findChildren<QComboBox *>()) {
        const std::string name = QtToCp(c->objectName());
        if (name == "ComboBoxPeriod")
          continue;
        seen[name] = c->currentIndex() < 0 ? std::string("none")
                                           : StrTrim(StrBeforeChar(QtToCp(c->currentText()), '-'));
      }
      auto *tick = D->findChild<QCheckBox *>(QStringLiteral("CheckBoxAgentINNKPP"));
      seen["CheckBoxAgentINNKPP"] = tick->isChecked() ? "ticked" : "unticked";
      Form(D).Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    EXPECT_FALSE(Execute(Values));
    return seen;
  }
  // Whether the signer's three names open with the taxpayer signing and a stored taxpayer's
  // kind that no entry holds ("open", "closed", or "mixed").
  std::string SignerNamesWithoutKind(TDocValues Values) {
    MainWrite({{"Ф_Тип", "9"}, {"Ф_П", "1"}, {"Ф_ПФ", "Иванов"}});
    std::string seen = "?";
    User().In("FormD060").Then([&](QDialog *D) {
      if (D->findChild<QComboBox *>(QStringLiteral("ComboBoxType"))->currentIndex() >= 0)
        return ClickButton(D, "BitBtnCancel");
      int open = 0;
      for (const char *name : {"EditPodpisantName0", "EditPodpisantName1", "EditPodpisantName2"})
        open += D->findChild<QLineEdit *>(QString::fromLatin1(name))->isEnabled();
      seen = open == 3 ? "open" : open == 0 ? "closed" : "mixed";
      Form(D).Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    EXPECT_FALSE(Execute(Values));
    return seen;
  }
  // What that declaration opens with where a code is taken as it stands: only the taxpayer's
  // kind, trimmed first, finds its entry.
  inline static const std::map<std::string, std::string> StoredCodesFoundNone = {
      {"ComboBoxType", "2"},
      {"ComboBoxReorg", "none"},
      {"ComboBoxPodpisant", "none"},
      {"ComboBoxAgentType", "none"},
      {"CheckBoxAgentINNKPP", "unticked"},
      {"ComboBoxKodPlace", "none"},
      {"ComboBoxR3s005k3", "none"}};
  // The address the Section 2 list shows for one stored page whose house, block and flat are
  // stored in mixed case.
  std::string ListedAddress(TDocValues Values) {
    MainWrite(OnePage({{"П2_РРН", "МОСКОВСКАЯ"},
                       {"П2_РРС", "ОБЛ"},
                       {"П2_РД", "5А"},
                       {"П2_РО", "Стр2"},
                       {"П2_РК", " 12б "}}));
    std::string address = "no page";
    User().In("FormD060").Then([&](QDialog *D) {
      if (Form(D).R2->Store->Count() == 1)
        Form(D).R2->Master->ColLi->CellGet(2, 0, "", address);
      Form(D).Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    EXPECT_FALSE(Execute(Values));
    return address;
  }
  // Line 040 as the "040" button gives it with line 005 "2" and lines 010 and 030 equal,
  // "5000" and "5000.50", for a person with no deduction used.
  std::vector<std::string> Line040OfNoDifference(TDocValues Values) {
    std::vector<std::string> seen;
    User().In("FormD060").Then([&](QDialog *D) {
      envd::TFormD060 &f = Form(D);
      f.ComboBoxR3s005k3->setCurrentIndex(1);
      for (const char *sum : {"5000", "5000.50"}) {
        TextSet(f.EditR3s010k3, sum);
        TextSet(f.EditR3s030k3, sum);
        f.ButtonR3s040k2->click();
        seen.push_back(TextOf(f.EditR3s040k3));
      }
      f.Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    EXPECT_FALSE(Execute(Values));
    return seen;
  }
  // The base colours of Section 3's lines 010, 020, 030 and 040 ("green", "white", "face" or
  // "other") with no line 005, line 005 "1" for a person and for an organisation, and "2".
  std::vector<std::string> Section3Colours(TDocValues Values) {
    std::vector<std::string> seen;
    User().In("FormD060").Then([&](QDialog *D) {
      envd::TFormD060 &f = Form(D);
      const QColor green(0xC0, 0xDC, 0xC0),
          white = LxStandardColour(f.EditR3s020k3, QPalette::Base),
          face = LxStandardColour(f.EditR3s020k3, QPalette::Button);
      const auto name = [&](QLineEdit *E) {
        const QColor c = E->palette().color(QPalette::Base);
        return c == green ? "green" : c == white ? "white" : c == face ? "face" : "other";
      };
      const auto note = [&](const char *Step) {
        std::string line = std::string(Step) + ":";
        for (QLineEdit *e : {f.EditR3s010k3, f.EditR3s020k3, f.EditR3s030k3, f.EditR3s040k3})
          line += std::string(" ") + name(e);
        seen.push_back(line);
      };
      note("none");
      f.ComboBoxR3s005k3->setCurrentIndex(0);
      note("1, person");
      f.Sender->Fields.Combo("ComboBoxType")->setCurrentIndex(0);
      note("1, organisation");
      f.ComboBoxR3s005k3->setCurrentIndex(1);
      note("2");
      f.Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    EXPECT_FALSE(Execute(Values));
    return seen;
  }
  // The sums of Sections 1 and 2 in the order shown once the user has clicked a header: the
  // Section 2 list's " Сумма " (ascending), the Section 1 list's " ОКТМО " (off, so that the
  // sum alone orders it). The sums "9000", "10000" and "800" sort apart as text and as numbers.
  std::map<std::string, std::string> SumsAfterHeaderClicks(TDocValues Values) {
    MainWrite({{"П1_020", "45382000"},
               {"П1_030", "9000"},
               {"П1_020", "45382001"},
               {"П1_030", "10000"},
               {"П1_020", "45382002"},
               {"П1_030", "800"},
               {"П2_КВ", "01"},
               {"П2_ЕН", "9000"},
               {"П2_КВ", "02"},
               {"П2_ЕН", "10000"},
               {"П2_КВ", "03"},
               {"П2_ЕН", "800"}});
    std::map<std::string, std::string> seen = {{"shown", "no"}};
    const auto click = [](TLxColLi &L, const char *Header) {
      for (int c = 1; TLxColLiItem *col = L.ColumnGet(c); ++c)
        if (col->HeaderText == Header) {
          QHeaderView *h = L.HeaderTop;
          QTest::mouseClick(
              h->viewport(), Qt::LeftButton, {},
              QPoint(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2));
        }
    };
    User().In("FormD060").Then([&](QDialog *D) {
      envd::TFormD060 &f = Form(D);
      seen.clear();
      click(*f.R2->Master->ColLi, " Сумма ");
      for (const envd::TPage &p : f.R2->Shown())
        seen["R2"] += p[envd::pvTax] + " ";
      click(*f.MasterR1->ColLi, " ОКТМО ");
      for (int row : f.R1->Order())
        seen["R1"] += f.R1->Value(row, "П1_030") + " ";
      ClickButton(D, "BitBtnCancel");
    });
    EXPECT_FALSE(Execute(Values));
    return seen;
  }
  // The registers' dates as the cash-register list shows them, line by line, as the window
  // opens and after a click on the " Дата " header (ascending by the stored date).
  std::vector<std::string> KktDatesShown(TDocValues Values) {
    std::vector<std::pair<std::string, std::string>> items;
    for (const char *date : {"20180101", "", "20170305"})
      for (auto [k, v] : {std::pair{"ПККТ_М", "М"},
                          {"ПККТ_А", "А"},
                          {"ПККТ_Нз", "1"},
                          {"ПККТ_Нр", "2"},
                          {"ПККТ_Др", date},
                          {"ПККТ_У", "15000"}})
        items.push_back({k, v});
    MainWrite(items);
    std::vector<std::string> seen;
    User().In("FormD060").Then([&](QDialog *D) {
      TLxColLi &l = *Form(D).MasterKKT->ColLi;
      const auto lines = [&] {
        std::string shown;
        for (int line = 0; line < l.ListBox->Lines.Count(); ++line) {
          std::string text;
          l.ItemCellGet(l.ColumnGet(5), l.RowOfLine(line), "", text);
          shown += "|" + text;
        }
        seen.push_back(shown);
      };
      lines();
      QHeaderView *h = l.HeaderTop;
      QTest::mouseClick(
          h->viewport(), Qt::LeftButton, {},
          QPoint(h->sectionViewportPosition(5) + h->sectionSize(5) / 2, h->height() / 2));
      lines();
      ClickButton(D, "BitBtnCancel");
    });
    EXPECT_FALSE(Execute(Values));
    return seen;
  }
  // The lists of the window's tabs whose ground does not follow the form's rule, yellow while
  // enabled and button face while not: looked at as the window opens and once more with a
  // representative signing, which opens the representative's kind.
  std::vector<std::string> ListsOffYellow(TDocValues Values) {
    std::vector<std::string> off = {"not shown"};
    User().In("FormD060").Then([&](QDialog *D) {
      envd::TFormD060 &f = Form(D);
      off.clear();
      const auto look = [&](const char *Step) {
        for (QComboBox *c : f.PageControl1->findChildren<QComboBox *>()) {
          const bool yellow = c->palette().color(QPalette::Base) == QColor(Qt::yellow);
          if (!c->isEditable() && yellow != c->isEnabled())
            off.push_back(std::string(Step) + " " + QtToCp(c->objectName()) +
                          (c->isEnabled() ? " enabled" : " disabled"));
        }
      };
      look("opened:");
      f.Sender->Fields.Combo("ComboBoxPodpisant")->setCurrentIndex(1);
      if (!f.Sender->Fields.Combo("ComboBoxAgentType")->isEnabled())
        off.push_back("representative's kind not opened");
      look("representative:");
      f.Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    EXPECT_FALSE(Execute(Values));
    return off;
  }
  // The totals line under each list of the window as the user sees it: per list panel
  // ("PanelR1", "PanelR2", "PanelKKT" where the form has it) "shown" or "hidden", then the
  // totals it shows, each after "|". Two Section 1 lines of 600 and 400, two pages whose tax
  // base (BaseKey) is 8226 and 3774 and whose tax (TaxKey) is 1234 and 566, two cash registers
  // of 18000 and 2500.
  std::map<std::string, std::string> TotalsLines(TDocValues Values, const char *BaseKey,
                                                 const char *TaxKey) {
    MainWrite({{"П1_020", "45382000"},
               {"П1_030", "600"},
               {"П1_020", "45382001"},
               {"П1_030", "400"},
               {BaseKey, "8226"},
               {TaxKey, "1234"},
               {BaseKey, "3774"},
               {TaxKey, "566"},
               {"ПККТ_М", "А"},
               {"ПККТ_У", "18000"},
               {"ПККТ_М", "Б"},
               {"ПККТ_У", "2500"}});
    std::map<std::string, std::string> seen;
    User().In("FormD060").Then([&](QDialog *D) {
      auto *tabs = D->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
      for (int k = 0; k < tabs->count(); ++k) {
        tabs->setCurrentIndex(k);
        QApplication::processEvents();
        for (const char *panel : {"PanelR1", "PanelR2", "PanelKKT"}) {
          auto *down = D->findChild<TLxHeader *>(
              QString::fromLatin1(panel) + QStringLiteral("LxMasterPanelMainLxColLiHeaderDown"));
          if (!down || !tabs->widget(k)->isAncestorOf(down))
            continue;
          std::string line = down->isVisible() && down->isEnabled() ? "shown" : "hidden";
          for (const std::string &t : down->Texts)
            if (!t.empty())
              line += "|" + t;
          seen[panel] = line;
        }
      }
      ClickButton(D, "BitBtnCancel");
    });
    EXPECT_FALSE(Execute(Values));
    return seen;
  }
  // The texts cut in every window the scripted user meets while Steps run in an entrepreneur's
  // declaration, then those of the window's pages once it is an organisation's, each of these
  // led by "organisation: "; empty when every text reads whole.
  std::vector<std::string> CutsWhileShown(const std::function<void(TFormD060 &)> &Steps) {
    TFitWatch watch;
    std::vector<std::string> cuts;
    User().In("FormD060").Then([&](QDialog *D) {
      TFormD060 &f = Form(D);
      Steps(f);
      f.Sender->Fields.Combo("ComboBoxType")->setCurrentIndex(0);
      for (const std::string &c : CutTextsOfPages(D))
        cuts.push_back("organisation: " + c);
      f.Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    TDocValues values = NewValues(Person());
    EXPECT_FALSE(Execute(values));
    cuts.insert(cuts.begin(), watch.Cuts.begin(), watch.Cuts.end());
    return cuts;
  }
  using TMasters = std::function<std::map<std::string, TLxMaster *>(QDialog *)>;
  // The lists of the declaration window: Sections 1 and 2, and the registers' where it has them.
  static std::map<std::string, TLxMaster *> FormLists(QDialog *D) {
    std::map<std::string, TLxMaster *> lists = {{"R1", Form(D).MasterR1.get()},
                                                {"R2", Form(D).R2->Master.get()}};
    if (Form(D).MasterKKT)
      lists["KKT"] = Form(D).MasterKKT.get();
    return lists;
  }
  // What each named list of the open window paints while it is filled again, on its own tab:
  // the text over it at each paint ("[]" for its rows and columns), then after the fill.
  std::map<std::string, std::string> PaintedWhileFilled(TDocValues Values, const TMasters &Of) {
    MainWrite(OnePage({{"П1_020", "45382000"}, {"П1_030", "600"}, {"ПККТ_М", "А"}}));
    std::map<std::string, std::string> seen;
    User().In("FormD060").Then([&](QDialog *D) {
      seen = ::PaintedWhileFilled(Of(D));
      static_cast<fns::TTaxDeclEdit *>(D)->Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    EXPECT_FALSE(Execute(Values));
    return seen;
  }
  // The windows the keys open on each list of the window with its one row selected: per list
  // panel the captions after Insert, Space and Delete (each window cancelled), then "|" and the
  // rows left; Ctrl+Insert, Shift+Space and Alt+Delete open nothing.
  std::map<std::string, std::string> ListKeys(TDocValues Values, const char *TaxKey) {
    MainWrite({{"П1_020", "45382000"},
               {"П1_030", "600"},
               {"П2_КВ", "01"},
               {TaxKey, "566"},
               {"ПККТ_М", "А"},
               {"ПККТ_У", "18000"}});
    std::map<std::string, std::string> seen;
    User().In("FormD060").Then([&](QDialog *D) {
      auto *tabs = D->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
      for (const char *panel : {"PanelR1", "PanelR2", "PanelKKT"}) {
        auto *box = D->findChild<TLxListBox *>(QString::fromLatin1(panel) +
                                               QStringLiteral("LxMasterPanelMainLxColLiListBox"));
        if (!box)
          continue;
        for (int k = 0; k < tabs->count(); ++k)
          if (tabs->widget(k)->isAncestorOf(box))
            tabs->setCurrentIndex(k);
        QApplication::processEvents();
        box->setFocus();
        const size_t before = TScriptedUser::Get().Seen.size();
        for (auto [key, with] : {std::pair{Qt::Key_Insert, Qt::ControlModifier},
                                 {Qt::Key_Space, Qt::ShiftModifier},
                                 {Qt::Key_Delete, Qt::AltModifier}}) {
          // The user clicks the row first.
          QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(40, 4));
          QTest::keyClick(box, key, with);
          User().Answer(QDialog::Rejected);
          QTest::keyClick(box, key);
        }
        std::string line;
        const auto &shown = TScriptedUser::Get().Seen;
        for (size_t i = before; i < shown.size(); ++i)
          line += shown[i].Caption + ";";
        seen[panel] = line + "|" + StrOfInt(box->Lines.Count());
      }
      ClickButton(D, "BitBtnCancel");
    });
    EXPECT_FALSE(Execute(Values));
    return seen;
  }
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

  // The check stopped by a recipient tax office of blanks, with blanks around the phone and
  // the year, which come after it: the stop's text, then the three fields as the stop leaves
  // them.
  std::vector<std::string> FieldsAfterAStop(TDocValues Values) {
    std::vector<std::string> seen;
    User().In("FormD060").Then([&](QDialog *D) {
      envd::TFormD060 &f = Form(D);
      const std::vector<const char *> names = {"EditFNSK", "EditTel", "EditYear"};
      for (auto [name, text] :
           {std::pair{names[0], "  "}, {names[1], " 495-1234567 "}, {names[2], " 2018 "}})
        TextSet(f.Sender->Fields.Edit(name), text);
      if (f.CheckDeclaration())
        seen.push_back("passed");
      for (const char *name : names)
        seen.push_back(TextOf(f.Sender->Fields.Edit(name)));
      f.Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    User().In("Внимание!").Then(Note(seen, mrOK));
    EXPECT_FALSE(Execute(Values));
    return seen;
  }

  // A second-quarter page stored with 15 days of activity in April, none in May and an
  // impossible 40 in June, recalculated by "Рас&чет всех разделов 2" and saved: each month's
  // "days/length/base", then line 100 and 110 as stored.
  std::string RecalculatedDaysStored(TDocValues Values, const TItems &More = {}) {
    TItems items = OnePage({{"П2_Д1", "15"}, {"П2_Д3", "40"}});
    items.insert(items.end(), More.begin(), More.end());
    MainWrite(items);
    User().In("FormD060").Then([](QDialog *D) {
      Form(D).BitBtnR2Calc->click();
      Form(D).OnCheck = nullptr;
      ClickButton(D, "BitBtnOK");
    });
    EXPECT_TRUE(Execute(Values));
    auto card = MainCard();
    std::string seen;
    for (const char *m : {"1", "2", "3"})
      seen += card[std::string("П2_Д") + m] + "/" + card[std::string("П2_М") + m] + "/" +
              card[std::string("П2_Б") + m] + " ";
    return seen + card["П2_БУ"] + " " + card["П2_ЕН"];
  }

  // A stored declaration opened and its Section 3 line 030 typed into after the window came
  // up: Cancel asks once (answered "Отменить") and the stored line stays as it was.
  void Section3TypedThenCancelled(TDocValues Values) {
    MainWrite(OnePage({{"Д_Д", "20150620"}, {"П3_ИП", "100"}}));
    std::vector<std::string> boxes;
    User().In("FormD060").Then([&](QDialog *D) {
      D->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(D));
      Form(D).PageControl1->setCurrentIndex(4);
      QTest::keyClicks(Form(D).EditR3s030k3, QStringLiteral("5"));
      ClickButton(D, "BitBtnCancel");
    });
    User().In("Внимание!").Then(Note(boxes, mrCancel));
    EXPECT_FALSE(Execute(Values));
    EXPECT_EQ(boxes, std::vector<std::string>{"\rВ декларацию были внесены изменения!\rОтменить "
                                              "их или вернуться для сохранения?\r"});
    EXPECT_EQ(MainCard()["П3_ИП"], "100");
  }

  // One move of the next-period command from Year/Period; an empty NextPeriod: there is none.
  struct TPeriodCase {
    std::string Year, Period, NextYear, NextPeriod;
  };
  // Opens a new declaration, runs Before, moves from each case's period with the correction
  // number 2, then adds After's answer and cancels. Gives year/period/number after each move
  // and the boxes' texts.
  std::pair<std::vector<std::string>, std::vector<std::string>>
  PeriodMoves(const std::vector<TPeriodCase> &Cases, const std::function<void(TFormD060 &)> &Before,
              const std::function<std::string(TFormD060 &)> &After) {
    std::vector<std::string> seen, boxes;
    User().In("FormD060").Then([&](QDialog *D) {
      TFormD060 &f = Form(D);
      Before(f);
      for (const TPeriodCase &c : Cases) {
        TextSet(f.Sender->Fields.Edit("EditYear"), c.Year);
        f.Sender->CodeSet("ComboBoxPeriod", c.Period);
        TextSet(f.Sender->Fields.Edit("EditNum"), "2");
        f.BitBtnPeriod->click();
        seen.push_back(f.Year() + "/" + f.Period() + "/" + Text(D, "EditNum"));
      }
      seen.push_back(After(f));
      f.Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    for (const TPeriodCase &c : Cases)
      User().In(c.NextPeriod.empty() ? "Сообщение" : "Внимание!").Then(Note(boxes, mrOK));
    TDocValues values = NewValues(Person());
    EXPECT_FALSE(Execute(values));
    return {seen, boxes};
  }
  // What PeriodMoves should see: each case's next period with the number reset, or the
  // period kept with its number.
  static std::vector<std::string> PeriodMovesExpected(const std::vector<TPeriodCase> &Cases) {
    std::vector<std::string> expected;
    for (const TPeriodCase &c : Cases)
      expected.push_back(c.NextPeriod.empty() ? c.Year + "/" + c.Period + "/2"
                                              : c.NextYear + "/" + c.NextPeriod + "/0");
    return expected;
  }

  // The next periods of a form of one year: its quarters step by step, none after the fourth,
  // after a quarter of reorganisation or in the years around it; the move of the last case
  // sets K1 of the year on the pages.
  void NextPeriodsOfOneYear(int Year, const std::string &K1) {
    MainWrite({{"П2_КВ", "01"}, {"П2_ОКТМО", "45382000"}, {"П2_К1", "0.5"}});
    const std::string y = StrOfInt(Year);
    const std::vector<TPeriodCase> cases = {{y, "24", "", ""},
                                            {y, "51", "", ""},
                                            {StrOfInt(Year + 1), "21", "", ""},
                                            {StrOfInt(Year - 1), "22", "", ""},
                                            {y, "21", y, "22"},
                                            {y, "22", y, "23"},
                                            {y, "23", y, "24"}};
    const auto [seen, boxes] = PeriodMoves(
        cases, [](TFormD060 &) {}, [](TFormD060 &f) { return f.R2->Page(0)[pvK1]; });
    std::vector<std::string> expected = PeriodMovesExpected(cases);
    expected.push_back(K1);
    EXPECT_EQ(seen, expected);
    ASSERT_EQ(boxes.size(), cases.size());
    EXPECT_EQ(boxes[0], "\rДля периода (24) \"4 квартал-" + y + "\" нет следующего!\r");
  }

  // A check case over a declaration that passes: the change, the boxes it shows (each answered
  // "Оставить так" but the last, answered LastAnswer) and whether the check passes.
  struct TCheckCase {
    const char *Name;
    std::function<void(TFormD060 &)> Change;
    std::vector<std::string> Boxes;
    bool Passes;
    int LastAnswer = mrOK;
  };
  // The passing declaration's one page: activity 01 in 45382000, one worker, 20 days in the
  // quarter's second month, 15 %, K1 of 2018.
  static void CheckPage(TFormD060 &F) {
    F.R2->Store->Clear();
    TPage p;
    p[pvCode] = "01";
    p[pvOktmo] = "45382000";
    p[pvK2] = "1";
    p[pvInd1] = p[pvInd2] = p[pvInd3] = "1";
    p[pvDays2] = "20";
    p[pvRate] = "15.0";
    PageCompute({.RateLine = true}, p, "2018", "2", "1.868");
    F.R2->Add(p);
  }
  // The second quarter of Year described as a passing declaration has it (correction 0, made
  // on 20 July, filed at the entrepreneur's place of activity), line 005 on item Feature with
  // lines 020 and 030 typed; then Sections 3 and 1 computed from the pages there are.
  static void Quarter2Filled(TFormD060 &F, const std::string &Year, int Feature,
                             const std::string &L020 = "", const std::string &L030 = "") {
    for (auto [name, value] : {std::pair<const char *, std::string>{"EditYear", Year},
                               {"EditNum", "0"},
                               {"EditDate", "20.07." + Year}})
      TextSet(F.findChild<QLineEdit *>(QString::fromLatin1(name)), value);
    F.Sender->CodeSet("ComboBoxPeriod", "22");
    F.Sender->CodeSet("ComboBoxKodPlace", "320");
    F.ComboBoxR3s005k3->setCurrentIndex(Feature);
    TextSet(F.EditR3s020k3, L020);
    TextSet(F.EditR3s030k3, L030);
    F.BitBtnR3CalcClick();
    F.BitBtnR1CalcClick();
  }

  // A declaration (Base) with Section 3's lines typed with blanks around them: the check's
  // answer, each line 010 to 040 as the check leaves it and the changed mark; the check's boxes,
  // if any, answered "Вернуться".
  std::string Section3AfterCheck(const std::function<void(TFormD060 &)> &Base, int Boxes = 0) {
    std::string seen;
    User().In("FormD060").Then([&](QDialog *D) {
      TFormD060 &f = Form(D);
      Base(f);
      const std::vector<QLineEdit *> lines = {f.EditR3s010k3, f.EditR3s020k3, f.EditR3s030k3,
                                              f.EditR3s040k3};
      for (QLineEdit *e : lines)
        TextSet(e, "  " + TextOf(e) + " ");
      f.Modified = false;
      seen = f.CheckDeclaration() ? "passes" : "stops";
      for (QLineEdit *e : lines)
        seen += "|" + TextOf(e);
      seen += f.Modified ? "|marked" : "|unmarked";
      f.Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    std::vector<std::string> boxes;
    for (int i = 0; i < Boxes; ++i)
      User().Then(Note(boxes, mrCancel));
    TDocValues values = NewValues(Person());
    EXPECT_FALSE(Execute(values));
    EXPECT_EQ(int(boxes.size()), Boxes);
    return seen;
  }

  // Each case after Base in one new declaration: the check's answers and the boxes shown
  // against what the cases expect.
  void CheckCasesRun(const std::vector<TCheckCase> &Cases,
                     const std::function<void(TFormD060 &)> &Base) {
    std::vector<std::string> results;
    User().In("FormD060").Then([&](QDialog *D) {
      TFormD060 &f = Form(D);
      for (const TCheckCase &c : Cases) {
        Base(f);
        c.Change(f);
        results.push_back(std::string(c.Name) + (f.CheckDeclaration() ? ": passes" : ": stops"));
      }
      f.Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    std::vector<std::string> boxes, expected, outcomes;
    for (const TCheckCase &c : Cases) {
      for (size_t i = 0; i < c.Boxes.size(); ++i)
        User().Then(Note(boxes, i + 1 < c.Boxes.size() ? mrCancel : c.LastAnswer));
      expected.insert(expected.end(), c.Boxes.begin(), c.Boxes.end());
      outcomes.push_back(std::string(c.Name) + (c.Passes ? ": passes" : ": stops"));
    }
    TDocValues values = NewValues(Person());
    EXPECT_FALSE(Execute(values));
    EXPECT_EQ(results, outcomes);
    EXPECT_EQ(boxes, expected);
  }

  // The page editor as the user fills it: the activity of item Index at 45382000, one worker a
  // month, the whole quarter, computed and saved; where the page has line 105, Rate typed or,
  // when empty, the "105" button's.
  void PageEditorStep(int Index, const std::string &Rate = "") {
    User().In("FormStranica").Then([=](QDialog *D) {
      auto &e = *static_cast<TFormStranica *>(D);
      e.ComboBoxR2s010k3->setCurrentIndex(Index);
      ComboTextSet(e.ComboBoxR2s030k3, "45382000");
      TextSet(e.EditR2s060k3, "1");
      for (QLineEdit *i : e.EditInd)
        TextSet(i, "1");
      e.BitBtnCalc->click();
      if (e.EditR2s105k3 && Rate.empty())
        e.ButtonR2s105k2->click();
      else if (e.EditR2s105k3)
        TextSet(e.EditR2s105k3, Rate);
      e.ButtonR2s110k2->click();
      e.BitBtnOK->click();
    });
  }

  // What Section 3's memo shows (the first letter of its text, "" when empty) in a new
  // entrepreneur's declaration with line 005 "2", each time after the memo was emptied by
  // leaving line 010: as the taxpayer's kind is entered, as it is changed, and after the card
  // of the organisations catalogue filled the sender.
  std::vector<std::string> FeatureMemoSeen(TDocValues Values) {
    std::vector<std::string> seen;
    User()
        .In("FormD060")
        .Then([&](QDialog *D) {
          envd::TFormD060 &f = Form(D);
          QComboBox *type = f.Sender->Fields.Combo("ComboBoxType");
          D->activateWindow();
          ASSERT_TRUE(QTest::qWaitForWindowActive(D));
          const auto emptied = [&] {
            f.PageControl1->setCurrentIndex(4);
            f.EditR3s010k3->setFocus();
            f.PageControl1->setCurrentIndex(0);
          };
          const auto note = [&] { seen.push_back(QtToCp(f.MemoR3->toPlainText()).substr(0, 1)); };
          f.PageControl1->setCurrentIndex(4);
          f.ComboBoxR3s005k3->setCurrentIndex(1);
          emptied();
          note();
          type->setFocus();
          note();
          emptied();
          type->setCurrentIndex(0);
          note();
          emptied();
          ClickButton(D, "BitBtnFirm");
          note();
          f.Modified = false;
          ClickButton(D, "BitBtnCancel");
        })
        .In("ТОЛМ-Справочник организаций")
        .Press("BitBtnOK");
    EXPECT_FALSE(Execute(Values));
    return seen;
  }

  kit::THost &(*const HostOf)();
  const std::string Doc;
};

} // namespace envd
