#pragma once
// An edition's window whose values a test sets by key, ticks by name and writes as its F4REPORT
// file: the file's lines, or the line of one element.
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/FssCells.h"
#include "forms/fss/common/FssRun.h"
#include "forms/fss/common/tests/FssFormLook.h"
#include "forms/fss/common/tests/FssPrinted.h"
#include "forms/fss/common/tests/FssWindowFixture.h"
#include "framework/output/EFFile.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace fss {

// The steps of "Закрыть" pressed in the XML file window while it builds the file: the build
// runs to its end (Last: its last line), and the notice that follows is answered (Text: what it
// said). Shown: whether the window was still on the screen at the build's end and at the
// notice.
inline void CloseWhileTheFileIsBuilt(std::string &Last, std::string &Text, bool &Shown) {
  Shown = false;
  TScriptedUser::Get()
      .In("SpisXml")
      .Then([&Last, &Shown](QDialog *d) {
        auto *w = static_cast<TFormEFFile *>(d);
        w->TimerActivate->stop();
        QTimer::singleShot(0, d, [d] { ClickButton(d, "BitBtnCancel"); });
        w->FileBuild();
        Last = w->Lines.empty() ? std::string() : w->Lines.back();
        Shown = d->isVisible();
      })
      .In("Внимание")
      .Then([&Text, &Shown](QDialog *b) {
        Text = BoxText(b);
        for (QWidget *w : QApplication::topLevelWidgets())
          if (w->objectName() == QStringLiteral("SpisXml"))
            Shown = Shown && w->isVisible();
        b->done(mrCancel);
      });
}

// The text of the box of File's build given up by "&Закрыть" while it runs; File is built whole.
inline std::string CancelledBuildBox(TSpisXml &File) {
  std::string text;
  TScriptedUser::Get().In("Внимание").Then([&text](QDialog *b) {
    text = BoxText(b);
    b->done(mrCancel);
  });
  QTimer::singleShot(0, &File, [&File] { File.BitBtnCancelClick(); });
  File.FileBuild();
  return text;
}

class TFssOutputFixture : public TFssWindowFixture {
protected:
  using TPairs = std::vector<std::pair<const char *, const char *>>;
  TFssOutputFixture(kit::THost &Host, const TFssEdition &Edition, TDocValues DocValues,
                    const TF4Edition &F4)
      : TFssWindowFixture(Host, Edition, std::move(DocValues)), F4(F4) {}
  void Tick(const char *Name) { static_cast<QCheckBox *>(Form->Control(Name))->setChecked(true); }
  void Titles(const TPairs &Pairs) {
    for (const auto &[key, value] : Pairs)
      Form->TitleSet(key, value);
  }
  void Cells(const TPairs &Pairs) {
    for (const auto &[key, value] : Pairs)
      Form->CellPut(key, value);
  }
  std::vector<std::string> Built(const TF4Edition *E = nullptr) {
    TSpisXml file(nullptr, E ? *E : F4, FssXmlDataOf(*Form), "f.xml", Job);
    file.FileBuild();
    std::vector<std::string> lines;
    file.LinesGet(lines);
    return lines;
  }
  // The panel's states through the five parts of the 0.5 and 0.6 files (2013 and 2014): each
  // label as its part begins, the gauge one further once the part is written.
  static std::vector<std::string> FiveParts05And06() {
    const std::string last = "Самостоятельные классификационные единицы ";
    return {"Заголовок файла 0/5",
            "Заголовок файла 1/5",
            "Титул 1/5",
            "Титул 2/5",
            "Раздел I 2/5",
            "Раздел I 3/5",
            "Раздел II и таблица 5 3/5",
            "Раздел II и таблица 5 4/5",
            last + "4/5",
            last + "5/5",
            " 5/5"};
  }
  // What the progress panel shows each time the build lets the window repaint ("label n/max"),
  // each state once.
  std::vector<std::string> ProgressShown() {
    TSpisXml file(nullptr, F4, FssXmlDataOf(*Form), "f.xml", Job);
    file.ProgressReset();
    std::vector<std::string> shown;
    QTimer paint;
    paint.setInterval(0);
    QObject::connect(&paint, &QTimer::timeout, [&] {
      const std::string now = QtToCp(file.LabelProgress->text()) + " " +
                              std::to_string(file.GaugeProgress->value()) + "/" +
                              std::to_string(file.GaugeProgress->maximum());
      if (shown.empty() || shown.back() != now)
        shown.push_back(now);
    });
    paint.start();
    file.FileBuild();
    return shown;
  }
  // The start line of the first Tag element; empty when there is none.
  std::string LineOf(const std::string &Tag) {
    for (const std::string &line : Built())
      if (line.find("<" + Tag + " ") != std::string::npos ||
          line.find("<" + Tag + "/") != std::string::npos ||
          line.find("<" + Tag + ">") != std::string::npos)
        return line;
    return {};
  }
  // In the own-line layout: the value of Attr on the lines of the first Element; "-" when it is
  // not written.
  static std::string Attr(const std::vector<std::string> &Lines, const std::string &Element,
                          const std::string &Name) {
    auto it = std::find_if(Lines.begin(), Lines.end(),
                           [&](const std::string &L) { return StrTrim(L) == "<" + Element; });
    for (; it != Lines.end(); ++it) {
      const std::string l = StrTrim(*it);
      if (l == "/>" || l == ">")
        break;
      if (l.starts_with(Name + "=\""))
        return l.substr(Name.size() + 2, l.size() - Name.size() - 3);
    }
    return "-";
  }
  // A text typed into the field Control (a title field or a cell's key) as the user types it,
  // blanks kept; then the file's lines.
  std::vector<std::string> TypedBuilt(const char *Control, const char *Text) {
    Renew();
    if (auto *e = qobject_cast<QLineEdit *>(Form->Control(Control)))
      e->setText(CpToQt(Text));
    else if (QLineEdit *cell = CellEdit(Form.get(), Control))
      cell->setText(CpToQt(Text));
    else
      ADD_FAILURE() << "no field " << Control;
    return Built();
  }
  // A value typed into a title field (Title) or a cell and what the own-line file writes of it
  // as Attr of Element ("-": not written).
  struct TValueCase {
    const char *Key, *Value, *Element, *Attr, *Written;
    bool Title;
  };
  void ValueCasesCheck(const std::vector<TValueCase> &Cases) {
    for (const TValueCase &c : Cases) {
      Renew();
      if (c.Title)
        Titles({{c.Key, c.Value}});
      else
        Cells({{c.Key, c.Value}});
      EXPECT_EQ(Attr(Built(), c.Element, c.Attr), c.Written) << c.Key << " " << c.Value;
    }
  }
  // In the own-line layout, F4INF1's children: an order with a number only, the list row Person
  // of table 3.1, or neither (then "/>"); the person's element is the lines Shown, each child
  // its "<" line, attributes two deeper and "/>". F4INFO closes itself without table 7's orders.
  void SectionOneChildrenCheck(const std::vector<std::string> &Person,
                               const std::vector<std::string> &Shown) {
    const struct {
      const char *Order;
      bool Disabled;
    } cases[] = {{"117", false}, {"", true}, {"", false}};
    for (const auto &c : cases) {
      Renew();
      Cells({{"T1s16c1pn1", c.Order}});
      if (c.Disabled)
        Form->RowList("R1T31")->Store.Add(Person);
      const std::vector<std::string> lines = Built();
      const auto at = [&lines](const std::string &L) {
        return std::find(lines.begin(), lines.end(), L) - lines.begin();
      };
      const auto info = at("  <F4INFO");
      const bool children = *c.Order || c.Disabled;
      EXPECT_EQ(lines[size_t(info - 1)], children ? "  </F4INF1>" : "  />") << c.Order;
      EXPECT_EQ(at("    <PAYM_ORDER") < info, *c.Order != 0);
      EXPECT_EQ(at("    <F4INVAL") < info, c.Disabled);
      if (c.Disabled) {
        const auto p = at("    <F4INVAL");
        EXPECT_EQ(std::vector<std::string>(
                      lines.begin() + p,
                      lines.begin() + std::min(p + long(Shown.size()), long(lines.size()))),
                  Shown);
      }
      EXPECT_EQ(lines[size_t(at("</F4REPORT>") - 1)], "  />");
    }
  }
  // The viewer stand-in in place of the print program, Button pressed: the FSS4.RTF the viewer
  // was started with, as LibreOffice reads it (empty, and a failure, when it was not started).
  // "XML-Фа&йл" pressed past the check's errors: whether Button was off while the file window
  // was open ("off"), and on again after it ("off, on").
  std::string ButtonWhileXmlOpen(const char *Button) {
    return FormButtonWhileXmlOpen(*Form, Button);
  }
  // Each cell edit of the tables Prefixes ("T1s", ...) typed with its own key as "v<key>v", the
  // boxes Ticks ticked, then Печать: a cell prints its text unless Left says the form leaves it
  // out; Reached are among the cells walked.
  void CellsPrintedExpect(const std::vector<const char *> &Prefixes,
                          const std::vector<const char *> &Ticks,
                          const std::function<bool(const std::string &Key)> &Left,
                          const std::vector<const char *> &Reached) {
    std::vector<std::string> keys;
    for (const TCellKey &c : Form->Edition.Cells)
      for (const char *prefix : Prefixes)
        if (c.Key.starts_with(prefix))
          if (QLineEdit *e = CellEdit(Form.get(), c.Key)) {
            e->setText(CpToQt("v" + c.Key + "v"));
            keys.push_back(c.Key);
          }
    for (const char *tick : Ticks)
      Tick(tick);
    ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
    const std::string rtf = FileBytes(Job + "FSS4.RTF");
    for (const std::string &key : keys)
      EXPECT_EQ(rtf.find("v" + key + "v") != std::string::npos, !Left(key)) << key;
    for (const char *key : Reached)
      EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
  }
  // Both OKVED codes typed after a blank and the texts of Typed typed into their cells, then
  // Печать: each code one box on, each cell's text as typed, never trimmed. Before2: a text of
  // the print before section II's code.
  void PrintedAsTypedExpect(const TPairs &Typed, const std::string &Before2) {
    for (const char *code : {"EditOKVED", "EditR2OKVED"})
      static_cast<QLineEdit *>(Form->Control(code))->setText(QStringLiteral(" 85.11"));
    for (const auto &[key, text] : Typed)
      CellEdit(Form.get(), key)->setText(CpToQt(text));
    ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
    const std::string rtf = FileBytes(Job + "FSS4.RTF");
    for (const std::string &before : {std::string(), Before2})
      EXPECT_EQ(BoxesAfter(rtf, before, "Код по ОКВЕД", 8),
                (std::vector<std::string>{"", "8", "5", ".", "1", "1", "", ""}))
          << before;
    for (const auto &[key, text] : Typed) {
      EXPECT_NE(rtf.find("\n" + std::string(text) + "\\cell"), std::string::npos) << key;
      EXPECT_EQ(rtf.find("\n" + StrTrim(text) + "\\cell"), std::string::npos) << key;
    }
  }
  // Printed through Печать with Ticks ticked: "pages n, breaks n, opened n", the pages LibreOffice
  // prints, the page breaks of the file and those of them after which the next page opens with
  // its empty 1-pt line ("\par \page \par}").
  std::string BreaksPrinted(const std::vector<const char *> &Ticks) {
    for (const char *tick : Ticks)
      Tick(tick);
    if (PrintedThrough("BitBtnRtf").empty())
      return {};
    const std::string rtf = FileBytes(Job + "FSS4.RTF");
    const auto count = [&rtf](const std::string &Text) {
      size_t n = 0;
      for (size_t at = rtf.find(Text); at != std::string::npos; at = rtf.find(Text, at + 1))
        ++n;
      return StrOfInt(int(n));
    };
    return "pages " + StrOfInt(TOffice::Sheets(Job + "FSS4.RTF")) + ", breaks " + count("\\page ") +
           ", opened " + count("\\par \\page \\par}");
  }
  // Table 3.1 ticked with Rows in its list, sorted and its totals recounted, printed through
  // Печать: the file's bytes, empty when nothing was printed.
  std::string Table31Printed(const std::vector<std::vector<std::string>> &Rows) {
    Tick("CheckBoxR1T31ok");
    TFssRowList &list = *Form->RowList("R1T31");
    for (const std::vector<std::string> &row : Rows)
      list.Store.Add(row);
    list.Sort();
    list.Recount();
    return PrintedThrough("BitBtnRtf").empty() ? std::string() : FileBytes(Job + "FSS4.RTF");
  }
  // Table 3.1's amounts printed by the older forms' rules: read digit by digit (a blank or a
  // comma is no separator), written with two decimals, halves up, a negative one keeping its "-".
  void Table31AmountsDigitByDigitExpect() {
    const std::string rtf =
        Table31Printed({{"ПЕТРОВ", "ПЕТР", "", "", "", "1 500,5", "", "-0.001", "12.345", "7.5"}});
    ASSERT_FALSE(rtf.empty());
    EXPECT_EQ(RowCellsOf(rtf, "Таблица 3.1\\par", "ПЕТРОВ ПЕТР\\cell"),
              "1|ПЕТРОВ ПЕТР|||15005.00|-0.00|12.35|7.50|");
  }
  std::string PrintedThrough(const char *Button) {
    const std::string viewed = Tmp / "started";
    ArgsNoterWrite(Tmp.Path(), "viewer");
    WindowHost.Globals().Print = Tmp / "viewer";
    ClickButton(Form.get(), Button);
    if (!QTest::qWaitFor([&] { return OsFileExists(viewed); }, 5000)) {
      ADD_FAILURE() << "the viewer was not started";
      return {};
    }
    EXPECT_NE(FileBytes(viewed).find("FSS4.RTF"), std::string::npos);
    return TOffice::Text(Job + "FSS4.RTF");
  }
  const TF4Edition &F4;
};

} // namespace fss
