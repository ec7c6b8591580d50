// The 2011 registers opened from the list window and read back through LibreOffice: the
// register names the agent's OKATO and ends in an empty "Итого:" row; a card of two rate
// sections stands once in the register and twice on the sums sheet; a card without sections
// is counted and listed, but has no sums; the register leaves two empty lines after its seal.
#include "forms/ndfl2/IncomeCert11a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/tests/ReestrMenuRead.h"
#include "framework/storage/tests/StoreFiles.h"

namespace incomecert11a {
namespace {

class ReestrTest : public TDocumentFixture {
protected:
  ReestrTest() { CardFieldsSet(Ref, {{"ОКАТО", "45286555000"}}); }
};

bool Has(const std::string &Text, const std::string &Part) {
  return Text.find(Part) != std::string::npos;
}

size_t Count(const std::string &Text, const std::string &Part) {
  size_t n = 0;
  for (size_t at = Text.find(Part); at != std::string::npos; at = Text.find(Part, at + 1))
    ++n;
  return n;
}

TEST_F(ReestrTest, TheRegistersOfThe2011Form) {
  RecordsAppend(Job + "People.LXB", {{{"К", "Код"}},
                                     {{"К", "1"},
                                      {"ФН", "1"},
                                      {"ФФ", "Аксенов"},
                                      {"ФИ", "Иван"},
                                      {"ФДр", "19800230"},
                                      {"СтавКол", "2"},
                                      {"0_НСк", "П"},
                                      {"0_НС%", "13"},
                                      {"0_УУ", "1000.5"},
                                      {"0_НИ", "130"},
                                      {"0_НУ", "130"},
                                      {"1_НСк", "Д"},
                                      {"1_НС%", "9"},
                                      {"1_УУ", "200"},
                                      {"1_НИ", "18"},
                                      {"1_НУ", "18"}},
                                     {{"К", "2"}, {"ФН", "2"}, {"ФФ", "Белов"}, {"ФИ", "Олег"}}});
  TOpenerStandIn opener;
  ndfl2::TReestrMenuRead read;
  TDocValues values = NewValues();
  User()
      .In("FormI050Job")
      .Then([](QDialog *w) {
        TypeInto(w, "EditReestr", "17");
        ClickButton(w, "BitBtnOK");
      })
      .In("FormP050")
      .Then([&](QDialog *w) {
        ndfl2::ReestrMenuRead(w, Job, read);
        ClickButton(w, "BitBtnCancel");
      });
  ASSERT_TRUE(TestHost().Execute(values));
  const std::string &fns = read.Fns, &sums = read.Sums;
  const std::string menu = "Реестр к файлу для ФНС (по приказу от 16.09.2011 №ММВ-7-3/576@)";
  EXPECT_EQ(read.Caption, menu);
  EXPECT_EQ(read.Hints, menu + "|Для проверки сумм");
  for (const char *part :
       {"СВЕДЕНИЙ О ДОХОДАХ ФИЗИЧЕСКИХ ЛИЦ ЗА 2011 ГОД", "Реестр № 17 от 10.02.2012 в 7701",
        "к файлу NO_NDFL2_7701_7701_7707083893770701001_20120210_",
        "ОКАТО налогового агента: 45286555000", "Признак представленных сведений: 1",
        "по форме 2НДФЛ): 2", "Аксенов Иван", "30.02.1980", "Белов Олег", "Итого:",
        // Two empty lines after the seal, one after each line of the tax office's.
        "\tМ.П. (при наличии)\n\n\nДата представления в налоговый орган\t\t\n\nДата принятия в "
        "налоговом органе\t\t\n\nДолжностное лицо налогового органа \t\t"})
    EXPECT_TRUE(Has(fns, part)) << part << "\n" << fns;
  EXPECT_FALSE(Has(fns, "ОКТМО")) << fns;
  EXPECT_FALSE(Has(fns, "Итого справок")) << fns;
  EXPECT_EQ(Count(fns, "Аксенов Иван"), 1u) << fns;
  for (const char *part :
       {"НЕ ДЛЯ ПРЕДСТАВЛЕНИЯ В НАЛОГОВЫЙ ОРГАН", "Сведения за 2011 год в ИФНС 7701",
        "(Справок о доходах): 2", "1200.5", "148", "Подпись налогового агента"})
    EXPECT_TRUE(Has(sums, part)) << part << "\n" << sums;
  // The lines of the tax office end at their words.
  for (const char *part :
       {"Дата принятия в налоговый орган\t", "Подпись работника налогового органа\t"})
    EXPECT_TRUE(Has(sums, part)) << part << "\n" << sums;
  EXPECT_EQ(Count(sums, "Аксенов Иван"), 2u) << sums;
  EXPECT_FALSE(Has(sums, "Белов")) << sums;
  // Both heads number the faces' script variants f36 to f44 and f46 to f54.
  for (const std::string *rtf : {&read.FnsRtf, &read.SumsRtf}) {
    for (const char *font : {"{\\f36\\froman\\fcharset238\\fprq2 Times New Roman CE;}",
                             "{\\f44\\froman\\fcharset163\\fprq2 Times New Roman (Vietnamese);}",
                             "{\\f46\\fswiss\\fcharset238\\fprq2 Arial CE;}",
                             "{\\f54\\fswiss\\fcharset163\\fprq2 Arial (Vietnamese);}"})
      EXPECT_TRUE(Has(*rtf, font)) << font;
    EXPECT_FALSE(Has(*rtf, "\\f18")) << "no variant at the kit's numbers";
    // The styles at the template's numbers.
    for (const char *style : {"{\\s15\\", "\\snext15 header;}", "{\\s16\\", "\\snext16 footer;}",
                              "{\\*\\cs17 \\additive \\sbasedon10 page number;}",
                              "{\\*\\ts18\\tsrowd", "\\snext18 Table Grid;}"})
      EXPECT_TRUE(Has(*rtf, style)) << style;
    // The template's marks: an information group of nobody, the page number in the header's
    // and the page number's styles, and rows of the table grid style.
    EXPECT_TRUE(Has(*rtf, "{\\info{\\author }{\\operator }{\\company }"));
    EXPECT_TRUE(Has(*rtf, "{\\header \\pard \\plain \\s15\\qc "));
    EXPECT_TRUE(Has(*rtf, "{\\fs16 {\\field{\\*\\fldinst {\\cs17 PAGE }}{\\fldrslt {\\cs17 1}}}"));
    EXPECT_EQ(Count(*rtf, "{\\header"), 1u);
    EXPECT_GE(Count(*rtf, "\\trowd "), 3u);
    EXPECT_EQ(Count(*rtf, "\\trowd \\ts18\\trgaph57"), Count(*rtf, "\\trowd "));
  }
}

// A certificate of the list whose card can no longer be read (removed once the list is shown)
// still counts on either sheet, though it has no row on it.
class ReestrUnreadTest : public ReestrTest {
protected:
  // The text and the RTF of the menu's Item printed with card 2 gone after the list was shown.
  void PrintWithoutCard2(const char *Item, std::string &Text, std::string &Rtf) {
    RecordsAppend(Job + "People.LXB", {{{"К", "Код"}},
                                       {{"К", "1"}, {"ФН", "1"}, {"ФФ", "Аксенов"}, {"ФИ", "Иван"}},
                                       {{"К", "2"},
                                        {"ФН", "2"},
                                        {"ФФ", "Белов"},
                                        {"ФИ", "Олег"},
                                        {"СтавКол", "1"},
                                        {"0_НС%", "13"},
                                        {"0_УУ", "500"},
                                        {"0_НИ", "65"},
                                        {"0_НУ", "65"}}});
    TOpenerStandIn opener;
    TDocValues values = NewValues();
    User()
        .In("FormI050Job")
        .Then([](QDialog *w) { ClickButton(w, "BitBtnOK"); })
        .In("FormP050")
        .Then([&](QDialog *w) {
          CardRemove(Job + "People.LXB", "2");
          ClickButton(w, "BitBtnReestr");
          auto *menu = w->findChild<QMenu *>(QStringLiteral("PopupMenuRtf"));
          ASSERT_TRUE(menu);
          QAction *item = menu->findChild<QAction *>(QString::fromLatin1(Item));
          ASSERT_TRUE(item);
          item->trigger();
          menu->close();
          Text = TOffice::Text(Job + "Reestr.rtf");
          Rtf = FileBytes(Job + "Reestr.rtf");
          ClickButton(w, "BitBtnCancel");
        });
    ASSERT_TRUE(TestHost().Execute(values));
  }
};

TEST_F(ReestrUnreadTest, The2011RegisterCountsACertificateWhoseCardCannotBeRead) {
  std::string text, rtf;
  PrintWithoutCard2("MenuRtfReestr", text, rtf);
  EXPECT_TRUE(Has(text, "по форме 2НДФЛ): 2")) << text;
  EXPECT_TRUE(Has(text, "Аксенов Иван")) << text;
  EXPECT_FALSE(Has(text, "Белов")) << text;
  // The header row, the readable card's and "Итого:".
  EXPECT_EQ(Count(rtf, "\\row"), 3u) << rtf;
}

TEST_F(ReestrUnreadTest, The2011SumsCheckCountsACertificateWhoseCardCannotBeRead) {
  std::string text, rtf;
  PrintWithoutCard2("MenuRtfOld", text, rtf);
  EXPECT_TRUE(Has(text, "(Справок о доходах): 2")) << text;
  EXPECT_FALSE(Has(text, "Белов")) << text;
  // The two header rows and the totals: card 1 has no sections, card 2 no card.
  EXPECT_EQ(Count(rtf, "\\row"), 3u) << rtf;
}

} // namespace
} // namespace incomecert11a
