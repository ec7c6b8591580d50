#include "forms/receipts/Receipts09a/KvitRtf.h"

#include "forms/common/RtfPage.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxStr.h"

#include <vector>

namespace receipts09a {

namespace {

// One cell of a block's right part: its width, the label and the control whose value follows
// it (on a line of its own when Broken). Sum is the amount's cell, Small the form number's.
struct TKvitCell {
  int Width;
  const char *Label = "";
  const char *Control = "";
  bool Broken = false;
  bool Small = false;
};
using TKvitRight = std::vector<TKvitCell>;

// The right part of both blocks, row by row.
// clang-format off
const TKvitRight RightRows[] = {
    {{2835, "Индекс документа", "EditInd"}, {1304, "Статус", "EditStatus"},
     {681, "Форма №", "EditForm", false, true}},
    {{2410, "Ф.И.О.", "EditName0"}, {2410, "Адрес", "EditAdress"}},
    {{2410, "ИНН", "EditINN0"}, {2410, "Сумма", "EditSum"}},
    {{2410, "Банк получателя", "EditBank", true}, {2410, "БИК", "EditBIK"}},
    {{2410}, {2410, "Сч. №", "EditBankAcc"}},
    {{2410, "Получатель", "EditPrin", true}, {2410, "Сч. №", "EditPrinAcc"}},
    {{2410}, {2410, "ИНН", "EditPrinINN"}},
    {{2410}, {2410, "КПП", "EditPrinKPP"}},
    {{2410, "КБК", "EditKBK"}, {2410, "ОКТМО", "EditOKTMO"}},
    {{3404, "Штрих-код", "EditKOD", true}, {1416, "(107)", "Edit107", true}},
    {{3404}, {708, "(106)", "Edit106", true}, {708, "(110)", "Edit110", true}},
    {{2410, "Дата", "EditDate"}, {2410, "Подпись", "EditName1"}},
};
// clang-format on

// What the blocks differ in: the title, the row whose left cell says "Отметки банка" and the
// heights (negative: exactly, positive: at least, 0: as the text needs).
struct TKvitBlock {
  const char *Title;
  size_t MarksRow;
  int Heights[12];
};
const TKvitBlock Blocks[] = {
    {"Извещение", 10, {0, -700, -260, 260, 260, 280, 280, 280, -270, -390, -390, -280}},
    {"Квитанция", 5, {0, -700, -260, -430, -430, 340, 340, 340, -270, -390, -390, -280}},
};

// The table starts at -28, its left column 2835 wide, the whole 7627.
const int TableLeft = -28, LeftWidth = 2835;

std::string Hex(const std::string &Text) {
  std::string r;
  RtfTextHexEscape(Text, r);
  return r;
}

std::string Plain(const std::string &Text) {
  std::string r;
  RtfTextEscape(Text, r);
  return r;
}

const TRtfHeadEdition Head{.DefaultFont = 0,
                           .Fonts = RtfFontsTimesArial(),
                           .Page = {11906, 16838, 1134, 1134, 567, 567, 397, 397},
                           .NormalSize = 20,
                           .ExtraStyles =
                               "{\\s2\\qc \\keepn\\b\\fs19 \\sbasedon0 \\snext0 heading 2;}",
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

void CellWrite(TRtfPage &Page, const TKvitCell &Cell, const TKvitValue &Value) {
  std::string text = "{\\pard\\plain \\ql\\intbl ";
  if (*Cell.Label != 0) {
    const std::string size = Cell.Small ? "\\fs12 " : "\\fs16 ";
    std::string v = Value(Cell.Control);
    if (std::string(Cell.Control) == "EditSum")
      v = KvitAmount(v);
    text += "{\\i" + size + Hex(Cell.Label) + (Cell.Broken ? "}\\line " : " }");
    text += "{\\b" + size + Plain(v) + "}";
  }
  Page.Put(text + "\\cell }");
}

void BlockWrite(TRtfPage &Page, const TKvitBlock &Block, const TKvitValue &Value) {
  for (size_t r = 0; r < std::size(RightRows); ++r) {
    // The left column is two merged cells: the title down to the row of "Отметки банка",
    // which starts a cell of its own down to the block's last row.
    const bool first = r == 0 || r == Block.MarksRow;
    std::vector<TRtfCell> cells{{LeftWidth, RtfSides, first ? 1 : 2}};
    for (const TKvitCell &c : RightRows[r])
      cells.push_back({c.Width, RtfSides});
    Page.RowDefWrite(Block.Heights[r], cells, TableLeft);
    if (r == 0)
      Page.Put("{\\pard\\plain \\s2\\qc \\keepn\\intbl\\b\\fs19 " + Hex(Block.Title) + "\\cell }");
    else if (r == Block.MarksRow)
      Page.Put("{\\pard\\plain \\qc\\intbl\\b\\fs19 " + Hex("Отметки банка") + "\\cell }");
    else
      Page.Put("{\\pard\\plain \\intbl \\cell }");
    for (const TKvitCell &c : RightRows[r])
      CellWrite(Page, c, Value);
    Page.Put("{\\pard\\plain \\intbl \\row }");
  }
}

} // namespace

std::string KvitAmount(const std::string &Sum) {
  const std::string s = StrTrim(Sum);
  if (s.empty())
    return s;
  const size_t point = s.find('.');
  const std::string fraction = point == std::string::npos ? "" : s.substr(point + 1);
  if (fraction.find_first_not_of('0') != std::string::npos)
    return s;
  return s.substr(0, point) + "=";
}

void KvitRtf(TRtfPage &Page, const TKvitValue &Value) {
  Page.HeadWrite(Head);
  Page.RowsAtLeft = true;
  for (const TKvitBlock &b : Blocks)
    BlockWrite(Page, b, Value);
  Page.ParWrite();
  Page.EndWrite();
}

} // namespace receipts09a
