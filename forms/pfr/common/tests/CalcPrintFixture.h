#pragma once
// What the print tests of the earlier calculations share: the calculation window over its host,
// nothing checked before the print, a recording viewer that notes the file it is given, and the
// printed file read back by LibreOffice line by line.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/storage/LxIni.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace pfr {

// Of the first cell holding exactly Text at or after From in an RTF: its paragraph's
// alignment word ("\\qc", "\\qr", "\\ql") and the height of its row.
struct TCellLayout {
  std::string Align;
  int Height = -1;
  // The font size in half-points and bold, as the cell's paragraph sets them last.
  int Size = 0;
  bool Bold = false;
};
inline TCellLayout RtfCellLayout(const std::string &Rtf, const std::string &Text, size_t From = 0) {
  TCellLayout l;
  size_t at = From;
  for (;;) {
    at = Rtf.find(Text + "\\cell", at);
    if (at == std::string::npos || at == 0)
      return l;
    const char before = Rtf[at - 1];
    if (before == ' ' || before == '}')
      break;
    ++at;
  }
  const size_t par = Rtf.rfind("\\pard", at);
  const std::string words = Rtf.substr(par, at - par);
  for (const char *a : {"\\qc", "\\qr", "\\qj"})
    if (words.find(a) != std::string::npos)
      l.Align = a;
  if (l.Align.empty())
    l.Align = "\\ql";
  const size_t fs = words.rfind("\\fs");
  if (fs != std::string::npos)
    l.Size = std::atoi(words.c_str() + fs + 3);
  for (size_t b = words.find("\\b"); b != std::string::npos; b = words.find("\\b", b + 2)) {
    const char next = b + 2 < words.size() ? words[b + 2] : ' ';
    if (next == ' ' || next == '\\' || next == '{')
      l.Bold = true;
    else if (next == '0')
      l.Bold = false;
  }
  const size_t row = Rtf.rfind("\\trrh", at);
  if (row != std::string::npos)
    l.Height = std::atoi(Rtf.c_str() + row + 5);
  return l;
}

// The paragraphs an RTF starts between the first From and the first To after it; npos when
// either is missing.
inline size_t RtfParagraphsBetween(const std::string &Rtf, const std::string &From,
                                   const std::string &To) {
  const size_t from = Rtf.find(From);
  const size_t to = from == std::string::npos ? from : Rtf.find(To, from);
  if (to == std::string::npos)
    return std::string::npos;
  size_t pars = 0;
  for (size_t at = Rtf.find("\\pard", from); at < to; at = Rtf.find("\\pard", at + 1))
    ++pars;
  return pars;
}

// Each table row of an RTF's part: its left edge ("\\trleft") and its cells' right edges.
struct TRowGeometry {
  int Left = 0;
  std::vector<int> Edges;
  bool operator==(const TRowGeometry &) const = default;
};
inline std::vector<TRowGeometry> RtfRowsGeometry(const std::string &Rtf) {
  std::vector<TRowGeometry> rows;
  for (size_t at = Rtf.find("\\trowd"); at != std::string::npos; at = Rtf.find("\\trowd", at + 1)) {
    const std::string row = Rtf.substr(at, Rtf.find("\\row", at) - at);
    TRowGeometry g;
    if (const size_t l = row.find("\\trleft"); l != std::string::npos)
      g.Left = std::atoi(row.c_str() + l + 7);
    for (size_t c = row.find("\\cellx"); c != std::string::npos; c = row.find("\\cellx", c + 1))
      g.Edges.push_back(std::atoi(row.c_str() + c + 6));
    rows.push_back(g);
  }
  return rows;
}

// The 3.6 page of an earlier calculation's print: its text from its heading to its foot.
inline std::string RtfPage36(const std::string &Rtf) {
  const size_t from = Rtf.find("3.6. Расчет");
  if (from == std::string::npos)
    return {};
  return Rtf.substr(from, Rtf.find("Достоверность", from) - from);
}

// A 2.2 or 2.3 tab's head of the last three months (Label as the edition names it) over the
// months' own heads, spanning the cells of Row's columns 4 to 6, in the edition's Words.
inline void MonthsHeadCheck(QWidget &Window, const std::string &Section, const std::string &Row,
                            const std::string &Label, const std::string &Words) {
  const auto edit = [&](const char *Column) {
    return Window.findChild<QLineEdit *>(CpToQt("Edit" + Section + Row + "k" + Column));
  };
  ASSERT_NE(edit("4"), nullptr) << Section;
  auto *grid = qobject_cast<QGridLayout *>(edit("4")->parentWidget()->layout());
  ASSERT_NE(grid, nullptr) << Section;
  const auto at = [grid](QWidget *W) {
    int line = -1, col = -1, lines = 0, cols = 0;
    if (const int i = grid->indexOf(W); i >= 0)
      grid->getItemPosition(i, &line, &col, &lines, &cols);
    return std::array<int, 3>{line, col, cols};
  };
  auto *three = Window.findChild<QLabel *>(CpToQt(Label));
  ASSERT_NE(three, nullptr) << Label;
  EXPECT_EQ(QtToCp(three->text()), Words);
  const int first = at(edit("4"))[1], last = at(edit("6"))[1];
  EXPECT_EQ(at(three), (std::array<int, 3>{0, first, last - first + 1})) << Label;
  std::vector<std::pair<int, std::string>> months;
  for (QLabel *l : Window.findChildren<QLabel *>())
    if (grid->indexOf(l) >= 0 && at(l)[0] == 1)
      months.push_back({at(l)[1], QtToCp(l->text())});
  std::sort(months.begin(), months.end());
  EXPECT_EQ(months, (std::vector<std::pair<int, std::string>>{
                        {first, "1 месяц"}, {first + 1, "2 месяц"}, {last, "3 месяц"}}))
      << Label;
}

template <class TForm> class TCalcPrintFixture : public TKitFixture {
protected:
  // The window of Host's edition printing through OnPrint; Date: the document's date.
  TCalcPrintFixture(kit::THost &Host, TDocValues DocValues, const std::string &Date,
                    std::function<void(TForm &)> OnPrint)
      : Values(std::move(DocValues)), FHost(Host), FOnPrint(std::move(OnPrint)) {
    HostGlobalsSet(Host.Globals(), Job);
    Host.Globals().Date = Date;
    // The viewer notes its arguments, one a line.
    Viewer = Tmp / "viewer";
    FileBytesWrite(Viewer, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$(dirname "
                           "\"$0\")/viewed\"\n");
    ::chmod(OsNativePath(Viewer).c_str(), 0755);
    Host.Globals().Print = Viewer;
    Make();
  }
  ~TCalcPrintFixture() override { FHost.Globals().Print.clear(); }

  // A fresh window with its defaults, printing without a check.
  void Make() {
    Form = std::make_unique<TForm>(FHost, Ini, Values);
    Form->CalcDefaultsSet();
    Form->Check = nullptr;
    Form->OnPrint = FOnPrint;
  }
  void Set(const std::map<std::string, std::string> &Cells) {
    for (const auto &[key, value] : Cells)
      Form->CellSet(key, value);
  }
  // No section present.
  void Untick() {
    for (QCheckBox *b : Form->template findChildren<QCheckBox *>())
      b->setChecked(false);
  }
  void Tick(const std::vector<std::string> &Boxes) {
    for (const std::string &b : Boxes)
      Form->Box("CheckBox" + b)->setChecked(true);
  }
  // The address parts held by the window: Parts by key, the others empty.
  // A Moscow street address, as the title page tests type it.
  static std::map<std::string, std::string> StreetAddress() {
    return {{"РИ", "101000"}, {"РРН", "Москва"}, {"РРС", "г"}, {"РУН", "Ленина"},
            {"РУС", "ул"},    {"РД", "1"},       {"РК", "5"}};
  }
  void AddressSet(const std::map<std::string, std::string> &Parts) {
    for (size_t i = 0; i < AddressPartKeys.size(); ++i) {
      const auto it = Parts.find(AddressPartKeys[i]);
      Form->Address[i] = it == Parts.end() ? "" : it->second;
    }
  }
  std::string File() const { return Job + "RSV1.RTF"; }

  // Pages that print when their boxes are ticked: the boxes, the cells typed, the runs the
  // document must hold and the lines it must not.
  struct TPageCase {
    std::vector<std::string> Boxes;
    std::map<std::string, std::string> Cells;
    std::vector<std::vector<std::string>> Runs;
    std::vector<const char *> Absent;
  };
  // Each case on a fresh window with only its boxes ticked: a page a box after the title page
  // and section 1.
  void PageCases(const std::vector<TPageCase> &Cases) {
    for (const TPageCase &c : Cases) {
      SCOPED_TRACE(c.Boxes[0]);
      Make();
      Untick();
      Tick(c.Boxes);
      Set(c.Cells);
      const std::vector<std::string> lines = Print();
      EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3), Pages(int(2 + c.Boxes.size()))) << Utf8(Text);
      EXPECT_EQ(Sheets(), int(2 + c.Boxes.size()));
      EXPECT_EQ(OfficeRunsMissing(lines, c.Runs), "") << Utf8(Text);
      for (const char *absent : c.Absent)
        EXPECT_EQ(Count(lines, absent), 0u) << absent;
    }
  }

  // "Пе&чать" pressed; the document's lines as LibreOffice reads them, once the viewer was
  // started with the file's full name as its one argument.
  std::vector<std::string> Print() {
    OsFileDelete(Tmp / "viewed");
    Form->BitBtnPrint->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Tmp / "viewed"); }, 5000));
    EXPECT_EQ(FileBytes(Tmp / "viewed"), OsNativePath(File()) + "\n");
    EXPECT_TRUE(Form->BitBtnPrint->isEnabled());
    Text = TOffice::Text(File());
    return OfficeLines(Text);
  }

  // A form without section 2.5: the window has neither its tab nor its box, and the print
  // carries no pack list and no persons of packs, in any form.
  void Section25AbsentExpect() {
    EXPECT_EQ(Form->Control("TabSheetR25"), nullptr);
    EXPECT_EQ(Form->Control("CheckBoxR25ok"), nullptr);
    Print();
    const std::string rtf = FileBytes(File());
    EXPECT_NE(rtf.find("Раздел 1."), std::string::npos);
    for (const char *text :
         {"2.5. Сведения по пачкам", "2.5.1.", "2.5.2.", "застрахован-ных лиц в пачке"})
      EXPECT_EQ(rtf.find(text), std::string::npos) << text;
  }

  // The sheets the last print comes out on.
  int Sheets() const { return TOffice::Sheets(File()); }

  static std::string Utf8(const std::string &Cp) { return CpToQt(Cp).toStdString(); }
  // The page numbers "001" to Count as three digits.
  static std::vector<std::string> Pages(int Count) {
    std::vector<std::string> pages;
    for (int p = 1; p <= Count; ++p)
      pages.push_back(std::string(3 - std::to_string(p).size(), '0') + std::to_string(p));
    return pages;
  }
  // The lines that begin with Begin.
  static size_t Count(const std::vector<std::string> &Lines, const std::string &Begin) {
    return size_t(std::count_if(Lines.begin(), Lines.end(),
                                [&Begin](const std::string &l) { return l.rfind(Begin, 0) == 0; }));
  }
  // How often Word stands in Text.
  static size_t Occurrences(const std::string &Text, const std::string &Word) {
    size_t n = 0;
    for (size_t at = Text.find(Word); at != std::string::npos; at = Text.find(Word, at + 1))
      ++n;
    return n;
  }

  TLxIni Ini;
  TDocValues Values;
  std::string Viewer, Text;
  std::unique_ptr<TForm> Form;

private:
  kit::THost &FHost;
  std::function<void(TForm &)> FOnPrint;
};

} // namespace pfr
