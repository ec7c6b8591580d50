/*
 * Turns questionnaires into one RTF document in the look of a form filled in by hand.
 * QuestionnairesPrint hands a callback to RtfPrintRun, and that callback runs
 * QuestionnairesRtfWrite, which puts out the head, then the chosen cards, then the end. For each
 * card the page writer looks up values by key, has them cut into cells, escapes the result and
 * puts it out as bold underlined text beside its caption. The paragraphs depend on their order,
 * because borders and tab stops set by one stay in force until a later \pard resets them.
 */
#include "forms/pfr-records/PersQuestionnaire06a/AdvPrint.h"

#include "forms/pfr-records/common/older07/AddressLines07.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

namespace adv1 {

namespace {

// Empty stands in after the trimming, so its own blanks survive: ten blanks become ten blank cells
// between eleven points.
std::string CellsOf(const std::string &Text, const std::string &Empty) {
  const std::string t = StrTrim(Text);
  return StrCharsSeparate(t.empty() ? Empty : t, ".");
}

// Fonts: Times New Roman, Times New Roman CYR (28) and its script variants.
std::vector<TRtfFont> Fonts() {
  std::vector<TRtfFont> fonts = {
      {0, "froman", 0, 2, pfrrecords::TimesPanose, "Times New Roman"},
      {28, "froman", 204, 2, pfrrecords::TimesPanose, "Times New Roman CYR"}};
  for (const TRtfFont &f : pfrrecords::TimesScriptFonts())
    fonts.push_back(f);
  return fonts;
}

// Built on the first call and shared by every later document, so nothing that belongs to one print
// may go in here.
const TRtfHeadEdition &Head() {
  static const TRtfHeadEdition head{
      .DefaultFont = 0,
      .Fonts = Fonts(),
      .Page = {11906, 16838, 1134, 851, 1134, 1418, 709, 709},
      .NormalSize = 20,
      .ExtraStyles = "{\\s15\\tqc\\tx4677\\tqr\\tx9355 \\sbasedon0\\snext15 header;}",
      .WhiteAgain = false,
      .Title = "",
      .TitleHex = false,
      .InfoStats = "",
      .WhiteOnly = false,
      .PageNumberSize = 0,
      .DefaultTab = 708,
      .ViewScale = 100,
      .ColumnGap = 708,
      .TextFont = -1,
      .Associated = false,
      .GeneratorVersion = "11.0.5604",
      .InfoVersion = 24689,
      .XmlNamespaces = ""};
  return head;
}

// One questionnaire's page, written paragraph by paragraph.
class TQuestionnairePage {
public:
  explicit TQuestionnairePage(TRtfPage &Page) : Page(Page) {}

  void Write(const TQuestionnaire &Card) {
    auto v = [&](const char *Key) { return QValue(Card, Key); };
    Put("\\pard\\plain\\f28\\fs22 {\\ul Форма АДВ-1}\\tab\\tab Код по ОКУД " +
        pfrrecords::RtfEmptyBox(13) + "\\par");
    // The title's cell is 6840 twips wide: it starts 108 before the margin, so it ends at 6732.
    Put("\\trowd\\trgaph108\\trleft-108\\cellx6732\\pard\\plain\\intbl\\f28\\b\\fs28 "
        "Анкета застрахованного лица\\cell\\row");
    Put("\\pard\\plain\\f28\\i\\fs22 Заполняется застрахованным лицом печатными буквами.\\par");
    FrameBegin();
    Line("Фамилия", FormCellText(v("ФАМ")));
    Line("Имя", FormCellText(v("ИМЯ")));
    Line("Отчество", FormCellText(v("ОТЧ")));
    // The number 1 gives Ж and any other number gives M.
    Line("Пол", FormCellText(IntOfStr(v("ПОЛ")) == 1 ? "Ж" : "M"), "(м / ж)");
    Line("Дата рождения", FormCellDateOfYMD(v("ДРЖ")), " года");
    Line("Место рождения:", "");
    Line("      город (село, дер., ...)", FormCellText(v("ПМПН")));
    Line("      район", FormCellText(v("ПМЙН")));
    Line("      область (край, респ., ...)", FormCellText(v("ПМРН")));
    Line("      страна", FormCellText(v("ПМСН")));
    // No value of the card goes here: 25 groups and a closing point make an empty ruled line.
    Put("\\f28\\fs22 Гражданство\\tab {\\ul " + StrRepeat(".  ", 25) + ".}\\par");
    FrameEnd();
    Put("\\f28\\fs22 Адрес постоянного места жительства\\par");
    FrameBegin();
    Line("Адрес\\tab индекс", FormCellText(v("РИ")));
    // The prefix picks the address: none for the registration, П for the actual one, as with the
    // index keys РИ and ПРИ.
    Line("регистрации\\tab адрес", FormCellText(pfrrecords::AddressPrintLine(QAddress(Card, ""))));
    FrameEnd();
    FrameBegin();
    Line("Адрес места\\tab индекс", FormCellText(v("ПРИ")));
    Line("жительства\\tab адрес", FormCellText(pfrrecords::AddressPrintLine(QAddress(Card, "П"))));
    Put("\\f28\\fs22 фактический\\par");
    Put("\\f28\\fs16 (заполнять при отличии от адреса регистрации)\\par");
    FrameEnd();
    FrameBegin();
    Line("Телефоны", FormCellText(v("ТЕЛ")));
    Put("\\f28\\fs16 (домашний и/или рабочий)\\par");
    FrameEnd();
    FrameBegin();
    Put("\\f28\\fs22 Документ, удостоверяющий личность\\par");
    // No table of document kinds is passed here, unlike the file windows, whose input carries one.
    Line("Вид документа", FormCellText(DocKindOf(v("ДОК"), nullptr).Kind));
    Put("\\f28\\fs16 (указать название документа: паспорт, удостоверение личности и др.) \\par");
    // Two values, each in its cells; the two blanks between them are no value's.
    Put("\\f28\\fs22 Серия, номер\\tab " + Value(FormCellText(v("СЕР"))) + "  " +
        Value(FormCellText(v("НОМ"))) + "\\par");
    Line("Дата выдачи", FormCellDateOfYMD(v("ДВД")), " года");
    Line("Кем выдан ", FormCellText(v("КЕМ")));
    Put("\\pard\\plain\\f28\\fs22\\par");
    Put("\\trowd\\trgaph108\\trleft-108\\cellx4820\\cellx10065\\pard\\plain\\intbl\\f28\\fs22 "
        "Дата заполнения\\line " +
        Value(FormCellDateOfYMD(v("ЗПЛ"))) +
        " года\\cell Личная подпись\\line застрахованного лица " + StrRepeat("_", 13) +
        "\\cell\\row");
    Put("\\pard\\plain\\f28\\fs22\\par");
  }

private:
  // Takes text already cut into cells. Escaping comes last, since points put in after it would
  // split the escape sequences. The braces keep bold and underline from running on into the text
  // that follows.
  static std::string Value(const std::string &Cells) {
    std::string escaped;
    RtfTextEscape(Cells, escaped);
    return "{\\b\\ul\\fs22 " + escaped + "}";
  }
  void Put(const std::string &Text) { Page.Put(Text); }
  // Sets the borders and the tab stop at 3402 for the paragraphs that follow. Line relies on this
  // and writes no \pard of its own, which would drop both.
  void FrameBegin() {
    Put("\\pard\\plain\\brdrt\\brdrs\\brdrw10\\brdrl\\brdrs\\brdrw10\\brdrb\\brdrs\\brdrw10"
        "\\brdrr\\brdrs\\brdrw10\\tx3402\\f28\\fs22");
  }
  // A thin paragraph without borders closes a block: paragraphs with the same borders that
  // follow one another are drawn as one box, which would join the blocks and the caption
  // between them.
  void FrameEnd() { Put("\\pard\\plain\\f28\\fs8\\par"); }
  // Caption and After go out as raw RTF, so a caption may carry its own \tab, but special
  // characters in them are not escaped. Empty Cells leave out the tab and the value; FormCellText
  // gives blank cells for an empty value, so this happens just for a heading passed with "". Font
  // and size are restated each time because the small hints between lines change them.
  void Line(const std::string &Caption, const std::string &Cells, const std::string &After = "") {
    Put("\\f28\\fs22 " + Caption + (Cells.empty() ? "" : "\\tab " + Value(Cells)) + After +
        "\\par");
  }
  TRtfPage &Page;
};

} // namespace

// Goes char by char, so a letter gets one cell only in a single-byte code page. "AB" with "."
// gives ".A.B.".
std::string StrCharsSeparate(const std::string &Text, const std::string &Separator) {
  if (Text.empty())
    return "";
  std::string r;
  for (char c : Text)
    r += Separator + c;
  return r + Separator;
}

std::string FormCellText(const std::string &Text) { return CellsOf(Text, std::string(10, ' ')); }

// The empty date is 18 characters, two quotes around two blanks and 14 blanks more, and so takes
// 18 cells.
std::string FormCellDateText(const std::string &Text) {
  return CellsOf(Text, "\"  \"" + std::string(14, ' '));
}

// The validity check comes before the substr calls, which throw when they start past the end of a
// short text. 20090915 becomes "15" СЕНТЯБРЯ 2009 and is then cut into cells, the quotes and
// blanks taking cells too.
std::string FormCellDateOfYMD(const std::string &YMD) {
  TLxDate date;
  if (!date.YMDSet(YMD))
    return FormCellDateText("");
  const std::string month =
      StrToUpper(LxDateNames().MonthNameGenitive(int(IntOfStr(YMD.substr(4, 2)))));
  return FormCellText("\"" + YMD.substr(6, 2) + "\" " + month + " " + YMD.substr(0, 4));
}

void QuestionnairesRtfWrite(TRtfPage &Page, const std::vector<TQuestionnaire> &Rows,
                            std::string *Numbers) {
  Page.HeadWrite(Head());
  TQuestionnairePage page(Page);
  bool first = true;
  // The page change goes before each card but the first, so none is left over at either end.
  auto one = [&](const TQuestionnaire &Card) {
    if (!first)
      Page.PageWrite();
    first = false;
    page.Write(Card);
  };
  if (!Numbers) {
    for (const TQuestionnaire &card : Rows)
      one(card);
  } else {
    // The outer loop runs over the numbers, so they set the page order. A number given twice
    // prints twice, one shared by several rows prints all of them, and an unknown one prints
    // nothing.
    while (!Numbers->empty()) {
      std::string number;
      StrSplitChar(number, *Numbers, ',');
      for (const TQuestionnaire &card : Rows)
        if (QValue(card, "ТАБ") == number)
          one(card);
    }
  }
  Page.EndWrite();
}

// Numbers is used up by the print, so a caller who needs the list again must keep a copy.
bool QuestionnairesPrint(const TRtfPrint &Print, const std::vector<TQuestionnaire> &Rows,
                         std::string *Numbers) {
  return RtfPrintRun(Print, [&](TRtfPage &Page) { QuestionnairesRtfWrite(Page, Rows, Numbers); });
}

} // namespace adv1
