/*
 * Writes the early calculation document as XML straight from the open calculation window.
 * BodyBuild runs the order: it opens the envelope, lets TBodyEarly write the title page, sections
 * 1 to 5 and the signer, then closes the envelope, moving the gauge between parts. What to write
 * comes from tables: the edition's lists of blocks, rows and columns give element names, levels
 * and keys, and the loops look the keys up in the form's cells, edits and record lists. The
 * functions after the class build the tables the early editions share. Form and edition are held
 * by reference throughout, so both must outlive the window.
 */
#include "forms/pfr/common/CalcXmlEarly.h"

#include "forms/pfr/common/CalcForm.h"
#include "forms/pfr/common/SectionList.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

#include <deque>

namespace pfr {

namespace {

// Pairs four element names with the keys of their edits, the total first and then the three
// months. Prefix "R32s321" gives "R32s321k3" for the total and "R32s321k4" to "R32s321k6" for the
// months. The pairs keep the name pointers, not copies, so Names must hold strings that live as
// long as the tables.
std::vector<std::pair<const char *, std::string>> Months(const char *const Names[4],
                                                         const std::string &Prefix) {
  std::vector<std::pair<const char *, std::string>> v;
  for (int i = 0; i < 4; ++i)
    v.emplace_back(Names[i], Prefix + "k" + StrOfInt(i + 3));
  return v;
}

// In these three arrays the position is the column: item 0 belongs to the total and items 1 to 3
// to the months, so the order must not change.
const char *const Counts[] = {"КоличествоЗЛ_Всего", "КоличествоЗЛ_1месяц", "КоличествоЗЛ_2месяц",
                              "КоличествоЗЛ_3месяц"};
const char *const Weights[] = {"УдельныйВес_Всего", "УдельныйВес_1месяц", "УдельныйВес_2месяц",
                               "УдельныйВес_3месяц"};
const char *const Sums[] = {"СуммаВсегоСначалаРасчетногоПериода", "СуммаПоследние1месяц",
                            "СуммаПоследние2месяц", "СуммаПоследние3месяц"};

// Sections 2.2 and 2.3: the group and its row in each.
const std::array<const char *, 3> Additional2x[] = {
    {"СуммаВыплатИвознаграждений", "280", "290"},
    {"НеПодлежащиеОбложению", "281", "291"},
    {"СуммаРасходовПринимаемыхКвычету", "282", "292"},
    {"БазаДляНачисленияСтраховыхВзносовПоДопТарифу", "283", "293"},
    {"НачисленоПоДопТарифу", "284", "294"},
    {"КоличествоФЛПоКоторымСВначисленыПоДопТарифу", "285", "295"},
};
// Section 3.1: the four payments of a person.
const char *const Payments31[] = {"R31_У", "R31_1", "R31_2", "R31_3"};

// The next item of a separator-led list whose separator was taken off: the text before the
// separator, or the whole rest.
std::string ItemNext(std::string &Rest, char Separator) {
  // Rest is consumed as it is read. From "a;b" the first call returns "a" and leaves "b", the
  // second returns "b" and leaves nothing. An empty Rest gives an empty item, and two separators
  // in a row give an empty item between them.
  const size_t at = Rest.find(Separator);
  std::string item = Rest.substr(0, at);
  Rest = at == std::string::npos ? "" : Rest.substr(at + 1);
  return item;
}

// The body of the document on the family's element writers.
class TBodyEarly : public TCalcXmlBody {
public:
  // The base keeps its own references private, so the class holds the window and form again, and
  // the whole early edition where the base sees only its Xml part. Title, Section1, Section3,
  // Section4 and Closing hide base methods of the same name that are not virtual: called through a
  // TCalcXmlBody reference, the base versions would run instead.
  TBodyEarly(TFormEFFile &W, TCalcForm &M, const TCalcXmlEarlyEdition &E)
      : TCalcXmlBody(W, M, E.Xml), W(W), M(M), E(E) {}

  // The name parts at Inner inside Element at L.
  void Names(int L, int Inner, const std::string &Element, const std::string &Name) {
    // L and Inner are separate because the title page writes both at 0 while the signer nests the
    // parts at 6 under an element at 4.
    const std::array<std::string, 3> parts = PfrNameSplit(Name);
    Open(L, Element);
    Leaf(Inner, "Фамилия", parts[0]);
    Leaf(Inner, "Имя", parts[1]);
    Leaf(Inner, "Отчество", parts[2]);
    Close(L, Element);
  }

  void Title() {
    std::string code;
    Leaf(0, "РегистрационныйНомерПФР", M.RegNumber());
    Leaf(0, "НомерКорректировки", PfrNumberOfThree(TextOf(M.EditNumKorrect)));
    ComboCodeGet(M.ComboBoxPeriod, "03", code);
    Leaf(0, "КодОтчетногоПериода", code);
    Leaf(0, "КалендарныйГод", TextOf(M.EditYear));
    const std::string likvid = QtToCp(M.ComboBoxLikvid->currentText());
    // The element is left out when the combo box shows only blanks; otherwise its text goes out
    // untrimmed.
    if (!StrTrim(likvid).empty())
      Leaf(2, "ПрекращениеДеятельности", likvid);
    const std::string name = TextOf(M.Edit("EditFirmName"));
    // One radio button decides three places below. An organisation gets its name in upper case, a
    // KPP and an "ОГРН"; anyone else gets a name split into three parts, no KPP and an "ОГРНИП",
    // read from the same edit.
    const bool ul = M.RadioButtonUL->isChecked();
    if (ul)
      Leaf(0, "НаименованиеОрганизации", PfrUpper(name));
    else
      Names(0, 0, "ФИОфизическогоЛица", name);
    Leaf(0, "ИНН", TextOf(M.EditINN));
    if (ul)
      Leaf(0, "КПП", TextOf(M.EditKPP));
    Leaf(0, ul ? "ОГРН" : "ОГРНИП", TextOf(M.Edit("EditOGRN")));
    Leaf(0, "КодПоОКАТО", TextOf(M.Edit("EditOKATO")));
    Leaf(0, "КодПоОКВЭД", TextOf(M.Edit("EditOKVED")));
    Leaf(0, "Телефон", TextOf(M.Edit("EditTel")));
    CalcAddressWrite(W, M);
    Leaf(0, "КоличествоЗЛ", PfrCount(TextOf(M.Edit("EditZ_Face"))));
    Leaf(0, "СреднесписочнаяЧисленность", PfrCount(TextOf(M.Edit("EditSr_Chisl"))));
    Leaf(0, "КоличествоСтраниц", PfrCount(TextOf(M.EditPage)));
    Leaf(0, "КоличествоЛистовПриложения", PfrCount(TextOf(M.EditList)));
  }

  void Section1() {
    Open(4, "Раздел1РасчетПоНачисленнымУплаченным");
    for (const TCalcXmlBlock1 &b : E.Xml.Section1) {
      // The null test has to come first, because *b.Row may not be read through a null pointer.
      // Entries that open or close a group carry neither a row code nor amounts, hence the skip.
      if (!b.Row || !*b.Row) {
        if (b.Row)
          Close(b.Level, b.Name);
        else
          Open(b.Level, b.Name);
        continue;
      }
      const std::string row = b.Row;
      Open(b.Level, b.Name);
      Leaf(b.Level + 2, "КодСтроки", row);
      for (const auto &[name, column] : E.Columns1) {
        // Of row 121 only the insurance part is kept.
        const bool zero = row == "121" && std::string(column) != "3";
        // The replaced cells still pass through Amount, so the edition's rule on zeros decides
        // whether they appear as "0.00" or not at all. For row 121, column "3" is read from the
        // form and the other columns are not looked up.
        Amount(b.Level + 2, name, zero ? "0.00" : M.Cell(Section1Key(row, column)));
      }
      Close(b.Level, b.Name);
    }
    Close(4, "Раздел1РасчетПоНачисленнымУплаченным");
  }

  void Section2() {
    // The outer element is optional. The same test guards its Close at the end of the method, and
    // the two must stay alike or the elements no longer balance.
    if (!E.Section2.empty())
      Open(4, E.Section2);
    const TRowStore &s = M.List21->Store();
    const int at = E.Block2Level;
    // Each record of the tariff list gives a block of its own, in the list's order; an empty list
    // gives none.
    for (int row : s.Order()) {
      const auto values = [&](const TCalcXmlRowBlock &B) {
        std::array<std::string, 4> v;
        for (int i = 0; i < 4; ++i) {
          // The key joins row and column: row "201" gives "R2S201K3" for the total and "R2S201K4"
          // to "R2S201K6" for the months, the order RowValues expects.
          const std::string text = s.Value(row, std::string("R2S") + B.Row + "K" + StrOfInt(i + 3));
          // Counts of a block are written whole: rounded.
          v[size_t(i)] = B.Persons
                             ? M.Edition.Numbers.StrOfFloat(0, M.Edition.Numbers.FloatOfStr(text))
                             : text;
        }
        return v;
      };
      const auto part = [&](const char *Name, const auto &Blocks) {
        Open(8, Name);
        for (const TCalcXmlRowBlock &b : Blocks) {
          Open(10, b.Name);
          RowValues(12, b.Code, values(b), b.Persons);
          Close(10, b.Name);
        }
        Close(8, Name);
      };
      // Only the block's own element takes its level from the edition. Its contents stay at the
      // fixed levels 8, 10 and 12, so Block2Level changes the indent and not the nesting.
      Open(at, E.Block2);
      Leaf(8, "КодТарифа", s.Value(row, "Kod"));
      part("НаОбязательноеПенсионноеСтрахование", E.Pension2);
      part("НаОбязательноеМедицинскоеСтрахование", E.Medical2);
      Close(at, E.Block2);
    }
    for (const TCalcXmlAdditional &a : E.Additional2) {
      if (!M.Ticked(a.Ok))
        continue;
      Open(6, a.Name);
      for (const auto &r : Additional2x) {
        Open(8, r[0]);
        // Column is an index into a row of Additional2x: 1 picks codes 280 to 285 and 2 picks 290
        // to 295. Index 0 is the element name, so an edition must not use it.
        const std::string code = r[size_t(a.Column)];
        // The code serves twice, as the row code written and as the end of the edits' key. Codes
        // ending in 5, here 285 and 295, count persons; the other five rows are sums.
        RowValues(10, code, Edits(a.Prefix + code), code.back() == '5');
        Close(8, r[0]);
      }
      Close(6, a.Name);
    }
    if (!E.Section2.empty())
      Close(4, E.Section2);
  }

  void Section3() {
    const TCalcXmlEdition &e = E.Xml;
    // The boxes are checked before anything is written, so that a section with no ticked
    // subsection leaves no empty element in the file.
    bool any = false;
    for (const TCalcXmlBlock3 &b : e.Blocks3)
      any = any || M.Ticked(b.Ok);
    if (!any)
      return;
    Open(4, e.Section3);
    for (const TCalcXmlBlock3 &b : e.Blocks3) {
      if (!M.Ticked(b.Ok))
        continue;
      Open(6, b.Name);
      // A block that is not an activity list and has no groups is taken for the list of disabled
      // persons. A new subsection therefore needs at least one group, or it would be written as
      // that list.
      if (b.Activities)
        Activities();
      else if (b.Groups.empty())
        Disabled();
      for (const TCalcXmlGroup3 &g : b.Groups)
        Group3(g);
      Close(6, b.Name);
    }
    Close(4, e.Section3);
  }

  // Section 3.1: the disabled persons with their certificates and payments.
  void Disabled() {
    const TRowStore &s = M.List31->Store();
    Leaf(8, "КоличествоРаботниковИнвалидов", StrOfInt(s.Count()));
    int n = 0;
    for (int row : s.Order()) {
      Open(8, "СведенияОработникеИнвалиде");
      Leaf(10, "НомерПП", StrOfInt(++n));
      Open(10, "ФИО");
      Leaf(12, "Фамилия", PfrUpper(s.Value(row, "R31_Ф")));
      Leaf(12, "Имя", PfrUpper(s.Value(row, "R31_И")));
      Leaf(12, "Отчество", PfrUpper(s.Value(row, "R31_О")));
      Close(10, "ФИО");
      // OneCertificate writes the payments and closes the person's element itself, so the loop
      // must go straight to the next person.
      if (!E.Certificates31) {
        OneCertificate(s, row);
        continue;
      }
      // Both fields hold lists in which the first character is the separator, for example
      // ",01.02.2012,05.03.2012". That character is remembered and cut off, leaving
      // "01.02.2012,05.03.2012" for two rounds of the loop below. Each field may use a separator
      // of its own. A field must begin with its separator, since the first character is dropped
      // whatever it is.
      std::string issued = StrTrim(s.Value(row, "R31_Д1")), ends = StrTrim(s.Value(row, "R31_Д2"));
      const char issuedBy = issued.empty() ? ' ' : issued[0], endsBy = ends.empty() ? ' ' : ends[0];
      issued = issued.empty() ? "" : issued.substr(1);
      ends = ends.empty() ? "" : ends.substr(1);
      const auto date = [](const std::string &Item) {
        return PfrDate(StrTrim(Item), StrTrim(Item));
      };
      // Issue and expiry dates are paired by position. The loop runs until both lists are used up,
      // so when one is shorter the remaining certificates get an empty item for its date. With
      // both fields empty no certificate is written.
      while (!issued.empty() || !ends.empty()) {
        const std::string from = ItemNext(issued, issuedBy), to = ItemNext(ends, endsBy);
        Open(10, "СведенияИзСправки");
        Leaf(12, "ДатаВыдачиСправки", date(from));
        Leaf(12, "ДатаОкончанияДействия", date(to));
        Close(10, "СведенияИзСправки");
      }
      Open(10, "СуммыВыплатИвознаграждений");
      for (int i = 0; i < 4; ++i)
        Leaf(12, Sums[i], Money(s.Value(row, Payments31[i])));
      Close(10, "СуммыВыплатИвознаграждений");
      Close(8, "СведенияОработникеИнвалиде");
    }
    Open(8, "ИтогоВыплат");
    // The totals are summed by the list over the same keys the persons' payments were read from,
    // so Payments31 keeps lines and totals in step.
    for (int i = 0; i < 4; ++i)
      Leaf(10, Sums[i], Money(M.List31->Total(Payments31[i], M.Edition.Numbers)));
    Close(8, "ИтогоВыплат");
  }

  // The rest of a 3.1 person of one certificate: its dates beside the person, the period's total
  // two blanks deeper than its months.
  void OneCertificate(const TRowStore &S, int Row) {
    Leaf(10, "ДатаВыдачиСправки", StrTrim(PfrDate(S.Value(Row, "R31_Д1"), "")));
    Leaf(10, "ДатаОкончанияДействия", StrTrim(PfrDate(S.Value(Row, "R31_Д2"), "")));
    Open(10, "СуммыВыплатИвознаграждений");
    // The levels differ only in indent: the four sums are siblings inside the same element.
    for (int i = 0; i < 4; ++i)
      Leaf(i == 0 ? 12 : 10, Sums[i], Money(S.Value(Row, Payments31[i])));
    Close(10, "СуммыВыплатИвознаграждений");
    Close(8, "СведенияОработникеИнвалиде");
  }

  // Section 4 goes out as its list holds it.
  void Section4() {
    if (!M.Ticked("R4ok"))
      return;
    const TRowStore &s = M.List4->Store();
    Open(4, "Раздел4СуммыДоначисленныхСтраховыхВзносов");
    int n = 0;
    for (int row : s.Order()) {
      Open(6, "СуммаДоначисленныхВзносовЗаПериод");
      Leaf(8, "НомерПП", StrOfInt(++n));
      // Basis, surrounding element and amounts come from the edition; an empty name drops the
      // first two.
      if (!E.Basis4.empty())
        Leaf(8, E.Basis4, s.Value(row, "R4_Осн"));
      Leaf(8, "Год", s.Value(row, "R4_Г"));
      Leaf(8, "Месяц", s.Value(row, "R4_М"));
      // The amounts move two levels deeper when the edition wraps them. They are written with Leaf
      // and not Amount, so the rule that leaves zeros out does not apply to them.
      const int at = E.Sums4.empty() ? 8 : 10;
      if (!E.Sums4.empty())
        Open(8, E.Sums4);
      for (const auto &[name, key] : E.Amounts4)
        Leaf(at, name, s.Value(row, key));
      if (!E.Sums4.empty())
        Close(8, E.Sums4);
      Close(6, "СуммаДоначисленныхВзносовЗаПериод");
    }
    Open(6, "ИтогоДоначислено");
    // The same table drives lines and totals, so each amount of a line has its total under the
    // same name and in the same order. The totals are not wrapped in Sums4.
    for (const auto &[name, key] : E.Amounts4)
      Leaf(8, name, M.List4->Total(key, M.Edition.Numbers));
    Close(6, "ИтогоДоначислено");
    Close(4, "Раздел4СуммыДоначисленныхСтраховыхВзносов");
  }

  void Closing() {
    std::string code;
    ComboCodeGet(M.ComboBoxPlat, "1", code);
    W.LineAdd("<ЛицоПодтверждающееСведения>" + code + "</ЛицоПодтверждающееСведения>");
    Names(4, 6, "ФИОлицаПодтверждающегоСведения", TextOf(M.Edit("EditFIO1")));
    // The representative's elements go with code "2" only.
    if (code == "2") {
      // The firm's name is optional and left out when blank, while the document element below is
      // written for every representative, even with an empty edit.
      const std::string firm = TextOf(M.Edit("EditUpolnUL"));
      if (!firm.empty())
        Leaf(4, "НаименованиеОрганизацииПредставителя", firm);
      Open(4, "ДокументПодтверждающийПолномочияПредставителя");
      Leaf(6, "НаименованиеУдостоверяюшего", TextOf(M.Edit("EditDoc")));
      Close(4, "ДокументПодтверждающийПолномочияПредставителя");
    }
    // The date as typed, escaped: a pasted "<" or "&" must not break the file (house decision 5).
    W.ElementAdd(0, "ДатаЗаполнения", TextOf(M.EditDate));
  }

private:
  TFormEFFile &W;
  TCalcForm &M;
  const TCalcXmlEarlyEdition &E;
};

} // namespace

// Builds the table that Section1 walks from top to bottom, so the order of the entries is the
// order in the file: rows 100, 110 to 114, 120, 130, 140 to 144, 145 and 150, with 121 after 120
// when Accrued120 is set.
std::vector<TCalcXmlBlock1> CalcXmlSection1Early(const std::string &Year, bool Accrued120) {
  // The names live as long as the editions' tables that point at them.
  static std::deque<std::string> names;
  // Appends the year to a base name, "ВсегоКуплате" and "2012" giving "ВсегоКуплате2012", and
  // returns a pointer into the stored string. The store has to be a deque: adding at its end
  // leaves the earlier strings where they are, whereas a vector could move them and break the
  // pointers already handed out. Each call of the function stores its names anew.
  const auto name = [&Year](const char *Base) {
    names.push_back(Base + Year);
    return names.back().c_str();
  };
  // Adds seven entries: the group's start with a null row, five blocks and the group's end with a
  // row of "". Rows must hold five codes in the order of the elements: total, three months, sum of
  // the three months.
  const auto months = [&](std::vector<TCalcXmlBlock1> &R, const char *Group, const char *Rows[5]) {
    R.push_back({name(Group), 6, nullptr});
    const char *const elements[] = {"ВсегоСначалаРасчетногоПериода", "ПоследниеТриМесяца1с",
                                    "ПоследниеТриМесяца2с", "ПоследниеТриМесяца3с",
                                    "ПоследниеТриМесяцаИтого"};
    for (int i = 0; i < 5; ++i)
      R.push_back({name(elements[i]), 8, Rows[i]});
    R.push_back({name(Group), 6, ""});
  };
  std::vector<TCalcXmlBlock1> r = {
      {name("ОстатокЗадолженностиНаНачалоРасчетногоПериода"), 6, "100"}};
  const char *accrued[] = {"110", "111", "112", "113", "114"},
             *paid[] = {"140", "141", "142", "143", "144"};
  months(r, "НачисленоСначалаРасчетногоПериода", accrued);
  // With the flag, rows 120 and 121 become blocks at level 8 inside a group; without it, the
  // group's name serves row 120 itself at level 6. The element of row 121 carries no year.
  if (Accrued120) {
    const char *group = name("ДоначисленоСначалаРасчетногоПериода");
    r.push_back({group, 6, nullptr});
    r.push_back({name("ВсегоСначалаРасчетногоПериода"), 8, "120"});
    r.push_back({"СсуммПревышающихПредельнуюВеличинуБазы", 8, "121"});
    r.push_back({group, 6, ""});
  } else
    r.push_back({name("ДоначисленоСначалаРасчетногоПериода"), 6, "120"});
  r.push_back({name("ВсегоКуплате"), 6, "130"});
  months(r, "УплаченоСначалаРасчетногоПериода", paid);
  r.push_back({name("ВтомЧислеЗаПредыдущиеРасчетныеПериоды"), 6, "145"});
  r.push_back({name("ОстатокЗадолженностиНаКонецРасчетногоПериода"), 6, "150"});
  return r;
}

// The table is built once and returned by reference. CalcXmlEditionEarly copies it, so an edition
// can append its own rows without changing it for others. The rows leave Persons unset, so they
// are written as sums and not rounded.
const std::vector<TCalcXmlRowBlock> &CalcXmlByAgeEarly() {
  static const std::vector<TCalcXmlRowBlock> rows = {
      {"ВыплатыИвознаграждения_1966старше", "201", "201"},
      {"ВыплатыИвознаграждения_1967моложе", "202", "202"},
      {"ВыплатыИвознаграждения_ВременноИГ", "203", "203"},
      {"НеПодлежащиеОбложению_1966старше", "211", "211"},
      {"НеПодлежащиеОбложению_1967моложе", "212", "212"},
      {"НеПодлежащиеОбложению_ВременноИГ", "213", "213"},
      {"СуммаРасходовПринимаемыхКвычету_1966старше", "221", "221"},
      {"СуммаРасходовПринимаемыхКвычету_1967моложе", "222", "222"},
      {"СуммаРасходовПринимаемыхКвычету_ВременноИГ", "223", "223"},
      {"ПревышающиеПредельнуюВеличинуБазы_1966старше", "231", "231"},
      {"ПревышающиеПредельнуюВеличинуБазы_1967моложе", "232", "232"},
      {"ПревышающиеПредельнуюВеличинуБазы_ВременноИГ", "233", "233"},
  };
  return rows;
}

// Code and Row are equal in every entry here: the code written is also the row read, "271" coming
// from "R2S271K3" to "R2S271K6".
const std::vector<TCalcXmlRowBlock> &CalcXmlMedicalEarly() {
  static const std::vector<TCalcXmlRowBlock> rows = {
      {"СуммаВыплатИвознаграждений", "271", "271"},
      {"НеПодлежащиеОбложению", "272", "272"},
      {"СуммаРасходовПринимаемыхКвычету", "273", "273"},
      {"ПревышающиеПредельнуюВеличинуБазы", "274", "274"},
      {"БазаДляНачисленияСтраховыхВзносовНаОМС", "275", "275"},
      {"НачисленоНаОМС", "276", "276"},
  };
  return rows;
}

// The order of the list is the order of the subsections in the file.
std::vector<TCalcXmlBlock3> CalcXmlBlocks3Early() {
  using G = TCalcXmlGroup3;
  using F = TCalcXmlForm;
  TCalcXmlBlock3 it = CalcXmlBlockIT();
  // The shared block is a copy, so renaming it leaves other editions alone. The second rename
  // relies on the register extract being the last group; adding a group behind it would rename the
  // wrong one.
  it.Name = "Раздел3_4_ДляОрганизацийИТ";
  it.Groups.back().Name = "СведенияОвыпискеИзРеестраИТорганизаций";
  std::vector<TCalcXmlBlock3> usn = CalcXmlBlocksUSN();
  // The shared list must hold these two blocks in this order, because they are renamed and later
  // placed by index.
  usn[0].Name = "Раздел3_6_ДляОрганизацийПрименяющихУСН";
  usn[1].Name = "Раздел3_7_ДляНекоммерческихОрганизацийПрименяющихУСН";
  // Builds the two columns of a 3.8 row: "381" gives the keys "R38s381c3" and "R38s381c4". Mostly
  // they are the previous and the current period; row 385 uses them for a date and a number, hence
  // its Trimmed form.
  const auto two = [](const std::string &Row, const char *First, const char *Second) {
    return std::vector<std::pair<const char *, std::string>>{{First, "R38s" + Row + "c3"},
                                                             {Second, "R38s" + Row + "c4"}};
  };
  const char *prev = "СуммаДоходаПоПредшествующему", *curr = "СуммаДоходаПоТекущему";
  return {
      {"Раздел3_1_СведенияДляПримененияПониженногоТарифа", "R31ok", {}},
      {"Раздел3_2_ДляОбщественныхОрганизацийИнвалидов",
       "R32ok",
       {G{"ЧисленностьЧленовОрганизации", "321", Months(Counts, "R32s321"), F::Count},
        G{"ЧисленностьИнвалидов", "322", Months(Counts, "R32s322"), F::Count},
        G{"УдельныйВесЧисленности", "323", Months(Weights, "R32s323"), F::Share}}},
      {"Раздел3_3_ДляОрганизацийУставныйКапиталСостоитИзВкладовОбщОргИнвалидов",
       "R33ok",
       {G{"СреднесписочнаяЧисленность", "331", Months(Counts, "R33s331"), F::Count},
        G{"СреднесписочнаяЧисленностьИнвалидов", "332", Months(Counts, "R33s332"), F::Count},
        G{"УдельныйВесЧисленности", "333", Months(Weights, "R33s333"), F::Share},
        G{"ФондОплатыТруда", "334", Months(Sums, "R33s334"), F::Money, true},
        G{"ЗарплатаИнвалидов", "335", Months(Sums, "R33s335"), F::Money, true},
        G{"УдельныйВесЗарплатыИнвалидов", "336", Months(Weights, "R33s336"), F::Share}}},
      it,
      {"Раздел3_5_ДляОрганизацийСМИ", "R35ok", {}, true},
      usn[0],
      usn[1],
      {"Раздел3_8_ДляОрганизацийОказывающихИнжиниринговыеУслуги",
       "R38ok",
       {G{"СуммаДоходовПоНКвсего", "381", two("381", prev, curr), F::Money},
        G{"СуммаДоходовОтИнжинирингаИзНих", "382", two("382", prev, curr), F::Money},
        G{"ДоляДоходовИнжиниринг", "383",
          two("383", "ДоляДоходаПоПредшествующему", "ДоляДоходаПоТекущему"), F::Share},
        G{"СредняяЧисленностьРаботниковИнжиниринг", "384",
          two("384", "КоличествоЗЛпоПредшествующему", "КоличествоЗЛпоТекущему"), F::Count},
        G{"СведенияОполученииЗаключенияПоТВОЭЗ", "385",
          two("385", "ДатаПолученияПоложЗаключения", "НомерЗаключения"), F::Trimmed}}},
  };
}

// Fills only what the years share. Names left empty, such as Section2, Basis4 and Sums4, later
// mean that the element is not written, so a year that needs them has to set them.
TCalcXmlEarlyEdition CalcXmlEditionEarly(const TCalcXmlSwitches &Switches) {
  TCalcXmlEarlyEdition r(Switches);
  r.Xml.Section3 = "Раздел3РасчетНаПравоПримененияПониженногоТарифа";
  r.Xml.Blocks3 = CalcXmlBlocks3Early();
  r.Pension2 = CalcXmlByAgeEarly();
  r.Medical2 = CalcXmlMedicalEarly();
  return r;
}

TCalcXmlEarly::TCalcXmlEarly(TCalcForm &Main, const TCalcXmlEarlyEdition &Edition,
                             const std::string &Folder)
    : Main(Main), Edition(Edition) {
  setObjectName(QStringLiteral("SpisXml"));
  DocumentFolder = Folder;
}

// The maximum is set after the base's reset, so that the value set here is the one that stands.
void TCalcXmlEarly::ProgressReset() {
  TFormEFFile::ProgressReset();
  GaugeProgress->setMaximum(8);
}

// Letting events through repaints the label and gauge during the build, but it also lets user
// input be handled between two parts, while the form is still being read.
void TCalcXmlEarly::Step(const std::string &Label) {
  GaugeProgress->setValue(GaugeProgress->value() + 1);
  LabelProgress->setText(CpToQt(Label));
  QCoreApplication::processEvents();
}

void TCalcXmlEarly::BodyBuild() {
  BuildStartLog("  ");
  // The name is made before the envelope is opened, because the envelope takes it as an argument.
  FileName = PfrCalcFileName(TextOf(Main.EditYear), Main.RegNumber(), TextOf(Main.EditPach));
  GaugeProgress->setValue(0);
  LabelProgress->setText(CpToQt("Заголовок файла"));
  QCoreApplication::processEvents();
  const TCalcXmlEdition &e = Edition.Xml;
  PfrEnvelopeBegin(*this, e.Envelope, FileName);
  // The body writes its lines into this window, so the calls below must stay in file order.
  // Section5, Open, Leaf and Close come from the base class; the other parts are the early
  // versions.
  TBodyEarly b(*this, Main, Edition);
  b.Open(0, e.Document);
  b.Leaf(0, "НомерВпачке", "1");
  Step("Титульный");
  b.Title();
  Step("Раздел 1");
  b.Section1();
  Step("Раздел 2");
  b.Section2();
  Step("Раздел 3");
  b.Section3();
  Step("Раздел 4");
  b.Section4();
  Step("Раздел 5");
  b.Section5();
  // The signer still counts as a step but shows no label.
  Step("");
  b.Closing();
  b.Close(0, e.Document);
  PfrEnvelopeEnd(*this);
  LabelProgress->setText(QString());
}

// The lambda fits only the overload that takes a maker function, so this call does not come back
// here. That overload does the checks and the logging.
void CalcFileClick(TCalcForm &Main, const TCalcXmlEarlyEdition &Edition) {
  // The window reads the form as it stands: nothing is kept for the document values.
  CalcFileClick(Main, [&Main, &Edition](const std::string &Folder) {
    // Folder arrives from the caller of the maker; the form and edition are passed on by
    // reference.
    return std::make_unique<TCalcXmlEarly>(Main, Edition, Folder);
  });
}

} // namespace pfr
