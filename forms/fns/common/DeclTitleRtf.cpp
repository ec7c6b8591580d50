/*
 * Lays out title-page rows as cells placed by their right edges and hands them to the page writer
 * P. The taxpayer's values come from the record through Key; the boxes the tax office fills in are
 * given an empty value. Methods that write add their rows at once, so the caller's order of calls
 * is the order on the sheet. Those that return or extend cells leave the row open: the caller
 * appends further cells with growing edges and writes it.
 */
#include "forms/fns/common/DeclTitleRtf.h"

#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"

namespace fns {

namespace {
// Half-points, so 7, 8 and 10 pt.
const int Label = 14, Caption = 16, Value = 20;
}

std::string TDeclTitle::Key(const std::string &Name, const std::string &Default) const {
  return Record.FieldGet(Name, Default);
}

std::vector<TDeclCell> TDeclTitle::KindCells() const {
  // The two keys differ only in the case of their last letter, so that case must be kept. The kind
  // is read with the default "1", the correction's box with none.
  return {Text(1219, "Вид документа", Label, RtfAlignRight), Box(1503, Key("Д_В", "1")),
          Text(1673, "/", Caption, RtfAlignCentre, false, RtfSideLines), Box(1957, Key("Д_в"))};
}

void TDeclTitle::OfficeWrite() {
  std::vector<TDeclCell> office = {Text(1309, "Представляется в"),
                                   Text(8041, Key("Ф_ФНСН"), Value, RtfAlignCentre, true),
                                   Text(8487, "Код", Label, RtfAlignRight)};
  // Padding on the left keeps a short code in the right-hand boxes: "77" leaves the first two of
  // the four blank.
  DeclBoxesAt(office, {8768, 9049, 9330, 9611}, StrPadLeft(Key("Ф_ФНС"), ' ', 4));
  P.RowWrite(office, 284);
  P.TextWrite(RtfAlignCentre, false, P.Frame.NoteSize, "(наименование налогового органа)");
}

void TDeclTitle::TaxpayerWrite() {
  P.RowWrite({Text(9611, Organisation() ? Key("Ф_ЮН") : Joined("Ф_ФФ", "Ф_ФИ", "Ф_ФО"), Value,
                   RtfAlignCentre, true)});
  P.TextWrite(RtfAlignCentre, false, P.Frame.NoteSize,
              "(полное наименование организации / Фамилия, Имя, Отчество индивидуального "
              "предпринимателя)");
}

void TDeclTitle::PageCountWrite(int Pages, bool CopiesBroken) {
  std::vector<TDeclCell> count = {Text(2378, "Данная декларация составлена на")};
  // Three boxes take the count with leading zeros, 7 as "007"; a count above 999 does not fit.
  DeclBoxesAt(count, {2659, 2938, 3217}, StrPadLeft(StrOfInt(Pages), '0', 3));
  count.push_back(Text(4862, "страницах"));
  count.push_back(Text(8163,
                       CopiesBroken ? "С приложением подтверждающих\nдокументов или их копий на"
                                    : "С приложением подтверждающих документов или их копий на",
                       Label, RtfAlignRight));
  DeclBoxesAt(count, {8440, 8717, 8994}, {});
  count.push_back(Text(9611, "листах"));
  P.RowWrite(count, 284);
}

void TDeclTitle::SignersHeadWrite() {
  P.RowWrite({Text(4870,
                   "Достоверность и полноту сведений, указанных в настоящей декларации, "
                   "подтверждаю:",
                   Label, RtfAlignLeft, true),
              Text(9619, "Заполняется работником налогового органа", Label, RtfAlignCentre, true)});
  P.RowWrite({Text(4870, "Для организации", Label, RtfAlignLeft, true),
              Text(9619, "Сведения о представлении налоговой декларации", Label, RtfAlignCentre)});
}

void TDeclTitle::DateBoxes(std::vector<TDeclCell> &Row, const std::string &Date) {
  // Padded to ten characters, one for each edge, so an empty date gives ten blanks. In
  // "01.02.2008" the points fall on the third and sixth edges, 3206 and 3801, which SeparatedBoxes
  // treats as separators.
  SeparatedBoxes(Row, {2809, 3008, 3206, 3404, 3602, 3801, 4000, 4199, 4396, 4594},
                 StrPadRight(Date, ' ', 10));
}

// The last date box ends at 4594, so a caller goes on with a greater edge, as HeadSignWrite does
// with an empty cell to 4870.
std::vector<TDeclCell> TDeclTitle::SignCells(const std::string &Date) {
  // The title's signature space is open: the line under a signature is the pages' own.
  std::vector<TDeclCell> row = {
      Text(743, "Подпись"), {.Edge = 2086}, Text(2608, "Дата", Label, RtfAlignRight)};
  DateBoxes(row, Date);
  return row;
}

void TDeclTitle::PersonWrite(const std::string &Who, const std::string &Names,
                             const std::string &Right, bool Note, int NameSize) {
  P.RowWrite({Text(937, Who), Text(4870, Names, NameSize, RtfAlignCentre, true),
              Text(9619, Right, Label, RtfAlignCentre)});
  if (Note)
    P.RowWrite({{.Edge = 937},
                Text(4870, "Фамилия, Имя, Отчество (полностью)", P.Frame.NoteSize, RtfAlignCentre),
                {.Edge = 9619}});
}

void TDeclTitle::HeadSignWrite(int NameSize) {
  const bool org = Organisation();
  // Without an organisation the name and the date stay blank, but both rows are still written,
  // since their right-hand cells belong to the tax office's column.
  PersonWrite("Руководитель", org ? Joined("Ф_РФ", "Ф_РИ", "Ф_РО") : std::string(),
              "Данная декларация представлена (нужное отметить знаком V)", true, NameSize);
  std::vector<TDeclCell> row = SignCells(org ? Key("Д_Д") : std::string());
  row.insert(row.end(), {{.Edge = 4870},
                         Text(5494, "лично", Label, RtfAlignRight),
                         Box(5721, {}),
                         Text(6515, "по почте", Label, RtfAlignRight),
                         Box(6742, {}),
                         Text(9379, "уполномоченным представителем", Label, RtfAlignRight),
                         Box(9606, {})});
  P.RowWrite(row, 284);
}

void TDeclTitle::PagesOnWrite(const std::string &Left) {
  std::vector<TDeclCell> on = {Text(4870, Left), Text(5985, "на ", Label, RtfAlignRight)};
  DeclBoxesAt(on, {6234, 6483, 6733}, {});
  on.push_back(Text(9619, "страницах"));
  P.RowWrite(on, 284);
}

void TDeclTitle::CopiesWrite() {
  std::vector<TDeclCell> copies = {{.Edge = 4875},
                                   Text(7293, "документов или их копий на", Label, RtfAlignRight)};
  DeclBoxesAt(copies, {7520, 7747, 7974}, {});
  copies.push_back(Text(9619, "листах"));
  P.RowWrite(copies, 284);
}

void TDeclTitle::RegisteredWrite(int Count) {
  std::vector<TDeclCell> registered = {{.Edge = 4875}};
  for (const TDeclCell &c : RegisteredCells(Count))
    registered.push_back(c);
  P.RowWrite(registered, 284);
}

std::vector<TDeclCell> TDeclTitle::RegisteredCells(int Count) {
  // Eleven boxes after the caption; a twelfth takes room from the caption.
  std::vector<int> edges = {7370, 7597, 7824, 8051, 8278, 8505, 8732, 8959, 9186, 9413, 9647};
  // With twelve boxes the first one ends at 7143, and the caption gives way to 7143 - 227 = 6916.
  // Count only chooses between eleven and twelve: 5 still gives eleven, 15 gives twelve.
  if (Count > 11)
    edges.insert(edges.begin(), 7143);
  std::vector<TDeclCell> cells = {
      Text(edges.front() - 227, "Зарегистрирована за №", Label, RtfAlignCentre)};
  DeclBoxesAt(cells, edges, {});
  return cells;
}

void TDeclTitle::SubmittedWrite(const std::vector<TDeclCell> &Left) {
  std::vector<TDeclCell> submitted = Left;
  // The cells in Left must end before 7143, where this caption ends.
  submitted.push_back(Text(7143, "Дата представления декларации", Label, RtfAlignCentre));
  DeclBoxesAt(submitted, {7370, 7597, 7824, 8051, 8278, 8505, 8732, 8959, 9186, 9413}, {});
  P.RowWrite(submitted, 284);
}

std::vector<TDeclCell> TDeclTitle::NameSignCaptions(bool Line,
                                                    const std::vector<TDeclCell> &Right) const {
  // The signature line is the caption's top border; the unbordered cell from 2552 to 2716 keeps
  // the two lines apart.
  const int sides = Line ? RtfTop : RtfNoSides;
  std::vector<TDeclCell> row = {
      Text(2552, "Фамилия И.О.", P.Frame.NoteSize, RtfAlignCentre, false, sides),
      {.Edge = 2716},
      Text(4875, "Подпись", P.Frame.NoteSize, RtfAlignCentre, false, sides)};
  row.insert(row.end(), Right.begin(), Right.end());
  return row;
}

} // namespace fns
